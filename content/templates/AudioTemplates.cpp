// The one-shot audio player the sound effects borrow from their pool, one per playing sound.
#include "content/templates/TemplateParts.h"
#include "content/templates/Templates.h"

namespace templates {

void RegisterAudioTemplates(const SpriteBook& /*tSprites*/) {
    Register(kAudioObjectPoolName, [](engine::SceneObject&) {});
}

}  // namespace templates
