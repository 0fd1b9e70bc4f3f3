// The ad network on the desktop: banners, interstitials and rewarded videos that fill with cards
// promoting the maker's other games, with no network behind them. It keeps what a person sees
// (the banner, the full-screen interstitial or video with its countdown and close button); the
// game's overlay draws that state and passes the player's close presses and back key in here.
//
// Results arrive the way a real network delivers them: later, on the main thread, from update(),
// never from inside the call that asked. A load takes a latency drawn from the settings and fills
// with the settings' fill rate, drawn from the network's own seeded generator, so a seeded run
// sees the same fills every time without touching the game's random draws. Events of an ad that
// was destroyed before they came are dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Random.h"

namespace platform {

// normal: loads fill at the fill rate; never-fill: every load fails; off: the network is not
// there, nothing ever fills (the game takes its path without network ads).
enum class AdNetworkMode { Normal, NeverFill, Off };

// "normal", "never-fill", "off"; nullopt for anything else.
std::optional<AdNetworkMode> adNetworkModeFromName(std::string_view name);
const char* adNetworkModeName(AdNetworkMode mode);

struct AdNetworkSettings {
    AdNetworkMode mode = AdNetworkMode::Normal;
    float fillRate = 0.9f;  // share of loads that fill in normal mode; 1 and 0 are exact
    // Each load's result comes after a latency drawn uniformly from [min, max] seconds.
    float latencyMinSeconds = 0.3f;
    float latencyMaxSeconds = 1.0f;
    float videoSeconds = 5.0f;                   // a rewarded video pays out after this long
    float interstitialCloseDelaySeconds = 2.0f;  // before the interstitial's close button appears
    int houseCards = 3;                          // the maker's games an ad can promote; each fill picks one
};

// The two ad accounts the game can use, and the second provider it keeps configured.
struct AdAccount {
    std::string appId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
};

struct AdConfiguration {
    AdAccount first;
    AdAccount second;
    std::string secondProviderGameId;
};

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in the canvas's reference units.
struct AdSize {
    float width = 0;
    float height = 0;
};

// One ad object of the network. Empty (false) until created; an ad destroyed since compares
// as a handle to nothing, and calls with it are logged and ignored.
struct AdHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const AdHandle&) const = default;
};

// What an ad reports. Any member may be empty; the initialisers let a listener be written
// with only the events it wants ({.loadFailed = ...}).
struct AdListener {
    std::function<void()> loaded = {};
    std::function<void(std::string_view reason)> loadFailed = {};
    std::function<void()> opened = {};    // an interstitial or video took the screen
    std::function<void()> closed = {};    // the player dismissed it, or the video ended
    std::function<void()> rewarded = {};  // rewarded video only: watched to the end, before closed
};

// The banner a person sees now.
struct BannerView {
    AdHandle ad;
    AdSize size;
    AdPosition position = AdPosition::BottomRight;
    int card = 0;  // the house card it promotes, 0..houseCards-1
};

// The interstitial or rewarded video covering the screen now.
struct FullScreenAdView {
    AdHandle ad;
    AdFormat format = AdFormat::Interstitial;
    int card = 0;
    float secondsShown = 0;         // real time since it took the screen
    bool closeButtonShown = false;  // an interstitial's after its delay; a video's from the start
    float secondsLeft = 0;          // rewarded video: until it pays out and closes; 0 for an interstitial
};

class AdNetwork {
public:
    // `seed` starts the generator of fills, latencies and cards.
    explicit AdNetwork(uint64_t seed = 1);

    AdNetworkSettings& settings() { return settings_; }

    // Before any load; again with another id to move to another account (loads in flight keep
    // the result they were going to have).
    void initialize(std::string_view appId);
    bool isInitialized() const { return !appId_.empty(); }
    const std::string& applicationId() const { return appId_; }

    // A new banner shows itself as soon as it fills unless it is hidden first.
    AdHandle createBanner(std::string_view unitId, AdSize size, AdPosition position);
    AdHandle createInterstitial(std::string_view unitId);
    // The one rewarded-video object of the process; its unit id is given with each load.
    AdHandle rewardedVideo() const { return rewardedVideo_; }

    // Replaces the ad's listener.
    void setListener(AdHandle ad, AdListener listener);

    // Asks for an ad: loaded or loadFailed follows. A load while one is in flight is the same
    // load; an ad keeps what it holds until a new fill replaces it.
    void load(AdHandle ad);
    void loadRewardedVideo(std::string_view unitId);
    bool isLoaded(AdHandle ad) const;
    // Banner: visible (once filled). Interstitial or video: takes the screen if it is loaded and
    // nothing else covers it; it then holds nothing until loaded again. An interstitial stays
    // until the player closes it; a video that runs its length reports rewarded, then closed.
    void show(AdHandle ad);
    void hide(AdHandle ad);  // banners only
    // Banners and interstitials; an interstitial on the screen leaves it without a closed event.
    void destroy(AdHandle ad);

    // The unit of the ad's last load (for a banner or interstitial, the one it was created with).
    std::string_view unitId(AdHandle ad) const;
    // Load requests of a format since the network was created, merged ones included.
    int loadRequests(AdFormat format) const { return loadRequests_[static_cast<int>(format)]; }

    // What the overlay draws.
    std::optional<BannerView> shownBanner() const;
    std::optional<FullScreenAdView> fullScreenAd() const;
    // An interstitial or video covers the screen: the game takes no input and ducks its music.
    bool isBlockingInput() const { return shown_.has_value(); }

    // The player's close press on the full-screen ad. False when nothing closable is shown (an
    // interstitial before its close button appears).
    bool pressClose();
    // The back key counts as a close press. True when a full-screen ad took the key, also when
    // it could not close yet: the game's own back handling must then not run.
    bool pressBack();

    // Runs the countdowns and delivers the events whose time has come. `seconds` is the real
    // time since the last call: a video counts down while the game is paused too.
    void update(float seconds);

private:
    enum class Event { LoadResult, Opened, Closed, Rewarded };
    enum class Failure { None, NoFill, Off, NotInitialized, NoUnitId };

    struct Ad {
        AdFormat format = AdFormat::Banner;
        uint32_t generation = 0;  // of the handle that names it; the next object in the slot gets one more
        bool alive = false;
        std::string unitId;
        AdSize size;
        AdPosition position = AdPosition::BottomRight;
        AdListener listener;
        bool loading = false;
        bool loaded = false;
        bool visible = false;  // banners
        int card = 0;
    };
    struct Pending {
        double due;
        AdHandle ad;
        Event event;
        Failure failure = Failure::None;  // load results
        int card = 0;                     // the card of a fill
    };
    struct Shown {
        AdHandle ad;
        AdFormat format;
        int card;
        double seconds;       // shown for so long
        double closeAfter;    // the close button from then on
        double videoSeconds;  // rewarded video: pays out then; 0 for an interstitial
    };

    AdHandle create(AdFormat format, std::string_view unitId);
    Ad* find(AdHandle ad);
    const Ad* find(AdHandle ad) const;
    Ad* findLogged(AdHandle ad, const char* operation);
    void startLoad(AdHandle handle, Ad& ad);
    void post(AdHandle ad, Event event, double delay = 0, Failure failure = Failure::None, int card = 0);
    void close(bool rewarded);
    void deliver(const Pending& p);
    static const char* failureText(Failure failure);

    AdNetworkSettings settings_;
    engine::Random random_;
    std::string appId_;

    std::vector<Ad> ads_;  // slot 0 is never used, so an empty handle finds nothing
    AdHandle rewardedVideo_;
    std::optional<Shown> shown_;
    int loadRequests_[3] = {0, 0, 0};

    double clock_ = 0;
    bool updating_ = false;
    std::vector<Pending> pending_;
    std::vector<Pending> dueNow_;
};

}  // namespace platform
