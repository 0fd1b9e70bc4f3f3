/*
 * Registers every object template family in one call, bullets first and coins last, handing each
 * the same sprite book for its pictures.
 */
#include "content/templates/Templates.h"

#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"

void RegisterTemplates(const SpriteBook& tSprites) {
    templates::RegisterBulletTemplates(tSprites);
    templates::RegisterScoreObjectTemplates(tSprites);
    templates::RegisterFighterTemplates(tSprites);
    templates::RegisterAudioTemplates(tSprites);
    templates::RegisterCoinTemplates(tSprites);
}
