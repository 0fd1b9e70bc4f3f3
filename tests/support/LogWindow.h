// A window for tests that writes what is done to it into a shared log, as "<class>:<what>".
#pragma once

#include <string>
#include <vector>

#include "game/ui/UIWindowManager.h"

class LogWindow : public UIWindow {
public:
    LogWindow(engine::SceneObject& tOwner, const char* tClassName, std::vector<std::string>& tLog)
        : UIWindow(tOwner, tClassName), mLog(tLog) {}

    void InitWindow() override { Note("Init"); }
    void NonCloseBack() override { Note("NonCloseBack"); }
    void OnBeforeOpen() override { Note("BeforeOpen"); }
    void OnAfterOpen() override { Note("AfterOpen"); }
    void OnBeforeClose() override { Note("BeforeClose"); }
    void OnAfterClose() override { Note("AfterClose"); }

private:
    void Note(const char* tWhat) { mLog.push_back(std::string(ClassName()) + ":" + tWhat); }
    std::vector<std::string>& mLog;
};
