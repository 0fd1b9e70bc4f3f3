// The screen notice's panel (game/presentation/ScreenNotice): its own canvas over the HUD, the
// windows and the scene-change cover, laid out on the HUD's reference canvas at the bottom
// centre (the canvas manager scales it to the screen), drawn from the HUD's panel sprite in its
// colours. It starts hidden.
//
//   ScreenNoticeBuilder::Build(scene, book);
//   ScreenNotice::Show(title, text, seconds);
#pragma once

#include "engine/scene/Scene.h"

class ScreenNotice;
class SpriteBook;

class ScreenNoticeBuilder {
public:
    static ScreenNotice& Build(engine::Scene& tScene, const SpriteBook& tBook);
};
