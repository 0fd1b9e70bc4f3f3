#include "game/ui/UIWindowManager.h"

#include <algorithm>

#include "game/core/DebugManager.h"

UIWindow* UIWindowManager::GetInstance(std::string_view tClassName) {
    auto found = m_CachedTotalUIWindowDictionary.find(std::string(tClassName));
    return found == m_CachedTotalUIWindowDictionary.end() ? nullptr : found->second.get();
}

void UIWindowManager::AddTotalWindow(UIWindow* tUIWindow) {
    if (!tUIWindow) return;
    std::erase_if(m_TotalUIWindowList, [](const engine::Ref<UIWindow>& w) { return !w; });
    const std::string key = tUIWindow->ClassName();
    engine::Ref<UIWindow>& slot = m_CachedTotalUIWindowDictionary[key];
    const bool listed = std::find(m_TotalUIWindowList.begin(), m_TotalUIWindowList.end(), tUIWindow) !=
                        m_TotalUIWindowList.end();
    if (listed || slot) {
        DebugManager::LogError("Key already registryed");
        return;
    }
    m_TotalUIWindowList.emplace_back(tUIWindow);
    slot = tUIWindow;
}

void UIWindowManager::AddOpendWindow(UIWindow* tUIWindow) {
    // An entry keeps its old place.
    if (std::find(mTotalOpenWindowList.begin(), mTotalOpenWindowList.end(), tUIWindow) != mTotalOpenWindowList.end())
        return;
    mTotalOpenWindowList.emplace_back(tUIWindow);
}

void UIWindowManager::RemoveOpendWindow(UIWindow* tUIWindow) {
    std::erase_if(mTotalOpenWindowList, [tUIWindow](const engine::Ref<UIWindow>& w) { return w == tUIWindow; });
}
