/*
 * Simulates an ad network inside the process: ad objects live in reusable slots, and their results
 * travel as timed events through one queue. Loading and showing change an ad's state and post
 * events; update() moves the clock, ends a video that has run its length and calls the listeners
 * of whatever is due. One full-screen ad at a time is held in shown_, which the overlay's view,
 * the close press and the back key all read. An application id has to be set before loads, or they
 * fail.
 */
#include "platform/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"

namespace platform {

namespace {

// A setting that is not a number counts as 0.
float NonNegative(float value) { return value > 0 ? value : 0.0f; }

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedVideo: return "rewarded video";
    }
    return "ad";
}

}  // namespace

std::optional<AdNetworkMode> adNetworkModeFromName(std::string_view name) {
    // A new mode has to be added to this list as well as to adNetworkModeName, or its name will
    // not be recognised.
    for (AdNetworkMode mode : {AdNetworkMode::Normal, AdNetworkMode::NeverFill, AdNetworkMode::Off})
        if (name == adNetworkModeName(mode)) return mode;
    return std::nullopt;
}

const char* adNetworkModeName(AdNetworkMode mode) {
    switch (mode) {
        case AdNetworkMode::Normal: return "normal";
        case AdNetworkMode::NeverFill: return "never-fill";
        case AdNetworkMode::Off: return "off";
    }
    return "normal";
}

// The placeholder has to be in slot 0 before create() runs, since create() searches from slot 1.
// The rewarded video thus gets slot 1 with generation 1.
AdNetwork::AdNetwork(uint64_t seed) : random_(seed) {
    ads_.reserve(8);
    ads_.emplace_back();  // slot 0: never handed out
    pending_.reserve(16);
    dueNow_.reserve(16);
    rewardedVideo_ = create(AdFormat::RewardedVideo, {});
}

void AdNetwork::initialize(std::string_view appId) {
    if (appId.empty()) {
        engine::logLine("ad network: initialised without an application id; no ad will load");
        return;
    }
    appId_ = appId;
}

// ---------------------------------------------------------------------------------------------
// Ad objects

AdHandle AdNetwork::create(AdFormat format, std::string_view unitId) {
    // Takes the first slot whose ad was destroyed, or grows the vector, which can move the ads and
    // leave earlier Ad pointers dangling.
    size_t slot = 1;
    while (slot < ads_.size() && ads_[slot].alive) ++slot;
    if (slot == ads_.size()) ads_.emplace_back();
    Ad& ad = ads_[slot];
    // Read before the reset below wipes it. If the ad in slot 2 with generation 1 is destroyed,
    // the next one there gets generation 2, and the old handle {2, 1} no longer matches.
    const uint32_t generation = ad.generation + 1;
    ad = Ad{};
    ad.format = format;
    ad.generation = generation;
    ad.alive = true;
    ad.unitId = unitId;
    return {static_cast<uint32_t>(slot), generation};
}

AdHandle AdNetwork::createBanner(std::string_view unitId, AdSize size, AdPosition position) {
    const AdHandle handle = create(AdFormat::Banner, unitId);
    Ad& ad = ads_[handle.slot];
    ad.size = size;
    ad.position = position;
    ad.visible = true;
    return handle;
}

AdHandle AdNetwork::createInterstitial(std::string_view unitId) { return create(AdFormat::Interstitial, unitId); }

AdNetwork::Ad* AdNetwork::find(AdHandle handle) {
    if (handle.slot == 0 || handle.slot >= ads_.size()) return nullptr;
    Ad& ad = ads_[handle.slot];
    return ad.alive && ad.generation == handle.generation ? &ad : nullptr;
}

const AdNetwork::Ad* AdNetwork::find(AdHandle handle) const { return const_cast<AdNetwork*>(this)->find(handle); }

AdNetwork::Ad* AdNetwork::findLogged(AdHandle handle, const char* operation) {
    Ad* ad = find(handle);
    if (!ad) engine::logLine(std::string("ad network: ") + operation + " of an ad that does not exist (destroyed or never created)");
    return ad;
}

void AdNetwork::setListener(AdHandle handle, AdListener listener) {
    if (Ad* ad = findLogged(handle, "listener")) ad->listener = std::move(listener);
}

void AdNetwork::destroy(AdHandle handle) {
    Ad* ad = findLogged(handle, "destroy");
    if (!ad) return;
    if (ad->format == AdFormat::RewardedVideo) {
        engine::logLine("ad network: the rewarded-video object lives for the whole run and is not destroyed");
        return;
    }
    if (shown_ && shown_->ad == handle) shown_.reset();
    // Its events still queued find nothing when they come and are dropped.
    ad->alive = false;
    // Frees what the callbacks captured. A handler may destroy its own ad, since deliver() runs a
    // copy.
    ad->listener = {};
}

// The view points into the ad's own string, so it must not be kept across calls that create,
// reload or replace ads.
std::string_view AdNetwork::unitId(AdHandle handle) const {
    const Ad* ad = find(handle);
    return ad ? std::string_view(ad->unitId) : std::string_view();
}

// ---------------------------------------------------------------------------------------------
// Loading

void AdNetwork::load(AdHandle handle) {
    Ad* ad = findLogged(handle, "load");
    if (!ad) return;
    if (ad->format == AdFormat::RewardedVideo) {
        engine::logLine("ad network: a rewarded video is loaded with its unit id");
        return;
    }
    startLoad(handle, *ad);
}

void AdNetwork::loadRewardedVideo(std::string_view unitId) {
    Ad& ad = ads_[rewardedVideo_.slot];
    // A request made during a load joins that load, so the unit id stays the one it was started
    // with.
    if (!ad.loading) ad.unitId = unitId;
    startLoad(rewardedVideo_, ad);
}

void AdNetwork::startLoad(AdHandle handle, Ad& ad) {
    // Counted before the check for a load in flight, so merged requests are included.
    ++loadRequests_[static_cast<int>(ad.format)];
    if (ad.loading) return;
    // Stays set until deliver() handles the result, also for the refusals below.
    ad.loading = true;
    // Requests the network refuses are answered at the next update, without latency.
    if (!isInitialized()) return post(handle, Event::LoadResult, 0, Failure::NotInitialized);
    if (ad.unitId.empty()) return post(handle, Event::LoadResult, 0, Failure::NoUnitId);

    // Every accepted load draws the same three numbers, so the fills of a seeded run do not
    // depend on the latency or the mode in force.
    const float low = NonNegative(settings_.latencyMinSeconds);
    // A maximum below the minimum is raised to it: 0.5 and 0.2 give the range 0.5 to 0.5.
    const float latency = random_.range(low, std::max(low, NonNegative(settings_.latencyMaxSeconds)));
    const bool fills = random_.value() < settings_.fillRate;  // value() < 1, so a rate of 1 always fills
    // The upper bound is exclusive: 3 cards give 0, 1 or 2. The floor of 1 keeps the range from
    // being empty when the setting is 0 or negative.
    const int card = random_.range(0, std::max(1, settings_.houseCards));

    Failure failure = fills ? Failure::None : Failure::NoFill;
    if (settings_.mode == AdNetworkMode::NeverFill) failure = Failure::NoFill;
    if (settings_.mode == AdNetworkMode::Off) failure = Failure::Off;
    // The card travels with the event instead of going into the ad now, because the ad may still
    // hold, or be showing, an earlier fill.
    post(handle, Event::LoadResult, latency, failure, card);
}

bool AdNetwork::isLoaded(AdHandle handle) const {
    const Ad* ad = find(handle);
    return ad && ad->loaded;
}

// ---------------------------------------------------------------------------------------------
// Showing

void AdNetwork::show(AdHandle handle) {
    Ad* ad = findLogged(handle, "show");
    if (!ad) return;
    if (ad->format == AdFormat::Banner) {
        // Allowed before the banner has filled; shownBanner() also asks for loaded, so it appears
        // once both hold.
        ad->visible = true;
        return;
    }
    if (shown_) {
        engine::logLine(std::string("ad network: ") + FormatName(ad->format) + " not shown: another ad covers the screen");
        return;
    }
    if (!ad->loaded) {
        engine::logLine(std::string("ad network: ") + FormatName(ad->format) + " not shown: it is not loaded");
        return;
    }
    ad->loaded = false;  // one showing per fill
    const bool video = ad->format == AdFormat::RewardedVideo;
    // With the default settings an interstitial gets closeAfter 2 and videoSeconds 0, a video
    // closeAfter 0 and videoSeconds 5. The values are fixed here, so later changes to the settings
    // do not affect an ad already on the screen.
    shown_ = Shown{handle,
                   ad->format,
                   ad->card,
                   0.0,
                   video ? 0.0 : NonNegative(settings_.interstitialCloseDelaySeconds),
                   video ? NonNegative(settings_.videoSeconds) : 0.0};
    post(handle, Event::Opened);
}

void AdNetwork::hide(AdHandle handle) {
    Ad* ad = findLogged(handle, "hide");
    if (!ad) return;
    if (ad->format != AdFormat::Banner) {
        engine::logLine(std::string("ad network: only banners hide; the ") + FormatName(ad->format) + " is closed by the player");
        return;
    }
    ad->visible = false;
}

std::optional<BannerView> AdNetwork::shownBanner() const {
    // With several banners visible and filled, the one in the lowest slot is returned.
    for (size_t slot = 1; slot < ads_.size(); ++slot) {
        const Ad& ad = ads_[slot];
        if (ad.alive && ad.format == AdFormat::Banner && ad.visible && ad.loaded)
            return BannerView{{static_cast<uint32_t>(slot), ad.generation}, ad.size, ad.position, ad.card};
    }
    return std::nullopt;
}

std::optional<FullScreenAdView> AdNetwork::fullScreenAd() const {
    if (!shown_) return std::nullopt;
    const bool video = shown_->format == AdFormat::RewardedVideo;
    // A 5-second video shown for 1.5 seconds has its close button and 3.5 seconds left; an
    // interstitial with a 2-second delay has no button yet at that point.
    return FullScreenAdView{shown_->ad,
                            shown_->format,
                            shown_->card,
                            static_cast<float>(shown_->seconds),
                            shown_->seconds >= shown_->closeAfter,
                            video ? static_cast<float>(std::max(0.0, shown_->videoSeconds - shown_->seconds)) : 0.0f};
}

bool AdNetwork::pressClose() {
    // The same comparison as in fullScreenAd(), so a press works exactly when the view reports the
    // button.
    if (!shown_ || shown_->seconds < shown_->closeAfter) return false;
    close(false);  // a video closed before its end pays nothing
    return true;
}

bool AdNetwork::pressBack() {
    if (!shown_) return false;
    pressClose();
    return true;
}

// Needs an ad on the screen. The handle is copied first because the reset discards it, and
// Rewarded is posted before Closed because events due together keep their posting order.
void AdNetwork::close(bool rewarded) {
    const AdHandle ad = shown_->ad;
    shown_.reset();
    if (rewarded) post(ad, Event::Rewarded);
    post(ad, Event::Closed);
}

// ---------------------------------------------------------------------------------------------
// Time and delivery

void AdNetwork::post(AdHandle ad, Event event, double delay, Failure failure, int card) {
    const Pending p{clock_ + delay, ad, event, failure, card};
    // Kept in order of due time; events due together come in the order they were posted.
    const auto at = std::upper_bound(pending_.begin(), pending_.end(), p.due,
                                     [](double due, const Pending& q) { return due < q.due; });
    pending_.insert(at, p);
}

void AdNetwork::update(float seconds) {
    // A nested call would refill dueNow_ while the loop below is still walking through it.
    if (updating_) {
        engine::logLine("ad network: update() called from one of its own event handlers; ignored");
        return;
    }
    // A negative, infinite or NaN step counts as 0, so the clock cannot run backwards or become
    // unusable; events already due are still delivered.
    const double dt = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    clock_ += dt;
    if (shown_) {
        shown_->seconds += dt;
        // The clock has already moved, so the events close() posts are due at once and go out in
        // this same update. If one long step covers the whole video, Opened still comes first,
        // having been posted earlier.
        if (shown_->format == AdFormat::RewardedVideo && shown_->seconds >= shown_->videoSeconds) close(true);
    }
    // The queue is sorted by due time, so a first event that is not due means none is.
    if (pending_.empty() || pending_.front().due > clock_) return;

    // What handlers ask for goes into pending_ and comes at a later update.
    const auto end = std::find_if(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.due > clock_; });
    // Due events are moved out before any handler runs, because a handler that posts inserts into
    // pending_ and would invalidate iterators into it.
    dueNow_.assign(pending_.begin(), end);
    pending_.erase(pending_.begin(), end);
    updating_ = true;
    for (const Pending& p : dueNow_) deliver(p);
    updating_ = false;
    dueNow_.clear();
}

void AdNetwork::deliver(const Pending& p) {
    // Looked up anew for each event, since an earlier handler of the same batch may have destroyed
    // this ad.
    Ad* ad = find(p.ad);
    if (!ad) return;
    // Each handler is copied before it runs: it may replace the listener, destroy its ad or
    // create ads (which can move every Ad), so nothing of `ad` is touched after the call.
    const AdListener& l = ad->listener;
    switch (p.event) {
        case Event::LoadResult: {
            // Cleared before the handler runs, so a handler that calls load() again starts a new
            // request instead of being merged into the finished one.
            ad->loading = false;
            if (p.failure != Failure::None) {
                // A failure leaves loaded and card alone: an ad that still held an earlier fill
                // can be shown with it.
                if (auto handler = l.loadFailed) handler(failureText(p.failure));
                return;
            }
            ad->loaded = true;
            ad->card = p.card;
            if (auto handler = l.loaded) handler();
            return;
        }
        case Event::Opened:
            if (auto handler = l.opened) handler();
            return;
        case Event::Closed:
            if (auto handler = l.closed) handler();
            return;
        case Event::Rewarded:
            if (auto handler = l.rewarded) handler();
            return;
    }
}

// The texts are string literals, so the view a loadFailed handler receives stays valid after the
// call.
const char* AdNetwork::failureText(Failure failure) {
    switch (failure) {
        case Failure::None: return "";
        case Failure::NoFill: return "no fill: no ad to show";
        case Failure::Off: return "the ad network is switched off";
        case Failure::NotInitialized: return "the ad network was not initialised";
        case Failure::NoUnitId: return "no ad unit id";
    }
    return "";
}

}  // namespace platform
