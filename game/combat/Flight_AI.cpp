#include "game/combat/Flight_AI.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "engine/app/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/Flight_User.h"
#include "game/combat/StatData.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"

namespace {

constexpr float kChangeDirTime = 4;        // seconds between random headings
constexpr float kBorder = 148.5f;          // the fighter's position is held within this
constexpr float kSpawnInset = 2;           // spawn points lie this far inside the border
constexpr float kWallInset = 3;            // walls are noticed this far inside the border
constexpr float kComebackDelay = 5;        // after the destroy animation
constexpr int32_t kAIExtraExpRate = 10;    // points of EXP rate the AI keeps above the player
constexpr int32_t kStrongComebackDraws = 7;  // of 10: come back with most of the EXP
constexpr int32_t kFollowDraws = 2;        // of 10: follow rather than look at
constexpr int32_t kFollowAims = 20;        // a follow re-aims while its count is at most this
constexpr int32_t kFirstSkillDelay = 5;    // seconds to the first special skill after the first start
constexpr int32_t kHighestSkillLevel = 7;

engine::Vec3 Normalized(engine::Vec3 v) {
    const float length = v.length();
    return length > 1e-5f ? v * (1 / length) : engine::Vec3{};
}

// The body of a fighter, or its root when it has no separate body.
engine::Transform& BodyOf(FlightObjectControl& f) {
    engine::Transform* body = f.mpFlightTrans.get();
    return body ? *body : f.transform();
}

// The rotation about the play plane's normal whose local up axis points along tDir.
float UpAlong(engine::Vec2 tDir) { return engine::angleOf(tDir) - 90; }

// Spherical interpolation of a rotation about one axis: the shorter way round, by a fraction
// clamped to [0, 1].
float TurnToward(float tFrom, float tTo, float tFraction) {
    return tFrom + engine::deltaAngle(tFrom, tTo) * engine::clamp01(tFraction);
}

// Pushes one coordinate back to the border and stops the move outward along it; true when the
// coordinate was at or past the border.
bool ClampAxis(float& tPosition, float& tMove) {
    if (tPosition >= kBorder) {
        tPosition = kBorder;
        if (tMove >= 0) tMove = 0;
        return true;
    }
    if (tPosition <= -kBorder) {
        tPosition = -kBorder;
        if (tMove <= 0) tMove = 0;
        return true;
    }
    return false;
}

// A wall heading component: away from a wall within kWallInset, else as it was.
float AwayFromWall(float tPosition, float tHalfSize, float tHeading) {
    if (tPosition >= tHalfSize - kWallInset) return engine::random().range(-1.0f, -0.3f);
    if (tPosition <= -tHalfSize + kWallInset) return engine::random().range(0.3f, 1.0f);
    return tHeading;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Frame update and movement

void Flight_AI::onUpdate() {
    if (mIsDestroy) return;
    // The AI never aims its guns: it fires along its own markers whenever the cooldown allows.
    if (mCurrentAttackSpeedTimer <= 0) DoFireAttack();
    if (mCurrentChangeDirTimer <= 0) ChangeDirection();
    if (mCurrentSkillCoolTimer <= 0) DoSkillFire();
    AI_MoveUpdate();
}

void Flight_AI::ChangeDirection() {
    mCurrentChangeDirTimer += kChangeDirTime;
    const float x = engine::random().range(-1.0f, 1.0f);
    const float y = engine::random().range(-1.0f, 1.0f);
    mLastDirection = Normalized({x, y, mLastDirection.z});
}

void Flight_AI::AI_MoveUpdate() {
    const float dt = GameManager::mGameDeltaTime;
    engine::Transform& body = BodyOf(*this);
    // A dash flies straight on.
    if (!mIsDash && mLastDirection.xy().lengthSquared() > 0)
        body.setRotation(TurnToward(body.rotation(), UpAlong(mLastDirection.xy()), mTurnSpeed * dt));

    const engine::Transform* nose = mpFlightHeadTrans.get();
    mLastMoveVector = nose ? Normalized(nose->position() - body.position()) : engine::Vec3{};

    // x first, then y: a fighter pressed against the border slides along it.
    engine::Vec3 position = transform().position();
    const bool clampedX = ClampAxis(position.x, mLastMoveVector.x);
    const bool clampedY = ClampAxis(position.y, mLastMoveVector.y);
    if (clampedX || clampedY) transform().setPosition({position.x, position.y, 0});

    transform().setPosition(transform().position() + mLastMoveVector * (mMaxMoveSpeed * dt));
}

engine::Routine Flight_AI::ChangeDirectionTimer() {
    for (;;) {
        if (mCurrentHP > 0 && mCurrentChangeDirTimer > 0)
            mCurrentChangeDirTimer = std::max(mCurrentChangeDirTimer - GameManager::mGameDeltaTime, 0.0f);
        co_await engine::NextFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Walls and the player

void Flight_AI::ContactWall() {
    const StatData* data = StatData::instance();
    if (!data) return;
    mCurrentChangeDirTimer = kChangeDirTime;
    const engine::Vec3 position = transform().position();
    mLastDirection.x = AwayFromWall(position.x, data->MapSize_X * 0.5f, mLastDirection.x);
    mLastDirection.y = AwayFromWall(position.y, data->MapSize_Y * 0.5f, mLastDirection.y);
    mLastDirection = Normalized(mLastDirection);
}

void Flight_AI::TracingUser() {
    StopTracingUser();
    mRandomNum = engine::random().range(0, 10);
    if (mRandomNum >= 10 - kFollowDraws) {
        mFollowCount = 0;
        StartTracing(FollowUser());
    } else {
        StartTracing(LookAtUser());
    }
}

void Flight_AI::StopTracingUser() {
    cancelRoutine(mTracingUserRoutine);
}

void Flight_AI::StartTracing(engine::Routine tRoutine) {
    const engine::RoutineHandle handle = startRoutine(std::move(tRoutine));
    if (isRoutineRunning(handle)) mTracingUserRoutine = handle;
    else mTracingUserRoutine.reset();
}

bool Flight_AI::AimAtUser() {
    Flight_User* player = GameManager::mPlayerData.get();
    if (!player) {
        mTracingUserRoutine.reset();
        return false;
    }
    // Every aim holds the heading timer at 4 s, so the heading stays after the last one.
    mCurrentChangeDirTimer = kChangeDirTime;
    mLastDirection = Normalized(BodyOf(*player).position() - BodyOf(*this).position());
    return true;
}

engine::Routine Flight_AI::LookAtUser() {
    if (!AimAtUser()) co_return;
    co_await mLookAtTimer;
    mRandomNum = engine::random().range(0, 2);
    if (mRandomNum == 1) {
        StopTracingUser();
        co_return;
    }
    StartTracing(LookAtUser());
}

engine::Routine Flight_AI::FollowUser() {
    if (!AimAtUser()) co_return;
    ++mFollowCount;
    co_await mFollowTimer;
    if (mFollowCount <= kFollowAims) {
        StartTracing(FollowUser());
        co_return;
    }
    mFollowCount = 0;
    StopTracingUser();
}

// ---------------------------------------------------------------------------------------------
// Levels and skill points

void Flight_AI::AI_SkillUP() {
    while (mSkill_Point != 0) {
        --mSkill_Point;
        const int32_t skill = engine::random().range(0, kSkillCount);
        // A draw on a finished skill loses that point; the rest wait for the next level-up.
        if (mSkillLevel[skill] >= kHighestSkillLevel) return;
        ++mSkillLevel[skill];
    }
}

void Flight_AI::GetScore(int32_t tExp, bool tIsFlight, const std::string& tName) {
    if (mIsDestroy) return;
    mGetTotalExp += tExp;
    ShowExp();
    // At level 45 EXP still counts for the ranking.
    if (mIsMaxLevel) return;
    const StatData* data = StatData::instance();
    if (!data) return;
    assert(mFlight_Level >= 1 && mFlight_Level < kMaxFlightLevel && "level out of range below the top");
    if (mGetTotalExp < data->LevelUp_EXP[mFlight_Level]) return;

    ++mFlight_Level;
    ++mSkill_Point;
    AI_SkillUP();
    SetStat();
    if (mFlight_Level == kMaxFlightLevel) {
        mIsMaxLevel = true;
        return;
    }
    // One kill can cross several thresholds.
    if (mGetTotalExp >= data->LevelUp_EXP[mFlight_Level]) GetScore(0, tIsFlight, tName);
}

void Flight_AI::SetStat() {
    FlightObjectControl::SetStat();
    engine::SpriteRenderer* body = mFlight_Image.get();
    CachedManager* cached = CachedManager::instance();
    if (body && cached) body->sprite = cached->mAIFlight_Sprite[mFlightType_Num];
}

// ---------------------------------------------------------------------------------------------
// Start, death and comeback

void Flight_AI::InitFlight(int32_t tFlightType_Num, int32_t tAllyNum) {
    // A new match restarts every fighter, also one shot down whose destroy animation still plays
    // or whose comeback is pending: the comeback is called off and the animator brought back to
    // flying, as the comeback itself would.
    cancelRoutine(mReStartRoutine);
    if (mIsDestroy) SetAnimatorTrigger("ReStart");

    mFlightType_Category = tFlightType_Num;
    mFlightType_Num = 4 * tFlightType_Num;
    mIsDestroy = false;
    mIsAntiDamage = false;
    mIsAntiCrashDamage = false;
    mKillCount = 0;
    mAllyNum = tAllyNum + 1;

    ShowNickName();
    engine::SpriteRenderer* body = mFlight_Image.get();
    CachedManager* cached = CachedManager::instance();
    if (body && cached) body->sprite = cached->mAIFlight_Sprite[mFlightType_Num];
    mFlight_Level = 1;

    PlaceAtRandomPoint();

    mGetTotalExp = 0;
    ShowExp();
    mSkill_Point = 0;
    mSkillLevel.fill(0);
    AI_SkillUP();
    SetStat();
    mCurrentHP = mMaxHP;

    if (!mAttackCooltimeCheckRoutine) mAttackCooltimeCheckRoutine = startRoutine(AttackCooltimeCheckUpdate());
    // Only the first start sets the first special skill 5 s away; restarts keep the cooldown.
    if (!mSkillCoolTimeCheckRoutine) {
        mSkillCoolTimeCheckRoutine = startRoutine(SkillCoolTimeCheckUpdate());
        mCurrentSkillCoolTimer = kFirstSkillDelay;
    }
    if (!mHP_RecoverRoutine) DoHP_Recover();
    if (!ChangeDirectionRoutine) ChangeDirectionRoutine = startRoutine(ChangeDirectionTimer());
    startRoutine(SpawnAntiDamage());

    FlightObjectControl::InitFlight(tFlightType_Num, tAllyNum);
}

void Flight_AI::Dead_To_ReStart() {
    mReStartRoutine = startRoutine(DelaySetAction(kComebackDelay, [this] {
        // Cleared first: a comeback from scratch runs InitFlight, which would call this one off.
        mReStartRoutine.reset();
        SetAnimatorTrigger("ReStart");
        ColliderEnable();
        Continue_InitFlight();
    }));
}

void Flight_AI::Continue_InitFlight() {
    FlightObjectControl::Continue_InitFlight();
    ShowNickName();

    const StatData* data = StatData::instance();
    if (!data) return;
    if (engine::random().range(0, 10) < kStrongComebackDraws) {
        const int64_t kept = int64_t{mGetTotalExp} * (data->Continue_Contain_EXPRate + kAIExtraExpRate) / 100;
        mGetTotalExp = static_cast<int32_t>(kept);
        ShowExp();
        // The level those EXP give, with one skill point per level gained.
        for (int32_t k = 0; k < kMaxFlightLevel && mGetTotalExp >= data->LevelUp_EXP[k]; ++k) {
            mFlight_Level = k + 1;
            mSkill_Point = k;
            mIsExtra_Point = k > 0;
            mFlight_Grade = FlightGradeOfLevel(k + 1);
        }
        if (mFlight_Level == kMaxFlightLevel) mIsMaxLevel = true;
        AI_SkillUP();
        mIsDestroy = false;
        mIsAntiDamage = false;
        mIsAntiCrashDamage = false;
        SetStat();
        mCurrentHP = mMaxHP;
        PlaceAtRandomPoint();
    } else {
        // Start over with the same type and the same side number.
        cancelRoutine(mAttackCooltimeCheckRoutine);
        mSkill_Point = 0;
        mFlight_Level = 1;
        mFlight_Grade = 0;
        InitFlight(mFlightType_Category, mAllyNum - 1);
    }
    mKillCount = 0;
    startRoutine(SpawnAntiDamage());
}

void Flight_AI::PlaceAtRandomPoint() {
    if (const std::optional<engine::Vec2> point = RandomArenaPoint(kSpawnInset))
        transform().setLocalPosition({point->x, point->y, 0});
}

// The labels over the fighter.
void Flight_AI::ShowNickName() {
    if (engine::TextLabel* label = mFlight_Profile_NickName.get()) label->text = mObject_NickName;
}

void Flight_AI::ShowExp() {
    engine::TextLabel* label = mFlight_Profile_Exp.get();
    const GameManager* game = GameManager::instance();
    if (label && game) label->text = game->ScoreToString(mGetTotalExp);
}
