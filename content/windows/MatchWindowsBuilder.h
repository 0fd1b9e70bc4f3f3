// The windows that frame the end of a match: the continue question (UIWindowContinueMsg), the
// give-up question (UIWindowGiveUp), the result (UIWindowResult) and the review request the result
// makes (UIWindowReview), each a dialog panel over a
// dimmed screen on its own canvas above the HUD, laid out on the HUD's 1280 x 720 reference
// canvas, texts in Korean or English by the device's language as each window opens. The
// builder fills the windows' fields and CachedManager's result and dialog labels, and binds the
// buttons to the windows' handlers.
//
//   MatchWindows windows = MatchWindowsBuilder::Build(inGame.transform(), book, cached);
#pragma once

#include "engine/scene/SceneObject.h"

class CachedManager;
class SpriteBook;
class UIWindowContinueMsg;
class UIWindowGiveUp;
class UIWindowResult;
class UIWindowReview;

struct MatchWindows {
    engine::Ref<UIWindowContinueMsg> continueMsg;
    engine::Ref<UIWindowGiveUp> giveUp;
    engine::Ref<UIWindowResult> result;
    engine::Ref<UIWindowReview> review;
};

class MatchWindowsBuilder {
public:
    static MatchWindows Build(engine::Transform& tParent, const SpriteBook& tBook, CachedManager& tCached);
};
