// A notice over everything on the screen: a panel at the bottom centre with a heading and a few
// lines of text, shown for a few seconds or until the player clicks it. One shows at a time; a newer one
// takes its place. It tells the player at once what they must know now (progress that will not
// be saved) and is the panel a toast of the game's can show through.
//
//   ScreenNotice::Show("Progress will not be saved", reason, 10);
//
// The content layer builds the panel and its labels (content/ScreenNoticeBuilder) and sets the
// references below.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {
class TextLabel;
}  // namespace engine

class ScreenNotice final : public engine::Behaviour {
public:
    explicit ScreenNotice(engine::SceneObject& owner);

    // Shows on the scene's notice; nothing where the scene has none (nobody is at the screen).
    static void Show(std::string_view tTitle, std::string_view tText, float tSeconds);
    // The notice of the scene built last, or nullptr.
    static ScreenNotice* Current();

    void Open(std::string_view tTitle, std::string_view tText, float tSeconds);
    // The panel's click: the player has read it.
    void Btn_CloseNotice();
    bool IsShown() const;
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

private:
    float mSecondsLeft = 0;
    static inline engine::Ref<ScreenNotice> sCurrent;
};
