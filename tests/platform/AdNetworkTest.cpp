// The desktop ad network: loads that fill or fail after their latency and report only from
// update(), the modes, the seeded fill rate, what a person sees of the banner, the interstitial
// and the rewarded video, the close button and the back key, and handlers that ask for more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AdNetwork.h"

using platform::AdFormat;
using platform::AdHandle;
using platform::AdNetwork;
using platform::AdNetworkMode;

namespace {

// Feeds time by hand to one seeded ad network: a test loads or shows an ad, passes seconds to
// update(), and compares the recorded listener events with the expected ones. The fixture pins the
// fill rate to 1 and the latency to 0.5 s, so update(0.5f) settles a load; a test that needs other
// behaviour changes the settings before it loads. The helpers that return a loaded ad also clear
// the event list, so later checks see just what showing and closing produce.
constexpr platform::AdSize kHalfBanner{336, 280};

// A network that fills every load after exactly half a second, and what its ads reported.
class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() {
        net.settings().fillRate = 1.0f;
        net.settings().latencyMinSeconds = 0.5f;
        net.settings().latencyMaxSeconds = 0.5f;
        net.initialize("fake-app");
    }

    // Records every event of `ad` as "<name> <event>".
    void Listen(AdHandle ad, const std::string& name) {
        // The listener is filled by position, and four of the five handlers have the same
        // signature, so swapping two would still compile and record the wrong event names. `name`
        // is captured by copy because the handlers run in later updates, after the caller's string
        // may be gone.
        net.setListener(ad, {[=, this] { events.push_back(name + " loaded"); },
                             [=, this](std::string_view) { events.push_back(name + " load failed"); },
                             [=, this] { events.push_back(name + " opened"); },
                             [=, this] { events.push_back(name + " closed"); },
                             [=, this] { events.push_back(name + " rewarded"); }});
    }
    AdHandle Interstitial() {
        const AdHandle ad = net.createInterstitial("fake-app/interstitial");
        Listen(ad, "interstitial");
        return ad;
    }
    AdHandle LoadedInterstitial() {
        const AdHandle ad = Interstitial();
        net.load(ad);
        net.update(0.5f);
        events.clear();
        return ad;
    }
    AdHandle LoadedVideo() {
        Listen(net.rewardedVideo(), "video");
        net.loadRewardedVideo("fake-app/rewarded");
        net.update(0.5f);
        events.clear();
        return net.rewardedVideo();
    }
    // Runs the network for `seconds` in frames of 1/60 s.
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product that lands
        // just under a whole number loses no frame: 1.95 s gives 117 frames and 0.05 s gives 3,
        // together exactly the 120 frames of 2 s.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) net.update(1.0f / 60);
    }
    // Starts a load of the given format and returns its ad.
    AdHandle Load(AdFormat format) {
        switch (format) {
            case AdFormat::Banner: {
                const AdHandle ad = net.createBanner("fake-app/banner", kHalfBanner, platform::AdPosition::BottomRight);
                Listen(ad, "ad");
                net.load(ad);
                return ad;
            }
            case AdFormat::Interstitial: {
                const AdHandle ad = net.createInterstitial("fake-app/interstitial");
                Listen(ad, "ad");
                net.load(ad);
                return ad;
            }
            // The network owns the one rewarded video, so nothing is created for it; its load
            // takes the ad unit id directly and is started below the switch.
            case AdFormat::RewardedVideo: break;
        }
        Listen(net.rewardedVideo(), "ad");
        net.loadRewardedVideo("fake-app/rewarded");
        return net.rewardedVideo();
    }

    AdNetwork net{7};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(AdNetworkTest, EveryFormatFillsOrFailsAfterItsLatencyAndReportsOnlyFromUpdate) {
    struct Case {
        AdNetworkMode mode;
        float fillRate;
        bool fills;
    };
    // The last two rows keep a fill rate of 1 to show that the mode overrides it.
    const Case cases[] = {
        {AdNetworkMode::Normal, 1.0f, true},
        {AdNetworkMode::Normal, 0.0f, false},
        {AdNetworkMode::NeverFill, 1.0f, false},
        {AdNetworkMode::Off, 1.0f, false},
    };
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo}) {
        for (const Case& c : cases) {
            // A new network per case starts the request count at zero again, which the check for
            // exactly 1 request relies on. It also discards the fixture's settings, so they are
            // set again below.
            net = AdNetwork{7};
            net.settings().mode = c.mode;
            net.settings().fillRate = c.fillRate;
            net.settings().latencyMinSeconds = net.settings().latencyMaxSeconds = 0.5f;
            net.initialize("fake-app");
            events.clear();
            const std::string what = std::string(platform::adNetworkModeName(c.mode)) + " fill " +
                                     std::to_string(c.fillRate) + " format " + std::to_string(static_cast<int>(format));

            const AdHandle ad = Load(format);
            EXPECT_TRUE(events.empty()) << what;
            // 0.49 s stops just short of the 0.5 s latency; the next 0.01 s completes it. A
            // failure has to wait out the same latency as a fill.
            net.update(0.49f);
            EXPECT_TRUE(events.empty()) << what;
            net.update(0.01f);
            EXPECT_EQ(events, Events{c.fills ? "ad loaded" : "ad load failed"}) << what;
            EXPECT_EQ(net.isLoaded(ad), c.fills) << what;
            EXPECT_EQ(net.loadRequests(format), 1) << what;
        }
    }
}

TEST_F(AdNetworkTest, AFractionalFillRateFollowsTheSeedAndDefaultLatenciesLieInTheirRange) {
    // Each load's (fills, seconds until its result) under default settings but the fill rate.
    const auto outcomes = [](uint64_t seed) {
        // The network is local to the call, so the same seed starts the same sequence of draws
        // again.
        AdNetwork n{seed};
        n.settings().fillRate = 0.5f;
        n.initialize("fake-app");
        const AdHandle ad = n.createInterstitial("fake-app/interstitial");
        std::vector<std::pair<bool, int>> seen;
        int frames = 0;
        const auto result = [&](bool filled) { seen.emplace_back(filled, frames); };
        n.setListener(ad, {.loaded = [&] { result(true); }, .loadFailed = [&](std::string_view) { result(false); }});
        // `load` equals the number of results already seen, so the inner loop runs until this load
        // adds its own. The handler reads `frames` during update(), before the increment, so a
        // result in the 30th update is recorded as 30. The limit of 200 frames keeps a load that
        // never reports from hanging the test; the size check afterwards then fails.
        for (size_t load = 0; load < 40; ++load) {
            n.load(ad);
            for (frames = 1; seen.size() == load && frames < 200; ++frames) n.update(0.01f);
        }
        return seen;
    };
    const auto a = outcomes(11);
    EXPECT_EQ(a, outcomes(11));
    EXPECT_NE(a, outcomes(12));
    int fills = 0;
    for (const auto& [filled, frames] : a) {
        fills += filled;
        EXPECT_GE(frames, 30);  // 0.3 s in steps of 0.01 s
        // 101 steps of 0.01 s are 1.01 s, the longest wait accepted.
        EXPECT_LE(frames, 101);
    }
    EXPECT_EQ(a.size(), 40u);
    // At a rate of 0.5 about 20 of the 40 loads fill. The wide bounds, 6 to 34, still catch a draw
    // that nearly always gives the same result.
    EXPECT_GT(fills, 5);
    EXPECT_LT(fills, 35);
}

TEST_F(AdNetworkTest, RefusedLoadsFailAtTheNextUpdateWithTheirReason) {
    AdNetwork uninitialized;
    const AdHandle early = uninitialized.createInterstitial("fake-app/interstitial");
    std::vector<std::string> reasons;
    uninitialized.setListener(early, {.loadFailed = [&](std::string_view r) { reasons.emplace_back(r); }});
    uninitialized.load(early);
    EXPECT_TRUE(reasons.empty());
    // Even with no time passing, update() delivers the refusal: a refused load has no latency to
    // wait out, yet load() itself stays silent.
    uninitialized.update(0);
    EXPECT_EQ(reasons, std::vector<std::string>{"the ad network was not initialised"});

    // This network is initialised, so the empty ad unit id is the only reason left to refuse.
    const AdHandle unnamed = net.createInterstitial("");
    net.setListener(unnamed, {.loadFailed = [&](std::string_view r) { reasons.emplace_back(r); }});
    net.load(unnamed);
    net.update(0);
    EXPECT_EQ(reasons.back(), "no ad unit id");
}

TEST_F(AdNetworkTest, ALoadInFlightIsJoinedAndAFailedReloadKeepsWhatTheAdHolds) {
    const AdHandle ad = Interstitial();
    net.load(ad);
    net.update(0.3f);
    net.load(ad);
    net.update(0.2f);
    // The second load came at 0.3 s. With a timer of its own it would report at 0.8 s, so this
    // further half second would bring a second "loaded" event.
    net.update(0.5f);
    EXPECT_EQ(events, Events{"interstitial loaded"});
    // Requests count calls to load(), including the one that joined, so two requests gave one
    // result.
    EXPECT_EQ(net.loadRequests(AdFormat::Interstitial), 2);

    net.settings().mode = AdNetworkMode::NeverFill;
    net.load(ad);
    net.update(0.5f);
    EXPECT_EQ(events.back(), "interstitial load failed");
    // The failed reload leaves the earlier fill in place, and the ad can still be shown.
    EXPECT_TRUE(net.isLoaded(ad));
}

TEST_F(AdNetworkTest, HandlersThatAskForMoreAreAnsweredAtALaterUpdate) {
    // With no latency a retry is due at once, so just the rule that an update never answers loads
    // started by its own handlers keeps this from failing over and over within one update.
    net.settings().latencyMinSeconds = net.settings().latencyMaxSeconds = 0.0f;
    net.settings().mode = AdNetworkMode::NeverFill;
    const AdHandle video = net.rewardedVideo();
    int failures = 0;
    net.setListener(video, {.loadFailed = [&](std::string_view) {
                                ++failures;
                                net.loadRewardedVideo("fake-app/rewarded");  // retry at once, as the game does
                                net.update(1.0f);                           // ignored: already delivering
                            }});
    net.loadRewardedVideo("fake-app/rewarded");
    EXPECT_EQ(failures, 0);
    for (int update = 1; update <= 3; ++update) {
        net.update(0);
        EXPECT_EQ(failures, update);
    }
    // The first load plus one retry from each of the three failures makes 4.
    EXPECT_EQ(net.loadRequests(AdFormat::RewardedVideo), 4);
}

TEST_F(AdNetworkTest, ADestroyedAdReportsNothingAndItsHandleNamesNothing) {
    const AdHandle old = Interstitial();
    net.load(old);
    // The load is still in flight here. Its result would be due at 0.5 s, well inside the
    // update(1.0f) below.
    net.destroy(old);
    const AdHandle renewed = Interstitial();  // takes the freed slot
    EXPECT_NE(old, renewed);
    net.update(1.0f);
    EXPECT_TRUE(events.empty());
    // The new ad shares the slot but not the load that was pending for the old one.
    EXPECT_FALSE(net.isLoaded(renewed));
    EXPECT_TRUE(net.unitId(old).empty());

    // A handler may destroy its own ad and create the next, as the game renews its interstitial.
    AdHandle next;
    // The handler captures by reference, so `renewed` and `next` have to outlive the updates
    // below.
    net.setListener(renewed, {.loaded = [&] {
                                  net.destroy(renewed);
                                  next = net.createInterstitial("fake-app/interstitial");
                                  net.load(next);
                              }});
    net.load(renewed);
    net.update(0.5f);
    // A default handle tests false, so a true one shows that the handler ran and created an ad.
    EXPECT_TRUE(next);
    EXPECT_FALSE(net.isLoaded(renewed));
    // The load started inside the handler needs a latency of its own before `next` is filled.
    net.update(0.5f);
    EXPECT_TRUE(net.isLoaded(next));
}

TEST_F(AdNetworkTest, TheRewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    const AdHandle video = LoadedVideo();
    // Showing uses up the fill and blocks input at once, while the opened event waits for the next
    // update. Another showing therefore needs a new load, as further down.
    net.show(video);
    EXPECT_TRUE(net.isBlockingInput());
    EXPECT_FALSE(net.isLoaded(video));
    EXPECT_TRUE(events.empty());  // opened comes from update

    Run(4.0f);
    auto view = net.fullScreenAd();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->format, AdFormat::RewardedVideo);
    EXPECT_TRUE(view->closeButtonShown);
    // After 4 s of a 5 s video 1 s is left. The tolerance of 0.02 is a little more than one frame,
    // 1/60 s or about 0.017.
    EXPECT_NEAR(view->secondsLeft, 1.0f, 0.02f);
    EXPECT_TRUE(net.pressClose());
    EXPECT_FALSE(net.isBlockingInput());
    // pressClose() takes the ad off the screen at once, but its closed event waits for an update.
    // No reward is reported, as the video was left with a second to go.
    net.update(0);
    EXPECT_EQ(events, (Events{"video opened", "video closed"}));

    events.clear();
    net.loadRewardedVideo("fake-app/rewarded");
    net.update(0.5f);
    net.show(video);
    // 4.9 s is 294 frames and 0.1 s is 6, together the 300 frames of the full 5 s. At the end the
    // video closes by itself, with the reward reported before the close.
    Run(4.9f);
    EXPECT_TRUE(net.isBlockingInput());
    Run(0.1f);
    EXPECT_FALSE(net.isBlockingInput());
    EXPECT_EQ(events, (Events{"video loaded", "video opened", "video rewarded", "video closed"}));
}

TEST_F(AdNetworkTest, TheVideoLengthIsASetting) {
    net.settings().videoSeconds = 2.0f;
    net.show(LoadedVideo());
    // 1.5 s of the 2 s leaves 0.5 s; the next update reaches the end and pays.
    net.update(1.5f);
    EXPECT_NEAR(net.fullScreenAd()->secondsLeft, 0.5f, 1e-6f);
    net.update(0.5f);
    EXPECT_EQ(events, (Events{"video opened", "video rewarded", "video closed"}));
}

TEST_F(AdNetworkTest, TheInterstitialCloseButtonAppearsAfterTwoSeconds) {
    const AdHandle ad = LoadedInterstitial();
    net.show(ad);
    EXPECT_FALSE(net.isLoaded(ad));
    // 117 frames, three short of the 2 s at which the close button appears.
    Run(1.95f);
    ASSERT_TRUE(net.fullScreenAd());
    EXPECT_FALSE(net.fullScreenAd()->closeButtonShown);
    EXPECT_FALSE(net.pressClose());
    Run(0.05f);
    EXPECT_TRUE(net.fullScreenAd()->closeButtonShown);
    // For an interstitial secondsLeft counts down to the close button, not to the end of the ad,
    // which stays up after reaching zero.
    EXPECT_EQ(net.fullScreenAd()->secondsLeft, 0.0f);
    Run(10.0f);  // an interstitial waits for the player
    EXPECT_TRUE(net.isBlockingInput());
    EXPECT_TRUE(net.pressClose());
    net.update(0);
    EXPECT_EQ(events, (Events{"interstitial opened", "interstitial closed"}));
}

TEST_F(AdNetworkTest, TheBackKeyCountsAsAClose) {
    EXPECT_FALSE(net.pressBack());  // nothing shown: the game's own back rule runs

    net.show(LoadedVideo());
    net.update(1.0f);
    // A video can be left by the back key after 1 s, but then it pays nothing: no rewarded event
    // follows.
    EXPECT_TRUE(net.pressBack());
    EXPECT_FALSE(net.isBlockingInput());
    net.update(0);
    EXPECT_EQ(events, (Events{"video opened", "video closed"}));

    events.clear();
    net.show(LoadedInterstitial());
    net.update(1.0f);
    // The result tells whether the ad took the key, not whether it closed, so the caller must not
    // read true as "the ad is gone".
    EXPECT_TRUE(net.pressBack());  // taken, but the close button is not there yet
    EXPECT_TRUE(net.isBlockingInput());
    net.update(1.0f);
    EXPECT_TRUE(net.pressBack());
    EXPECT_FALSE(net.isBlockingInput());
    net.update(0);
    EXPECT_EQ(events, (Events{"interstitial opened", "interstitial closed"}));
}

TEST_F(AdNetworkTest, OneFullScreenAdAtATimeAndOnlyWhenLoaded) {
    const AdHandle interstitial = Interstitial();
    net.show(interstitial);  // not loaded: nothing
    EXPECT_FALSE(net.isBlockingInput());

    // This load is still in flight when LoadedVideo() runs its half second, so that one update
    // fills both ads, and its clear drops both loaded events.
    net.load(interstitial);
    const AdHandle video = LoadedVideo();
    net.show(video);
    // The refused show costs the interstitial nothing: it keeps its fill for later.
    net.show(interstitial);
    EXPECT_EQ(net.fullScreenAd()->ad, video);
    EXPECT_TRUE(net.isLoaded(interstitial));

    // Destroying an interstitial on the screen takes it away without a closed event.
    net.update(5.0f);
    events.clear();
    net.show(interstitial);
    net.destroy(interstitial);
    EXPECT_FALSE(net.isBlockingInput());
    // The opened event from show() was still waiting too, and destroying the ad drops it as well.
    net.update(0);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, TheBannerShowsWhenFilledAndFollowsShowHideAndDestroy) {
    const AdHandle banner = net.createBanner("fake-app/banner", kHalfBanner, platform::AdPosition::BottomRight);
    net.load(banner);
    EXPECT_FALSE(net.shownBanner());
    net.update(0.5f);
    auto view = net.shownBanner();  // a new banner shows itself
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ad, banner);
    EXPECT_EQ(view->size.width, 336);
    EXPECT_EQ(view->size.height, 280);
    EXPECT_EQ(view->position, platform::AdPosition::BottomRight);
    // The card is an index, so it must lie from 0 up to but not including houseCards.
    EXPECT_GE(view->card, 0);
    EXPECT_LT(view->card, net.settings().houseCards);
    EXPECT_FALSE(net.isBlockingInput());

    net.hide(banner);
    EXPECT_FALSE(net.shownBanner());
    // The banner kept its fill while hidden, so showing it again needs no new load.
    net.show(banner);
    EXPECT_TRUE(net.shownBanner());
    net.destroy(banner);
    EXPECT_FALSE(net.shownBanner());
    net.show(banner);  // a destroyed banner stays gone
    EXPECT_FALSE(net.shownBanner());

    // Hidden before it fills, a banner stays hidden.
    const AdHandle quiet = net.createBanner("fake-app/banner", kHalfBanner, platform::AdPosition::BottomRight);
    net.load(quiet);
    // Hiding during the load cancels the showing that a fill would otherwise bring. The fill
    // itself still arrives, as isLoaded() confirms.
    net.hide(quiet);
    net.update(0.5f);
    EXPECT_TRUE(net.isLoaded(quiet));
    EXPECT_FALSE(net.shownBanner());
}

TEST(AdNetworkModeTest, NamesReadBack) {
    for (AdNetworkMode mode : {AdNetworkMode::Normal, AdNetworkMode::NeverFill, AdNetworkMode::Off})
        EXPECT_EQ(platform::adNetworkModeFromName(platform::adNetworkModeName(mode)), mode);
    // An unknown name gives nullopt rather than falling back to some mode, so the caller decides
    // what to do with it.
    EXPECT_EQ(platform::adNetworkModeFromName("never_fill"), std::nullopt);
    EXPECT_EQ(platform::adNetworkModeFromName(""), std::nullopt);
}
