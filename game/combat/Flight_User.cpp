// The player's fighter (what it does is described in Flight_User.h).
//
// Sections: start and continue; stats; EXP and levels; special skill; death; frame update and
// steering.
#include "game/combat/Flight_User.h"

#include <array>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/combat/StatData.h"
#include "game/core/ResourceNames.h"
#include "game/core/Saturating.h"
#include "game/match/Achievements.h"
#include "game/match/GameManager.h"
#include "game/presentation/CameraFollowObject.h"
#include "game/presentation/JoystickController.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowManager.h"
#include "game/ui/WidgetSetters.h"

namespace {

constexpr float kSpawnInset = 2;  // start and continue points lie this far inside the border

std::string LevelText(int32_t tLevel) { return "Lv. " + std::to_string(tLevel); }

bool SkillKeyPressed(const engine::Input& tInput) {
    return tInput.keyPressed(engine::Key::Space) || tInput.padPressed(engine::PadButton::A);
}

// Spherical interpolation of two rotations about the play plane's normal: along the shorter arc.
float TurnToward(float tFromDegrees, float tToDegrees, float tFraction) {
    // The signed shorter difference is added, so a turn from 350 to 10 degrees goes +20 and not
    // -340; at fraction 0.5 it ends at 360, the same as 0. The clamp keeps a long frame from
    // turning past the goal.
    return tFromDegrees + engine::deltaAngle(tFromDegrees, tToDegrees) * engine::clamp01(tFraction);
}

bool IsZero(const engine::Vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

engine::Vec3 Normalized(const engine::Vec3& v) {
    const float length = v.length();
    // A vector too short to divide by gives zero, not huge or undefined components. Callers test
    // the result with IsZero, so a zero heading means no turn.
    return length > 1e-6f ? engine::Vec3{v.x / length, v.y / length, v.z / length} : engine::Vec3{};
}

}  // namespace

std::string SkillPointText(int32_t tPoints) { return "SKILL POINT : " + std::to_string(tPoints); }

float SkillGaugeFill(int32_t tLevel) { return static_cast<float>(tLevel) * 0.14f + 0.015f; }

float ExpGaugeFill(const std::array<int32_t, kMaxFlightLevel>& tLevelUp_EXP, int32_t tLevel, int32_t tExp) {
    // The table is offset by one: the entry at tLevel - 1 is where this level starts, the one at
    // tLevel where the next begins. With 100 and 300 there, 150 EXP fill 50 / 200 = 0.25. The top
    // level must not come here, since its index would lie past the end of the table.
    const int32_t from = tLevelUp_EXP[static_cast<size_t>(tLevel - 1)];
    const int32_t to = tLevelUp_EXP[static_cast<size_t>(tLevel)];
    return static_cast<float>(tExp - from) / static_cast<float>(to - from);
}

// ---------------------------------------------------------------------------------------------
// Start and continue

void Flight_User::InitFlight(int32_t tFlightType_Num, int32_t /*tAllyNum*/) {
    GameManager::mUse_Joystick = true;

    mFlightType_Category = tFlightType_Num;
    // Types lie four numbers apart in the body sprite table, so type 2 starts at 8.
    mFlightType_Num = 4 * tFlightType_Num;
    mFlight_Level = 1;
    CachedManager* cached = CachedManager::instance();
    if (cached)
        if (engine::SpriteRenderer* body = mFlight_Image.get()) body->sprite = cached->mUserFlight_Sprite[mFlightType_Num];

    if (cached) {
        const size_t type = static_cast<size_t>(mFlightType_Category);
        SetSprite(cached->mSkillBtn_Img, cached->mUserSkill_Sprite[type]);
        SetSprite(cached->mSkillBtn_Img_UnActive, cached->mUserSkill_UnActive_Sprite[type]);
        mSkill_CoolTime_Img = cached->mSkillBtn_CoolImg;
        // The ready image starts hidden. onUpdate shows it once the cooldown timer is at 0 or
        // below and mIsActiveSkillBtn is still false.
        SetImageShown(cached->mSkillBtn_Img, false);
    }

    SetText(mFlight_Profile_NickName, mObject_NickName);
    SetContactArea(true);

    mAllyNum = 0;
    mSkill_Point = 0;
    mKillCount = 0;
    mGetTotalCoin = 0;
    mSkillLevel.fill(0);
    // Cleared so that the first level-up of this fighter opens the upgrade panel with its
    // animation again.
    mIsExtra_Point = false;

    if (cached) {
        ShowLevelLabels(*cached);
        SetActive(cached->mSkillUP_Menu, false);
        SetActive(cached->mRankingBtn, true);
        SetActive(cached->mExpFrame, true);
    }

    PlaceAtRandomPoint();

    // Zeroed before the label and the bar are drawn, because both read it; the bar also needs the
    // level set to 1 above.
    mGetTotalExp = 0;
    ShowExpLabel();
    if (cached) ShowExpGauge(*cached);

    // The stats are computed from the reset level and skill levels first, so that HP is then
    // filled to the maximum they leave.
    SetStat();
    mCurrentHP = mMaxHP;
    SetFill(mHPGauge, 1);

    if (cached) mMoveJoystick = cached->mJoystickController;
    if (CameraFollowObject* follow = CameraFollowObject::instance()) follow->mTargetTransform = mCameraFollowObject;

    // These routines start only while their handles are empty, so a second start of the same
    // fighter does not leave two copies running.
    if (!mAttackCooltimeCheckRoutine) mAttackCooltimeCheckRoutine = startRoutine(AttackCooltimeCheckUpdate());
    if (!mSkillCoolTimeCheckRoutine) mSkillCoolTimeCheckRoutine = startRoutine(SkillCoolTimeCheckUpdate());
    startRoutine(SpawnAntiDamage());
    if (!mHP_RecoverRoutine) DoHP_Recover();

    // The special-skill cooldown and the ready flag carry over: a new fighter's skill is ready.
    FlightObjectControl::InitFlight(tFlightType_Num, 0);
}

void Flight_User::Continue_InitFlight() {
    // The shared part runs first, so the EXP, level, flags and side set below have the last word.
    FlightObjectControl::Continue_InitFlight();

    GameManager::mUse_Joystick = true;
    SetText(mFlight_Profile_NickName, mObject_NickName);

    const StatData* data = StatData::instance();
    const int32_t rate = data ? data->Continue_Contain_EXPRate : 0;
    // Multiplied first, then divided, in 32-bit integers as the saved scores are.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(mGetTotalExp) * static_cast<uint32_t>(rate));
    // Dividing last loses the least: 333 EXP at a rate of 50 give 16650, then 166, while dividing
    // first would give 150. The product is taken unsigned because a signed overflow would be
    // undefined.
    mGetTotalExp = product / 100;
    CachedManager* cached = CachedManager::instance();
    ShowExpLabel();

    // One point per level above 1; the skill levels start again from 0.
    if (data) {
        // Climbs the thresholds until one is not reached; the last one passed decides level,
        // points and grade. With thresholds 0, 100 and 300, 150 EXP pass k = 0 and k = 1 and stop
        // at k = 2: level 2 with one point. The table has to be ascending for this to hold.
        for (int32_t k = 0; k < kMaxFlightLevel && mGetTotalExp >= data->LevelUp_EXP[static_cast<size_t>(k)]; ++k) {
            mSkill_Point = k;
            mFlight_Level = k + 1;
            mIsExtra_Point = k > 0;
            mFlight_Grade = FlightGradeOfLevel(k + 1);
        }
    }
    if (mFlight_Level == kMaxFlightLevel) mIsMaxLevel = true;

    // While this flag is set, onUpdate, GetScore and Btn_UseSkill return at once, so clearing it
    // gives the fighter back its volleys, steering, EXP and skill.
    mIsDestroy = false;
    mIsAntiDamage = false;
    mIsAntiCrashDamage = false;
    mAllyNum = 0;

    // Comes after the level and grade are rebuilt and before HP is filled from mMaxHP at the end.
    SetStat();

    PlaceAtRandomPoint();
    SetContactArea(true);
    // The destroy animation switched the hit shape off; a continued fighter is hit again.
    ColliderEnable();

    if (cached) {
        ShowLevelLabels(*cached);
        ShowExpGauge(*cached);
        // With points to spend the panel takes the place of the ranking button and the EXP frame;
        // back at level 1 there are none, and those two show instead.
        ShowSkillUpPanel(*cached, mIsExtra_Point);
    }

    mCurrentHP = mMaxHP;
    SetAnimatorTrigger("ReStart");
    startRoutine(SpawnAntiDamage());
}

void Flight_User::PlaceAtRandomPoint() {
    const std::optional<engine::Vec2> point = RandomArenaPoint(kSpawnInset);
    // Without a point both the fighter and the camera rig stay where they are.
    if (!point) return;
    const auto [x, y] = *point;
    transform().setLocalPosition({x, y, 0});

    const CachedManager* cached = CachedManager::instance();
    const engine::Camera* camera = cached ? cached->IngameCamera.get() : nullptr;
    if (!camera) return;
    if (CameraFollowObject* rig = camera->sceneObject().getComponentInParent<CameraFollowObject>()) {
        engine::Transform& t = rig->transform();
        // The rig takes the fighter's x and y but keeps its own z, so its depth relative to the
        // play plane does not change.
        t.setLocalPosition({x, y, t.localPosition().z});
    }
}

void Flight_User::SetContactArea(bool tOn) { SetActive(mAI_ContactArea, tOn); }

// ---------------------------------------------------------------------------------------------
// Stats

void Flight_User::SetStat() {
    FlightObjectControl::SetStat();
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    // Read after the shared computation, so the sprite matches the mFlightType_Num in force by
    // then.
    if (engine::SpriteRenderer* body = mFlight_Image.get()) body->sprite = cached->mUserFlight_Sprite[mFlightType_Num];
    ShowSkillGauges(*cached);
}

void Flight_User::ShowSkillGauges(CachedManager& cached) const {
    // The loop runs over the gauges and uses the same index for mSkillLevel, which must therefore
    // have at least as many entries.
    for (size_t i = 0; i < cached.mUserSkill_Gauge.size(); ++i)
        SetFill(cached.mUserSkill_Gauge[i], SkillGaugeFill(mSkillLevel[i]));
}

// ---------------------------------------------------------------------------------------------
// EXP and levels

void Flight_User::GetScore(int32_t tExp, bool tIsFlight, const std::string& tName) {
    // A bullet fired before death that destroys something afterwards gives nothing.
    if (mIsDestroy) return;

    // A level 7 fighter arrives as tExp 70: 35 go to this fighter's EXP and 70 to the all-time
    // score. An odd value loses its half point in the integer division.
    if (tIsFlight) {
        KilledAnimation(tName);
        if (SoundManager* sound = SoundManager::instance()) sound->Effect_Destroy_EnemyFlight();
        ++mKillCount;
        GameManager::mUser_TotalKill = SaturatingAdd(GameManager::mUser_TotalKill, 1);
        Achievements::ReportKill(GameManager::mUser_TotalKill);
        GameManager::SaveData_TotalKill();
        // A kill keeps half as EXP; the all-time score below gets it in full.
        mGetTotalExp += tExp / 2;
    } else {
        mGetTotalExp += tExp;
    }
    GameManager::mUser_TotalScore = SaturatingAdd(GameManager::mUser_TotalScore, tExp);
    GameManager::SaveData_TotalScore();

    CachedManager* cached = CachedManager::instance();
    ShowExpLabel();
    // At the top level EXP and its label go on growing, but there is no further threshold to
    // compare with.
    if (mIsMaxLevel) return;

    const StatData* data = StatData::instance();
    if (!data) return;
    const auto& thresholds = data->LevelUp_EXP;
    // The current level is the index of the next level's threshold. It stays inside the table
    // because the top level has already returned above.
    if (mGetTotalExp < thresholds[static_cast<size_t>(mFlight_Level)]) {
        if (cached) ShowExpGauge(*cached);
        return;
    }

    mFlight_Level += 1;
    mSkill_Point += 1;
    if (mFlight_Level == kMaxFlightLevel) mIsMaxLevel = true;
    SetStat();  // a new grade plays its effect here
    Achievements::ReportLevel(mFlightType_Category, mFlight_Level);

    if (cached) {
        ShowLevelLabels(*cached);
        // The panel opens with its animation once, however many levels come before it closes.
        if (!mIsExtra_Point) {
            mIsExtra_Point = true;
            SetActive(cached->mSkillUP_Menu, true);
            if (engine::AnimationPlayer* opening = cached->mSkillUp_OpenAni.get()) opening->play();
        }
        SetActive(cached->mRankingBtn, false);
        SetActive(cached->mExpFrame, false);
    } else {
        mIsExtra_Point = true;
    }

    // Drawn after the level went up, so the bar runs between the new level's thresholds. If EXP is
    // past the next one too, the nested call below draws it again.
    if (cached) ShowExpGauge(*cached);
    if (mFlight_Level == kMaxFlightLevel) return;

    // One call raises one level, and the nested call takes the next. With 100 for level 2 and 300
    // for level 3, a level 1 fighter at 350 EXP reaches 2 here and 3 in the nested call. Passing 0
    // and false adds no EXP or score and counts no second kill.
    if (mGetTotalExp >= thresholds[static_cast<size_t>(mFlight_Level)]) GetScore(0, false, tName);
}

void Flight_User::ShowLevelLabels(CachedManager& cached) const {
    SetText(cached.mUserLevel_Text, LevelText(mFlight_Level));
    SetText(cached.mUserLevel_ShadowText, LevelText(mFlight_Level));
    SetText(cached.mUserSkillPoint_Text, SkillPointText(mSkill_Point));
}

void Flight_User::ShowExpLabel() const {
    if (const GameManager* gm = GameManager::instance()) SetText(mFlight_Profile_Exp, gm->ScoreToString(mGetTotalExp));
}

void Flight_User::ShowExpGauge(CachedManager& cached) const {
    // The top level has no next threshold, and ExpGaugeFill would read past the table for it.
    if (mFlight_Level >= kMaxFlightLevel) {
        SetFill(cached.mUserExp_Gauge, 1);
        return;
    }
    if (const StatData* data = StatData::instance())
        SetFill(cached.mUserExp_Gauge, ExpGaugeFill(data->LevelUp_EXP, mFlight_Level, mGetTotalExp));
}

void Flight_User::ShowSkillUpPanel(CachedManager& cached, bool tUp) const {
    SetActive(cached.mSkillUP_Menu, tUp);
    SetActive(cached.mRankingBtn, !tUp);
    SetActive(cached.mExpFrame, !tUp);
}

void Flight_User::KilledAnimation(const std::string& tName) {
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    engine::SceneObject* banner = cached->mKilledAniObject.get();
    // Off first, so its animation starts over.
    if (banner && banner->activeSelf()) banner->setActive(false);
    // The name changes while the banner is off, so the previous one does not show under the
    // restarted animation.
    SetText(cached->mKilledNickName, tName);
    if (banner) banner->setActive(true);
    if (engine::Animator* animator = cached->mKilledAnimator.get()) animator->play("KilledAni");
}

// ---------------------------------------------------------------------------------------------
// Special skill

void Flight_User::Btn_UseSkill() {
    // A destroyed fighter uses no skill, whichever input pressed the button.
    if (mIsDestroy || mCurrentSkillCoolTimer > 0) return;
    // Hands the button back to onUpdate, which fills the cooldown image and sets this flag again
    // when the timer runs out.
    mIsActiveSkillBtn = false;
    // Exactly the table's cooldown: the player gets no random extra.
    mCurrentSkillCoolTimer = mSpecialCoolTime;
    if (CachedManager* cached = CachedManager::instance()) SetImageShown(cached->mSkillBtn_Img, false);
    // A category outside 0..5 triggers no skill, though the cooldown has started and the use is
    // still counted.
    switch (mFlightType_Category) {
        case 0: Active_Skill_0(); break;
        case 1: Active_Skill_1(); break;
        case 2: Active_Skill_2(); break;
        case 3: Active_Skill_3(); break;
        case 4: Active_Skill_4(); break;
        case 5: Active_Skill_5(); break;
        default: break;
    }
    ++GameManager::mActor_UseSpecialCount;
}

// The six skill methods run an inherited action and then its sound, if there is a SoundManager.
// They do not look at the cooldown or the destroyed state themselves; Btn_UseSkill does that
// before it calls them.
void Flight_User::Active_Skill_0() {
    Skill_Heal();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_HPHeal();
}

void Flight_User::Active_Skill_1() {
    Skill_Laser();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_Laser();
}

void Flight_User::Active_Skill_2() {
    Skill_Summon();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_Summon();
}

void Flight_User::Active_Skill_3() {
    ActiveShield();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_Shield();
}

void Flight_User::Active_Skill_4() {
    ActiveDash();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_Dash();
}

void Flight_User::Active_Skill_5() {
    ActiveBoom();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_Bomb();
}

// ---------------------------------------------------------------------------------------------
// Death

void Flight_User::DoDestroyAni() {
    FlightObjectControl::DoDestroyAni();
    // With the area off, computer-controlled fighters get no new contact that would make them look
    // at or follow the wreck.
    SetContactArea(false);
    // The window has two triggers, this delayed routine and Dead_To_ReStart at the end of the
    // animation; both go through OpenDeathWindow, which ignores the later one while the window is
    // up.
    startRoutine(CheckDead());
}

void Flight_User::Dead_To_ReStart() {
    SetContactArea(false);
    OpenDeathWindow();
}

engine::Routine Flight_User::CheckDead() {
    co_await engine::Wait(kCheckDeadDelay);
    OpenDeathWindow();
}

// A second death report while the window is up does not open it again.
void Flight_User::OpenDeathWindow() {
    const Flight_User* player = GameManager::mPlayerData.get();
    if (!player) return;
    // The level is read from the registered player: level 5 leads to the result window, level 6 to
    // the continue window.
    if (player->mFlight_Level < kContinueLevel) {
        UIWindow* result = UIWindowManager::FindByClassName(WindowName::kResult);
        if (!result || result->mIsOpen == true) return;
        result->InitWindow();
        result->Open(false);
        return;
    }
    UIWindow* continueMsg = UIWindowManager::FindByClassName(WindowName::kContinueMsg);
    if (!continueMsg || continueMsg->mIsOpen == true) return;
    continueMsg->Open(false);
}

// ---------------------------------------------------------------------------------------------
// Frame update and steering

void Flight_User::onUpdate() {
    if (mIsDestroy) return;
    if (mCurrentAttackSpeedTimer <= 0) DoFireAttack();

    if (!mIsActiveSkillBtn) {
        // The fill grows as the timer falls: with 3 of 12 seconds left it is 0.75. The test avoids
        // dividing by a cooldown of 0.
        if (mSpecialCoolTime > 0) SetFill(mSkill_CoolTime_Img, 1 - mCurrentSkillCoolTimer / mSpecialCoolTime);
        if (mCurrentSkillCoolTimer <= 0) {
            SetFill(mSkill_CoolTime_Img, 1);
            mIsActiveSkillBtn = true;
            if (CachedManager* cached = CachedManager::instance()) SetImageShown(cached->mSkillBtn_Img, true);
        }
    }
    // Space and the gamepad's A press the skill button.
    if (SkillKeyPressed(scene().input())) Btn_UseSkill();

    // ActorMoveUpdate uses the joystick without testing it, so this check has to stay in front of
    // the call.
    if (mMoveJoystick) ActorMoveUpdate();
}

void Flight_User::ActorMoveUpdate() {
    const float dt = GameManager::mGameDeltaTime;
    const engine::Vec2 stick = mMoveJoystick->currentDirection;
    mDirectionVector = {stick.x, stick.y, 0};
    // A released joystick leaves the heading as it was.
    if (!IsZero(mDirectionVector)) mLastDirectionVector = Normalized(mDirectionVector);

    engine::Transform* body = mpFlightTrans.get();
    engine::Transform* head = mpFlightHeadTrans.get();
    if (!body || !head) return;
    // Travel follows the nose, not the stick, so the fighter flies a curve while it turns. The
    // direction is taken before this frame's rotation, which therefore affects the move from the
    // next frame on.
    mInputMoveVector = head->position() - body->position();
    mLastMoveVector = Normalized(mInputMoveVector);
    if (IsZero(mInputMoveVector)) return;

    if (mIsDash) {
        // The heading is pinned to the nose: the joystick has no say during a dash.
        mLastDirectionVector = mInputMoveVector;
    } else if (!IsZero(mLastDirectionVector)) {
        // The body's up axis turns toward the heading.
        const float goal = engine::angleOf(mLastDirectionVector.xy()) - 90.0f;
        // The 90 degrees come off because the nose lies along the up axis: a heading straight up
        // needs rotation 0, one to the right -90. The turn covers a share of the remaining angle,
        // so it slows near the goal: mTurnSpeed 5 and a 0.02 s frame turn 9 of 90 degrees.
        body->setRotation(TurnToward(body->rotation(), goal, mTurnSpeed * dt));
    }

    // Pressed against the border the fighter is held on it and slides along it.
    engine::Transform& root = transform();
    engine::Vec3 p = root.position();
    // Only the outward part of the travel is dropped, so the fighter can still leave the border.
    // At x = 150 it is put on 148.5, and (0.6, 0.8) becomes (0, 0.8), a slide at 0.8 of full
    // speed, while (-0.6, 0.8) stays as it is.
    if (p.x >= kBorder) {
        root.setPosition({kBorder, p.y, 0});
        if (mLastMoveVector.x >= 0) mLastMoveVector.x = 0;
    } else if (p.x <= -kBorder) {
        root.setPosition({-kBorder, p.y, 0});
        if (mLastMoveVector.x <= 0) mLastMoveVector.x = 0;
    }
    // Read again so that the y clamp keeps the x just corrected; with the old value it would undo
    // the x clamp in a corner.
    p = root.position();
    if (p.y >= kBorder) {
        root.setPosition({p.x, kBorder, 0});
        if (mLastMoveVector.y >= 0) mLastMoveVector.y = 0;
    } else if (p.y <= -kBorder) {
        root.setPosition({p.x, -kBorder, 0});
        if (mLastMoveVector.y <= 0) mLastMoveVector.y = 0;
    }

    // The move comes after the clamp, so a step can end slightly past the border, and the clamp of
    // the next frame brings it back.
    root.setPosition(root.position() + mLastMoveVector * (mMaxMoveSpeed * dt));
}
