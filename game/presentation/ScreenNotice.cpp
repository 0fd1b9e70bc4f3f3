/*
 * Shows two independent kinds of message: short toasts, one at a time from a queue, and a titled
 * notice that closes by its button or when its time is up. The static calls reach the instance
 * held in sCurrent. A toast goes from QueueToast through NextToast to StartToast, and UpdateToast
 * fades it and calls NextToast at its end; an empty mShownToast means that none is running. Both
 * kinds count unscaled time in onUpdate.
 */
#include "game/presentation/ScreenNotice.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

namespace {

// Characters a text takes on a line: wide ones (Hangul, CJK and beyond) take two.
size_t Width(std::string_view tText) {
    // Expects UTF-8 and counts lead bytes only: one Hangul syllable followed by "a" is four bytes
    // but has width 3.
    size_t width = 0;
    for (size_t i = 0; i < tText.size(); ++i) {
        const auto byte = static_cast<unsigned char>(tText[i]);
        if (engine::utf8::isContinuation(byte)) continue;
        width += byte >= 0xE1 ? 2 : 1;  // 0xE1 leads the code points from U+1000 on
    }
    return width;
}

// The width of tText's widest line; tLines: its lines.
size_t WidestLine(std::string_view tText, size_t& tLines) {
    size_t widest = 0;
    // Counts from 1, so an empty text is one line of width 0; "ab\ncde" gives 2 lines and a widest
    // of 3.
    tLines = 1;
    for (size_t start = 0;; ++tLines) {
        const size_t end = tText.find('\n', start);
        widest = std::max(widest, Width(tText.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return widest;
        start = end + 1;
    }
}

}  // namespace

ScreenNotice::ScreenNotice(engine::SceneObject& owner) : Behaviour(owner) { sCurrent = this; }

ScreenNotice* ScreenNotice::Current() { return sCurrent.get(); }

void ScreenNotice::Toast(std::string_view tText) {
    if (ScreenNotice* notice = Current()) {
        notice->QueueToast(tText);
        return;
    }
    engine::logLine("toast: " + std::string(tText));
}

void ScreenNotice::QueueToast(std::string_view tText) {
    // Only the newest message is compared, so A, B, A are all shown while A, A is shown once.
    const std::string& last = mToasts.empty() ? mShownToast : mToasts.back();
    if (tText == last) {
        // The same words again: the one on the screen stays up a full time from now on.
        if (mToasts.empty()) mToastShown = std::min(mToastShown, kToastFadeIn);
        return;
    }
    mToasts.emplace_back(tText);
    if (mShownToast.empty()) NextToast();
}

void ScreenNotice::StartToast(std::string tText) {
    // The unwrapped text is kept, because QueueToast compares new messages with it as they were
    // passed in.
    mShownToast = std::move(tText);
    mToastShown = 0;
    const std::string wrapped = Wrap(mShownToast);
    if (engine::TextLabel* label = mToastLabel.get()) label->text = wrapped;
    if (engine::RectTransform* panel = mToastPanel.get()) {
        size_t lines = 1;
        const size_t widest = WidestLine(wrapped, lines);
        // The size is estimated from character counts, not measured from the label; the padding
        // counts twice across but once in height.
        const float width = 2 * mToastPadding + static_cast<float>(widest) * mToastCharWidth;
        const float height = mToastPadding + static_cast<float>(lines) * mToastLineHeight;
        panel->sizeDelta = {std::min(width, mToastMaxWidth), height};
        panel->sceneObject().setActive(true);
    }
    // Sets the alpha and position at once, so the panel does not keep the previous toast's values
    // until the next update.
    UpdateToast(0);
}

void ScreenNotice::NextToast() {
    mShownToast.clear();
    if (engine::RectTransform* panel = mToastPanel.get()) panel->sceneObject().setActive(false);
    if (mToasts.empty()) return;
    std::string next = std::move(mToasts.front());
    mToasts.pop_front();
    StartToast(std::move(next));
}

void ScreenNotice::UpdateToast(float tSeconds) {
    if (mShownToast.empty()) return;
    mToastShown += tSeconds;
    if (mToastShown >= kToastSeconds) return NextToast();
    const float in = mToastShown / kToastFadeIn;
    const float out = (kToastSeconds - mToastShown) / kToastFadeOut;
    // The smaller ramp wins: it rises at the start and falls at the end, and the clamp holds it at
    // 1 in between.
    if (engine::CanvasGroup* group = mToastGroup.get()) group->alpha = std::clamp(std::min(in, out), 0.0f, 1.0f);
    if (engine::RectTransform* panel = mToastPanel.get())
        panel->anchoredPosition.y = IsShown() ? mToastBottomOverNotice : mToastBottom;
}

void ScreenNotice::Show(std::string_view tTitle, std::string_view tText, float tSeconds) {
    if (ScreenNotice* notice = Current()) notice->Open(tTitle, tText, tSeconds);
}

void ScreenNotice::Open(std::string_view tTitle, std::string_view tText, float tSeconds) {
    if (engine::TextLabel* title = mTitle.get()) title->text.assign(tTitle);
    if (engine::TextLabel* text = mText.get()) text->text = Wrap(tText);
    // A notice opened over another replaces its text and restarts the time; notices are not
    // queued.
    mSecondsLeft = tSeconds;
    if (engine::SceneObject* panel = mPanel.get()) panel->setActive(true);
}

void ScreenNotice::Btn_CloseNotice() {
    mSecondsLeft = 0;
    if (engine::SceneObject* panel = mPanel.get()) panel->setActive(false);
}

bool ScreenNotice::IsShown() const {
    // The panel's own active flag is the only record of whether the notice is open.
    const engine::SceneObject* panel = mPanel.get();
    return panel && panel->activeSelf();
}

void ScreenNotice::onUpdate() {
    const float seconds = scene().unscaledDeltaTime();
    // Runs before the notice can expire, so a toast moves back to its usual height one update
    // after the notice closes.
    UpdateToast(seconds);
    if (!IsShown()) return;
    mSecondsLeft -= seconds;
    if (mSecondsLeft <= 0) Btn_CloseNotice();
}

// Fills lines greedily, breaking only at spaces and dropping repeated ones. With mLineLength 10,
// "one two three" becomes "one two" and "three", since 7 + 1 + 5 exceeds 10. A word longer than
// the limit is not split but gets a line to itself.
std::string ScreenNotice::Wrap(std::string_view tText) const {
    std::vector<std::string> lines(1);
    bool cut = false;
    while (!tText.empty() && !cut) {
        const size_t space = tText.find(' ');
        const std::string_view word = tText.substr(0, space);
        tText = space == std::string_view::npos ? std::string_view() : tText.substr(space + 1);
        if (word.empty()) continue;
        std::string& line = lines.back();
        if (line.empty() || Width(line) + 1 + Width(word) <= mLineLength) {
            line += (line.empty() ? "" : " ") + std::string(word);
        } else if (lines.size() < mMaxLines) {
            lines.emplace_back(word);
        } else {
            // The first word that finds no room ends the loop, so no shorter word after it can
            // slip in and garble the sentence.
            cut = true;
        }
    }
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // The ellipsis is added after the width checks, so the last line may run past mLineLength by
    // two characters.
    return cut ? text + " \u2026" : text;
}
