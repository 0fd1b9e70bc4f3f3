// Main-thread task queue: costly work is queued and run one action per frame, in order.
#pragma once

#include <deque>
#include <functional>

#include "game/core/Singleton.h"

class MultiTaskingManager : public Singleton<MultiTaskingManager> {
public:
    using Singleton::Singleton;

    static void AddTask(std::function<void()> tAction);
    static size_t PendingCount() { return mTotalTaskList.size(); }

    void onUpdate() override;

    static inline std::deque<std::function<void()>> mTotalTaskList;
};
