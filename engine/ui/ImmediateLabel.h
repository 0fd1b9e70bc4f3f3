// A text drawn for one frame only, over every canvas (the frame-rate readout). Queue it with
// UiWorld::drawLabel each frame it should show.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/TextLabel.h"

namespace engine {

struct ImmediateLabel {
    Rect rect;  // window pixels, y up
    int pixelSize = 16;
    Color color = colors::white;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
