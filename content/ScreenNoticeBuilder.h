// The screen notice's panel (game/presentation/ScreenNotice): its own canvas over the HUD, the
// windows and the scene-change cover, laid out on the HUD's reference canvas at the bottom
// centre, drawn from the HUD's panel sprite in its colours. It starts hidden.
//
//   ScreenNoticeBuilder::Build(scene, book, screenSize);
//   ScreenNotice::Show(title, text, seconds);
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

class ScreenNotice;
class SpriteBook;

class ScreenNoticeBuilder {
public:
    static ScreenNotice& Build(engine::Scene& tScene, const SpriteBook& tBook, engine::Vec2 tScreenSize);
};
