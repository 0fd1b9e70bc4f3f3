// The rendered sounds: every effect is there, audible and not clipped; both pieces are long
// seamless loops; and rendering gives the same samples however many threads share the work.
#include <gtest/gtest.h>

#include <cmath>

#include "content/sound/Effects.h"
#include "content/sound/SoundBank.h"

namespace {

struct SoundBankTest : ::testing::Test {
    static void SetUpTestSuite() { bank = new sound::SoundBank(sound::RenderSoundBank()); }
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }
    static inline sound::SoundBank* bank = nullptr;
};

bool allFinite(const engine::AudioClip& c) {
    for (float x : c.samples())
        if (!std::isfinite(x)) return false;
    return true;
}

// Loudness over a stretch of frames, both sides.
float rmsOver(const engine::AudioClip& c, size_t first, size_t count) {
    double sum = 0;
    for (size_t i = 2 * first; i < 2 * (first + count); ++i) sum += double(c.samples()[i]) * c.samples()[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * count)));
}

}  // namespace

TEST_F(SoundBankTest, EveryEffectIsAudibleAndNeverClips) {
    ASSERT_EQ(bank->effects.size(), sound::kEffectNames.size());
    for (size_t i = 0; i < bank->effects.size(); ++i) {
        const char* name = sound::kEffectNames[i];
        const engine::AudioClipPtr& clip = bank->effects[i];
        if (!name) {
            EXPECT_FALSE(clip) << "index " << i << " has no sound";
            continue;
        }
        SCOPED_TRACE(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_TRUE(allFinite(*clip));
        EXPECT_GT(sound::LoudestWindowRms(*clip), 0.1f);
        EXPECT_LT(sound::PeakOf(*clip), 0.9f);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LT(clip->length(), 3.0f);  // an effect, not a piece
    }
}

TEST_F(SoundBankTest, BothPiecesAreLongLoopsWithNoGapAtTheSeam) {
    const char* names[] = {"title", "game"};
    ASSERT_EQ(bank->music.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const engine::AudioClip& piece = *bank->music[i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(piece.name(), names[i]);
        EXPECT_GE(piece.length(), 30.0f);
        EXPECT_TRUE(allFinite(piece));
        EXPECT_LT(sound::PeakOf(piece), 0.9f);
        // The last and the first quarter second both carry the music: the loop runs on through.
        size_t quarter = engine::AudioClip::kSampleRate / 4;
        EXPECT_GT(rmsOver(piece, piece.frames() - quarter, quarter), 0.03f);
        EXPECT_GT(rmsOver(piece, 0, quarter), 0.03f);
        EXPECT_GT(rmsOver(piece, 0, piece.frames()), 0.08f);
    }
}

TEST_F(SoundBankTest, RenderingIsTheSameOnOneThreadAsOnMany) {
    sound::SoundBank single = sound::RenderSoundBank(1);
    for (size_t i = 0; i < bank->effects.size(); ++i) {
        if (!bank->effects[i]) continue;
        EXPECT_EQ(single.effects[i]->samples(), bank->effects[i]->samples()) << i;
    }
    for (size_t i = 0; i < bank->music.size(); ++i)
        EXPECT_EQ(single.music[i]->samples(), bank->music[i]->samples()) << bank->music[i]->name();
}

TEST_F(SoundBankTest, TheSilentStandInHasTheSameClipsByName) {
    sound::SoundBank silent = sound::SilentSoundBank();
    ASSERT_EQ(silent.effects.size(), bank->effects.size());
    for (size_t i = 0; i < bank->effects.size(); ++i) {
        ASSERT_EQ(!silent.effects[i], !bank->effects[i]) << i;
        if (!bank->effects[i]) continue;
        EXPECT_EQ(silent.effects[i]->name(), bank->effects[i]->name());
    }
    ASSERT_EQ(silent.music.size(), bank->music.size());
    for (size_t i = 0; i < bank->music.size(); ++i) {
        EXPECT_EQ(silent.music[i]->name(), bank->music[i]->name());
        EXPECT_EQ(silent.music[i]->frames(), bank->music[i]->frames());
    }
}
