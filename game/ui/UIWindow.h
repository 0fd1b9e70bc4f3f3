// Base of every window of the game: a UI panel opened and closed by activating its scene
// object, with hooks around both and an open state that is unset until first used. A window
// class derives from UIWindowOf (UIWindowManager.h), which files it under its kClassName.
//
// A window with an animation player on its object plays its "Open" clip as it opens and its
// "Close" clip as it closes: it counts as closed at once (flag, open-window list, OnBeforeClose),
// stays visible while the clip plays, and is deactivated, with OnAfterClose, when it ends.
// Opening it again meanwhile cancels that end. A window off screen (through a parent) closes at
// once.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"
#include "game/ui/HandlerTable.h"

class UIWindow : public ObjectBase {
public:
    // tClassName: the key the window registry files this window under, a name that outlives
    // the window (its class's kClassName).
    UIWindow(engine::SceneObject& tOwner, const char* tClassName) : ObjectBase(tOwner), mClassName(tClassName) {}

    // Virtual operations, in slot order.
    virtual void InitWindow() {}
    // Unforced, an Open acts only on a closed window and a Close only on an open one. A forced
    // Close skips the "Close" clip.
    virtual void Open(bool tForce = false);
    virtual void Close(bool tForce = false);
    virtual void NonCloseBack() {}
    virtual void OnBeforeOpen() {}
    virtual void OnBeforeClose() {}
    virtual void OnAfterOpen() {}
    virtual void OnAfterClose() {}

    // The window's own close button: what the back key does to it (Close, or NonCloseBack when
    // the back key may not close it).
    void Btn_Close();
    // "Btn_Close", for the builder of any window with a close button to bind.
    static std::span<const HandlerRow<UIWindow>> Handlers();

    std::string_view ClassName() const { return mClassName; }

    bool mIsOnEnable = false;     // opened (true) or closed at initialisation
    bool mIsCanCloseESC = true;   // the back key closes it, else calls NonCloseBack
    std::optional<bool> mIsOpen;  // unset until first opened or closed
    engine::RoutineHandle m_WaitForCloseRoutine;

protected:
    void StopWaitForClose();
    // The close-wait: while the "Close" clip plays, then the deactivation and OnAfterClose.
    engine::Routine WaitForClose();

private:
    // The close-wait's condition, kept for the wait to refer to.
    struct ClipPlaying {
        UIWindow* window;
        bool operator()() const;
    };

    const char* mClassName;
    ClipPlaying mIsClipPlaying{this};
};
