// The scene's audio: which output plays (the SDL mixer, or a silent recorder headless), the clips
// uploaded to it, the listeners that decide whether anything is heard, and a real-time clock
// that tells sources when a sound has ended. Sources, players and listeners reach it through
// Scene::service<AudioSystem>().
//
// Audibility: something is heard only while at least one AudioListener is enabled and active in
// the hierarchy. That silences the music and every effect alike, so the sound option that
// switches the camera's listener silences the whole game.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/scene/Scene.h"

namespace engine {

class AudioListener;

class AudioSystem final : public SceneService {
public:
    explicit AudioSystem(Scene& scene);

    // The backend output; nullptr goes back to the built-in silent one. The output must outlive
    // the scene or be taken away (setOutput(nullptr)) first. Clips are uploaded again as needed.
    void setOutput(AudioOutput* output);
    AudioOutput& output() { return *output_; }

    // The clip's handle on the current output, uploading it on first use.
    ClipHandle handleFor(const AudioClipPtr& clip);

    bool audible() const { return audible_; }
    // Seconds of real time since the scene started, advanced at the start of every frame.
    double clock() const { return clock_; }

    // Music has one channel; the source that started the piece playing owns it.
    bool ownsMusic(ObjectId source) const { return musicOwner_ == source; }
    void setMusicOwner(ObjectId source) { musicOwner_ = source; }

    // Listener bookkeeping, called by AudioListener.
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    void refreshAudible();

private:
    static void frameBegin(Scene& scene);

    NullAudioOutput silent_;
    AudioOutput* output_ = &silent_;
    // Keeping the clip pointer keeps the clip alive, so an address is never reused for another.
    std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, ClipHandle>> handles_;
    std::vector<AudioListener*> listeners_;
    ObjectId musicOwner_;
    double clock_ = 0;
    bool audible_ = false;
};

}  // namespace engine
