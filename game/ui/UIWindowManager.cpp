/*
 * Keeps the scene's windows filed by class name and sends the back key to the one opened last.
 * Creation drops the entries whose windows are gone, registers every window it finds and then puts
 * them all into their initial state. The lists hold references that turn empty when a window is
 * destroyed, so an entry is tested before it is used.
 */
#include "game/ui/UIWindowManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/core/DebugManager.h"

UIWindow* UIWindowManager::FindByClassName(std::string_view tClassName) {
    auto found = m_CachedTotalUIWindowDictionary.find(tClassName);
    return found == m_CachedTotalUIWindowDictionary.end() ? nullptr : found->second.get();
}

// The string key is built only for a name not filed yet. A reference into an unordered_map
// survives later inserts, so the caller may hold the slot while others are added, but not past the
// erasing in onCreate.
engine::Ref<UIWindow>& UIWindowManager::CachedInstanceSlot(std::string_view tClassName) {
    auto found = m_CachedInstanceDictionary.find(tClassName);
    if (found != m_CachedInstanceDictionary.end()) return found->second;
    return m_CachedInstanceDictionary[std::string(tClassName)];
}

void UIWindowManager::AddTotalWindow(UIWindow* tUIWindow) {
    if (!tUIWindow) return;
    engine::Ref<UIWindow>& slot = m_CachedTotalUIWindowDictionary[std::string(tUIWindow->ClassName())];
    const bool listed = std::find(m_TotalUIWindowList.begin(), m_TotalUIWindowList.end(), tUIWindow) !=
                        m_TotalUIWindowList.end();
    // The first window of a class keeps the name. A second one enters neither the list nor the
    // dictionary, so InitAllWindow passes it by. A slot whose window was destroyed tests as empty
    // and can be filled again.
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

// The others keep their order, so when the top window goes, the one opened before it becomes the
// top. A window that is not in the list changes nothing.
void UIWindowManager::RemoveOpendWindow(UIWindow* tUIWindow) {
    std::erase_if(mTotalOpenWindowList, [tUIWindow](const engine::Ref<UIWindow>& w) { return w == tUIWindow; });
}

void UIWindowManager::InitAllWindow() {
    // By index: a hook that registers a window appends to the list.
    for (size_t i = 0; i < m_TotalUIWindowList.size(); ++i) {
        UIWindow* window = m_TotalUIWindowList[i].get();
        if (!window) continue;
        if (window->mIsOnEnable) window->Open(true);
        else window->Close(true);
    }
    // A second pass, so that an InitWindow hook finds the windows before and after its own already
    // opened or closed.
    for (size_t i = 0; i < m_TotalUIWindowList.size(); ++i)
        if (UIWindow* window = m_TotalUIWindowList[i].get()) window->InitWindow();
}

void UIWindowManager::onCreate() {
    // The registry outlives scenes: the windows of an earlier one are gone.
    std::erase_if(mTotalOpenWindowList, [](const engine::Ref<UIWindow>& w) { return !w; });
    std::erase_if(m_TotalUIWindowList, [](const engine::Ref<UIWindow>& w) { return !w; });
    std::erase_if(m_CachedTotalUIWindowDictionary, [](const auto& entry) { return !entry.second; });
    std::erase_if(m_CachedInstanceDictionary, [](const auto& entry) { return !entry.second; });
    std::vector<UIWindow*> windows;
    scene().findAll(windows);
    for (UIWindow* window : windows) AddTotalWindow(window);
    InitAllWindow();
}

void UIWindowManager::onUpdate() {
    if (!scene().input().backPressed() || mTotalOpenWindowList.empty()) return;
    UIWindow* top = mTotalOpenWindowList.back().get();
    if (!top) return;
    // With the main menu and then the options in the list, a press goes to the options alone and
    // the menu hears nothing of it.
    if (top->mIsCanCloseESC) top->Close(false);
    else top->NonCloseBack();
}
