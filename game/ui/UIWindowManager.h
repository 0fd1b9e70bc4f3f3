// The window registry: every window of the scene filed under its class name, the list of open
// windows in the order they were opened (the last one is on top), and the back key, which goes
// to the topmost open window. UIWindowOf, at the bottom, is the base of every window class.
//
//   class UIWindowGiveUp final : public UIWindowOf<UIWindowGiveUp> {
//   public:
//       static constexpr const char* kClassName = WindowName::kGiveUp;
//       using UIWindowOf::UIWindowOf;
//   };
//   if (UIWindowGiveUp* giveUp = UIWindowGiveUp::instance()) giveUp->Open(false);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/Singleton.h"
#include "game/ui/UIWindow.h"

class UIWindowManager : public Singleton<UIWindowManager> {
public:
    using Singleton::Singleton;

    // The registered window of class T, or nullptr when there is none (a window that was
    // destroyed counts as none). The window found is kept in m_CachedInstanceDictionary, so its
    // type is checked once.
    template <class T>
    static T* GetInstance() {
        UIWindow* registered = FindByClassName(T::kClassName);
        if (!registered) return nullptr;
        engine::Ref<UIWindow>& cached = CachedInstanceSlot(T::kClassName);
        if (cached.get() != registered) cached = dynamic_cast<T*>(registered);
        return static_cast<T*>(cached.get());
    }
    // The registered window filed under tClassName, or nullptr: for a name known only at run
    // time (a script's), and for the windows whose class is still to come (WindowName).
    static UIWindow* FindByClassName(std::string_view tClassName);

    // Files a window under its class name; one window per class.
    static void AddTotalWindow(UIWindow* tUIWindow);
    static void AddOpendWindow(UIWindow* tUIWindow);
    static void RemoveOpendWindow(UIWindow* tUIWindow);
    // Every registered window into its initial state, in registration order: a forced Open
    // (mIsOnEnable) or Close, then InitWindow on each.
    static void InitAllWindow();

    // Creation handler: registers every window of the scene, open or not, then InitAllWindow.
    void onCreate() override;
    // Frame update: a back press closes the topmost open window, or calls its NonCloseBack when
    // the back key may not close it. One window per press.
    void onUpdate() override;

    // No window registered or open, as in a new process.
    static void ResetClassState() { mClassState = {}; }

    // Window maps by class name, looked up by a name's view without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view tName) const { return std::hash<std::string_view>{}(tName); }
    };
    using WindowDictionary = std::unordered_map<std::string, engine::Ref<UIWindow>, NameHash, std::equal_to<>>;

private:
    // The class-wide fields with their defaults, in declaration order: one struct, so that
    // ResetClassState puts them all back at once (read and written under the names below).
    struct ClassState {
        std::vector<engine::Ref<UIWindow>> mTotalOpenWindowList;
        std::vector<engine::Ref<UIWindow>> m_TotalUIWindowList;
        WindowDictionary m_CachedTotalUIWindowDictionary;
        // GetInstance's windows, each already known to be of the class it is filed under.
        WindowDictionary m_CachedInstanceDictionary;
    };
    static ClassState mClassState;  // defined after the class

    static engine::Ref<UIWindow>& CachedInstanceSlot(std::string_view tClassName);

public:
    static inline auto& mTotalOpenWindowList = mClassState.mTotalOpenWindowList;
    static inline auto& m_TotalUIWindowList = mClassState.m_TotalUIWindowList;
    static inline auto& m_CachedTotalUIWindowDictionary = mClassState.m_CachedTotalUIWindowDictionary;
    static inline auto& m_CachedInstanceDictionary = mClassState.m_CachedInstanceDictionary;
};

inline UIWindowManager::ClassState UIWindowManager::mClassState;

// The base of window class T: files the window under T::kClassName and gives T::instance().
template <class T>
class UIWindowOf : public UIWindow {
public:
    explicit UIWindowOf(engine::SceneObject& tOwner) : UIWindow(tOwner, T::kClassName) {}

    static T* instance() { return UIWindowManager::GetInstance<T>(); }
};
