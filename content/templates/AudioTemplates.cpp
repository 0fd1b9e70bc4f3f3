// The one-shot audio player the by-name sound effects borrow from their pool: one audio source,
// parked again when its sound has played out.
#include "content/templates/TemplateParts.h"
#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"

namespace templates {

void RegisterAudioTemplates(const SpriteBook& /*tSprites*/) {
    Register(TemplateName::kAudioObject, [](engine::SceneObject& root) { root.addComponent<engine::AudioSource>(); });
}

}  // namespace templates
