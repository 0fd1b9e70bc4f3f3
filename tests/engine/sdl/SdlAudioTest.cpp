// The SDL mixer output on SDL's disk driver, which writes everything it mixed to a file: an
// effect, a looped clip and a streamed piece really reach the mix, also on a device of another
// rate, an effect panned hard left is heard on the left only, a muted output writes only
// silence, and a long stack of every sound over the music never clips.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"
#include "content/sound/PieceStream.h"
#include "content/sound/SoundBank.h"
#include "engine/sdl/SdlAudio.h"
#include "support/TempFolder.h"

namespace {

struct Level {
    double rms = 0;
    int peak = 0;
    int peakRight = 0;  // of the right side alone
};

// The loudest 10 ms window decides the level, so silence around the sound (a device thread that
// starts late or keeps running on a busy machine) does not water it down.
std::vector<int16_t> samplesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

Level levelOf(const std::string& path, int deviceRate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Level level;
    const size_t n = bytes.size() / 2;
    const size_t window = size_t(deviceRate / 100) * 2;  // stereo samples in 10 ms
    double windowSum = 0;
    for (size_t i = 0; i < n; ++i) {
        int16_t s;
        std::memcpy(&s, &bytes[2 * i], 2);
        windowSum += double(s) * s;
        level.peak = std::max(level.peak, std::abs(int(s)));
        if (i % 2 == 1) level.peakRight = std::max(level.peakRight, std::abs(int(s)));
        if ((i + 1) % window != 0) continue;
        level.rms = std::max(level.rms, std::sqrt(windowSum / double(window)) / 32768.0);
        windowSum = 0;
    }
    return level;
}

std::uintmax_t mixedBytes(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// Whether anything but silence was written past byte `from`.
bool heardAfter(const std::string& path, std::uintmax_t from) {
    const std::vector<int16_t> samples = samplesOf(path);
    for (size_t i = size_t(from / 2); i < samples.size(); ++i)
        if (samples[i] != 0) return true;
    return false;
}

// Waits until the disk driver has written `seconds` of stereo 16-bit sound more than it had at
// the call, counted from the first sound when one is awaited, or 10 s have gone. The device mixes
// silence from the moment it opens, and a streamed piece's first block may come late on a busy
// machine (or under a sanitizer): only what comes after counts.
void waitForMix(const std::string& path, int deviceRate, double seconds, bool awaitSound) {
    const std::uintmax_t span = std::uintmax_t(seconds * deviceRate) * 4;
    std::uintmax_t wanted = mixedBytes(path) + span;
    bool heard = !awaitSound;
    for (int waited = 0; waited < 10000; waited += 20) {
        if (!heard && heardAfter(path, wanted - span)) {
            heard = true;
            wanted = mixedBytes(path) + span;
        }
        if (heard && mixedBytes(path) >= wanted) return;
        SDL_Delay(20);
    }
}

}  // namespace

TEST(SdlAudioTest, WhatIsPlayedReachesTheMixUnlessMuted) {
    struct Case {
        const char* what;
        bool music;
        bool streamed;   // the game's piece, made as it plays, instead of a clip
        bool muted;
        int deviceRate;  // clips and streams are converted when the device runs at another rate
        float pan = 0;
    };
    const Case cases[] = {
        {"effect", false, false, false, 48000},
        {"music", true, false, false, 48000},
        {"streamed-music-on-44k", true, true, false, 44100},
        {"muted-effect", false, false, true, 48000},
        {"effect-on-44k", false, false, false, 44100},
        {"effect-far-left", false, false, false, 48000, -1},
    };
    // A folder of this run's own: runs of the suite side by side (other builds, CI jobs) must not
    // remove or rewrite each other's recordings while a device is still writing them.
    TempFolder temp{"disk-audio"};
    ASSERT_FALSE(temp.path().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (temp.path() / (std::string(c.what) + ".raw")).string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
        ASSERT_EQ(Mix_OpenAudio(c.deviceRate, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
        {
            std::string error;
            std::unique_ptr<engine::SdlAudio> out = engine::SdlAudio::create(error);
            ASSERT_TRUE(out) << error;
            const sound::MusicPiece& piece = sound::MusicPieces()[1];
            engine::AudioClip coin = c.streamed ? engine::AudioClip("game", 48000, std::make_shared<sound::PieceSource>(piece))
                                                : sound::ToClip("Coin_Get", sound::RenderEffect(14));
            engine::ClipHandle handle = out->upload(coin);
            out->setMuted(c.muted);
            if (c.music) out->playMusic(handle, true, 1);
            else out->playEffect(handle, {.pan = c.pan});
            // The disk driver mixes at the pace of a real device: give it the clip and a little.
            waitForMix(path, c.deviceRate, coin.length() + 0.25, !c.muted);
            if (c.music) out->stopMusic();
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);

        Level level = levelOf(path, c.deviceRate);
        if (c.muted) {
            EXPECT_EQ(level.peak, 0);
        } else {
            EXPECT_GT(level.rms, 0.01);
            EXPECT_GT(level.peak, 3000);
            if (c.pan <= -1) {
                EXPECT_EQ(level.peakRight, 0) << "heard on the right";
            }
        }
    }
}

// A minute of a match at its loudest: the game's music at full volume and every effect of the
// game fired again and again over it, five times a second, so every voice is busy. The sum is far
// past full scale; the limiter turns it down so no sample reaches full scale, and it stays loud.
TEST(SdlAudioTest, EveryEffectStackedOverTheMusicForAMinuteNeverReachesFullScale) {
    TempFolder temp{"disk-audio-stack"};
    ASSERT_FALSE(temp.path().empty());
    const std::string path = (temp.path() / "stack.raw").string();
    constexpr int kRate = 48000;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // ten times faster than a real device
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
    {
        std::string error;
        std::unique_ptr<engine::SdlAudio> out = engine::SdlAudio::create(error);
        ASSERT_TRUE(out) << error;
        const sound::SoundBank bank = sound::RenderSoundBank();
        std::vector<engine::ClipHandle> effects;
        for (const engine::AudioClipPtr& clip : bank.effects)
            if (clip) effects.push_back(out->upload(*clip));
        out->playMusic(out->upload(*bank.music.back()), true, 1);
        const std::uintmax_t start = mixedBytes(path), minute = std::uintmax_t(60 * kRate) * 4;
        std::uintmax_t nextVolley = start;
        for (int waited = 0; mixedBytes(path) < start + minute && waited < 60000; ++waited) {
            if (mixedBytes(path) >= nextVolley) {
                for (engine::ClipHandle effect : effects) out->playEffect(effect, {});
                nextVolley += std::uintmax_t(kRate / 5) * 4;
            }
            SDL_Delay(1);
        }
        out->stopMusic();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_DISKAUDIODELAY");

    const std::vector<int16_t> samples = samplesOf(path);
    ASSERT_GE(samples.size(), size_t(60 * kRate) * 2) << "less than a minute was mixed";
    int peak = 0;
    size_t atFullScale = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(int(s)));
        atFullScale += s >= 32767 || s <= -32767;
    }
    EXPECT_EQ(atFullScale, 0u) << "samples at full scale: the mix clipped";
    EXPECT_GT(peak, 20000) << "the stack was turned down to a whisper";
}
