#include "content/sound/Music.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "content/sound/Instruments.h"

namespace sound {

namespace {

// --- Notation --------------------------------------------------------------------------------
// Melodies are written as "pitch:beats" words ("G4:1", "F#5:.5", "Bb4:1.5", "R:1" for a rest),
// with "|" between bars; every bar must add up to four beats.

struct Note {
    double beat;   // from the start of the piece
    double beats;  // length
    int pitch;     // MIDI note number
};

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

int PitchOf(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    assert(!name.empty() && name[0] >= 'A' && name[0] <= 'G');
    int pitch = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') ++pitch, ++i;
    else if (i < name.size() && name[i] == 'b') --pitch, ++i;
    int octave = name[i] - '0';
    return pitch + 12 * (octave + 1);
}

// "1", "1.5", ".25": a plain decimal without sign or exponent.
double BeatsOf(std::string_view text) {
    double value = 0, scale = 0;
    for (char c : text) {
        if (c == '.') {
            scale = 1;
            continue;
        }
        assert(c >= '0' && c <= '9');
        if (scale > 0) value += (c - '0') * (scale /= 10);
        else value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<Note> Melody(std::string_view text, double firstBeat, int transpose = 0) {
    std::vector<Note> notes;
    double beat = firstBeat;
    [[maybe_unused]] double barStart = firstBeat;
    for (std::string_view w : Words(text)) {
        if (w == "|") {
            assert(std::abs(beat - barStart - 4) < 1e-9 && "a bar of a melody does not add up to four beats");
            barStart = beat;
            continue;
        }
        size_t colon = w.find(':');
        double beats = BeatsOf(w.substr(colon + 1));
        std::string_view name = w.substr(0, colon);
        if (name != "R") notes.push_back({beat, beats, PitchOf(name) + transpose});
        beat += beats;
    }
    return notes;
}

// A chord by name: root letter, optional accidental, then "m" (minor) and/or "7".
struct Chord {
    int root;  // pitch class 0..11
    std::array<int, 4> tones;
    int count;
};

Chord ChordOf(std::string_view name) {
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) ++i;
    int root = (PitchOf(std::string(name.substr(0, i)) + "4") % 12);
    bool minor = name.find('m') != std::string_view::npos;
    bool seventh = name.find('7') != std::string_view::npos;
    Chord c{root, {root, root + (minor ? 3 : 4), root + 7, root + 10}, seventh ? 4 : 3};
    return c;
}

// The chord tone placed within [low, low + 11].
int Voiced(int tone, int low) {
    int p = low + ((tone - low) % 12 + 12) % 12;
    return p;
}

// Drum patterns: one character per sixteenth of a bar. 'X' accent, 'x' normal, 'o' ghost,
// 'r' a roll (two thirty-seconds), '.' silence.
float HitLevel(char c) {
    switch (c) {
        case 'X': return 1.0f;
        case 'x': return 0.65f;
        case 'o': return 0.3f;
        case 'r': return 0.5f;
        default: return 0;
    }
}

class Timeline {
public:
    explicit Timeline(double bpm) : beat_(60.0 / bpm) {}
    double At(double beat) const { return beat * beat_; }
    double Seconds(double beats) const { return beats * beat_; }
    double Bar(int index) const { return At(4.0 * index); }

private:
    double beat_;
};

template <class Hit>
void Pattern(const Timeline& time, int barIndex, std::string_view steps, Hit hit) {
    assert(steps.size() == 16);
    for (int s = 0; s < 16; ++s) {
        float level = HitLevel(steps[s]);
        if (level <= 0) continue;
        double start = time.Bar(barIndex) + time.Seconds(s * 0.25);
        if (steps[s] == 'r') {
            hit(start, level * 0.8f, s * 2);
            hit(start + time.Seconds(0.125), level, s * 2 + 1);
        } else {
            hit(start, level, s * 2);
        }
    }
}

// --- "title": a brass march in B-flat, written in C ------------------------------------------

constexpr double kTitleBpm = 120;
constexpr int kTitleBars = 16;
constexpr int kTitleKey = -2;  // C -> B-flat

constexpr std::string_view kTitleTune =
    "G4:1 C5:1 E5:1 G5:1 | E5:1.5 D5:.5 C5:1 E5:1 | A5:1.5 G5:.5 F5:1 A5:1 | G5:2 E5:1 C5:1 | "
    "D5:1 G5:1 B4:1 D5:1 | F5:1.5 E5:.5 D5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | D5:3 R:1 | "
    "A4:.5 C5:.5 F5:1 F5:1 A5:1 | G5:1.5 E5:.5 C5:2 | B4:.5 D5:.5 G5:1 G5:1 B5:1 | C6:2 G5:2 | "
    "A5:1 F5:1 C6:1 A5:1 | G5:1 E5:1 C5:1 E5:1 | D5:1 F5:1 B4:1 D5:1 | C5:2 E5:.5 D5:.5 C5:.5 B4:.5 |";
constexpr std::string_view kTitleChords = "C C F C G G7 C G F C G C F C G7 C";

void TitleStem(int index, Buffer& out) {
    Timeline time(kTitleBpm);
    std::vector<std::string_view> chords = Words(kTitleChords);
    switch (index) {
        case 0:  // the tune on trumpet, bells doubling it in the second half
            for (const Note& n : Melody(kTitleTune, 0, kTitleKey)) {
                float gate = static_cast<float>(time.Seconds(n.beats) * (n.beats >= 2 ? 0.92 : 0.82));
                Brass(out, time.At(n.beat), gate, static_cast<float>(n.pitch), 0.8f, 0.1f);
                if (n.beat >= 32) Glock(out, time.At(n.beat), static_cast<float>(n.pitch + 12), 0.22f, 0.35f);
            }
            break;
        case 1:  // horns: the "pah" chords on beats two and four
            for (int bar = 0; bar < kTitleBars; ++bar) {
                Chord c = ChordOf(chords[bar]);
                for (int beat : {1, 3})
                    for (int k = 0; k < c.count; ++k) {
                        float pitch = static_cast<float>(Voiced(c.tones[k], 53) + kTitleKey);
                        Brass(out, time.At(bar * 4 + beat), 0.2f, pitch, 0.32f, -0.45f + 0.1f * k, 0.5f);
                    }
            }
            break;
        case 2:  // tuba: root on one, fifth below on three
            for (int bar = 0; bar < kTitleBars; ++bar) {
                Chord c = ChordOf(chords[bar]);
                int root = Voiced(c.root, 33) + kTitleKey;
                Tuba(out, time.Bar(bar), 0.38f, static_cast<float>(root), 0.9f, 0);
                Tuba(out, time.At(bar * 4 + 2), 0.38f, static_cast<float>(root - 5), 0.8f, 0);
            }
            break;
        case 3: {  // marching drums: snare cadence, bass drum on one and three, crashes at phrases
            uint32_t seed = 1;
            for (int bar = 0; bar < kTitleBars; ++bar) {
                bool roll = bar % 8 == 7;
                std::string_view snareSteps = roll ? "X..xx.x.X..xrrrr" : "X..xx.x.X..xx.xx";
                Pattern(time, bar, snareSteps, [&](double t, float v, int) { Snare(out, t, 0.55f * v, -0.15f, seed++); });
                Pattern(time, bar, "X.......x.......", [&](double t, float v, int) { Kick(out, t, 0.8f * v, 0); });
                if (bar % 8 == 0) Crash(out, time.Bar(bar), 0.35f, 0.4f, seed++);
            }
            break;
        }
        default: assert(false);
    }
}

float TitleGain(int index) {
    static constexpr float kGains[] = {1.0f, 0.8f, 0.8f, 0.75f};
    return kGains[index];
}

// --- "game": a driving piece in A minor ------------------------------------------------------

constexpr double kGameBpm = 144;
constexpr int kGameBars = 24;

constexpr std::string_view kGameChords = "Am Am F G Am Am F E";
constexpr std::string_view kGameTuneB =
    "A4:1 C5:.5 E5:.5 A5:1.5 G5:.5 | E5:1 C5:1 D5:1 E5:1 | F5:1.5 E5:.5 D5:1 C5:1 | D5:1 B4:1 G4:1 B4:1 | "
    "A4:1 C5:.5 E5:.5 A5:1 B5:1 | C6:1.5 B5:.5 A5:1 E5:1 | F5:1 A5:1 G5:1 F5:1 | E5:2 B4:1 G#4:1 |";
constexpr std::string_view kGameTuneC =
    "E5:.5 E5:.5 A5:1 E5:.5 E5:.5 C6:1 | B5:.5 A5:.5 G5:.5 A5:.5 E5:2 | F5:.5 F5:.5 A5:1 F5:.5 F5:.5 C6:1 | "
    "B5:.5 A5:.5 G5:.5 F5:.5 D5:2 | E5:.5 A5:.5 C6:.5 E6:.5 D6:1 C6:1 | B5:1 C6:.5 B5:.5 A5:2 | "
    "A5:1 F5:1 C6:1 A5:1 | G#5:2 B5:1 E5:1 |";

Chord GameChord(int bar) { return ChordOf(Words(kGameChords)[static_cast<size_t>(bar % 8)]); }

void GameBass(const Timeline& time, Buffer& out) {
    for (int bar = 0; bar < kGameBars; ++bar) {
        int root = Voiced(GameChord(bar).root, 40);
        for (int step = 0; step < 8; ++step) {
            int pitch = root + (step == 3 || step == 7 ? 12 : 0);
            // The E bar walks up into the next A.
            if (bar % 8 == 7 && step == 6) pitch = 44;
            if (bar % 8 == 7 && step == 7) pitch = 47;
            float vel = step % 2 == 0 ? 0.85f : 0.62f;
            PickBass(out, time.At(bar * 4 + step * 0.5), 0.17f, static_cast<float>(pitch), vel, 0);
        }
    }
}

void GameDrums(const Timeline& time, Buffer& out) {
    uint32_t seed = 1000;
    for (int bar = 0; bar < kGameBars; ++bar) {
        bool late = bar >= 16;
        std::string_view snareSteps = "....X..o..o.X..o";
        if (bar == 7 || bar == 15) snareSteps = "....X..o.xxxXXXX";
        if (bar == 23) snareSteps = "o.o.x.x.xxxxXXXX";
        Pattern(time, bar, snareSteps, [&](double t, float v, int) { Snare(out, t, 0.6f * v, 0.12f, seed++); });
        Pattern(time, bar, late ? "X.....x.X.....x." : "X.....x.X.......",
                [&](double t, float v, int) { Kick(out, t, 0.75f * v, 0); });
        Pattern(time, bar, "x.o.x.o.x.o.x.o.", [&](double t, float v, int s) {
            bool open = late && s == 28;
            Hat(out, t, 0.28f * v, -0.3f, open, seed++);
        });
        if (bar % 8 == 0) Crash(out, time.Bar(bar), 0.4f, -0.35f, seed++);
    }
}

void GameStabs(const Timeline& time, Buffer& out) {
    for (int bar = 0; bar < kGameBars; ++bar) {
        Chord c = GameChord(bar);
        bool first = bar < 8;
        for (int k = 0; k < c.count; ++k) {
            float pitch = static_cast<float>(Voiced(c.tones[k], 57));
            float pan = -0.35f + 0.35f * k;
            Brass(out, time.Bar(bar), 0.12f, pitch, first ? 0.45f : 0.26f, pan, 0.9f);
            Brass(out, time.At(bar * 4 + 1.5), 0.12f, pitch, first ? 0.4f : 0.2f, pan, 0.9f);
        }
    }
}

void GameLeads(const Timeline& time, Buffer& out) {
    for (const Note& n : Melody(kGameTuneB, 32)) {
        float gate = static_cast<float>(time.Seconds(n.beats) * 0.85);
        ReedLead(out, time.At(n.beat), gate, static_cast<float>(n.pitch), 0.55f, 0.2f);
    }
    for (const Note& n : Melody(kGameTuneC, 64)) {
        float gate = static_cast<float>(time.Seconds(n.beats) * 0.8);
        Brass(out, time.At(n.beat), gate, static_cast<float>(n.pitch), 0.7f, 0.15f, 1.1f);
        ReedLead(out, time.At(n.beat), gate, static_cast<float>(n.pitch - 12), 0.25f, -0.25f);
    }
}

void GameStem(int index, Buffer& out) {
    Timeline time(kGameBpm);
    switch (index) {
        case 0: GameBass(time, out); break;
        case 1: GameDrums(time, out); break;
        case 2: GameStabs(time, out); break;
        case 3: GameLeads(time, out); break;
        default: assert(false);
    }
}

float GameGain(int index) {
    static constexpr float kGains[] = {0.55f, 0.9f, 1.0f, 0.85f};
    return kGains[index];
}

constexpr std::array<MusicPiece, 2> kPieces{{
    {"title", kTitleBpm, kTitleBars, 4, &TitleStem, &TitleGain, {0.65f, 0.45f, 0.16f, 1}},
    {"game", kGameBpm, kGameBars, 4, &GameStem, &GameGain, {0.5f, 0.5f, 0.1f, 1}},
}};

}  // namespace

std::span<const MusicPiece> MusicPieces() { return kPieces; }

Buffer RenderLoop(const MusicPiece& piece) {
    assert(piece.stems > 0);
    const size_t frames = FramesFor(piece.LoopSeconds() + kLoopTail);
    Buffer full(frames), stem(frames);
    for (int i = 0; i < piece.stems; ++i) {
        if (i > 0) {
            std::fill(stem.left.begin(), stem.left.end(), 0.0f);
            std::fill(stem.right.begin(), stem.right.end(), 0.0f);
        }
        piece.renderStem(i, stem);
        full.Mix(stem, 0, piece.stemGain(i));
    }
    stem = Buffer();
    Reverb(full, piece.room);
    size_t loop = FramesFor(piece.LoopSeconds());
    assert(full.Frames() >= loop);
    Buffer out(loop);
    out.Mix(full);
    // What rings past the end is heard again at the start, over the beginning of the next round.
    Buffer tail(full.Frames() - loop);
    for (size_t i = 0; i < tail.Frames(); ++i) {
        tail.left[i] = full.left[loop + i];
        tail.right[i] = full.right[loop + i];
    }
    out.Mix(tail);
    Normalise(out, 0.13f, 0.89f);
    return out;
}

}  // namespace sound
