/*
 * Renders two looping pieces of music block by block from scores kept as text. Small parsers turn
 * the melody, chord and drum strings into notes, chords and hits; the part functions of each piece
 * place those that start within the wanted bars, using the instrument functions. PieceRenderer has
 * a piece render one block with room for its tails, adds the reverb, mixes in what rang over from
 * the block before and keeps the new overhang for the next. Blocks must therefore be taken in
 * order, and after the last one the renderer goes back to the first, so the end rings into the
 * beginning.
 */
#include "content/sound/Music.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>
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

// Splits at spaces only. The words are views into the text, which must outlive them; the scores
// are constants, so theirs do.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        // Spaces at the end of the text leave j equal to i, and no empty word is added.
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

int PitchOf(std::string_view name) {
    // A and B hold 9 and 11 because octave numbers change at C: A4 lies above C4, not below it.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    assert(!name.empty() && name[0] >= 'A' && name[0] <= 'G');
    int pitch = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') ++pitch, ++i;
    else if (i < name.size() && name[i] == 'b') --pitch, ++i;
    // The octave is a single digit and must be there, so a chord root needs one appended before it
    // can be read.
    int octave = name[i] - '0';
    // C4 is 0 + 12 * 5 = 60, and G#4 is 7 + 1 + 60 = 68.
    return pitch + 12 * (octave + 1);
}

// "1", "1.5", ".25": a plain decimal without sign or exponent.
double BeatsOf(std::string_view text) {
    // A scale of 0 means that the decimal point has not been reached yet.
    double value = 0, scale = 0;
    for (char c : text) {
        if (c == '.') {
            scale = 1;
            continue;
        }
        assert(c >= '0' && c <= '9');
        // The scale shrinks before it is used: in ".25" the 2 counts 0.1 and the 5 counts 0.01,
        // giving 0.25.
        if (scale > 0) value += (c - '0') * (scale /= 10);
        else value = value * 10 + (c - '0');
    }
    return value;
}

// Walks the words with a running beat, so each note's start is the sum of all lengths before it.
// Bar lines take no time and serve only as checks.
std::vector<Note> Melody(std::string_view text, double firstBeat, int transpose = 0) {
    std::vector<Note> notes;
    double beat = firstBeat;
    // Only the assert reads this, so release builds would otherwise warn about it.
    [[maybe_unused]] double barStart = firstBeat;
    for (std::string_view w : Words(text)) {
        if (w == "|") {
            // The check runs at a bar line, so a tune has to end with "|" for its last bar to be
            // covered. The small tolerance allows for decimal lengths that have no exact binary
            // form.
            assert(std::abs(beat - barStart - 4) < 1e-9 && "a bar of a melody does not add up to four beats");
            barStart = beat;
            continue;
        }
        size_t colon = w.find(':');
        double beats = BeatsOf(w.substr(colon + 1));
        std::string_view name = w.substr(0, colon);
        // A rest adds no note but still moves the beat on.
        if (name != "R") notes.push_back({beat, beats, PitchOf(name) + transpose});
        beat += beats;
    }
    return notes;
}

// A chord by name: root letter, optional accidental, then "m" (minor) and/or "7".
struct Chord {
    int root;  // pitch class 0..11
    // Semitones counted up from the root's pitch class. They can pass 11, so they go through
    // Voiced before they are played.
    std::array<int, 4> tones;
    // The fourth tone is filled in even for a triad; loops must stop at this count to leave it
    // out.
    int count;
};

Chord ChordOf(std::string_view name) {
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) ++i;
    // The appended octave only satisfies PitchOf, and the modulo takes it away again: G4 is 67,
    // and 67 % 12 = 7. The temporary string lives until the end of the statement, long enough for
    // the view of it.
    int root = (PitchOf(std::string(name.substr(0, i)) + "4") % 12);
    bool minor = name.find('m') != std::string_view::npos;
    bool seventh = name.find('7') != std::string_view::npos;
    // "G7" gives root 7 and tones 7, 11, 14 and 17 with a count of 4.
    Chord c{root, {root, root + (minor ? 3 : 4), root + 7, root + 10}, seventh ? 4 : 3};
    return c;
}

// The chord tone placed within [low, low + 11].
int Voiced(int tone, int low) {
    // In C++ a remainder keeps the sign of the dividend, hence the second step. For tone 7 and low
    // 53: -46 % 12 is -10, plus 12 is 2, so the result is 55, a G.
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
        // Any other character is silent too, so a typing error in a pattern drops a hit without a
        // warning.
        default: return 0;
    }
}

class Timeline {
public:
    // At 120 beats per minute a beat lasts 0.5 s and a bar of four beats 2 s.
    explicit Timeline(double bpm) : beat_(60.0 / bpm) {}
    double At(double beat) const { return beat * beat_; }
    double Seconds(double beats) const { return beats * beat_; }
    double Bar(int index) const { return At(4.0 * index); }

private:
    double beat_;
};

// Calls hit(start, level, step) for every sounding step of one bar. The start counts from the
// beginning of the piece, not of the block, so callers subtract the block's start. The step counts
// in thirty-seconds, 0 to 31, to leave a number for the second stroke of a roll.
template <class Hit>
void Pattern(const Timeline& time, int barIndex, std::string_view steps, Hit hit) {
    assert(steps.size() == 16);
    for (int s = 0; s < 16; ++s) {
        float level = HitLevel(steps[s]);
        if (level <= 0) continue;
        double start = time.Bar(barIndex) + time.Seconds(s * 0.25);
        if (steps[s] == 'r') {
            // The first stroke of a roll is softer, 0.4 against 0.5, so the pair leans into the
            // second.
            hit(start, level * 0.8f, s * 2);
            hit(start + time.Seconds(0.125), level, s * 2 + 1);
        } else {
            hit(start, level, s * 2);
        }
    }
}

// The bars [first, first + count) of a block, and the time of a beat from the block's start.
struct Block {
    int first, count;
    Timeline time;
    bool Has(int bar) const { return bar >= first && bar < first + count; }
    // Takes a beat of the whole piece and gives seconds within the block: at 120 beats per minute
    // with first = 8, beat 36 is 18 - 16 = 2 s.
    double At(double beat) const { return time.At(beat) - time.Bar(first); }
    double Bar(int bar) const { return time.Bar(bar) - time.Bar(first); }
};

// --- "title": a brass march in B-flat, written in C ------------------------------------------
// Four sections of eight bars, each half of the tune: the march, its answer with bells, the
// trio (the first half again, soft on the reed, a fourth up), and the answer by the whole band.

constexpr double kTitleBpm = 120;
constexpr int kTitleSections = 4, kSectionBars = 8;
constexpr int kTitleBars = kTitleSections * kSectionBars;
constexpr int kTitleKey = -2;  // C -> B-flat

// Sixteen bars in two halves of eight, in C; the key is added when the notes are played.
constexpr std::string_view kTitleTune =
    "G4:1 C5:1 E5:1 G5:1 | E5:1.5 D5:.5 C5:1 E5:1 | A5:1.5 G5:.5 F5:1 A5:1 | G5:2 E5:1 C5:1 | "
    "D5:1 G5:1 B4:1 D5:1 | F5:1.5 E5:.5 D5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | D5:3 R:1 | "
    "A4:.5 C5:.5 F5:1 F5:1 A5:1 | G5:1.5 E5:.5 C5:2 | B4:.5 D5:.5 G5:1 G5:1 B5:1 | C6:2 G5:2 | "
    "A5:1 F5:1 C6:1 A5:1 | G5:1 E5:1 C5:1 E5:1 | D5:1 F5:1 B4:1 D5:1 | C5:2 E5:.5 D5:.5 C5:.5 B4:.5 |";
// One chord per bar of the tune. Bars are looked up by position, so the count has to stay at
// sixteen.
constexpr std::string_view kTitleChords = "C C F C G G7 C G F C G C F C G7 C";

constexpr bool TitleTrio(int section) { return section == 2; }
// The half of the tune a section plays: the first in sections 0 and 2, the answer in 1 and 3.
constexpr int TitleHalf(int section) { return section % 2; }
// The trio ends up at -2 + 5 = 3 semitones above the written C.
constexpr int TitleKey(int section) { return kTitleKey + (TitleTrio(section) ? 5 : 0); }

Chord TitleChord(int bar) {
    const int section = bar / kSectionBars;
    // Bar 26 is the third bar of section 3, which plays the second half, so it takes word 8 + 2 =
    // 10, a G.
    return ChordOf(Words(kTitleChords)[static_cast<size_t>(TitleHalf(section) * kSectionBars + bar % kSectionBars)]);
}

// Reads the whole tune for every block and keeps the notes that start in it. A note held past the
// block's end is still played once, by the block where it begins.
void TitleTune(const Block& b, Buffer& out) {
    const std::vector<Note> tune = Melody(kTitleTune, 0);
    for (int section = 0; section < kTitleSections; ++section) {
        // The section's half of the tune, moved to where the section starts.
        const double from = TitleHalf(section) * kSectionBars * 4.0, shift = section * kSectionBars * 4.0 - from;
        for (const Note& n : tune) {
            // Section 3 takes beats 32 to 63 and shifts them by 64, so a note at beat 36 sounds at
            // beat 100, in bar 25.
            if (n.beat < from || n.beat >= from + kSectionBars * 4) continue;
            const double beat = n.beat + shift;
            if (!b.Has(static_cast<int>(beat / 4))) continue;
            const float pitch = static_cast<float>(n.pitch + TitleKey(section));
            const double t = b.At(beat);
            // Notes stop short of their written length so that repeated pitches stay apart; long
            // ones are held for more of it. At this tempo one beat sounds for 0.41 s and two beats
            // for 0.92 s.
            float gate = static_cast<float>(b.time.Seconds(n.beats) * (n.beats >= 2 ? 0.92 : 0.82));
            if (TitleTrio(section)) {
                ReedLead(out, t, gate, pitch, 0.5f, 0.1f);
                continue;
            }
            Brass(out, t, gate, pitch, 0.8f, 0.1f);
            // The trio has left the loop body by now, so this adds bells, an octave up, to
            // sections 1 and 3.
            if (section >= 1) Glock(out, t, pitch + 12, 0.22f, 0.35f);
            if (section == 3) ReedLead(out, t, gate, pitch - 12, 0.3f, -0.3f);
        }
    }
}

void TitleHorns(const Block& b, Buffer& out) {
    for (int bar = b.first; bar < b.first + b.count; ++bar) {
        const int section = bar / kSectionBars;
        const Chord c = TitleChord(bar);
        for (int k = 0; k < c.count; ++k) {
            // The chord is voiced in C, within 53 to 64, and then moved to the key, so its
            // inversion does not change with the transposition.
            const float pitch = static_cast<float>(Voiced(c.tones[k], 53) + TitleKey(section));
            const float pan = -0.45f + 0.1f * static_cast<float>(k);
            if (TitleTrio(section)) {  // the trio holds its chords
                Brass(out, b.Bar(bar), 1.8f, pitch, 0.2f, pan, 0.4f);
                continue;
            }
            // Beats count from 0, so these are the second and fourth beats, the off-beats between
            // the tuba notes.
            for (int beat : {1, 3}) Brass(out, b.At(bar * 4 + beat), 0.2f, pitch, 0.32f, pan, 0.5f);
        }
    }
}

void TitleTuba(const Block& b, Buffer& out) {
    for (int bar = b.first; bar < b.first + b.count; ++bar) {
        const int root = Voiced(TitleChord(bar).root, 33) + TitleKey(bar / kSectionBars);
        Tuba(out, b.Bar(bar), 0.38f, static_cast<float>(root), 0.9f, 0);
        // Five semitones below the root lies the chord's fifth, so the bass alternates as in a
        // march: for C it plays 34, then 29.
        Tuba(out, b.At(bar * 4 + 2), 0.38f, static_cast<float>(root - 5), 0.8f, 0);
    }
}

// Snare cadence with bass drum on one and three and crashes at the sections' starts; the trio
// keeps only a soft bass drum and a hat.
void TitleDrums(const Block& b, Buffer& out) {
    for (int bar = b.first; bar < b.first + b.count; ++bar) {
        // Bars are 64 seeds apart, more than the hits in one bar, so bars do not share a seed. It
        // depends on the bar alone, so a bar has the same noise in every round.
        uint32_t seed = 1 + 64 * static_cast<uint32_t>(bar);
        const int section = bar / kSectionBars;
        // Turns the piece time that Pattern reports into time within the block.
        auto at = [&](double t) { return t - b.time.Bar(b.first); };
        if (TitleTrio(section)) {
            Pattern(b.time, bar, "x.......o.......", [&](double t, float v, int) { Kick(out, at(t), 0.5f * v, 0); });
            Pattern(b.time, bar, "..x...x...x...x.", [&](double t, float v, int) { Hat(out, at(t), 0.2f * v, 0.3f, false, seed++); });
            continue;
        }
        // Only the closing bars of the two answers, 15 and 31, end in a roll.
        const bool roll = bar % kSectionBars == kSectionBars - 1 && section % 2 == 1;
        std::string_view snareSteps = roll ? "X..xx.x.X..xrrrr" : "X..xx.x.X..xx.xx";
        Pattern(b.time, bar, snareSteps, [&](double t, float v, int) { Snare(out, at(t), 0.55f * v, -0.15f, seed++); });
        Pattern(b.time, bar, "X.......x.......", [&](double t, float v, int) { Kick(out, at(t), 0.8f * v, 0); });
        if (bar % kSectionBars == 0) Crash(out, b.Bar(bar), 0.35f, 0.4f, seed++);
    }
}

// Each part adds its notes at once, so the gain must be set before the part that it is meant for.
// Horns and tuba share one setting, and the gain goes back to 1 before the buffer is returned.
void TitleBars(int first, int count, Buffer& out) {
    const Block b{first, count, Timeline(kTitleBpm)};
    out.gain = 1.0f;
    TitleTune(b, out);
    out.gain = 0.8f;
    TitleHorns(b, out);
    TitleTuba(b, out);
    out.gain = 0.75f;
    TitleDrums(b, out);
    out.gain = 1;
}

// --- "game": a driving piece in A minor ------------------------------------------------------
// Ten sections of eight bars: an intro of bass and stabs, the tune and its answer, a break on
// new chords, the tune on brass, both a fourth up over toms, a break on toms, and the tune and
// its answer with the whole band, the last bar filling back into the intro.

constexpr double kGameBpm = 144;

// Eight chords each, one per bar of a section, chosen by the section's progression index.
constexpr std::string_view kGameProgressions[] = {"Am Am F G Am Am F E", "Dm Dm Am Am F G E E"};
constexpr std::string_view kGameTuneB =
    "A4:1 C5:.5 E5:.5 A5:1.5 G5:.5 | E5:1 C5:1 D5:1 E5:1 | F5:1.5 E5:.5 D5:1 C5:1 | D5:1 B4:1 G4:1 B4:1 | "
    "A4:1 C5:.5 E5:.5 A5:1 B5:1 | C6:1.5 B5:.5 A5:1 E5:1 | F5:1 A5:1 G5:1 F5:1 | E5:2 B4:1 G#4:1 |";
constexpr std::string_view kGameTuneC =
    "E5:.5 E5:.5 A5:1 E5:.5 E5:.5 C6:1 | B5:.5 A5:.5 G5:.5 A5:.5 E5:2 | F5:.5 F5:.5 A5:1 F5:.5 F5:.5 C6:1 | "
    "B5:.5 A5:.5 G5:.5 F5:.5 D5:2 | E5:.5 A5:.5 C6:.5 E6:.5 D6:1 C6:1 | B5:1 C6:.5 B5:.5 A5:2 | "
    "A5:1 F5:1 C6:1 A5:1 | G#5:2 B5:1 E5:1 |";

enum class Lead { None, TuneOnReed, AnswerOnBrass, TuneOnBrass };
enum class Drums { Light, Full, Open, Toms };

struct GameSection {
    int progression;
    int transpose;  // semitones
    Lead lead;
    Drums drums;
    float stabs;      // level of the chord stabs
    // Also decides about the bells: GameStabs adds them where this is false.
    bool drivingBass; // eighths; else roots on one and three
};

// One row per section, in playing order. The length of the piece follows from the row count: ten
// rows of eight bars make 80, and the total must remain a multiple of the block size.
constexpr GameSection kGameSections[] = {
    {0, 0, Lead::None, Drums::Light, 0.45f, true},
    {0, 0, Lead::TuneOnReed, Drums::Full, 0.26f, true},
    {0, 0, Lead::AnswerOnBrass, Drums::Open, 0.22f, true},
    {1, 0, Lead::None, Drums::Light, 0.3f, false},
    {0, 0, Lead::TuneOnBrass, Drums::Full, 0.26f, true},
    {0, 5, Lead::TuneOnReed, Drums::Toms, 0.26f, true},
    {0, 5, Lead::AnswerOnBrass, Drums::Open, 0.22f, true},
    {1, 0, Lead::None, Drums::Toms, 0.35f, false},
    {0, 0, Lead::TuneOnBrass, Drums::Open, 0.26f, true},
    {0, 0, Lead::AnswerOnBrass, Drums::Full, 0.3f, true},
};
constexpr int kGameBars = static_cast<int>(std::size(kGameSections)) * kSectionBars;

const GameSection& GameSectionOf(int bar) { return kGameSections[static_cast<size_t>(bar / kSectionBars)]; }

// The chord comes back without the section's transposition; callers add it after voicing, so that
// the voicing keeps its shape.
Chord GameChord(int bar) {
    const GameSection& s = GameSectionOf(bar);
    return ChordOf(Words(kGameProgressions[s.progression])[static_cast<size_t>(bar % kSectionBars)]);
}

void GameBass(const Block& b, Buffer& out) {
    for (int bar = b.first; bar < b.first + b.count; ++bar) {
        const GameSection& s = GameSectionOf(bar);
        // The root lands within 40 to 51 before transposition: A is 45 and E is 40.
        const int root = Voiced(GameChord(bar).root, 40) + s.transpose;
        if (!s.drivingBass) {
            for (int beat : {0, 2}) PickBass(out, b.At(bar * 4 + beat), 0.7f, static_cast<float>(root), 0.8f, 0);
            continue;
        }
        for (int step = 0; step < 8; ++step) {
            // The fourth and eighth eighth-notes jump up an octave.
            int pitch = root + (step == 3 || step == 7 ? 12 : 0);
            // The E bar walks up into the next A.
            if (s.progression == 0 && bar % kSectionBars == 7 && step == 6) pitch = 44 + s.transpose;
            // Overrides the octave jump set above for this step. The steps 44 and 47 are the third
            // and fifth of the E chord.
            if (s.progression == 0 && bar % kSectionBars == 7 && step == 7) pitch = 47 + s.transpose;
            float vel = step % 2 == 0 ? 0.85f : 0.62f;
            // An eighth lasts about 0.208 s here, so a gate of 0.17 s keeps the notes detached.
            PickBass(out, b.At(bar * 4 + step * 0.5), 0.17f, static_cast<float>(pitch), vel, 0);
        }
    }
}

void GameDrums(const Block& b, Buffer& out) {
    for (int bar = b.first; bar < b.first + b.count; ++bar) {
        uint32_t seed = 1000 + 64 * static_cast<uint32_t>(bar);
        const GameSection& s = GameSectionOf(bar);
        auto at = [&](double t) { return t - b.time.Bar(b.first); };
        const bool lastOfSection = bar % kSectionBars == kSectionBars - 1;
        std::string_view snareSteps = s.drums == Drums::Light ? "....x.......x..." : "....X..o..o.X..o";
        if (lastOfSection) snareSteps = "....X..o.xxxXXXX";
        // The order of these choices matters: the last bar of the piece is also the last of its
        // section, so its own fill has to be assigned after the general one.
        if (bar == kGameBars - 1) snareSteps = "o.o.x.x.xxxxXXXX";
        Pattern(b.time, bar, snareSteps, [&](double t, float v, int) { Snare(out, at(t), 0.6f * v, 0.12f, seed++); });
        Pattern(b.time, bar, s.drums == Drums::Open ? "X.....x.X.....x." : "X.....x.X.......",
                [&](double t, float v, int) { Kick(out, at(t), 0.75f * v, 0); });
        Pattern(b.time, bar, "x.o.x.o.x.o.x.o.", [&](double t, float v, int step) {
            // Step 28 is the fifteenth sixteenth, the last hat of the bar, which rings open
            // towards the next downbeat.
            const bool open = s.drums == Drums::Open && step == 28;
            Hat(out, at(t), 0.28f * v, -0.3f, open, seed++);
        });
        // The toms rest in a section's last bar to leave room for the snare fill.
        if (s.drums == Drums::Toms && !lastOfSection) {
            static constexpr float kToms[] = {45, 43, 40, 38};
            Pattern(b.time, bar, "..x...x...x.x.x.", [&](double t, float v, int step) {
                // Eight thirty-seconds make a beat, so step / 8 is the beat. The hits fall on
                // steps 4, 12, 20, 24 and 28 and play 45, 43, 40, 38 and 38, moving from left to
                // right as they descend.
                Tom(out, at(t), kToms[static_cast<size_t>(step / 8) % 4], 0.55f * v, -0.4f + 0.2f * float(step / 8));
            });
        }
        if (bar % kSectionBars == 0) Crash(out, b.Bar(bar), 0.4f, -0.35f, seed++);
    }
}

void GameStabs(const Block& b, Buffer& out) {
    for (int bar = b.first; bar < b.first + b.count; ++bar) {
        const GameSection& s = GameSectionOf(bar);
        const Chord c = GameChord(bar);
        for (int k = 0; k < c.count; ++k) {
            float pitch = static_cast<float>(Voiced(c.tones[k], 57) + s.transpose);
            float pan = -0.35f + 0.35f * static_cast<float>(k);
            Brass(out, b.Bar(bar), 0.12f, pitch, s.stabs, pan, 0.9f);
            // The second stab comes on the off-beat after the second beat, a little softer, which
            // gives the bar its push.
            Brass(out, b.At(bar * 4 + 1.5), 0.12f, pitch, s.stabs * 0.9f, pan, 0.9f);
            // The breaks ring the chord out on bells, a tone every half beat.
            if (s.drivingBass) continue;
            // Each voice starts one tone further on. Step 0 rings tones 0, 1 and 2, step 1 rings
            // 1, 2 and 0, so the chord stays complete while each stereo position hears an
            // arpeggio.
            for (int step = 0; step < 8; ++step)
                Glock(out, b.At(bar * 4 + step * 0.5), static_cast<float>(Voiced(c.tones[(step + k) % c.count], 69)),
                      0.06f, 0.4f - 0.25f * static_cast<float>(k));
        }
    }
}

void GameLeads(const Block& b, Buffer& out) {
    const std::vector<Note> tune = Melody(kGameTuneB, 0), answer = Melody(kGameTuneC, 0);
    for (int section = 0; section < static_cast<int>(std::size(kGameSections)); ++section) {
        const GameSection& s = kGameSections[static_cast<size_t>(section)];
        if (s.lead == Lead::None) continue;
        const std::vector<Note>& notes = s.lead == Lead::AnswerOnBrass ? answer : tune;
        for (const Note& n : notes) {
            // Both tunes are written from beat 0 and are eight bars long, so moving them takes
            // only the section's start: beat 2 in section 5 becomes beat 162, in bar 40.
            const double beat = n.beat + section * kSectionBars * 4.0;
            if (!b.Has(static_cast<int>(beat / 4))) continue;
            const double t = b.At(beat);
            const float pitch = static_cast<float>(n.pitch + s.transpose);
            switch (s.lead) {
                case Lead::TuneOnReed:
                    ReedLead(out, t, static_cast<float>(b.time.Seconds(n.beats) * 0.85), pitch, 0.55f, 0.2f);
                    break;
                case Lead::AnswerOnBrass: {
                    const float gate = static_cast<float>(b.time.Seconds(n.beats) * 0.8);
                    Brass(out, t, gate, pitch, 0.7f, 0.15f, 1.1f);
                    ReedLead(out, t, gate, pitch - 12, 0.25f, -0.25f);
                    break;
                }
                // Sections without a lead were skipped above, so this case is the tune on brass,
                // doubled by the reed at the same pitch.
                default: {
                    const float gate = static_cast<float>(b.time.Seconds(n.beats) * 0.85);
                    Brass(out, t, gate, pitch, 0.6f, 0.2f, 1.0f);
                    ReedLead(out, t, gate, pitch, 0.3f, -0.2f);
                    break;
                }
            }
        }
    }
}

// Gains are set part by part, as in TitleBars, and the bass is held lowest.
void GameBars(int first, int count, Buffer& out) {
    const Block b{first, count, Timeline(kGameBpm)};
    out.gain = 0.55f;
    GameBass(b, out);
    out.gain = 0.9f;
    GameDrums(b, out);
    out.gain = 1.0f;
    GameStabs(b, out);
    out.gain = 0.85f;
    GameLeads(b, out);
    out.gain = 1;
}

constexpr std::array<MusicPiece, 2> kPieces{{
    {"title", kTitleBpm, kTitleBars, &TitleBars, {0.65f, 0.45f, 0.16f, 1}, 0.57f},
    {"game", kGameBpm, kGameBars, &GameBars, {0.5f, 0.5f, 0.1f, 1}, 0.5f},
}};

}  // namespace

// The span refers to a constant with static lifetime, so it stays valid for the whole run.
std::span<const MusicPiece> MusicPieces() { return kPieces; }

PieceRenderer::PieceRenderer(const MusicPiece& piece) : piece_(piece), carry_(FramesFor(kRingOut)) {
    // The block counter wraps at bars / kBlockBars, so left-over bars would not be played.
    assert(piece.bars % kBlockBars == 0 && "a round is a whole number of blocks");
    // The carried tail is mixed in at the start of a block. If it fits within the block, the next
    // overhang holds only this block's own sound.
    assert(kBlockBars * piece.BarSeconds() >= kRingOut && "a block rings into the next one only");
}

size_t PieceRenderer::RoundFrames() const { return FramesFor(piece_.RoundSeconds()); }

// Fills out with the next block, whose sound depends on the carry left by the call before.
void PieceRenderer::Next(Buffer& out) {
    const int first = block_ * kBlockBars;
    const double start = first * piece_.BarSeconds();
    // The length is the difference of two rounded positions, not a rounded duration, so errors do
    // not add up over a round. If a block lasted 1000.5 frames, the lengths would alternate
    // between 1000 and 1001.
    const size_t frames = FramesFor(start + kBlockBars * piece_.BarSeconds()) - FramesFor(start);
    const size_t ring = carry_.Frames();
    // The instruments add to what is there, so the old block has to be cleared. The extra frames
    // hold the tails and reverb that run past the block's end; without them the notes would be
    // clipped there.
    work_.left.assign(frames + ring, 0.0f);
    work_.right.assign(frames + ring, 0.0f);
    piece_.renderBars(first, kBlockBars, work_);
    // The room is added to this block's own notes only: what rings in from before has its room.
    Reverb(work_, piece_.room);
    work_.Mix(carry_);
    out.left.resize(frames);
    out.right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        // The level is applied only on the way out. The carry is saved without it, so a tail is
        // scaled once, when its block is delivered.
        out.left[i] = work_.left[i] * piece_.level;
        out.right[i] = work_.right[i] * piece_.level;
    }
    // Whatever lies past the block's end replaces the old carry, which has been mixed in by now.
    std::copy(work_.left.begin() + static_cast<std::ptrdiff_t>(frames), work_.left.end(), carry_.left.begin());
    std::copy(work_.right.begin() + static_cast<std::ptrdiff_t>(frames), work_.right.end(), carry_.right.begin());
    // After the last block the counter returns to 0 but the carry stays, so the final notes ring
    // into the opening of the next round.
    block_ = (block_ + 1) % (piece_.bars / kBlockBars);
}

}  // namespace sound
