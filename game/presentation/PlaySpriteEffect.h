// Frame-by-frame animation of a UI image (the grade-upgrade effect over a fighter).
#pragma once

#include "engine/ui/Image.h"
#include "game/presentation/SpriteSequencePlayer.h"

class PlaySpriteEffect : public SpriteSequencePlayer<engine::Image> {
public:
    using SpriteSequencePlayer::SpriteSequencePlayer;

    // Plays the frames from frame 0, tTime seconds of game time each; loops when tIsLoop. A play
    // during a play restarts. A run that does not loop deactivates mEffectObject once its last
    // frame has shown for its full time. Without frames nothing happens.
    void Play_SpriteEffect(float tTime, bool tIsLoop) { PlayFrames(tTime, tIsLoop, {}); }
    // Shows frame 0.
    void Enable() { ShowFrame(0); }
};
