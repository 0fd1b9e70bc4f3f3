#include "game/ui/UIWindow.h"

#include "engine/anim/AnimationPlayer.h"
#include "game/ui/UIWindowManager.h"

namespace {

constexpr const char* kOpenClip = "Open";
constexpr const char* kCloseClip = "Close";

}  // namespace

void UIWindow::Open(bool tForce) {
    // A window never opened or closed is left alone too: only a closed one opens.
    if (!tForce && mIsOpen != false) return;
    StopWaitForClose();
    OnBeforeOpen();
    mIsOpen = true;
    UIWindowManager::AddOpendWindow(this);
    sceneObject().setActive(true);
    CachedTransform()->setAsLastSibling();
    if (engine::AnimationPlayer* animation = CachedAnimation()) animation->play(kOpenClip);
    OnAfterOpen();
}

void UIWindow::Close(bool tForce) {
    if (!tForce && mIsOpen != true) return;
    StopWaitForClose();
    OnBeforeClose();
    mIsOpen = false;
    UIWindowManager::RemoveOpendWindow(this);
    // A window that is not on screen (its scene object off through a parent, as the menu's is
    // when the scene changes) has no clip to show and could run no close-wait: it closes at once.
    engine::AnimationPlayer* animation = CachedAnimation();
    if (!animation || tForce || !activeInHierarchy()) {
        sceneObject().setActive(false);
        OnAfterClose();
        return;
    }
    animation->play(kCloseClip);
    m_WaitForCloseRoutine = startRoutine(WaitForClose());
}

void UIWindow::Btn_Close() {
    if (mIsCanCloseESC) Close(false);
    else NonCloseBack();
}

std::span<const HandlerRow<UIWindow>> UIWindow::Handlers() {
    static constexpr HandlerRow<UIWindow> kRows[] = {Handler<&UIWindow::Btn_Close>("Btn_Close")};
    return kRows;
}

void UIWindow::StopWaitForClose() {
    if (m_WaitForCloseRoutine) stopRoutine(m_WaitForCloseRoutine);
    m_WaitForCloseRoutine.reset();
}

engine::Routine UIWindow::WaitForClose() {
    co_await engine::WaitWhile(mIsClipPlaying);
    m_WaitForCloseRoutine.reset();
    sceneObject().setActive(false);
    OnAfterClose();
}

bool UIWindow::ClipPlaying::operator()() const {
    const engine::AnimationPlayer* animation = window->CachedAnimation();
    return animation && animation->isPlaying();
}
