// The scene's registry of widgets, text labels and sprite tables that gameplay code writes to,
// so nothing searches the scene for them. Every member is scene data, filled by the scene
// builder; the entry counts are the ones the game expects.
#pragma once

#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "game/core/Singleton.h"

namespace engine {
class Image;
class InputField;
class TextLabel;
class Camera;
class AudioListener;
class AnimationPlayer;
class Animator;
}  // namespace engine
class FadeUI;
class JoystickController;
class FlightObjectControl;
class ScoreObjectControl;

class CachedManager : public Singleton<CachedManager> {
public:
    using Singleton::Singleton;

    // Sets the HUD's start labels.
    void onStart() override;

    template <class T, size_t N>
    using Refs = std::array<engine::Ref<T>, N>;

    // Shared
    Refs<engine::TextLabel, 4> mUserCoin_Text;  // every label showing the player's coins
    engine::Ref<engine::Camera> IngameCamera;
    engine::Ref<engine::AudioListener> Camera_AudioListener;
    engine::Ref<FadeUI> AllCoveredFadeUI;       // the full-screen fade cover
    Refs<engine::TextLabel, 6> mUIDialog;

    // Main menu
    engine::Ref<engine::Image> mMainFlight_Image;
    engine::Ref<engine::Image> mMainSkill_Image;
    engine::Ref<engine::TextLabel> mMainSkillName_Text;
    std::array<std::string, 6> mMainSkillName;  // by fighter type
    Refs<engine::SceneObject, 6> mMainFlight_Bullet;  // bullet preview by fighter type
    engine::Ref<engine::SceneObject> mMainTrialAd_Icon;
    engine::Ref<engine::SceneObject> mMainLockFlight;
    engine::Ref<engine::InputField> mNickName_InputField;  // the nickname field (scripts type into it)

    // HUD
    engine::Ref<JoystickController> mJoystickController;
    engine::Ref<engine::Image> mSkillBtn_Img;           // skill ready icon
    engine::Ref<engine::Image> mSkillBtn_Img_UnActive;  // skill not-ready icon
    engine::Ref<engine::Image> mSkillBtn_CoolImg;       // cooldown fill
    engine::Ref<engine::SceneObject> mpMiniMap;
    engine::Ref<engine::SceneObject> mSkillUP_Menu;     // the skill-upgrade panel
    engine::Ref<engine::AnimationPlayer> mSkillUp_OpenAni;
    engine::Ref<engine::Image> mUserExp_Gauge;
    engine::Ref<engine::TextLabel> mUserLevel_Text;
    engine::Ref<engine::TextLabel> mUserLevel_ShadowText;
    engine::Ref<engine::TextLabel> mUserSkillPoint_Text;
    engine::Ref<engine::SceneObject> mExpFrame;
    engine::Ref<engine::SceneObject> mRankingBtn;
    Refs<engine::Image, 8> mUserSkill_Gauge;  // one per upgradable stat

    // Sprite tables
    std::array<engine::Sprite, 24> mUserFlight_Sprite;  // index type x 4 + grade
    std::array<engine::Sprite, 24> mAIFlight_Sprite;
    std::array<engine::Sprite, 1> mUserBullet_Sprite;
    std::array<engine::Sprite, 1> mAIBullet_Sprite;
    std::array<engine::Sprite, 6> mUserSkill_Sprite;  // by fighter type
    std::array<engine::Sprite, 6> mUserSkill_UnActive_Sprite;
    std::array<engine::Sprite, 4> mFlightGrade_Sprite;  // grade badges
    std::array<engine::Sprite, 5> mScoreObject_Sprite;  // by kind
    std::array<engine::Sprite, 2> mFlight_RankIcon;

    // Ranking panel (rows 0..4 for places 1..5)
    Refs<engine::SceneObject, 5> mRanking_MyFrame;
    Refs<engine::Image, 5> mRanking_FlightImg;
    Refs<engine::Image, 5> mRanking_Gauge;
    Refs<engine::TextLabel, 5> mRanking_NickName;
    Refs<engine::TextLabel, 5> mRanking_Score;
    engine::Ref<engine::TextLabel> mRanking_5_Number;

    // Death and result: who destroyed the player's fighter (one of the two is set).
    engine::Ref<FlightObjectControl> mUserKilledByAI;
    engine::Ref<ScoreObjectControl> mUserKilledByObject;
    std::string mUserKilledByNickName_String;
    // The banner naming the fighter the player has just shot down.
    engine::Ref<engine::TextLabel> mKilledNickName;
    engine::Ref<engine::SceneObject> mKilledAniObject;
    engine::Ref<engine::Animator> mKilledAnimator;
    engine::Ref<engine::TextLabel> mResult_KiledByName_Text;
    engine::Ref<engine::TextLabel> mResult_Score_Text;
    engine::Ref<engine::TextLabel> mResult_Kill_Text;
    engine::Ref<engine::TextLabel> mResult_Level_Text;
    engine::Ref<engine::TextLabel> mResult_Coin_Text;
};
