/*
 * Keeps both wordings of a caption and copies one to the label beside it on creation; an object
 * without a label is left alone.
 */
#include "game/ui/LanguageText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/match/GameManager.h"

LanguageText::LanguageText(engine::SceneObject& tOwner, std::string tKorean, std::string tEnglish)
    : Behaviour(tOwner), mKorean(std::move(tKorean)), mEnglish(std::move(tEnglish)) {}

void LanguageText::onCreate() {
    if (engine::TextLabel* label = sceneObject().getComponent<engine::TextLabel>())
        label->text = GameManager::mIsKorean ? mKorean : mEnglish;
}
