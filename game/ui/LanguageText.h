// A caption of the scene in the game's two languages: the label on its object reads Korean when
// the start-up chose Korean (GameManager::mIsKorean), else English. The language is chosen by
// the first creation handler of the scene and never changes, so the label is written once, when
// its object is first active.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class LanguageText final : public engine::Behaviour {
public:
    LanguageText(engine::SceneObject& tOwner, std::string tKorean, std::string tEnglish);

    void onCreate() override;

    std::string mKorean;
    std::string mEnglish;
};
