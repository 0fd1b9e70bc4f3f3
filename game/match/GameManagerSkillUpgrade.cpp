// The skill-up panel's eight buttons: while the player's fighter has unspent skill points, each
// press spends one on a stat, up to level 7. The last point closes the panel.
#include "engine/ui/RectTransform.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/WidgetSetters.h"

namespace {

constexpr int32_t kMaxStatLevel = kSkillLevelCount - 1;
constexpr int32_t kSpecialCoolTimeStat = 7;

}  // namespace

void GameManager::SkillUP_Btn_0() { SkillUP(0); }
void GameManager::SkillUP_Btn_1() { SkillUP(1); }
void GameManager::SkillUP_Btn_2() { SkillUP(2); }
void GameManager::SkillUP_Btn_3() { SkillUP(3); }
void GameManager::SkillUP_Btn_4() { SkillUP(4); }
void GameManager::SkillUP_Btn_5() { SkillUP(5); }
void GameManager::SkillUP_Btn_6() { SkillUP(6); }
void GameManager::SkillUP_Btn_7() { SkillUP(7); }

void GameManager::SkillUP(int32_t tStat) {
    Flight_User* user = mPlayerData.get();
    if (!user) return;
    const auto stat = static_cast<size_t>(tStat);
    int32_t& level = user->mSkillLevel[stat];
    if (level >= kMaxStatLevel || user->mSkill_Point <= 0) return;

    level += 1;
    user->mSkill_Point -= 1;
    user->SetStat();
    if (tStat == kSpecialCoolTimeStat) {
        // The running cooldown shrinks by exactly as much as the full cool time did; the grade's
        // bonus is in both and cancels out. Below 0 the skill is simply ready.
        const auto& regen = user->mStatData.SpecialRegen;
        user->mCurrentSkillCoolTimer -= regen[static_cast<size_t>(level - 1)] - regen[static_cast<size_t>(level)];
    }

    CachedManager* cached = CachedManager::instance();
    if (cached) {
        SetText(cached->mUserSkillPoint_Text, SkillPointText(user->mSkill_Point));
        SetFill(cached->mUserSkill_Gauge[stat], SkillGaugeFill(level));
    }
    if (user->mSkill_Point == 0) {
        user->mIsExtra_Point = false;
        if (cached) {
            if (engine::SceneObject* panel = cached->mSkillUP_Menu.get()) {
                panel->setActive(false);
                if (auto* rect = panel->getComponent<engine::RectTransform>()) rect->anchoredPosition = kSkillUpPanelRest;
            }
            SetActive(cached->mRankingBtn, true);
            SetActive(cached->mExpFrame, true);
        }
    }
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Skill_UP();
}

std::span<const HandlerRow<GameManager>> GameManager::Handlers() {
    static constexpr HandlerRow<GameManager> kRows[] = {
        Handler<&GameManager::SkillUP_Btn_0>("SkillUP_Btn_0"), Handler<&GameManager::SkillUP_Btn_1>("SkillUP_Btn_1"),
        Handler<&GameManager::SkillUP_Btn_2>("SkillUP_Btn_2"), Handler<&GameManager::SkillUP_Btn_3>("SkillUP_Btn_3"),
        Handler<&GameManager::SkillUP_Btn_4>("SkillUP_Btn_4"), Handler<&GameManager::SkillUP_Btn_5>("SkillUP_Btn_5"),
        Handler<&GameManager::SkillUP_Btn_6>("SkillUP_Btn_6"), Handler<&GameManager::SkillUP_Btn_7>("SkillUP_Btn_7"),
    };
    return kRows;
}
