// The ad overlay's widgets (game/presentation/AdOverlay): its own canvas over the HUD, the
// windows and the scene-change cover, under the screen notice, laid out on the HUD's reference
// canvas (the canvas manager scales it to the screen). The half banner is a 336 x 280 card at the
// bottom right; the interstitial and the rewarded video are one full-screen card promoting one
// of the maker's three games, with a close button at the top right and, for a video, the
// countdown bar at the top. Everything starts hidden.
//
//   AdOverlayBuilder::Build(scene, book, services.adNetwork);
#pragma once

#include "engine/scene/Scene.h"

class AdOverlay;
class SpriteBook;

namespace platform {
class AdNetwork;
}  // namespace platform

class AdOverlayBuilder {
public:
    static AdOverlay& Build(engine::Scene& tScene, const SpriteBook& tBook, platform::AdNetwork& tNetwork);
};
