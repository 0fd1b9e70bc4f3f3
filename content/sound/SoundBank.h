// Every sound of the game, made from scratch: the indexed effects, rendered at start-up on all
// cores, and the two music pieces, streamed clips made as they play. Both give the same samples
// on every run.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sound {

struct SoundBank {
    // By effect index (see Effects.h); the entry of index 4 is empty.
    std::vector<engine::AudioClipPtr> effects;
    // "title" then "game", streamed, each one seamless round; a clip's length is one round.
    std::vector<engine::AudioClipPtr> music;
};

// `threads` 0 uses every core the process may run on.
SoundBank RenderSoundBank(unsigned threads = 0);
// The same clips by name and shape, silent and made at once: for headless runs, where nothing
// is heard and start-up time matters more. Effects last half a second; pieces keep their round.
SoundBank SilentSoundBank();

// The same bank rendered an effect at a time, for a caller with one thread that must keep showing
// frames meanwhile (a page in a browser): RenderNextPart() until Done(), then Take() gives what
// RenderSoundBank gives.
class SoundBankRendering {
public:
    SoundBankRendering();
    ~SoundBankRendering();
    int PartCount() const;
    int PartsDone() const;
    bool Done() const;
    void RenderNextPart();
    SoundBank Take();

private:
    struct State;
    std::unique_ptr<State> mState;
};

// Loudness over the loudest 50 ms of a clip (RMS of both sides), and its peak.
float LoudestWindowRms(const engine::AudioClip& clip);
float PeakOf(const engine::AudioClip& clip);

}  // namespace sound
