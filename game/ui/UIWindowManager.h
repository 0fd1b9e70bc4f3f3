// The window registry: every window of the scene filed under its class name, and the list of
// open windows in the order they were opened (the last one is on top).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/Singleton.h"
#include "game/ui/UIWindow.h"

class UIWindowManager : public Singleton<UIWindowManager> {
public:
    using Singleton::Singleton;

    // The registered window of the class tClassName, or nullptr when there is none (a window
    // that was destroyed counts as none).
    static UIWindow* GetInstance(std::string_view tClassName);

    // Files a window under its class name; one window per class.
    static void AddTotalWindow(UIWindow* tUIWindow);
    static void AddOpendWindow(UIWindow* tUIWindow);
    static void RemoveOpendWindow(UIWindow* tUIWindow);

    static inline std::vector<engine::Ref<UIWindow>> mTotalOpenWindowList;
    static inline std::vector<engine::Ref<UIWindow>> m_TotalUIWindowList;
    static inline std::unordered_map<std::string, engine::Ref<UIWindow>> m_CachedTotalUIWindowDictionary;
};
