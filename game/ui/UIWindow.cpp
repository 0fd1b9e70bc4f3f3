#include "game/ui/UIWindow.h"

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
