/*
 * Compares the screen size with the last one applied and, when it differs, gives every live canvas
 * scaler a new match weight.
 */
#include "game/ui/CanvasManager.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"

void CanvasManager::onUpdate() {
    const engine::Vec2 screen = scene().screenSize();
    if (screen.x != mScreenSize.x || screen.y != mScreenSize.y) ApplyScreenRatio();
}

void CanvasManager::ApplyScreenRatio() {
    mScreenSize = scene().screenSize();
    mScreenRatio = mScreenSize.x > 0 ? mScreenSize.y / mScreenSize.x : 0;
    // 1280 x 720 gives 0.5625, so 0; 2560 x 1080 gives about 0.42, so 1.
    mSetCanvasRatio = mScreenSize.x > 0 && mScreenRatio < mBasicScreenRatio ? 1.0f : 0.0f;
    for (const engine::Ref<engine::CanvasScaler>& ref : mpCanvas)
        if (engine::CanvasScaler* scaler = ref.get()) scaler->matchWidthOrHeight = mSetCanvasRatio;
}
