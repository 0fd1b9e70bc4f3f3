// Base of every window of the game: a UI panel opened and closed by activating its scene
// object, with hooks around both and an open state that is unset until first used. A window
// class derives from UIWindowOf (UIWindowManager.h), which files it under its kClassName.
#pragma once

#include <optional>
#include <string_view>

#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"

class UIWindow : public ObjectBase {
public:
    // tClassName: the key the window registry files this window under, a name that outlives
    // the window (its class's kClassName).
    UIWindow(engine::SceneObject& tOwner, const char* tClassName) : ObjectBase(tOwner), mClassName(tClassName) {}

    // Virtual operations, in slot order.
    virtual void InitWindow() {}
    // Unforced, an Open acts only on a closed window and a Close only on an open one.
    virtual void Open(bool tForce = false);
    virtual void Close(bool tForce = false);
    virtual void NonCloseBack() {}
    virtual void OnBeforeOpen() {}
    virtual void OnBeforeClose() {}
    virtual void OnAfterOpen() {}
    virtual void OnAfterClose() {}

    std::string_view ClassName() const { return mClassName; }

    bool mIsOnEnable = false;     // opened (true) or closed at initialisation
    bool mIsCanCloseESC = true;   // the back key closes it, else calls NonCloseBack
    std::optional<bool> mIsOpen;  // unset until first opened or closed
    engine::RoutineHandle m_WaitForCloseRoutine;

protected:
    void StopWaitForClose();

private:
    const char* mClassName;
};
