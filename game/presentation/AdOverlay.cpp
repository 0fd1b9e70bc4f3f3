/*
 * Draws the ad network's current state onto the banner and full-screen widgets and turns button
 * and back presses into calls on the network or a store link. A hook at the frame's start blocks
 * game input while the network reports a covering ad; the late update then forwards a back press,
 * redraws both cards and brings music and clock into line. The card numbers, seconds and flags
 * remembered between frames keep pictures, texts, volume and time scale from being rewritten while
 * nothing has changed.
 */
#include "game/presentation/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "platform/AdNetwork.h"

namespace {

// Called every frame, so it touches the object only when its state differs; an unset reference is
// ignored.
void SetActive(engine::Ref<engine::SceneObject>& tObject, bool tActive) {
    engine::SceneObject* object = tObject.get();
    if (object && object->activeSelf() != tActive) object->setActive(tActive);
}

bool PlayerFlying() {
    const Flight_User* player = GameManager::mPlayerData.get();
    return player && player->activeInHierarchy() && !player->mIsDead();
}

}  // namespace

AdOverlay::AdOverlay(engine::SceneObject& owner, platform::AdNetwork& tNetwork) : Behaviour(owner), mNetwork(tNetwork) {
    sCurrent = this;
    owner.scene().addFrameBeginHook(&AdOverlay::TakeInput);
}

// The clock is released here because a time scale left at 0 would outlive the overlay and keep the
// scene frozen.
AdOverlay::~AdOverlay() {
    sceneObject().scene().removeFrameBeginHook(&AdOverlay::TakeInput);
    HoldClock(false);
}

AdOverlay* AdOverlay::Current() { return sCurrent.get(); }

void AdOverlay::onCreate() {
    SetActive(mBanner, false);
    SetActive(mFullScreen, false);
}

// The hook is a static function, so it finds its overlay through the shared reference and does
// nothing when that is empty.
void AdOverlay::TakeInput(engine::Scene& tScene) {
    AdOverlay* overlay = Current();
    if (overlay && overlay->IsCovering()) tScene.input().blockForFrame();
}

bool AdOverlay::IsCovering() const { return mNetwork.isBlockingInput(); }

void AdOverlay::Btn_CloseAd() {
    if (!mNetwork.pressClose()) return;
    Refresh();  // gone at once: what lies below takes the next tap
}

void AdOverlay::Btn_PlayAd() {
    const int card = IsCovering() ? mFullCard : mBannerCard;
    GameManager* gm = GameManager::instance();
    if (card < 0 || !gm) return;
    // Picture i of the house advertisement leads with game i: its first app button's page.
    gm->OpenLink(gm->mStoreLinks.houseAd[size_t(card)][0]);
}

void AdOverlay::onLateUpdate() {
    // The back key of a frame that began under the card, also one a script pressed during the
    // frame: the card's close press. The frame stays blocked, so the window below never takes it.
    const engine::Input& input = scene().input();
    // Runs before the refresh below, so a card closed by this press disappears in the same frame.
    if (input.blocked() && input.backPressedUnderCover()) mNetwork.pressBack();
    ShowBanner();
    Refresh();
}

void AdOverlay::Refresh() {
    ShowFullScreen();
    const bool covering = IsCovering();
    DuckMusic(covering);
    HoldClock(covering);
}

void AdOverlay::ShowBanner() {
    const std::optional<platform::BannerView> banner = mNetwork.shownBanner();
    SetActive(mBanner, banner.has_value());
    if (!banner || banner->card == mBannerCard) return;
    mBannerCard = banner->card;
    ShowCard(mBannerCard, mBannerArt.get(), mBannerTile.get(), mBannerName.get(), mBannerLine.get());
}

void AdOverlay::ShowFullScreen() {
    const std::optional<platform::FullScreenAdView> shown = mNetwork.fullScreenAd();
    SetActive(mFullScreen, shown.has_value());
    if (!shown) {
        mFullCard = -1;  // the next card is shown afresh, even the same one
        return;
    }
    if (shown->card != mFullCard) {
        mFullCard = shown->card;
        ShowCard(mFullCard, mFullArt.get(), mFullTile.get(), mFullName.get(), mFullLine.get());
        // No countdown shows -1, so a new card's text is written even if it starts at the same
        // second as the last.
        mSecondsShown = -1;
    }
    SetActive(mCloseButton, shown->closeButtonShown);
    const bool video = shown->format == platform::AdFormat::RewardedVideo;
    SetActive(mVideoBar, video);
    if (!video) return;

    const float length = mNetwork.settings().videoSeconds;
    // With 7.5 of 30 seconds left the bar is a quarter full; a length of 0 gives an empty bar
    // instead of a division by zero.
    if (engine::Image* fill = mVideoFill.get()) fill->fillAmount = length > 0 ? shown->secondsLeft / length : 0;
    // The text changes once a second, not every frame.
    const auto seconds = static_cast<int32_t>(std::ceil(shown->secondsLeft));
    if (seconds == mSecondsShown) return;
    mSecondsShown = seconds;
    engine::TextLabel* text = mVideoText.get();
    if (!text) return;
    const std::string count = std::to_string(seconds);
    text->text = GameManager::mIsKorean ? "보상까지 " + count + "초" : "Reward in " + count + " s";
}

void AdOverlay::ShowCard(int tCard, engine::Image* tArt, engine::Image* tTile, engine::TextLabel* tName,
                         engine::TextLabel* tLine) const {
    // A card number outside the table falls back to card 0.
    const Card& card = mCards[static_cast<size_t>(tCard >= 0 && tCard < kCardCount ? tCard : 0)];
    if (tArt) tArt->sprite = card.art;
    if (tTile) tTile->sprite = card.tile;
    if (tName) tName->text = card.name;
    if (tLine) tLine->text = GameManager::mIsKorean ? card.korean : card.english;
}

void AdOverlay::DuckMusic(bool tCovering) {
    // Acts only on a change: a second pass while covered would store the lowered volume as the
    // original. A volume of 0.8 drops to 0.2 and returns to 0.8.
    if (tCovering == mDucked) return;
    SoundManager* sound = SoundManager::instance();
    engine::AudioSource* music = sound ? sound->BGMAudioSource() : nullptr;
    mDucked = tCovering;
    if (!music) return;
    if (tCovering) {
        mMusicVolume = music->volume();
        music->setVolume(mMusicVolume * kMusicDuck);
    } else {
        music->setVolume(mMusicVolume);
    }
}

void AdOverlay::HoldClock(bool tCovering) {
    // Once held, the clock stays held until the card goes, even if the fighter stops flying
    // meanwhile. Release sets the scale to 1, not to an earlier value.
    const bool hold = tCovering && (mClockHeld || PlayerFlying());
    if (hold == mClockHeld) return;
    mClockHeld = hold;
    sceneObject().scene().setTimeScale(hold ? 0.0f : 1.0f);
}
