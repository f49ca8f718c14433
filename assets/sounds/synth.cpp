// Generates the game's sound effects and its menu music as WAV files.
//
// Every sound is built from a few simple voices (decaying sines, filtered
// noise bursts, plucked strings and soft pads) so the set shares one warm,
// wooden character: checkers clack, dice rattle, results chime.
//
// Usage: bg-synth OUTPUT_DIR
// Writes move1.wav ... click1.wav and menu_music.wav; the build encodes them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Shared by every voice and by the WAV header. Times become frame counts by multiplying with it,
// so 0.25 s is 11025 frames; changing it keeps pitch and length.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Stereo {
    // Both channels must keep the same length, because frames() looks at the left one alone.
    // Samples may go beyond -1..1 while voices are being added; normalise() brings them back.
    std::vector<float> left, right;
    explicit Stereo(size_t frames) : left(frames), right(frames) {}
    size_t frames() const { return left.size(); }
};

// Adds a mono sample at frame i with a pan of -1 (left) .. 1 (right); the
// buffer wraps so that a looping track's tails flow into its beginning.
void mix(Stereo& out, size_t i, float value, float pan, bool wrap) {
    // Without wrapping, whatever falls past the end is dropped, so a voice may be longer than its
    // buffer. With wrapping the buffer must not be empty, since its length is the divisor.
    if (i >= out.frames()) {
        if (!wrap) return;
        i %= out.frames();
    }
    // Equal-power panning: the squares of l and r add up to 1, so loudness stays even across the
    // field. Pan 0 gives about 0.707 on each side, -1 gives 1 and 0. A pan outside -1..1 would
    // take the root of a negative number.
    const float l = std::sqrt(0.5f * (1.0f - pan));
    const float r = std::sqrt(0.5f * (1.0f + pan));
    out.left[i] += value * l;
    out.right[i] += value * r;
}

double midiToHz(int note) {
    // Note 69 is 440 Hz and every 12 steps double it: 81 gives 880 Hz, 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A one-pole low-pass / high-pass pair gives a cheap band-pass for noise.
struct BandPass {
    // The names cross over: lowA, the low-pass step, comes from the upper cut-off, and highA from
    // the lower one. The states carry over from sample to sample, so each noise burst needs its
    // own BandPass.
    double lowState = 0, highState = 0, lowA, highA;
    BandPass(double lowHz, double highHz)
        : lowA(1.0 - std::exp(-2.0 * kPi * highHz / kRate)),
          highA(1.0 - std::exp(-2.0 * kPi * lowHz / kRate)) {}
    double operator()(double x) {
        // The first step smooths away what lies above highHz. The second tracks the slow part of
        // that result, and subtracting it removes what lies below lowHz. It has to read the
        // freshly updated lowState.
        lowState += lowA * (x - lowState);
        highState += highA * (lowState - highState);
        return lowState - highState;
    }
};

// The knock of wood on wood: a pitched body that dies fast plus a noise click.
void woodKnock(Stereo& out, double at, double pitchHz, double gain, float pan, std::mt19937& rng) {
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // The click's band moves with the pitch: a 190 Hz knock lets through roughly 760 to 2660 Hz.
    BandPass band(pitchHz * 4.0, pitchHz * 14.0);
    const size_t start = static_cast<size_t>(at * kRate);
    // After 0.12 s the body has fallen to exp(-6.6), about 0.001 of its start, so stopping there
    // leaves no audible edge.
    const size_t length = static_cast<size_t>(0.12 * kRate);
    for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double body = std::sin(2 * kPi * pitchHz * t) * std::exp(-t * 55.0) +
                            0.5 * std::sin(2 * kPi * pitchHz * 2.71 * t) * std::exp(-t * 90.0);
        const double click = band(noise(rng)) * std::exp(-t * 170.0) * 2.2;
        mix(out, start + n, static_cast<float>(gain * (0.8 * body + click)), pan, false);
    }
}

// A struck bell-like tone: a few inharmonic partials with separate decays.
void bell(Stereo& out, double at, double hz, double gain, double decay, float pan, bool wrap) {
    // Each row holds a frequency ratio, a level and a decay factor. The higher partials fade
    // faster, so the tone starts bright and ends close to a plain sine.
    static const double partials[][3] = {
        {1.0, 1.0, 1.0}, {2.0, 0.45, 1.6}, {3.01, 0.22, 2.4}, {4.2, 0.12, 3.5}};
    const size_t start = static_cast<size_t>(at * kRate);
    // Five decay times bring the fundamental down to exp(-5), below 1 % of its level.
    const size_t length = static_cast<size_t>(decay * 5.0 * kRate);
    for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        double v = 0;
        for (const auto& p : partials) {
            v += p[1] * std::sin(2 * kPi * hz * p[0] * t) * std::exp(-t * p[2] / decay);
        }
        mix(out, start + n, static_cast<float>(gain * attack * v), pan, wrap);
    }
}

// A plucked string (Karplus-Strong) for the music's arpeggios.
void pluck(Stereo& out, double at, double hz, double gain, double seconds, float pan,
           std::mt19937& rng) {
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // One period of the note in samples sets the pitch: 440 Hz gives 100. The minimum of 2 keeps
    // the current and the next sample apart in the loop below.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
    std::vector<double> line(period);
    for (auto& s : line) s = noise(rng);
    // Soften the initial burst so the attack is round rather than scratchy.
    for (int pass = 0; pass < 2; ++pass) {
        // Works in place, so line[k - 1] is already smoothed and each pass carries its average
        // along the whole line.
        for (size_t k = 1; k < period; ++k) line[k] = 0.5 * (line[k] + line[k - 1]);
    }
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t length = static_cast<size_t>(seconds * kRate);
    size_t pos = 0;
    for (size_t n = 0; n < length; ++n) {
        const size_t next = (pos + 1) % period;
        const double v = line[pos];
        // The line is a ring that is read and rewritten at once. Averaging neighbours dulls the
        // tone on every trip, and 2 * 0.4985 = 0.997 makes it lose a little level too. Short lines
        // go round more often, so high notes die sooner.
        line[pos] = 0.4985 * (line[pos] + line[next]);
        pos = next;
        // Fades the last 2000 samples, about 45 ms, to silence. The subtraction is unsigned, so
        // the fade counts on a length of at least 2000; the music's 1.6 s gives 70560.
        const double tail = n > length - 2000 ? (length - n) / 2000.0 : 1.0;
        const double attack = std::min(1.0, static_cast<double>(n) / (0.006 * kRate));
        mix(out, start + n, static_cast<float>(gain * v * tail * attack), pan, true);
    }
}

// A soft pad: detuned sines with a slow swell, for the chords under the melody.
void pad(Stereo& out, double at, double seconds, const std::vector<int>& notes, double gain) {
    const size_t start = static_cast<size_t>(at * kRate);
    // The extra 1.5 s is room for the release, which overlaps the swell of the following chord.
    const size_t length = static_cast<size_t>((seconds + 1.5) * kRate);
    for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double swell =
            std::min(1.0, t / 0.8) * (t < seconds ? 1.0 : std::exp(-(t - seconds) * 3.0));
        for (size_t k = 0; k < notes.size(); ++k) {
            const double hz = midiToHz(notes[k]);
            // The second sine is 0.3 % sharp and beats slowly against the first: at 220 Hz about
            // 0.66 times a second. The 1.85 below is the sum of the three levels, 1 + 0.6 + 0.25.
            const double v = std::sin(2 * kPi * hz * t) + 0.6 * std::sin(2 * kPi * hz * 1.003 * t) +
                             0.25 * std::sin(2 * kPi * hz * 2.0 * t);
            const float pan = k % 2 == 0 ? -0.35f : 0.35f;
            mix(out, start + n, static_cast<float>(gain * swell * v / 1.85), pan, true);
        }
    }
}

// A small stereo echo that gives the dry voices a room around them.
void addRoom(Stereo& s, double seconds, double feedback, double wet, bool wrap) {
    const size_t delay = static_cast<size_t>(seconds * kRate);
    // In a loop the first pass carries echoes from the end round to the start, and the second
    // sends them onward. It also adds the echo of everything else again, so a wrapped track comes
    // out wetter than the same settings without wrapping.
    for (int rep = 0; rep < (wrap ? 2 : 1); ++rep) {
        for (size_t i = 0; i < s.frames(); ++i) {
            size_t j = i + delay;
            if (j >= s.frames()) {
                if (!wrap) break;
                j %= s.frames();
            }
            // The echo is added to the buffer being read, so it is echoed again later, swapping
            // sides each time. Its level per repeat is feedback * wet: 0.5 and 0.5 give 0.25, then
            // 0.0625.
            s.left[j] += static_cast<float>(s.right[i] * feedback * wet);
            s.right[j] += static_cast<float>(s.left[i] * feedback * wet);
        }
    }
}

void normalise(Stereo& s, float peak) {
    // The tiny floor keeps the division below defined for a silent buffer, which then stays
    // silent. One factor for both channels preserves the panning.
    float m = 1e-6f;
    for (size_t i = 0; i < s.frames(); ++i)
        m = std::max({m, std::fabs(s.left[i]), std::fabs(s.right[i])});
    const float k = peak / m;
    for (size_t i = 0; i < s.frames(); ++i) {
        s.left[i] *= k;
        s.right[i] *= k;
    }
}

void put16(std::ofstream& f, std::uint16_t v) {
    // WAV stores the low byte first; splitting by shifts gives that order on any host.
    f.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const Stereo& s) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    // A frame takes 4 bytes: two channels of 16 bits. The RIFF size below counts what follows its
    // own field, that is 36 header bytes plus the samples.
    const std::uint32_t bytes = static_cast<std::uint32_t>(s.frames() * 4);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    // The format block: 16 bytes long, type 1 for plain PCM, 2 channels, sample rate, bytes a
    // second, bytes a frame, bits a sample. These must agree with the sample loop below.
    put32(f, 16);
    put16(f, 1);
    put16(f, 2);
    put32(f, kRate);
    put32(f, kRate * 4);
    put16(f, 4);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (size_t i = 0; i < s.frames(); ++i) {
        for (float v : {s.left[i], s.right[i]}) {
            // The clamp stops an overshoot from wrapping to the opposite sign. 1.0 becomes 32767,
            // -1.0 becomes -32767 and 0.8 becomes 26214.
            const auto q =
                static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
            put16(f, static_cast<std::uint16_t>(q));
        }
    }
    return static_cast<bool>(f);
}

Stereo seconds(double s) {
    // The buffer starts out silent, which the voices need because they add to what is there.
    return Stereo(static_cast<size_t>(s * kRate));
}

Stereo checkerMove(double pitch, std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto s = seconds(0.25);
    woodKnock(s, 0.0, pitch, 1.0, 0.0f, rng);
    // A quieter, slightly higher second knock 45 ms later, like the checker settling. The room
    // comes after all knocks so that it echoes them, and normalising comes last because the sum
    // can exceed 1.
    woodKnock(s, 0.045, pitch * 1.12, 0.35, 0.1f, rng);
    addRoom(s, 0.021, 0.5, 0.5, false);
    normalise(s, 0.8f);
    return s;
}

Stereo hit() {
    std::mt19937 rng(31);
    auto s = seconds(0.45);
    woodKnock(s, 0.0, 150, 1.0, -0.1f, rng);
    // Only 12 ms after the first, so the two blend into one heavy blow; the third, at 0.11 s, is
    // heard apart.
    woodKnock(s, 0.012, 240, 0.9, 0.1f, rng);
    woodKnock(s, 0.11, 190, 0.45, 0.2f, rng);
    addRoom(s, 0.03, 0.5, 0.6, false);
    normalise(s, 0.9f);
    return s;
}

Stereo enter() {
    std::mt19937 rng(47);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    auto s = seconds(0.4);
    BandPass band(600, 3200);
    for (size_t n = 0; n < static_cast<size_t>(0.22 * kRate); ++n) {
        const double t = static_cast<double>(n) / kRate;
        // Half a sine over 0.22 s, so the noise starts and ends at zero while its pan drifts from
        // -0.4 to just right of centre. The knock at 0.2 s lands as it fades.
        const double env = std::sin(kPi * t / 0.22) * 0.35;
        mix(s, n, static_cast<float>(band(noise(rng)) * env), static_cast<float>(-0.4 + 2.0 * t),
            false);
    }
    woodKnock(s, 0.2, 210, 1.0, 0.2f, rng);
    normalise(s, 0.8f);
    return s;
}

Stereo throwDice() {
    std::mt19937 rng(59);
    std::uniform_real_distribution<double> jitter(0.0, 1.0);
    auto s = seconds(0.9);
    double t = 0.0;
    double gain = 1.0;
    // Knocks start before 0.75 s and last 0.12 s, so even the last one fits into the 0.9 s buffer.
    // The k * 0.004 term widens the gaps as the dice slow down.
    for (int k = 0; k < 14 && t < 0.75; ++k) {
        const double pitch = 330 + 260 * jitter(rng);
        woodKnock(s, t, pitch, gain, static_cast<float>(jitter(rng) - 0.5), rng);
        t += 0.025 + 0.06 * jitter(rng) + k * 0.004;
        gain *= 0.86;
    }
    addRoom(s, 0.027, 0.45, 0.5, false);
    normalise(s, 0.85f);
    return s;
}

Stereo chimes(const std::vector<int>& notes, double step, double decay, double length) {
    auto s = seconds(length);
    double t = 0.0;
    for (size_t k = 0; k < notes.size(); ++k, t += step) {
        bell(s, t, midiToHz(notes[k]), 1.0, decay, k % 2 ? 0.25f : -0.25f, false);
    }
    addRoom(s, 0.11, 0.5, 0.5, false);
    normalise(s, 0.75f);
    return s;
}

Stereo click(double hz) {
    auto s = seconds(0.08);
    for (size_t n = 0; n < s.frames(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double v = std::sin(2 * kPi * hz * t) * std::exp(-t * 90.0) +
                         0.3 * std::sin(2 * kPi * hz * 2.0 * t) * std::exp(-t * 160.0);
        mix(s, n, static_cast<float>(v * std::min(1.0, t / 0.0015)), 0.0f, false);
    }
    normalise(s, 0.6f);
    return s;
}

// A calm loop in D major at 80 beats a minute: pads under a plucked
// arpeggio with a sparse bell melody; eight bars of four beats, twice through
// the progression, so it can repeat for a long time without tiring the ear.
Stereo menuMusic() {
    constexpr double beat = 60.0 / 80.0;
    constexpr int bars = 16;
    // 16 bars of 4 beats at 0.75 s make exactly 48 s. Every layer wraps at that length, so tails
    // cut at the end continue at the start.
    auto s = seconds(bars * 4 * beat);
    std::mt19937 rng(71);
    const std::vector<std::vector<int>> chords = {
        {50, 57, 62, 66}, {47, 54, 59, 62}, {43, 50, 55, 59}, {45, 52, 57, 61}};
    const std::vector<int> arpeggio = {0, 2, 1, 3, 2, 1, 3, 2};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[static_cast<size_t>(bar % 4)];
        const double barStart = bar * 4 * beat;
        // The pad takes the root an octave down and the plucks below go an octave up, which leaves
        // the two in separate registers. In bar 0 the second eighth picks entry 2, note 62, and
        // plays 74.
        std::vector<int> padNotes = {chord[0] - 12, chord[1], chord[2]};
        pad(s, barStart, 4 * beat, padNotes, 0.05);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int note = chord[static_cast<size_t>(arpeggio[static_cast<size_t>(eighth)])] + 12;
            pluck(s, barStart + eighth * beat / 2, midiToHz(note), eighth == 0 ? 0.32 : 0.22, 1.6,
                  eighth % 2 ? 0.3f : -0.3f, rng);
        }
    }
    // The melody: scale degrees over the second pass only, so the loop breathes.
    const int melody[][2] = {{74, 0},  {76, 2},  {78, 4},  {76, 7},  {74, 8},  {71, 10},
                             {73, 12}, {69, 14}, {74, 16}, {78, 18}, {81, 20}, {78, 23},
                             {76, 24}, {74, 26}, {73, 28}, {74, 30}};
    for (const auto& m : melody) {
        // The melody's beats count from beat 32, the start of bar 9, at 24 s. Its last note begins
        // at 46.5 s and rings for 4.5 s, so 3 s of it wrap into the loop's opening.
        bell(s, (32 + m[1]) * beat, midiToHz(m[0]), 0.16, 0.9, 0.1f, true);
    }
    addRoom(s, 0.23, 0.45, 0.55, true);
    normalise(s, 0.7f);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // The folder must already exist, since opening a file for writing does not create it.
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<std::pair<std::string, Stereo>> sounds = {
        {"move1", checkerMove(190, 11)},
        {"move2", checkerMove(215, 13)},
        {"move3", checkerMove(172, 17)},
        {"hit", hit()},
        {"enter", enter()},
        {"throw_dice", throwDice()},
        {"game_won", chimes({72, 76, 79, 84, 88}, 0.13, 0.55, 2.4)},
        {"game_lost", chimes({69, 65, 62, 57}, 0.22, 0.5, 2.2)},
        {"round_result", chimes({79, 84}, 0.16, 0.45, 1.4)},
        {"click2", click(880)},
        {"click1", click(1320)},
        {"menu_music", menuMusic()},
    };
    // Stops at the first file that fails and leaves the ones already written in place.
    for (const auto& [name, sound] : sounds) {
        if (!writeWav(dir + name + ".wav", sound)) {
            std::fprintf(stderr, "cannot write %s%s.wav\n", dir.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
