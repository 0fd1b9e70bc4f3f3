// Frame-by-frame animation of a world sprite (the special-skill effects), with an action run
// when a single run of the frames ends. The laser skill fires its beam from that action, so
// the beam leaves exactly when the charge-up frames have run through.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/presentation/SpriteSequencePlayer.h"

class PlaySpriteRendererEffect : public SpriteSequencePlayer<engine::SpriteRenderer> {
public:
    using SpriteSequencePlayer::SpriteSequencePlayer;

    // Plays the frames from frame 0, tTime seconds of game time each; loops when tIsLoop. A play
    // during a play restarts. tAction runs when a run that does not loop has shown its last
    // frame for its full time, just before mEffectObject is deactivated; a stopped run never
    // runs it. Without frames nothing happens, not even the action.
    void Play_SpriteEffect(float tTime, bool tIsLoop, Util::Action tAction = {}) {
        PlayFrames(tTime, tIsLoop, std::move(tAction));
    }

    // Shows frame 0 whenever the object becomes active.
    void onEnable() override { ShowFrame(0); }
};
