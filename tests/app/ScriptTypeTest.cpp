// The script's type line: the rest of the line goes into the nickname field as a player types
// it, '#' and all; with no field, or one under another window, the run fails on that line.
#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/CachedManager.h"
#include "support/FreshClassState.h"

namespace {

struct ScriptTypeTest : ::testing::Test {
    // Declared before the scene, so it is made first and is still there while the scene and its
    // objects are destroyed.
    FreshClassState classState;
    engine::Scene scene;
    CachedManager& cached = scene.createObject("Managers").addComponent<CachedManager>();
    engine::InputField* field = nullptr;
    std::string typed;  // what the field's end of edit saw

    // The quit flag is static: left set by one run, it would carry over into the next test of the
    // same process.
    ~ScriptTypeTest() override { engine::Application::quitRequested = false; }

    engine::SceneObject& Canvas(const char* tName, int tSortOrder) {
        engine::SceneObject& root = scene.createObject(tName);
        root.addComponent<engine::Canvas>().sortOrder = tSortOrder;
        root.addComponent<engine::CanvasScaler>();
        return root;
    }
    // Every panel gets the same size and default placement, so a panel on a canvas with a higher
    // sort order lies right over the field's panel.
    engine::SceneObject& Panel(engine::SceneObject& tParent, const char* tName) {
        engine::SceneObject& o = scene.createObject(tName, &tParent.transform());
        o.addComponent<engine::RectTransform>().sizeDelta = {360, 72};
        o.addComponent<engine::Image>();
        return o;
    }
    // Builds the field with its label and old text, then enters it in the CachedManager; until
    // that last step the runner reports that the game has no field.
    void AddField() {
        engine::SceneObject& o = Panel(Canvas("Menu", 0), "NickName");
        field = &o.addComponent<engine::InputField>();
        engine::SceneObject& text = scene.createObject("Text", &o.transform());
        text.addComponent<engine::RectTransform>().stretchToParent();
        field->textLabel = &text.addComponent<engine::TextLabel>();
        field->setText("OldName");
        field->onEndEdit.add(engine::Callback::member<&ScriptTypeTest::Ended>(*this));
        cached.mNickName_InputField = field;
    }
    void Ended() { typed = field->text(); }

    // Parses the text and plays it for three frames, enough for a wait of 0 and the type line
    // after it. What the runner prints to stderr ends up in `log`. The runner belongs to the
    // scene, so the returned reference stays good after the call.
    const app::ScriptRunner& Run(const char* tText) {
        app::Script script;
        std::string error;
        EXPECT_TRUE(app::ParseScript(tText, "type.script", script, error)) << error;
        const auto& runner = scene.createObject("Script").addComponent<app::ScriptRunner>(std::move(script));
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i) scene.frame(1.0f / 60);
        log = testing::internal::GetCapturedStderr();
        return runner;
    }
    std::string log;
};

TEST_F(ScriptTypeTest, TypesTheRestOfTheLineAsAPlayerWouldAndEndsTheEdit) {
    AddField();
    // Both spaces after the command and the line ending are dropped, while the inner spaces, the
    // Korean letters and the '#' stay.
    const app::ScriptRunner& runner = Run("type  Ace 에이스 #7\r\n");
    EXPECT_FALSE(runner.failed()) << log;
    EXPECT_EQ(field->text(), "Ace 에이스 #7");
    // Only Ended fills `typed`, so this shows that the end of edit was reported, and after the new
    // text was in place.
    EXPECT_EQ(typed, "Ace 에이스 #7");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(ScriptTypeTest, FailsWhenNoFieldIsThereForAPlayerToReach) {
    const struct {
        const char* why;
        bool field;
        bool covered;  // another window lies over it
        const char* said;
    } cases[] = {
        {"no field", false, false, "the game has no nickname field to type into"},
        {"under a window", true, true, "the nickname field is not there for a player to type into"},
    };
    // The cases share one scene, so their order matters: the case without a field has to run
    // before AddField puts one there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.field) AddField();
        if (c.covered) Panel(Canvas("Dialog", 10), "Panel");
        // The wait puts the type line second, which lets the test check the line number in the
        // message.
        const app::ScriptRunner& runner = Run("wait 0\ntype Ace\n");
        EXPECT_TRUE(runner.failed());
        EXPECT_NE(log.find(std::string("type.script:2: ") + c.said), std::string::npos) << log;
        if (field) {
            EXPECT_EQ(field->text(), "OldName");
        }
        // Cleared between the cases as well, so the second one starts without a quit request left
        // from the first.
        engine::Application::quitRequested = false;
    }
}

}  // namespace
