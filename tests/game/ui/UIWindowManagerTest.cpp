// The window registry: every window of the scene registered and put into its initial state at
// creation, windows found by their class (also a class inside a namespace), one window per
// class, and the back key going to the topmost open window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindowManager.h"
#include "support/FreshClassState.h"
#include "support/LogWindow.h"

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
    // So is a window filed under a class's name that is not of that class.
    LogWindow& impostor = Window(UIWindowOther::kClassName, false);
    UIWindowManager::AddTotalWindow(&impostor);
    EXPECT_EQ(UIWindowManager::FindByClassName(UIWindowOther::kClassName), &impostor);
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

TEST_F(UIWindowManagerTest, OpenAndCloseRunTheirHooksInOrderAndLeaveTheOpenListAsItWas) {
    LogWindow& below = Window("UIWindowBelow", true);
    LogWindow& window = Window("UIWindowPanel", false);
    Register();
    log.clear();

    window.Open(false);
    window.Open(false);  // open already: nothing
    EXPECT_EQ(UIWindowManager::mTotalOpenWindowList.back(), &window);
    window.Close(false);
    window.Close(false);  // closed already: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowPanel:BeforeOpen", "UIWindowPanel:AfterOpen",
                                             "UIWindowPanel:BeforeClose", "UIWindowPanel:AfterClose"}));
    EXPECT_FALSE(window.sceneObject().activeSelf());
    ASSERT_EQ(UIWindowManager::mTotalOpenWindowList.size(), 1u);
    EXPECT_EQ(UIWindowManager::mTotalOpenWindowList[0], &below);
}

TEST_F(UIWindowManagerTest, AWindowNeverOpenedOrClosedOpensOnlyWhenForced) {
    LogWindow& window = Window("UIWindowUnset", false, false);  // not registered: never initialised
    window.Open(false);
    EXPECT_EQ(window.mIsOpen, std::nullopt);
    EXPECT_FALSE(window.sceneObject().activeSelf());
    EXPECT_TRUE(log.empty());
    window.Close(false);
    EXPECT_TRUE(log.empty());

    window.Open(true);
    EXPECT_EQ(window.mIsOpen, true);
    EXPECT_TRUE(window.sceneObject().activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowUnset:BeforeOpen", "UIWindowUnset:AfterOpen"}));
}

TEST_F(UIWindowManagerTest, AnOpeningWindowComesInFrontOfItsSiblings) {
    engine::SceneObject& canvas = scene.createObject("Canvas");
    LogWindow& first = Window("UIWindowFirst", false);
    LogWindow& second = Window("UIWindowSecond", false);
    first.sceneObject().transform().setParent(&canvas.transform());
    second.sceneObject().transform().setParent(&canvas.transform());
    Register();
    const auto& children = canvas.transform().children();
    first.Open(false);
    EXPECT_EQ(children.back(), &first.sceneObject().transform());
    second.Open(false);
    first.Close(false);
    first.Open(false);
    EXPECT_EQ(children.back(), &first.sceneObject().transform());
    // The open-window list keeps the order of opening: the one opened last is on top.
    ASSERT_EQ(UIWindowManager::mTotalOpenWindowList.size(), 2u);
    EXPECT_EQ(UIWindowManager::mTotalOpenWindowList.back(), &first);
}

// A window's close button does to its window what the back key does to the topmost one.
TEST_F(UIWindowManagerTest, TheCloseButtonDoesWhatTheBackKeyDoes) {
    LogWindow& closable = Window("UIWindowClosable", true);
    LogWindow& kept = Window("UIWindowKept", true);
    kept.mIsCanCloseESC = false;
    engine::SceneObject& closeButton = scene.createObject("CloseButton", &closable.sceneObject().transform());
    engine::Button& button = closeButton.addComponent<engine::Button>("Btn_Close");
    BindHandlers(closable.sceneObject(), static_cast<UIWindow&>(closable), UIWindow::Handlers());
    Register();
    log.clear();

    kept.Btn_Close();
    EXPECT_EQ(kept.mIsOpen, true);
    button.onClick.invoke();  // under the other window: the press still goes to its own
    EXPECT_EQ(closable.mIsOpen, false);
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowKept:NonCloseBack", "UIWindowClosable:BeforeClose",
                                             "UIWindowClosable:AfterClose"}));
}

}  // namespace
