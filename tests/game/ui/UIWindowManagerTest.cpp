// The window registry: every window of the scene registered and put into its initial state at
// creation, windows found by their class (also a class inside a namespace), one window per
// class, and the back key going to the topmost open window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIWindowManager.h"
#include "support/FreshClassState.h"

namespace probe {

// A window class away from the global namespace: the registry must still file it under its name.
class UIWindowProbe final : public UIWindowOf<UIWindowProbe> {
public:
    static constexpr const char* kClassName = "UIWindowProbe";
    using UIWindowOf::UIWindowOf;
};

}  // namespace probe

namespace {

class UIWindowOther final : public UIWindowOf<UIWindowOther> {
public:
    static constexpr const char* kClassName = "UIWindowOther";
    using UIWindowOf::UIWindowOf;
};

// A window that writes what is done to it into a shared log, as "<name>:<what>".
class LogWindow : public UIWindow {
public:
    LogWindow(engine::SceneObject& tOwner, const char* tClassName, std::vector<std::string>& tLog)
        : UIWindow(tOwner, tClassName), mLog(tLog) {}

    void InitWindow() override { Note("Init"); }
    void NonCloseBack() override { Note("NonCloseBack"); }
    void OnBeforeOpen() override { Note("BeforeOpen"); }
    void OnAfterOpen() override { Note("AfterOpen"); }
    void OnBeforeClose() override { Note("BeforeClose"); }
    void OnAfterClose() override { Note("AfterClose"); }

private:
    void Note(const char* tWhat) { mLog.push_back(std::string(ClassName()) + ":" + tWhat); }
    std::vector<std::string>& mLog;
};

struct UIWindowManagerTest : ::testing::Test {
    FreshClassState classState;
    engine::Scene scene;
    std::vector<std::string> log;

    LogWindow& Window(const char* tClassName, bool tOnEnable, bool tActive = true) {
        engine::SceneObject& o = scene.createObject(tClassName);
        o.setActive(tActive);
        LogWindow& w = o.addComponent<LogWindow>(tClassName, log);
        w.mIsOnEnable = tOnEnable;
        return w;
    }
    template <class T>
    T& Typed(const char* tObjectName) {
        return scene.createObject(tObjectName).addComponent<T>();
    }
    // The registry's creation handler runs once everything of the build exists, as at launch.
    void Register() { scene.createObject("Managers").addComponent<UIWindowManager>(); }

    void PressBack() {
        scene.input().beginFrame();
        scene.input().keyDown(engine::Key::Escape);
        scene.frame(1.0f / 60);
        scene.input().keyUp(engine::Key::Escape);
    }
};

TEST_F(UIWindowManagerTest, RegistersEveryWindowOfTheSceneAndPutsItIntoItsInitialState) {
    {
        engine::Scene::BuildScope build(scene);
        Window("UIWindowFirst", true);
        Window("UIWindowSecond", false, false);  // under an inactive object, still a window
        Register();
    }
    // The forced opens and closes in registration order, hooks included; then every InitWindow.
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowFirst:BeforeOpen", "UIWindowFirst:AfterOpen",
                                             "UIWindowSecond:BeforeClose", "UIWindowSecond:AfterClose",
                                             "UIWindowFirst:Init", "UIWindowSecond:Init"}));
    UIWindow* first = UIWindowManager::FindByClassName("UIWindowFirst");
    UIWindow* second = UIWindowManager::FindByClassName("UIWindowSecond");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->mIsOpen, true);
    EXPECT_TRUE(first->sceneObject().activeSelf());
    EXPECT_EQ(second->mIsOpen, false);
    EXPECT_FALSE(second->sceneObject().activeSelf());
    ASSERT_EQ(UIWindowManager::mTotalOpenWindowList.size(), 1u);
    EXPECT_EQ(UIWindowManager::mTotalOpenWindowList[0], first);
}

TEST_F(UIWindowManagerTest, FindsAWindowByItsClassWhereverTheClassIsDeclared) {
    probe::UIWindowProbe& window = Typed<probe::UIWindowProbe>("Probe");
    Register();
    EXPECT_EQ(UIWindowManager::GetInstance<probe::UIWindowProbe>(), &window);
    EXPECT_EQ(probe::UIWindowProbe::instance(), &window);
    EXPECT_EQ(UIWindowManager::FindByClassName("UIWindowProbe"), &window);
    // A class with no window, and a window that is gone, are found as none.
    EXPECT_EQ(UIWindowOther::instance(), nullptr);
    EXPECT_EQ(UIWindowManager::FindByClassName("UIWindowMissing"), nullptr);
    scene.destroy(window.sceneObject());
    scene.frame(1.0f / 60);
    EXPECT_EQ(probe::UIWindowProbe::instance(), nullptr);
}

TEST_F(UIWindowManagerTest, ASecondWindowOfAClassIsNotRegistered) {
    probe::UIWindowProbe& first = Typed<probe::UIWindowProbe>("Probe");
    probe::UIWindowProbe& second = Typed<probe::UIWindowProbe>("ProbeAgain");
    Register();
    EXPECT_EQ(probe::UIWindowProbe::instance(), &first);
    EXPECT_EQ(UIWindowManager::m_TotalUIWindowList.size(), 1u);
    UIWindowManager::AddTotalWindow(&first);  // the same window again changes nothing either
    EXPECT_EQ(UIWindowManager::m_TotalUIWindowList.size(), 1u);
    EXPECT_EQ(second.mIsOpen, std::nullopt);  // never initialised: it is no window of the registry
}

TEST_F(UIWindowManagerTest, TheBackKeyGoesToTheTopmostOpenWindowOnePressAtATime) {
    LogWindow& below = Window("UIWindowBelow", false);
    LogWindow& top = Window("UIWindowTop", false);
    below.mIsCanCloseESC = false;
    Register();
    PressBack();  // nothing open: nothing happens
    below.Open(false);
    top.Open(false);
    log.clear();

    PressBack();
    EXPECT_EQ(top.mIsOpen, false);
    EXPECT_EQ(below.mIsOpen, true);
    PressBack();
    EXPECT_EQ(below.mIsOpen, true);  // it may not close on the back key: it is told instead
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowTop:BeforeClose", "UIWindowTop:AfterClose",
                                             "UIWindowBelow:NonCloseBack"}));
}

}  // namespace
