#include "game/core/MultiTaskingManager.h"

#include <exception>
#include <string>

void MultiTaskingManager::AddTask(std::function<void()> tAction) { mTotalTaskList.push_back(std::move(tAction)); }

// At most one action per frame. The action is taken off the queue before it runs, so one that
// fails does not block the rest; an action queued while another runs waits for a later frame.
void MultiTaskingManager::onUpdate() {
    if (mTotalTaskList.empty()) return;
    std::function<void()> action = std::move(mTotalTaskList.front());
    mTotalTaskList.pop_front();
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::logLine(std::string("queued task failed: ") + e.what());
    }
}
