// A notice over everything on the screen: a panel at the bottom centre with a heading and a few
// lines of text, shown for a few seconds or until the player clicks it. One shows at a time; a newer one
// takes its place. It tells the player at once what they must know now (progress that will not
// be saved).
//
// Toasts are the device's short messages (no advertisement left, signed out, copied to the
// clipboard): one line or two on a dark pill at the bottom centre, above the notice while one
// shows, fading in and out, never taking a click. They come one after another in the order they
// were asked for; a toast saying what the one before it says is not queued again but keeps that
// one up longer.
//
//   ScreenNotice::Show("Progress will not be saved", reason, 10);
//   ScreenNotice::Toast("Copied to the clipboard");
//
// The content layer builds the panel and its labels (content/ScreenNoticeBuilder) and sets the
// references below.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace engine

class ScreenNotice final : public engine::Behaviour {
public:
    // A toast's time on the screen, its fades included, in real seconds.
    static constexpr float kToastSeconds = 2.5f;
    static constexpr float kToastFadeIn = 0.15f;
    static constexpr float kToastFadeOut = 0.4f;

    explicit ScreenNotice(engine::SceneObject& owner);

    // Shows on the scene's notice; nothing where the scene has none (nobody is at the screen).
    static void Show(std::string_view tTitle, std::string_view tText, float tSeconds);
    // Queues a toast on the scene's notice; a log line where the scene has none.
    static void Toast(std::string_view tText);
    // The notice of the scene built last, or nullptr.
    static ScreenNotice* Current();

    void Open(std::string_view tTitle, std::string_view tText, float tSeconds);
    // The panel's click: the player has read it.
    void Btn_CloseNotice();
    bool IsShown() const;
    void QueueToast(std::string_view tText);
    // The toast on the screen now, or empty; the toasts still to come.
    const std::string& ShownToast() const { return mShownToast; }
    size_t QueuedToasts() const { return mToasts.size(); }
    // tText broken into lines as the panel shows it.
    std::string Wrap(std::string_view tText) const;

    // Counts the notice's time down in real seconds: a paused game still takes it away.
    void onUpdate() override;

    engine::Ref<engine::SceneObject> mPanel;
    engine::Ref<engine::TextLabel> mTitle;
    engine::Ref<engine::TextLabel> mText;
    // The text is broken at spaces into lines of at most this many characters (a wide one, such
    // as a Korean syllable, counts as two), and cut with an ellipsis after the last line.
    size_t mLineLength = 64;
    size_t mMaxLines = 2;

    // The toast's pill, its text and its fade. The pill fits the text: mToastPadding round it,
    // mToastLineHeight a line, mToastCharWidth a character (a wide one takes two), never wider
    // than mToastMaxWidth.
    engine::Ref<engine::RectTransform> mToastPanel;
    engine::Ref<engine::TextLabel> mToastLabel;
    engine::Ref<engine::CanvasGroup> mToastGroup;
    float mToastLineHeight = 28;
    float mToastCharWidth = 10;
    float mToastPadding = 28;
    float mToastMaxWidth = 720;
    // The pill's bottom edge: alone, and while the notice shows.
    float mToastBottom = 40;
    float mToastBottomOverNotice = 150;

private:
    void UpdateToast(float tSeconds);
    void StartToast(std::string tText);
    // The toast on the screen goes, and the next one queued comes.
    void NextToast();

    float mSecondsLeft = 0;
    std::deque<std::string> mToasts;
    std::string mShownToast;
    float mToastShown = 0;  // seconds the toast on the screen has been up
    static inline engine::Ref<ScreenNotice> sCurrent;
};
