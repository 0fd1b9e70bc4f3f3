#include "game/presentation/CameraShake.h"

void CameraShake::shakeCamera() { shakeCamera(0.5f, 0.3f); }

void CameraShake::shakeCamera(float /*amount*/, float /*duration*/) {
    // filled in with the camera
}
