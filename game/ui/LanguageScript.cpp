/*
 * Fills the class-wide dialog and nickname tables from constant arrays and copies the dialog texts
 * onto the scene's labels. The order matters: GameManager::mIsKorean must be settled before
 * Set_Dialog reads it, and Set_Dialog must run before UIChange, which otherwise leaves the labels
 * as they are. The nickname table holds both languages at once, so its fill does not depend on
 * that choice.
 */
#include "game/ui/LanguageScript.h"

#include <array>

#include "engine/ui/TextLabel.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"

namespace {

constexpr size_t kDialogCount = 7;
// One fewer than the texts: the last, index 6, has no label, so the copy to the labels ends at
// index 5.
constexpr size_t kDialogLabelCount = 6;

// A text is found by its position alone, so a new one goes to the same index in both languages. A
// row left out still compiles: the array then ends in a null pointer, and building a std::string
// from that in Set_Dialog is undefined.
constexpr std::array<const char*, kDialogCount> kKoreanDialog = {
    "게임을 종료\n하시겠습니까?",
    "게임을 재미있게 즐기고 계신가요?\n게임에 대한 평가와\n리뷰를 작성해주시겠습니까?",
    "게임에 대한 평가와\n좋은 의견 주셔서 감사합니다!",
    "광고 시청 후, 선택한 전투기로\n게임을 플레이 하시겠습니까?",
    "게임을 포기하고\n메뉴로 이동하시겠습니까?",
    "현재 레벨의 70% 상태로\n게임을 이어하시겠습니까?",
    "즐거운 전투가 당신을 기다리고 있습니다! 지금 바로 전투에 참가하세요!",
};

constexpr std::array<const char*, kDialogCount> kEnglishDialog = {
    "Exit the game?",
    "Thanks for playing the game!\nWould you like to rate the game\nand write a review?",
    "Thank you for rating the game!",
    "Watch the ad and play the\nselected fighter?",
    "Do you want to\ngo to the menu?",
    "Continue the game with 70%\nof your current level?",
    "Pleasant battle awaits you! Join the battle now!",
};

// "Skyraid" is in both halves and "space" twice in the English one (for two Korean words):
// the list keeps them so the halves stay word for word.
constexpr std::array<const char*, 200> kNickNameWords = {
    // Korean
    "당근", "호박", "고구마", "서울", "부산", "갈매기", "호랑이", "신사동", "에이스", "왕자", "공주", "압구정", "한국", "대륙", "광주",
    "인천", "사이다", "모루나", "브레드", "나혼자", "마포", "보안관", "파일럿", "Skyraid", "킬러", "컴뱃", "탑건", "드래곤", "헌터",
    "몬스터", "킹왕짱", "동경", "찰피", "갓", "세븐", "미사일", "토마토", "엘프", "사자", "비디오", "스타", "시대", "평양", "에어",
    "스페이스", "신도림", "히어로", "보이", "브레이커", "고수", "최강", "수호", "전자", "게이머", "검정", "부활", "대가리", "구르미",
    "늑대", "여우", "열랩", "솔로", "스피드", "황금", "악마", "천사", "여신", "컨트롤", "신화", "베이비", "소로롱", "너울미", "포도링",
    "바람솔", "아이언", "엑스", "우주", "코끼리", "미스터", "도깨비", "항공", "디펜더", "부엉이", "독수리", "태풍", "무지개", "유니콘",
    "독도", "제주도", "스마트", "차이나", "무료", "드림", "러블리", "폭격", "마법사", "마술사", "해결사", "장군", "개미",
    // English
    "carrot", "pumpkin", "potato", "Seoul", "Busan", "Seagull", "Tiger", "Sinsa-dong", "ace",
    "Prince", "Princess", "Apgujeong", "Korea", "continent", "Gwangju", "Incheon", "cider",
    "Moruna", "Bread", "alone", "Mapo", "Sheriff", "pilot", "Skyraid", "killer", "Combat",
    "TopGun", "Dragon", "Hunter", "monster", "King", "east", "Chalpy", "God", "seven", "missile",
    "tomato", "Elf", "Lion", "video", "star", "era", "Pyongyang", "air", "space", "Shindorim",
    "hero", "boy", "Breaker", "expert", "Strongest", "Guardian", "Electronic", "Gamer", "black",
    "resurrection", "head", "Gurumi", "wolf", "Fox", "Heat", "solo", "speed", "Gold", "Devil",
    "Angel", "goddess", "control", "mythology", "baby", "Sororong", "Neoulmi", "Podoring",
    "Baramsol", "flatiron", "X", "space", "elephant", "Mister", "Goblin", "Airline", "Defender",
    "owl", "Eagle", "Typhoon", "Rainbow", "Unicorn", "Dokdo", "Island", "smart", "China", "free",
    "dream", "lovely", "bombing", "Wizard", "magician", "Solver", "General", "ant",
};

}  // namespace

// Each fill replaces what a fill before it left, so a second start-up in one process (tests)
// finds the same tables, not doubled ones.
void LanguageScript::Set_NickName() { mNickName.assign(kNickNameWords.begin(), kNickNameWords.end()); }

void LanguageScript::Set_Dialog() {
    // Both arrays have one type, so this binds a reference without copying. A later change of
    // mIsKorean reaches the labels only after another Set_Dialog and UIChange.
    const auto& texts = GameManager::mIsKorean ? kKoreanDialog : kEnglishDialog;
    mDialog.assign(texts.begin(), texts.end());
}

void LanguageScript::UIChange() {
    CachedManager* cached = CachedManager::instance();
    // Before the first Set_Dialog the table is empty (0 < 6), and indexing it below would read
    // past its end.
    if (!cached || mDialog.size() < kDialogLabelCount) return;
    for (size_t i = 0; i < kDialogLabelCount; ++i)
        if (engine::TextLabel* label = cached->mUIDialog[i].get()) label->text = mDialog[i];
}
