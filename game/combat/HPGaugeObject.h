// The HP bar over a fighter or score object: the bar jumps at once on a hit and a red trailing
// bar slides after it.
#pragma once

#include "game/core/ObjectBase.h"

namespace engine {
class Image;
}
class BaseGameObject;

class HPGaugeObject : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    void InitHPGauge();   // both bars full
    void RefreshGauge();  // the bar shows mCurrentHP / mMaxHP of mObject

    engine::Ref<BaseGameObject> mObject;  // whose HP it shows
    engine::Ref<engine::Image> mHPGaugeImage;
    engine::Ref<engine::Image> mHPLerpGaugeImage;  // the trailing bar

    void onStart() override;
    void onUpdate() override;
};
