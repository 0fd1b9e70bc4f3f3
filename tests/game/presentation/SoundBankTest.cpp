// The rendered sounds: every effect is there, audible and not clipped; both pieces are long
// rounds of sections that differ, loud enough, never clipped, running on into the next round
// with no gap; and rendering gives the same samples however many threads share the work, and
// when made a part at a time.
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <string>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"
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

// One round of a piece and the first block of the next, block by block as it plays.
struct Played {
    std::vector<float> left, right;
    size_t roundFrames = 0;
};

Played PlayRoundAndABit(const sound::MusicPiece& piece) {
    sound::PieceRenderer renderer(piece);
    Played p;
    p.roundFrames = renderer.RoundFrames();
    sound::Buffer block;
    while (p.left.size() <= p.roundFrames) {
        renderer.Next(block);
        p.left.insert(p.left.end(), block.left.begin(), block.left.end());
        p.right.insert(p.right.end(), block.right.begin(), block.right.end());
    }
    return p;
}

float RmsOf(const Played& p, size_t first, size_t count) {
    double sum = 0;
    for (size_t i = first; i < first + count; ++i) sum += double(p.left[i]) * p.left[i] + double(p.right[i]) * p.right[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * double(count))));
}

TEST_F(SoundBankTest, BothPiecesAreLongRoundsOfDifferingSectionsWithNoGapAtTheSeam) {
    struct Case {
        const char* name;
        float atLeastSeconds;
    };
    const Case cases[] = {{"title", 60}, {"game", 120}};
    ASSERT_EQ(bank->music.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const sound::MusicPiece& piece = sound::MusicPieces()[i];
        SCOPED_TRACE(cases[i].name);
        const engine::AudioClip& clip = *bank->music[i];
        EXPECT_EQ(clip.name(), cases[i].name);
        EXPECT_TRUE(clip.source()) << "the piece is made as it plays";
        EXPECT_FALSE(clip.holdsSamples());
        EXPECT_GE(clip.length(), cases[i].atLeastSeconds);

        const Played p = PlayRoundAndABit(piece);
        ASSERT_EQ(clip.frames(), p.roundFrames);
        float peak = 0;
        for (size_t k = 0; k < p.left.size(); ++k) {
            ASSERT_TRUE(std::isfinite(p.left[k]) && std::isfinite(p.right[k])) << k;
            peak = std::max({peak, std::abs(p.left[k]), std::abs(p.right[k])});
        }
        EXPECT_LT(peak, 0.9f);
        EXPECT_GT(RmsOf(p, 0, p.roundFrames), 0.08f);
        EXPECT_LT(RmsOf(p, 0, p.roundFrames), 0.2f);
        // The last quarter second of the round and the first of the next both carry the music.
        const size_t quarter = engine::AudioClip::kSampleRate / 4;
        EXPECT_GT(RmsOf(p, p.roundFrames - quarter, quarter), 0.03f);
        EXPECT_GT(RmsOf(p, p.roundFrames, quarter), 0.03f);
        // Sections of eight bars differ from each other: none is heard twice in a round.
        const size_t section = sound::FramesFor(8 * piece.BarSeconds());
        std::set<std::string> seen;
        for (size_t at = 0; at + section <= p.roundFrames; at += section)
            EXPECT_TRUE(seen.insert(std::to_string(RmsOf(p, at, section))).second) << "section at frame " << at;
    }
}

// The bank is rendered on every core; the same rendered an effect at a time on one thread (as a
// browser page makes it) must give the very same clips.
TEST_F(SoundBankTest, RenderingIsTheSameAPartAtATimeOnOneThreadAsOnMany) {
    sound::SoundBankRendering parts;
    int steps = 0;
    while (!parts.Done()) {
        parts.RenderNextPart();
        ASSERT_EQ(parts.PartsDone(), ++steps);
    }
    EXPECT_EQ(steps, parts.PartCount());
    sound::SoundBank single = parts.Take();
    ASSERT_EQ(single.effects.size(), bank->effects.size());
    for (size_t i = 0; i < bank->effects.size(); ++i) {
        ASSERT_EQ(!single.effects[i], !bank->effects[i]) << i;
        if (!bank->effects[i]) continue;
        EXPECT_EQ(single.effects[i]->name(), bank->effects[i]->name()) << i;
        EXPECT_EQ(single.effects[i]->samples(), bank->effects[i]->samples()) << i;
    }
    ASSERT_EQ(single.music.size(), bank->music.size());
    for (size_t i = 0; i < bank->music.size(); ++i) {
        EXPECT_EQ(single.music[i]->name(), bank->music[i]->name());
        EXPECT_EQ(single.music[i]->frames(), bank->music[i]->frames());
    }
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
