#include "game/ui/UIWindow.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "game/ui/UIWindowManager.h"

void UIWindow::Open(bool tForce) {
    // A window never opened or closed is left alone too: only a closed one opens.
    if (!tForce && mIsOpen != false) return;
    StopWaitForClose();
    OnBeforeOpen();
    mIsOpen = true;
    UIWindowManager::AddOpendWindow(this);
    sceneObject().setActive(true);
    OnAfterOpen();
}

void UIWindow::Close(bool tForce) {
    if (!tForce && mIsOpen != true) return;
    StopWaitForClose();
    OnBeforeClose();
    mIsOpen = false;
    UIWindowManager::RemoveOpendWindow(this);
    sceneObject().setActive(false);
    OnAfterClose();
}

void UIWindow::StopWaitForClose() {
    if (m_WaitForCloseRoutine) stopRoutine(m_WaitForCloseRoutine);
    m_WaitForCloseRoutine.reset();
}

std::string UIWindow::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}
