// What a person sees of the ad network: the half banner at the bottom right, and the
// interstitial or rewarded video covering the whole screen with its close button and, for a
// video, the countdown to its reward. The network keeps the state (platform/AdNetwork); this
// shows it each frame and passes the player's close press and back key back to it.
//
// While a card covers the screen the game below takes no input (the card's full-screen picture
// catches every touch; keys, pad buttons and the stick are held off from the frame's start), the
// music is turned down, and the back key is the card's close press. The arena runs on under a
// card as it does behind the menu: cards come only when no fighter of the player's is flying
// (after a match, after giving up, in the menu). Should one ever cover a flying fighter, the
// game's clock stands until the card is gone, so nobody is shot down unseen.
//
// The content layer builds the widgets (content/AdOverlayBuilder) and sets the references below.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace platform {
class AdNetwork;
}  // namespace platform

class AdOverlay final : public engine::Behaviour {
public:
    // The music's volume under a card, as a share of its volume before.
    static constexpr float kMusicDuck = 0.25f;
    // The maker's games the cards promote.
    static constexpr int kCardCount = 3;

    AdOverlay(engine::SceneObject& owner, platform::AdNetwork& tNetwork);
    ~AdOverlay() override;

    // The overlay of the scene built last, or nullptr.
    static AdOverlay* Current();

    // The card's close button: a video closed before its end pays nothing.
    void Btn_CloseAd();
    // A card's "play free" pill: the promoted game's store page (the full-screen card's when one
    // covers the screen, else the banner's). The card stays, as a real ad does.
    void Btn_PlayAd();
    // A card covers the screen now.
    bool IsCovering() const;

    void onCreate() override;
    // After the frame's updates, in which the network delivered its events and a script may
    // have pressed the back key.
    void onLateUpdate() override;

    // One of the maker's games: its pictures and its line under the name.
    struct Card {
        engine::Sprite art;   // the key art
        engine::Sprite tile;  // the app tile
        const char* name = "";
        const char* korean = "";
        const char* english = "";
    };
    std::array<Card, kCardCount> mCards{};

    // The banner and its parts.
    engine::Ref<engine::SceneObject> mBanner;
    engine::Ref<engine::Image> mBannerArt;
    engine::Ref<engine::Image> mBannerTile;
    engine::Ref<engine::TextLabel> mBannerName;
    engine::Ref<engine::TextLabel> mBannerLine;
    // The full-screen card and its parts.
    engine::Ref<engine::SceneObject> mFullScreen;
    engine::Ref<engine::Image> mFullArt;
    engine::Ref<engine::Image> mFullTile;
    engine::Ref<engine::TextLabel> mFullName;
    engine::Ref<engine::TextLabel> mFullLine;
    engine::Ref<engine::SceneObject> mCloseButton;
    // The video's countdown: its bar, the bar's fill and the seconds to the reward.
    engine::Ref<engine::SceneObject> mVideoBar;
    engine::Ref<engine::Image> mVideoFill;
    engine::Ref<engine::TextLabel> mVideoText;

private:
    // At the frame's start: under a card nothing of the game reads input this frame.
    static void TakeInput(engine::Scene& tScene);
    void ShowBanner();
    // The full-screen card as the network has it, and the music and the clock with it.
    void Refresh();
    void ShowFullScreen();
    void ShowCard(int tCard, engine::Image* tArt, engine::Image* tTile, engine::TextLabel* tName,
                  engine::TextLabel* tLine) const;
    void DuckMusic(bool tCovering);
    void HoldClock(bool tCovering);

    platform::AdNetwork& mNetwork;
    int mBannerCard = -1;      // the card the banner shows now
    int mFullCard = -1;        // the card the full-screen ad shows now
    int32_t mSecondsShown = -1;  // the countdown's whole seconds now on screen
    bool mDucked = false;
    float mMusicVolume = 1;  // the music's volume before it was turned down
    bool mClockHeld = false;
    static inline engine::Ref<AdOverlay> sCurrent;
};
