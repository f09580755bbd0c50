// The parts of a music loop. All of them follow the key, mode, tempo and chords of their recipe, a chord to a bar.

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/sound/Synth.h"

namespace assetgen {
namespace {

constexpr int EIGHTHS_IN_BAR = 8;
constexpr int SCALE_STEPS = 7;
/// The chords are played twice, so that the melody can ask and answer.
constexpr int VERSES = 2;

const std::map<std::string, std::array<int, SCALE_STEPS>> MODES = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},  {"minor", {0, 2, 3, 5, 7, 8, 10}},    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}}, {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
};

class Score {
public:
    explicit Score(const Arguments& song)
        : eighth(30 / std::clamp(song.number("bpm"), 40.0, 240.0)), key(synth::pitchOf(song.text("key") + "-1")) {
        const auto found = MODES.find(song.text("mode"));
        if (found == MODES.end()) throw Error("no mode '" + song.text("mode") + "'");
        scale = found->second;
        for (const std::string& chord : split(song.text("chords"), ','))
            roots.push_back(static_cast<int>(toNumber(chord)) - 1);
    }

    const double eighth;  ///< seconds

    int bars() const { return VERSES * static_cast<int>(roots.size()); }
    double timeOf(int bar, double eighths = 0) const { return (bar * EIGHTHS_IN_BAR + eighths) * eighth; }
    /// The scale step that the bar's chord stands on, kept near the tonic.
    int root(int bar) const {
        const int step = roots[bar % roots.size()];
        return step > 4 ? step - SCALE_STEPS : step;
    }
    int pitch(int step, int octave) const {
        const int octaves = static_cast<int>(std::floor(1.0 * step / SCALE_STEPS));
        return key + 12 * (octave + 1 + octaves) + scale[step - octaves * SCALE_STEPS];
    }

private:
    int key;
    std::array<int, SCALE_STEPS> scale;
    std::vector<int> roots;
};

void play(Track& track, const Score& score, int bar, double start, double eighths, int step, double volume) {
    const int pitch = score.pitch(step, track.args.count("octave", 8));
    track.add(score.timeOf(bar, start), synth::note(track.args.text("voice"), pitch, eighths * score.eighth), volume);
}

void pad(Track& track) {
    const Score score(track.song);
    for (int bar = 0; bar < score.bars(); ++bar) {
        for (int step : {0, 4, 9}) play(track, score, bar, 0, EIGHTHS_IN_BAR, score.root(bar) + step, 0.1);
    }
}

/// A figure that repeats each bar: a digit is a tone of the chord (0 is its root), "-" holds and "." rests.
void arpeggio(Track& track) {
    const Score score(track.song);
    const std::string pattern = track.args.text("pattern");
    const double slot = 1.0 * EIGHTHS_IN_BAR / pattern.size();
    for (int bar = 0; bar < score.bars(); ++bar) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] < '0' || pattern[i] > '9') continue;
            const int tone = pattern[i] - '0';
            const size_t held = std::min(pattern.find_first_not_of('-', i + 1), pattern.size()) - i;
            play(track, score, bar, i * slot, held * slot * 0.92,
                 score.root(bar) + tone / 3 * SCALE_STEPS + tone % 3 * 2, i == 0 ? 0.2 : 0.15);
        }
    }
}

int nearestChordTone(int step, int root) {
    for (int offset : {0, -1, 1}) {
        const int interval = ((step + offset - root) % SCALE_STEPS + SCALE_STEPS) % SCALE_STEPS;
        if (interval == 0 || interval == 2 || interval == 4) return step + offset;
    }
    return step;
}

/// A tune in phrases of four bars: a motif, a reply, the motif again and a long closing note. It moves by step and
/// lands on a chord tone whenever a note is long or on a strong beat.
void melody(Track& track) {
    static const std::vector<std::vector<int>> RHYTHMS = {
        {3, 1, 2, 2}, {2, 1, 1, 4}, {2, 2, 3, 1}, {1, 1, 2, 2, 2}, {4, 2, 1, 1}};
    static const std::vector<int> CLOSE = {2, 5};
    constexpr int LOWEST = -1, HIGHEST = 9;
    const Score score(track.song);
    const int theme = track.random.below(1000);
    int step = 4;
    for (int bar = 0; bar < score.bars(); ++bar) {
        const int place = bar % 4;
        Random motif(theme + (place % 2 ? bar + 1 : bar / 8 * 100));
        double start = 0;
        for (int length : place == 3 ? CLOSE : RHYTHMS[motif.below(static_cast<int>(RHYTHMS.size()))]) {
            const int move = motif.unit() < 0.25 ? 2 : 1;
            const bool isRising = motif.unit() * (HIGHEST - LOWEST) > step - LOWEST;
            step = std::clamp(step + (isRising ? move : -move), LOWEST, HIGHEST);
            if (length > 2 || std::fmod(start, 4) == 0) step = nearestChordTone(step, score.root(bar));
            play(track, score, bar, start, length * 0.94, step, 0.24);
            start += length;
        }
    }
}

/// One bar of percussion: B is the big drum, t a tom, s a snare and h a shaker.
void drums(Track& track) {
    const Score score(track.song);
    const std::string pattern = track.args.text("pattern");
    const std::map<char, std::pair<Samples, double>> kit = {
        {'B', {synth::glide(120, 42, 0.35, 0.01), 0.5}},
        {'t', {synth::glide(210, 110, 0.22, 0.01), 0.28}},
        {'s', {synth::noise(track.random, 2400, 1100, 0.16, 0.02), 0.25}},
        {'h', {synth::noise(track.random, 5000, 5500, 0.06, 0.2), 0.07}},
    };
    for (int bar = 0; bar < score.bars(); ++bar) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const auto drum = kit.find(pattern[i]);
            if (drum == kit.end()) continue;
            track.add(score.timeOf(bar, 1.0 * EIGHTHS_IN_BAR * i / pattern.size()), drum->second.first,
                      drum->second.second);
        }
    }
}

}  // namespace

double loopSeconds(const Arguments& song) {
    const Score score(song);
    return score.timeOf(score.bars());
}

Instruments musicInstruments() {
    return {
        {"chords", "voice=strings octave=3", pad},
        {"arpeggio", "pattern=02343232 voice=harp octave=3", arpeggio},
        {"melody", "voice=flute octave=4", melody},
        {"drums", "pattern=B.h.s.h.", drums},
    };
}

}  // namespace assetgen
