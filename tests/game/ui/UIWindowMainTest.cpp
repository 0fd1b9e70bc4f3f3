// The main menu in the game's own scene, headless: the carousel and its wrap-around, the lock
// and condition panels, unlocking by score and by coins, the nickname (dice, typing, the empty
// one), starting and the trial start after a rewarded video, the first opening's sign-in and
// house advertisement, the HUD's controls by the control side, the coin effect, the back key,
// the games service's screen, and the analytics events of the menu's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ResourceNames.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/services/GoogleManager.h"
#include "platform/AdNetwork.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowGamesService.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/UIWindowMain.h"
#include "support/GameLaunch.h"

namespace {

using Scene = GameSceneManager::SceneType;
using Event = std::pair<std::string, int>;  // a "menu" event's parameter and value

// Fixture for the menu tests. A test calls OpenMenu, which launches the game and sets menu_ and
// cached_; it then presses buttons by handler name and compares GameManager's statics, the save
// store and the analytics file. Both pointers belong to the menu of the last OpenMenu, so a test
// that changes scene afterwards has to look windows up again.
class UIWindowMainTest : public GameLaunch {
protected:
    // Only the flag is set here. The launch is left to the tests, because some of them launch
    // several times or with another country.
    void SetUp() override { engine::Application::headless = true; }
    void TearDown() override {
        // The base teardown goes first, while the flag is still true. The flag is static, so it is
        // put back afterwards and does not carry over into other tests of the same process.
        GameLaunch::TearDown();
        engine::Application::headless = false;
    }

    // The launch up to the plain menu: the first opening's house advertisement closed, and the
    // free coin it hands over to taken.
    void OpenMenu(const char* tCountry = "US") {
        // A failed ASSERT inside a helper only returns from that helper. The
        // ASSERT_NO_FATAL_FAILURE wrapper passes the stop on, so that no later line runs on a
        // launch that failed.
        ASSERT_NO_FATAL_FAILURE(Launch(backend_, false, tCountry));
        ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD); }, 10));
        ASSERT_NO_FATAL_FAILURE(Run(kCoverClears));
        ASSERT_TRUE(Press("Btn_HouseAD_Close"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        // Every call expects this window, the later launches of a looping test included. Taking
        // the coin can change the balance, so tests read or set their coins after OpenMenu, not
        // before.
        ASSERT_TRUE(IsOpen(WindowName::kFreeCoin));
        ASSERT_TRUE(Press("Btn_GetCoin"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        menu_ = UIWindowMain::instance();
        ASSERT_TRUE(menu_);
        // Being on top is a stronger check than being open: with a window left above the menu, the
        // back key would go there instead.
        ASSERT_EQ(TopWindow(), menu_);
        cached_ = CachedManager::instance();
        ASSERT_TRUE(cached_);
    }

    // The trial question's watch button until the network's video takes the screen (the first
    // press may find none loaded and ask for one).
    void ShowVideo() {
        // True only for a rewarded video. No advertisement at all, or a full-screen one of another
        // format, counts as not shown.
        const auto videoShown = [this] {
            const auto shown = services_->adNetwork.fullScreenAd();
            return shown && shown->format == platform::AdFormat::RewardedVideo;
        };
        // The condition is tested before each press, so a video already on screen is not pressed
        // again. If the first press only starts a load, the 0.3 s that follow give it time to
        // arrive and the second press can show it.
        for (int press = 0; press < 3 && !videoShown(); ++press) {
            ASSERT_TRUE(Press("Btn_WatchAd"));
            ASSERT_NO_FATAL_FAILURE(Run(0.3f));
        }
        ASSERT_TRUE(videoShown());
    }

    void Pick(int tType) {
        // Walks right from whatever type is current. With six types in the ring five presses reach
        // the farthest one: from 0, Pick(3) presses three times. The sixth is slack, and the check
        // after the loop catches a type that was never reached.
        for (int i = 0; i < 6 && GameManager::mMainFlightType != tType; ++i) ASSERT_TRUE(Press("Btn_RightChage"));
        ASSERT_EQ(GameManager::mMainFlightType, tType);
    }

    // The bullet preview shown, or -1 when it is not exactly one.
    int ShownPreview() const {
        int shown = -1;
        for (size_t i = 0; i < cached_->mMainFlight_Bullet.size(); ++i) {
            // Looks at the preview's own flag, not at its parents. A second active preview gives
            // -1 at once, so a preview left on from the previous type fails the comparison with
            // the current one.
            if (!cached_->mMainFlight_Bullet[i]->activeSelf()) continue;
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }

    // Takes the parents into account: a panel that is active itself but sits under a hidden lock
    // image is not shown.
    bool Shown(const engine::Ref<engine::SceneObject>& tObject) const { return tObject->activeInHierarchy(); }

    // The "menu" events sent so far, in order.
    std::vector<Event> MenuEvents() const {
        std::vector<Event> events;
        // The file is read from its start on every call, so the result covers all it holds at that
        // moment. A test that cares about a single press compares the sizes before and after it.
        std::ifstream in(folder_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not valid JSON comes back as a discarded
            // value. That has to be tested first, since asking such a value for its name would
            // throw.
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_discarded() || event.value("name", "") != "menu") continue;
            // One event gives one pair per parameter, so {"start": 2} becomes ("start", 2). The
            // values must be numbers, as get<int> throws on a string.
            for (const auto& [name, value] : event["parameter"].items()) events.emplace_back(name, value.get<int>());
        }
        return events;
    }
    bool Sent(const Event& tEvent) const {
        // Kept in a local because both iterators must come from the same vector; two calls to
        // MenuEvents would give two unrelated ones.
        const std::vector<Event> events = MenuEvents();
        return std::find(events.begin(), events.end(), tEvent) != events.end();
    }

    // The scene change's cover is gone this long after the menu opened.
    static constexpr float kCoverClears = 0.6f;

    engine::HeadlessBackend backend_;
    UIWindowMain* menu_ = nullptr;
    CachedManager* cached_ = nullptr;
};

// The presses go 0, 5, 4, 5, 0, 1, 0, so the ring is crossed at its end in both directions and
// also walked inside it.
TEST_F(UIWindowMainTest, TheCarouselWrapsBothWaysAndShowsEachType) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(GameManager::mMainFlightType, 0);
    const struct {
        const char* arrow;
        int type;
    } presses[] = {{"Btn_LeftChange", 5}, {"Btn_LeftChange", 4}, {"Btn_RightChage", 5}, {"Btn_RightChage", 0},
                   {"Btn_RightChage", 1}, {"Btn_LeftChange", 0}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.arrow);
        ASSERT_TRUE(Press(p.arrow));
        EXPECT_EQ(GameManager::mMainFlightType, p.type);
        // The two statics must move together on each press.
        EXPECT_EQ(GameManager::mActor_FlightType, p.type);
        EXPECT_EQ(ShownPreview(), p.type);
        EXPECT_EQ(cached_->mMainSkillName_Text->text, cached_->mMainSkillName[static_cast<size_t>(p.type)]);
        // Types 0, 4 and 5 are open from the start; 1 to 3 show the lock and the video mark.
        const bool locked = p.type >= 1 && p.type <= 3;
        EXPECT_EQ(Shown(cached_->mMainLockFlight), locked);
        EXPECT_EQ(Shown(cached_->mMainTrialAd_Icon), locked);
    }
}

// The short score has to come first. The unlock is written to the save store, and the second
// launch would otherwise start with type 1 already open.
TEST_F(UIWindowMainTest, TypeOneOpensForFreeAtFiveThousandTotalScore) {
    const struct {
        int32_t totalScore;
        bool reached;
    } cases[] = {{4999, false}, {5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalScore);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        // Set after the launch and before Pick, because the panel's texts are checked as soon as
        // the type is shown.
        GameManager::mUser_TotalScore = c.totalScore;
        const int32_t coins = GameManager::mUser_Coin;
        ASSERT_NO_FATAL_FAILURE(Pick(1));
        EXPECT_TRUE(Shown(menu_->mLockImg_1[0])) << "the score panel";
        EXPECT_FALSE(Shown(menu_->mLockImg_1[1])) << "the price panel";
        EXPECT_EQ(Shown(menu_->mLockScore_TextObject[0]), !c.reached);
        EXPECT_EQ(Shown(menu_->mLockScore_TextObject[1]), c.reached);
        if (!c.reached) {
            EXPECT_EQ(menu_->mLockImg_1_Price[0]->text, "4999/5000");
        }
        EXPECT_FALSE(Shown(menu_->mLockScore_Lang[0])) << "the Korean caption, in English";
        EXPECT_TRUE(Shown(menu_->mLockScore_Lang[1]));

        ASSERT_TRUE(Press("Btn_FlightOpen"));
        EXPECT_EQ(GameManager::mUser_FlightOpen[1], c.reached);
        // The default of -1 tells a missing key from a stored 0. In the short case 0 is expected,
        // so the locked state must itself have been saved.
        EXPECT_EQ(GameManager::SaveStore().getInt("UserData_FlightOpen_1", -1), c.reached ? 1 : 0);
        EXPECT_EQ(GameManager::mUser_Coin, coins) << "the score unlock costs nothing";
        EXPECT_EQ(Sent({"get_plane", 1}), c.reached);
        // The lock has to go with the press itself; the test does not turn the carousel to have it
        // redrawn.
        EXPECT_EQ(Shown(menu_->mLockImg_0), !c.reached);
        EXPECT_EQ(Shown(cached_->mMainTrialAd_Icon), !c.reached);
    }
}

TEST_F(UIWindowMainTest, TypesTwoAndThreeOpenWithTheirPriceInCoins) {
    const struct {
        int type;
        int32_t coins;
        const char* price;
        bool opens;
    } cases[] = {{3, 1999, "2000", false}, {3, 2000, "2000", true}, {2, 999, "1000", false}, {2, 1000, "1000", true}};
    // The launches share the data folder: each type is tried short of its price first.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " with " << c.coins);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        // The call takes a change, not a new balance. With 50 coins in hand and 1999 wanted, 1949
        // is passed; a balance above the target gives a negative change.
        GameManager::SetChangeUser_Coin(c.coins - GameManager::mUser_Coin);
        ASSERT_NO_FATAL_FAILURE(Pick(c.type));
        EXPECT_TRUE(Shown(menu_->mLockImg_1[1]));
        EXPECT_FALSE(Shown(menu_->mLockImg_1[0]));
        EXPECT_EQ(menu_->mLockImg_1_Price[1]->text, c.price);

        ASSERT_TRUE(Press("Btn_FlightOpen"));
        const auto slot = static_cast<size_t>(c.type);
        // The charge is worked out from the price on the panel, which ties the shown price to the
        // coins taken: 2000 - 2000 leaves 0, while 1999 is untouched by the refused press.
        const int32_t left = c.opens ? c.coins - std::stoi(c.price) : c.coins;
        EXPECT_EQ(GameManager::mUser_FlightOpen[slot], c.opens);
        EXPECT_EQ(GameManager::mUser_Coin, left);
        EXPECT_EQ(menu_->mUserCoin_Text->text, std::to_string(GameManager::mUser_Coin));
        engine::KeyValueStore& store = GameManager::SaveStore();
        EXPECT_EQ(store.getInt("UserData_FlightOpen_" + std::to_string(c.type), -1), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(store.getInt("UserData_Coin", -1), left) << "the coins are saved with the unlock";
        }
        EXPECT_EQ(Sent({"get_plane", c.type}), c.opens);
    }
}

// The cases cover the replacement name for an empty field, a single letter that is accepted as it
// is, and a tab that is dropped from the middle of a name.
TEST_F(UIWindowMainTest, AnEmptyNicknamePlaysAsUnNamedAndAShortOneStays) {
    const struct {
        const char* typed;
        const char* played;
    } cases[] = {{"", "<UnNamed>"}, {"Q", "Q"}, {"Ace\tPilot", "AcePilot"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        engine::InputField* field = menu_->mInputField.get();
        ASSERT_TRUE(field->typeAsPlayer(c.typed));
        EXPECT_TRUE(Sent({"nick_write", 0})) << "the edit's end";
        ASSERT_TRUE(Press("Btn_GameStart"));
        // The press already puts the final name into the field. It is read here, before the match
        // scene comes, because the field belongs to the menu.
        EXPECT_EQ(field->text(), c.played);
        // Waits for the player's data as well as the scene, since the next line reads through that
        // pointer.
        ASSERT_TRUE(RunUntil([] { return InScene(Scene::InGame) && GameManager::mPlayerData; }, 3));
        EXPECT_EQ(GameManager::mPlayerData->mObject_NickName, c.played);
        EXPECT_EQ(GameManager::SaveStore().getString("LastNickName"), c.played);
        EXPECT_TRUE(Sent({"start", 0}));
    }
}

// The list holds 200 words in two halves. Korean players draw from indices 0 to 99 and the others
// from 100 to 199, and both words of a name must come from the same half.
TEST_F(UIWindowMainTest, TheDiceDrawsBothWordsFromThePlayersLanguage) {
    const struct {
        const char* country;
        bool korean;
    } cases[] = {{"KR", true}, {"US", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        ASSERT_NO_FATAL_FAILURE(OpenMenu(c.country));
        const std::vector<std::string>& words = LanguageScript::mNickName;
        const int half = static_cast<int>(words.size()) / 2;
        ASSERT_EQ(half, 100);
        const int from = c.korean ? 0 : half;
        // Many rolls, because a single one proves little: if both words came from the whole list,
        // one roll would still land in the right half a quarter of the time, but 300 in a row
        // practically never would.
        for (int roll = 0; roll < 300; ++roll) {
            ASSERT_TRUE(Press("Btn_NickNameDice"));
            ASSERT_GE(menu_->mNum_0, from);
            ASSERT_LT(menu_->mNum_0, from + half);
            ASSERT_GE(menu_->mNum_1, from);
            ASSERT_LT(menu_->mNum_1, from + half);
            const auto word = [&](int32_t tIndex) { return words[static_cast<size_t>(tIndex)]; };
            // The words are joined without a space. The field and the stored nickname must both
            // hold this same text after the roll.
            const std::string rolled = word(menu_->mNum_0) + word(menu_->mNum_1);
            ASSERT_EQ(menu_->mInputField->text(), rolled);
            ASSERT_EQ(GameManager::mUser_NickName, rolled);
        }
        EXPECT_TRUE(Sent({"nick_random", 0}));
    }
}

// A stored nickname comes back at each opening; a first launch rolls one.
TEST_F(UIWindowMainTest, TheStoredNicknameFillsTheFieldAsTheMenuOpens) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_FALSE(menu_->mInputField->text().empty()) << "rolled at the first opening";
    // Written straight into the store, so that the open menu knows nothing of it. Only a fresh
    // read at the next opening can bring it into the field.
    GameManager::SaveStore().setString("LastNickName", "Stored");
    // The close is needed: an unforced Open on a window that is already open does nothing, and the
    // stored name would not be read.
    menu_->Close(false);
    menu_->Open(false);
    EXPECT_EQ(menu_->mInputField->text(), "Stored");
    EXPECT_EQ(GameManager::mUser_NickName, "Stored");
}

TEST_F(UIWindowMainTest, OnlyTheFirstOpeningOfARunSignsIn) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // The sign-in is not finished when the menu opens, so it gets half a second before its result
    // is checked.
    ASSERT_NO_FATAL_FAILURE(Run(0.5f));
    EXPECT_TRUE(GameManager::mIsGoogleLogin) << "the first opening signed in";
    EXPECT_EQ(GameManager::mOpenCount_Main, 1);
    GoogleManager* google = GoogleManager::instance();
    // Both the service and the game's own flag are cleared, so that a sign-in at the second
    // opening would be visible in the check below.
    google->Service().signOut();
    GameManager::mIsGoogleLogin = false;

    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_TRUE(RunUntil([] { return InScene(Scene::InGame); }, 2));
    // Returning from the match opens the menu a second time within the same run. The checks that
    // follow use statics and lookups, as menu_ was taken at the first opening.
    GameSceneManager::ChangeScene(Scene::Main, {});
    ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kMain); }, 2));
    // Twice the wait that was enough for the first sign-in, so a second one would have shown by
    // now.
    ASSERT_NO_FATAL_FAILURE(Run(1));
    EXPECT_EQ(GameManager::mOpenCount_Main, 2);
    EXPECT_FALSE(google->Service().isAuthenticated()) << "no second sign-in";
    EXPECT_FALSE(IsOpen(WindowName::kHouseAD)) << "the house ad shows once a run";
}

TEST_F(UIWindowMainTest, TheStartPlacesTheHudControlsByTheControlSideAndTheMiniMapByItsOption) {
    const struct {
        bool right;
        bool miniMap;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        GameManager::mIsControl_Right = c.right;
        GameManager::mIsMiniMap_On = c.miniMap;
        // No frame is run between this press and the checks, so the controls must be placed within
        // the press itself.
        ASSERT_TRUE(Press("Btn_GameStart"));
        const engine::RectTransform& joystick = *game_.hud.joystick;
        const engine::RectTransform& skill = *game_.hud.skill;
        // The joystick goes to the chosen side and the skill button to the opposite one, so the
        // two never share a corner.
        const engine::RectTransform& joystickAt = c.right ? *game_.hud.joystickRight : *game_.hud.joystickLeft;
        const engine::RectTransform& skillAt = c.right ? *game_.hud.skillLeft : *game_.hud.skillRight;
        EXPECT_EQ(joystick.anchorMin.x, joystickAt.anchorMin.x);
        EXPECT_EQ(joystick.anchoredPosition.x, joystickAt.anchoredPosition.x);
        EXPECT_EQ(skill.anchorMin.x, skillAt.anchorMin.x);
        EXPECT_EQ(skill.anchoredPosition.x, skillAt.anchoredPosition.x);
        // The comparisons above would also pass if the left and right places were the same. This
        // one ties the joystick to the screen's edge: anchor 1 for right, 0 for left.
        EXPECT_EQ(joystick.anchorMin.x, c.right ? 1.0f : 0.0f) << "the joystick's corner";
        EXPECT_EQ(cached_->mpMiniMap->activeSelf(), c.miniMap);
    }
}

// The trial question's video comes from the ad network, which fills every load here: closed
// before its end it starts nothing; watched to the end it pays the trial match.
TEST_F(UIWindowMainTest, ALockedTypeIsTriedForOneMatchAfterTheVideo) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    platform::AdNetwork& network = services_->adNetwork;
    network.settings().fillRate = 1;
    // Equal limits make the load time a fixed 0.1 s, well inside the 0.3 s that ShowVideo waits
    // after a press.
    network.settings().latencyMinSeconds = network.settings().latencyMaxSeconds = 0.1f;
    ASSERT_NO_FATAL_FAILURE(Pick(2));
    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_TRUE(IsOpen(WindowName::kTrialQuestion)) << "a locked type asks first";
    EXPECT_FALSE(Sent({"start", 2}));

    ASSERT_NO_FATAL_FAILURE(ShowVideo());
    ASSERT_TRUE(network.pressClose());
    // A second passes before the check, so a reward or a scene change that came late would still
    // be noticed.
    ASSERT_NO_FATAL_FAILURE(Run(1));
    EXPECT_TRUE(IsOpen(WindowName::kTrialQuestion)) << "a video closed early pays nothing";
    EXPECT_FALSE(InScene(Scene::InGame));

    ASSERT_NO_FATAL_FAILURE(ShowVideo());
    // Nothing is pressed this time: the video runs its full length, and 0.2 s more let the reward
    // be handled.
    ASSERT_NO_FATAL_FAILURE(Run(network.settings().videoSeconds + 0.2f));
    EXPECT_FALSE(IsOpen(WindowName::kTrialQuestion));
    ASSERT_TRUE(RunUntil([] { return InScene(Scene::InGame) && GameManager::mPlayerData; }, 2));
    EXPECT_EQ(GameManager::mPlayerData->mFlightType_Category, 2);
    EXPECT_FALSE(GameManager::mUser_FlightOpen[2]) << "it stays locked";
    // A trial is counted under its own parameter, so the ordinary start event for type 2 must be
    // missing even though a match began.
    EXPECT_TRUE(Sent({"ad_start", 2}));
    EXPECT_FALSE(Sent({"start", 2}));
}

TEST_F(UIWindowMainTest, DecliningTheTrialLeavesTheMenuAsItWas) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_NO_FATAL_FAILURE(Pick(3));
    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_TRUE(Press("Btn_WindowClose"));
    EXPECT_FALSE(IsOpen(WindowName::kTrialQuestion));
    EXPECT_EQ(TopWindow(), menu_);
    // The extra second would reveal a match start that was only delayed by the declined question.
    ASSERT_NO_FATAL_FAILURE(Run(1));
    EXPECT_TRUE(IsOpen(WindowName::kMain));
}

// Achievements and leaderboard without a sign-in send no event and show no screen; the press signs
// in instead, and the player has to press again. Sharing and more games work signed out and leave
// the player so.
TEST_F(UIWindowMainTest, TheButtonsSendTheirEventsAndNeedASignInForTheScreens) {
    using Screen = platform::GamesService::Screen;
    const struct {
        const char* handler;
        bool signedIn;
        const char* parameter;  // the "menu" event sent, nullptr for none
        Screen screen;
        bool signsIn;  // the press asks the games service to sign in
    } cases[] = {
        {"Btn_Achieve", true, "Achievements", Screen::Achievements, false},
        {"Btn_Achieve", false, nullptr, Screen::None, true},
        {"Btn_LeaderBoard", true, "leaderboard", Screen::Leaderboard, false},
        {"Btn_LeaderBoard", false, nullptr, Screen::None, true},
        {"Btn_Share", false, "share", Screen::None, false},
        {"Btn_MoreGame", false, "moregame", Screen::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler << (c.signedIn ? " signed in" : " signed out"));
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        ASSERT_NO_FATAL_FAILURE(Run(0.5f));
        GoogleManager* google = GoogleManager::instance();
        // The launch signs in by itself, so the signed-out cases have to undo that first.
        if (!c.signedIn) {
            google->Service().signOut();
            GameManager::mIsGoogleLogin = false;
        }
        // Events the launch itself sent are left out by counting from here: one more is expected,
        // or none.
        const size_t before = MenuEvents().size();
        ASSERT_TRUE(Press(c.handler));
        const std::vector<Event> events = MenuEvents();
        if (c.parameter) {
            ASSERT_EQ(events.size(), before + 1);
            EXPECT_EQ(events.back(), Event(c.parameter, 0));
        } else {
            EXPECT_EQ(events.size(), before);
        }
        EXPECT_EQ(google->Service().shownScreen(), c.screen);
        // The screen is checked right after the press, but a sign-in needs time, so the flag is
        // read only after this wait.
        ASSERT_NO_FATAL_FAILURE(Run(0.5f));
        EXPECT_EQ(GameManager::mIsGoogleLogin, c.signedIn || c.signsIn);
    }
}

TEST_F(UIWindowMainTest, ShareCopiesTheGamesPageAndMoreGamesOpensTheMakersPage) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    RecordLinks();
    std::vector<std::string> toasts;
    platform::DeviceBridge::setToastHandler([&toasts](const std::string& text) { toasts.push_back(text); });
    const StoreLinks& links = GameManager::instance()->mStoreLinks;
    // Without this, an empty link would match an empty clipboard and the share check would prove
    // nothing.
    ASSERT_FALSE(links.app.empty());

    ASSERT_TRUE(Press("Btn_Share"));
    EXPECT_EQ(clipboard_.text(), links.app);
    ASSERT_TRUE(Press("Btn_MoreGame"));
    // The whole list is compared, which also shows that sharing opened no page.
    EXPECT_EQ(links_, std::vector<std::string>{links.maker});
    EXPECT_EQ(toasts, std::vector<std::string>{"- Link copied -"});

    // A browser that fails is told in a toast, and the menu stays as it was.
    browserWorks_ = false;
    ASSERT_TRUE(Press("Btn_MoreGame"));
    // The handler holds a reference to the local toasts, so it is taken off before that vector
    // goes out of scope.
    platform::DeviceBridge::setToastHandler(nullptr);
    EXPECT_EQ(toasts.back(), "- Could not open the link -");
    EXPECT_EQ(TopWindow(), menu_);
}

// The games service's screen is a window over the menu while the service shows it.
TEST_F(UIWindowMainTest, TheGamesServiceScreenShowsWhatThePlayerEarned) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_NO_FATAL_FAILURE(Run(0.5f));
    ASSERT_TRUE(GameManager::mIsGoogleLogin);
    platform::GamesService& service = GoogleManager::instance()->Service();
    const GoogleManager& google = *GoogleManager::instance();
    // One achievement is earned up front, so that the count reads 1 of 30 and not zero.
    GoogleManager::instance()->Active_Achievements(google.AchievementIds().Achievements()[0].id);
    ASSERT_NO_FATAL_FAILURE(Run(0.1f));

    ASSERT_TRUE(Press("Btn_Achieve"));
    ASSERT_NO_FATAL_FAILURE(Run(0.1f));
    ASSERT_TRUE(IsOpen(WindowName::kGamesService));
    // The pointer is used again for the leaderboard further down: closing hides the window, and
    // both screens share this one instance.
    const UIWindowGamesService* screen = UIWindowGamesService::instance();
    EXPECT_EQ(screen->mTitle->text, "ACHIEVEMENTS  1/30");
    EXPECT_EQ(screen->mAchievementNames[0]->text, google.AchievementIds().Achievements()[0].title);
    PressBack();
    EXPECT_FALSE(IsOpen(WindowName::kGamesService));
    EXPECT_EQ(service.shownScreen(), platform::GamesService::Screen::None) << "closing it closes the service's screen";
    ASSERT_NO_FATAL_FAILURE(Settle());

    ASSERT_TRUE(Press("Btn_LeaderBoard"));
    ASSERT_NO_FATAL_FAILURE(Run(0.1f));
    ASSERT_TRUE(IsOpen(WindowName::kGamesService));
    EXPECT_EQ(screen->mBoardScore->text, "No score yet");
    // The two pages share the window, so showing one must also hide the page left from the
    // previous opening.
    EXPECT_TRUE(screen->mLeaderboardPage->activeSelf());
    EXPECT_FALSE(screen->mAchievementPage->activeSelf());
}

TEST_F(UIWindowMainTest, TheOtherButtonsOpenTheirWindows) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    const struct {
        const char* handler;
        const char* window;
    } cases[] = {{"Btn_Option", WindowName::kOption}, {"Btn_Help", WindowName::kHelp},
                 {"Btn_HouseAD_Open", WindowName::kHouseAD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        ASSERT_TRUE(Press(c.handler));
        EXPECT_TRUE(IsOpen(c.window));
        PressBack();
        EXPECT_FALSE(IsOpen(c.window)) << "the back key closes it";
        EXPECT_EQ(TopWindow(), menu_);
        // Lets the closing finish before the next button is pressed.
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
}

TEST_F(UIWindowMainTest, TheBackKeyAsksToQuitAndYesQuitsAfterSaving) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_NO_FATAL_FAILURE(Run(1));  // the cover has cleared
    PressBack();
    EXPECT_TRUE(IsOpen(WindowName::kExit));
    PressBack();
    EXPECT_FALSE(IsOpen(WindowName::kExit));
    EXPECT_TRUE(IsOpen(WindowName::kMain)) << "the menu never closes on the back key";

    // The third press opens the question again, the second having cancelled it. That cancel is the
    // first of the two exit events counted below.
    PressBack();
    // Set directly and not saved, so the 4321 found in the store can only come from the save made
    // on quitting.
    GameManager::mUser_Coin = 4321;
    ASSERT_TRUE(Press("Btn_GameExit"));
    EXPECT_TRUE(engine::Application::quitRequested);
    EXPECT_EQ(GameManager::SaveStore().getInt("UserData_Coin", -1), 4321);
    std::ifstream in(folder_ / "analytics.jsonl");
    std::vector<std::string> exits;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"name\":\"exit\"") != std::string::npos) exits.push_back(line);
    ASSERT_EQ(exits.size(), 2u);
    // The raw line is searched, so the key must be spelled exactly as the game sends it. The
    // cancel comes first because the file keeps the order of sending.
    EXPECT_NE(exits[0].find("\"cancle\":0"), std::string::npos);
    EXPECT_NE(exits[1].find("\"ok\":0"), std::string::npos);
}

// Two passes of the eight frames, 0.1 s each, then the effect hides; closing the menu stops it.
TEST_F(UIWindowMainTest, TheCoinEffectShowsItsFramesTwiceThenHides) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // Marks the sprites by width, 1 for the first up to 8 for the last, so that the loop below can
    // tell from the image which one is on show.
    for (size_t i = 0; i < menu_->mCoinEffect_Sprite.size(); ++i)
        menu_->mCoinEffect_Sprite[i].pixelSize = {static_cast<float>(i + 1), 0};
    menu_->GetCoinEffect();
    std::vector<int> shown;
    // 120 frames are 2 s. Two passes take 2 x 8 x 0.1 = 1.6 s, about 96 frames, so the loop
    // normally ends because the effect hides, not at its limit.
    for (int frame = 0; frame < 120; ++frame) {
        if (!menu_->mCoinGetEffect->activeSelf()) break;
        const int pictured = static_cast<int>(menu_->mCoinGetEffect_Img->sprite.pixelSize.x);
        // Only changes are noted, since one sprite stays up for about six frames. The step from 8
        // back to 1 is a change too, which keeps the two passes apart in the list.
        if (shown.empty() || shown.back() != pictured) shown.push_back(pictured);
        ASSERT_NO_FATAL_FAILURE(Run(1.0f / 60));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(menu_->mCoinGetEffect->activeSelf());

    menu_->GetCoinEffect();
    // 0.3 s is still inside the first pass, so the routine is running when the menu closes.
    ASSERT_NO_FATAL_FAILURE(Run(0.3f));
    menu_->Close(false);
    EXPECT_FALSE(menu_->mCoinEffectRoutine);
    EXPECT_FALSE(menu_->mCoinGetEffect->activeSelf());
}

// Taking the free coin the house ad hands over to pays 50 and starts the next cooldown; the
// free coin is not spent by the windows' start-up.
TEST_F(UIWindowMainTest, TheFirstOpeningsHouseAdHandsOverToTheReadyFreeCoin) {
    ASSERT_NO_FATAL_FAILURE(Launch(backend_, false));
    EXPECT_EQ(GameManager::mIsReadyFreeCoin, 1) << "ready at a first launch, after the windows' start-up";
    ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD); }, 10));
    ASSERT_NO_FATAL_FAILURE(Run(kCoverClears));
    EXPECT_FALSE(IsOpen(WindowName::kFreeCoin));
    const int32_t coins = GameManager::mUser_Coin;
    ASSERT_TRUE(Press("Btn_HouseAD_Close"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FALSE(GameManager::mIsFirstOpen_HouseAD);
    EXPECT_TRUE(IsOpen(WindowName::kFreeCoin));
    // Leaving by the back key counts as taking the coin: the checks below expect the payment and
    // the new cooldown without Btn_GetCoin.
    PressBack();
    EXPECT_FALSE(IsOpen(WindowName::kFreeCoin));
    EXPECT_EQ(GameManager::mIsReadyFreeCoin, 0);
    EXPECT_EQ(GameManager::mFreeCoinExtraTimer, FreeCoinTimerManager::instance()->mFreeCoinCoolTime)
        << "the next free coin waits a full cooldown";
    EXPECT_EQ(GameManager::mUser_Coin, coins + 50);
    // The store is read with no further step in between, so the payment must be saved as it is
    // made.
    EXPECT_EQ(GameManager::SaveStore().getInt("UserData_Coin", -1), coins + 50);
    // Looked up here because this test launches without OpenMenu, which leaves menu_ null.
    UIWindowMain* menu = UIWindowMain::instance();
    EXPECT_TRUE(menu->mCoinGetEffect->activeSelf()) << "the coin fountain plays";
    EXPECT_EQ(menu->mUserCoin_Text->text, std::to_string(coins + 50));
}

}  // namespace
