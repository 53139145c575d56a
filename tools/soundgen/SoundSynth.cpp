#include "soundgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace plyfold::soundgen {
namespace {

// A small linear congruential generator: the same noise on every machine.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    uint32_t state_ = 0x5EED1234u;
};

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> SoundSynth::Wav(const std::vector<float>& samples) { return Wav(samples, kRate, 2); }

std::vector<uint8_t> SoundSynth::Wav(const std::vector<float>& samples, int rate, int channels) {
    const auto frameBytes = static_cast<uint32_t>(2 * channels);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * frameBytes;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate) * frameBytes);
    Put16(out, static_cast<uint16_t>(frameBytes));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        for (int c = 0; c < channels; ++c) Put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

std::vector<uint8_t> SoundSynth::Fold() {
    const int n = static_cast<int>(0.42 * kRate);
    std::vector<float> s(static_cast<size_t>(n));
    Noise noise;
    float low = 0.0f, band = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Paper rustle: noise through a resonant filter whose centre sweeps up as the sheet bends.
        const float centre = 1200.0f + 2600.0f * (t / 0.42f);
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * centre / kRate);
        const float x = noise.Next();
        low += f * band;
        const float high = x - low - 0.6f * band;
        band += f * high;
        const float swell = std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / 0.34f)) * (0.6f + 0.4f * std::sin(t * 70.0f));
        float v = band * 0.55f * swell;
        // The crease: a short bright click near the end.
        const float c = t - 0.35f;
        if (c >= 0.0f) v += noise.Next() * 0.7f * std::exp(-c * 160.0f);
        s[static_cast<size_t>(i)] = v;
    }
    // Fade the last milliseconds so the sound never ends on a step.
    for (int i = 0; i < 441; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / 441.0f;
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::LevelUp() {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C E G C
    const float step = 0.09f, ring = 0.55f;
    const int n = static_cast<int>((step * 3 + ring) * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    for (int k = 0; k < 4; ++k) {
        const int start = static_cast<int>(step * static_cast<float>(k) * kRate);
        for (int i = start; i < n; ++i) {
            const float t = static_cast<float>(i - start) / kRate;
            const float env = std::min(1.0f, t / 0.004f) * std::exp(-t * 6.5f);
            const float w = 2.0f * std::numbers::pi_v<float> * notes[k] * t;
            // A bell: the fundamental with a quieter, faster-fading inharmonic partial.
            s[static_cast<size_t>(i)] += 0.22f * env * (std::sin(w) + 0.35f * std::exp(-t * 9.0f) * std::sin(w * 2.76f));
        }
    }
    for (int i = 0; i < 441; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / 441.0f;
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::Poke() {
    const int n = static_cast<int>(0.18 * kRate);
    std::vector<float> s(static_cast<size_t>(n));
    Noise noise;
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The pop: a burst of noise gone in a few milliseconds; the chirp: a sine gliding up.
        const float pop = noise.Next() * 0.5f * std::exp(-t * 220.0f);
        phase += 2.0f * std::numbers::pi_v<float> * (700.0f + 2600.0f * t) / kRate;
        const float chirp = 0.35f * std::sin(phase) * std::min(1.0f, t / 0.01f) * std::exp(-t * 22.0f);
        s[static_cast<size_t>(i)] = pop + chirp;
    }
    for (int i = 0; i < 441; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / 441.0f;
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::Munch() {
    const int n = static_cast<int>(0.5 * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    Noise noise;
    float low = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float env = 0.0f;
        for (float start : {0.0f, 0.16f, 0.32f}) {
            const float d = t - start;
            if (d >= 0.0f) env += std::min(1.0f, d / 0.003f) * std::exp(-d * 38.0f);
        }
        // Dry crunch: noise with its lowest rumble taken out.
        const float x = noise.Next();
        low += 0.08f * (x - low);
        s[static_cast<size_t>(i)] = (x - low) * 0.6f * env;
    }
    for (int i = 0; i < 441; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / 441.0f;
    return Wav(s);
}

namespace {

// Noise through a resonant band-pass around `centre` Hz; `width` 0..2 (lower is narrower).
class BandPass {
public:
    BandPass(float centre, float width) : f_(2.0f * std::sin(std::numbers::pi_v<float> * centre / SoundSynth::kRate)), q_(width) {}
    float Step(float x) {
        low_ += f_ * band_;
        const float high = x - low_ - q_ * band_;
        band_ += f_ * high;
        return band_;
    }

private:
    float f_, q_;
    float low_ = 0.0f, band_ = 0.0f;
};

void FadeTail(std::vector<float>& s) {
    const size_t n = std::min<size_t>(441, s.size());
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// A bell tone added into `s` from `start` seconds.
void AddBell(std::vector<float>& s, float start, float frequency, float level, float decay) {
    const int first = static_cast<int>(start * SoundSynth::kRate);
    for (int i = first; i < static_cast<int>(s.size()); ++i) {
        const float t = static_cast<float>(i - first) / SoundSynth::kRate;
        const float env = std::min(1.0f, t / 0.003f) * std::exp(-t * decay);
        const float w = 2.0f * std::numbers::pi_v<float> * frequency * t;
        s[static_cast<size_t>(i)] += level * env * (std::sin(w) + 0.3f * std::sin(w * 2.0f) * std::exp(-t * decay * 2.0f));
    }
}

}  // namespace

// The weather's ambiences loop for as long as the weather lasts: `build` fills `length` seconds
// and a little more of a steady sound, and the extra tail is crossfaded over the head, so that
// the last sample runs on into the first without a seam.
std::vector<float> SoundSynth::Loop(float length, const std::function<float(float t)>& build) {
    const int n = static_cast<int>(length * kRate);
    const int fade = kRate / 2;
    std::vector<float> raw(static_cast<size_t>(n + fade));
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = build(static_cast<float>(i) / kRate);
    std::vector<float> out(raw.begin(), raw.begin() + n);
    for (int i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        out[static_cast<size_t>(i)] = raw[static_cast<size_t>(i)] * std::sqrt(w) +
                                      raw[static_cast<size_t>(n + i)] * std::sqrt(1.0f - w);
    }
    return out;
}

std::vector<uint8_t> SoundSynth::RainAmbience() {
    Noise noise;
    float hiss = 0.0f, rumble = 0.0f, dropLow = 0.0f, dropBand = 0.0f, drop = 0.0f;
    constexpr float kPi = std::numbers::pi_v<float>;
    const float f = 2.0f * std::sin(kPi * 4200.0f / kRate);
    return Wav(Loop(4.0f, [&](float t) {
        // The steady hiss of rain on leaves and water, breathing a little.
        const float x = noise.Next();
        hiss += 0.35f * (x - hiss);
        rumble += 0.02f * (x - rumble);
        const float breath = 0.85f + 0.15f * std::sin(2.0f * kPi * 0.5f * t);
        // Drops close by: sparse ticks rung through a bright band-pass, each gone in milliseconds.
        if (noise.Next() > 0.9975f) drop += 0.5f + 0.5f * std::fabs(noise.Next());
        drop *= 0.992f;
        const float tick = noise.Next() * drop;
        dropLow += f * dropBand;
        const float high = tick - dropLow - 0.4f * dropBand;
        dropBand += f * high;
        return 0.42f * hiss * breath + 0.9f * rumble + 0.35f * dropBand;
    }));
}

std::vector<uint8_t> SoundSynth::SnowAmbience() {
    Noise noise;
    float low = 0.0f, band = 0.0f;
    constexpr float kPi = std::numbers::pi_v<float>;
    return Wav(Loop(4.0f, [&](float t) {
        // Soft wind: noise through a resonant filter whose centre drifts, in gusts that repeat with
        // the loop (periods of 4 s and 2 s), so the crossfade joins like with like.
        const float gust = 0.5f + 0.3f * std::sin(2.0f * kPi * t / 4.0f) + 0.2f * std::sin(2.0f * kPi * t / 2.0f + 1.0f);
        const float centre = 320.0f + 420.0f * gust;
        const float f = 2.0f * std::sin(kPi * centre / kRate);
        const float x = noise.Next();
        low += f * band;
        const float high = x - low - 0.25f * band;
        band += f * high;
        return 0.36f * band * (0.35f + 0.65f * gust);
    }));
}

std::vector<uint8_t> SoundSynth::Draw() {
    const int n = static_cast<int>(0.24 * kRate);
    std::vector<float> s(static_cast<size_t>(n));
    Noise noise;
    BandPass band(3200.0f, 0.9f);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A soft swell with the paper's grain as a fast flutter.
        const float swell = std::sin(std::numbers::pi_v<float> * t / 0.24f) * (0.75f + 0.25f * std::sin(t * 260.0f));
        s[static_cast<size_t>(i)] = band.Step(noise.Next()) * 0.9f * swell;
    }
    FadeTail(s);
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::Scrub() {
    const int n = static_cast<int>(0.2 * kRate);
    std::vector<float> s(static_cast<size_t>(n));
    Noise noise;
    BandPass band(1500.0f, 1.2f);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Two rubs back and forth: the level rises and falls twice.
        const float rub = std::pow(std::sin(std::numbers::pi_v<float> * t / 0.1f), 2.0f);
        s[static_cast<size_t>(i)] = band.Step(noise.Next()) * 1.1f * rub;
    }
    FadeTail(s);
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::WashClean() {
    const int n = static_cast<int>(0.8 * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    Noise noise;
    BandPass band(900.0f, 1.4f);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The rinse: a burst of watery noise that drains away.
        s[static_cast<size_t>(i)] = band.Step(noise.Next()) * 0.9f * std::min(1.0f, t / 0.02f) * std::exp(-t * 7.0f);
    }
    // The sparkle: three high bells, rising.
    AddBell(s, 0.18f, 1568.0f, 0.16f, 7.0f);
    AddBell(s, 0.26f, 2093.0f, 0.14f, 7.0f);
    AddBell(s, 0.34f, 2637.0f, 0.12f, 7.0f);
    FadeTail(s);
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::CleanMilestone() {
    const int n = static_cast<int>(0.35 * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    AddBell(s, 0.0f, 1046.5f, 0.25f, 12.0f);
    AddBell(s, 0.08f, 1318.5f, 0.25f, 12.0f);
    FadeTail(s);
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::GachaDraw() {
    const float length = 3.0f;
    const int n = static_cast<int>(length * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    Noise noise;
    // The ratchet: each click a few milliseconds of bright noise; the clicks come fastest in the
    // middle of the turn, like a crank pushed hard and let go.
    BandPass click(4200.0f, 0.7f);
    float t = 0.05f;
    while (t < 2.55f) {
        const int first = static_cast<int>(t * kRate);
        for (int i = first; i < std::min(n, first + static_cast<int>(0.012f * kRate)); ++i) {
            const float d = static_cast<float>(i - first) / kRate;
            s[static_cast<size_t>(i)] += click.Step(noise.Next()) * 0.6f * std::exp(-d * 420.0f);
        }
        const float speed = std::sin(std::numbers::pi_v<float> * t / 2.6f);
        t += 0.11f - 0.075f * speed;
    }
    // The drop: a low knock with a little rattle after it.
    BandPass knock(180.0f, 0.5f);
    const int drop = static_cast<int>(2.65f * kRate);
    for (int i = drop; i < n; ++i) {
        const float d = static_cast<float>(i - drop) / kRate;
        s[static_cast<size_t>(i)] += knock.Step(noise.Next()) * 2.6f * std::exp(-d * 30.0f);
        s[static_cast<size_t>(i)] += noise.Next() * 0.12f * std::exp(-d * 18.0f) * (0.5f + 0.5f * std::sin(d * 180.0f));
    }
    FadeTail(s);
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::GachaReveal() {
    const int n = static_cast<int>(1.1 * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    Noise noise;
    // The capsule pops open: a short puff of noise.
    BandPass puff(1800.0f, 1.0f);
    for (int i = 0; i < static_cast<int>(0.08 * kRate); ++i) {
        const float d = static_cast<float>(i) / kRate;
        s[static_cast<size_t>(i)] += puff.Step(noise.Next()) * 1.2f * std::exp(-d * 60.0f);
    }
    // Then a rising run of bells and a held chord.
    const float run[] = {783.99f, 987.77f, 1174.66f, 1567.98f};  // G B D G
    for (int k = 0; k < 4; ++k) AddBell(s, 0.06f + 0.07f * static_cast<float>(k), run[k], 0.16f, 5.0f);
    AddBell(s, 0.36f, 1046.5f, 0.12f, 3.5f);
    AddBell(s, 0.36f, 1318.5f, 0.10f, 3.5f);
    FadeTail(s);
    return Wav(s);
}

namespace {

// One plucked note of the theme: a pitch (MIDI number) at a time, with its voice.
enum class Voice { Marimba, Kalimba, Bass };
struct ThemeNote {
    float start;
    int midi;
    Voice voice;
};

float MidiHz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

// Adds a note into a loop of `s`, wrapping its ring past the end round to the start, so the loop
// joins without a seam.
void AddPluck(std::vector<float>& s, int rate, const ThemeNote& note) {
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Shape {
        float level, decay, ring, overtone, overtoneRatio, overtoneDecay;
    };
    // Marimba: a woody fourth partial gone at once; kalimba: a soft metallic partial; bass: round.
    const Shape shape = note.voice == Voice::Marimba   ? Shape{0.26f, 3.2f, 1.6f, 0.3f, 4.0f, 28.0f}
                        : note.voice == Voice::Kalimba ? Shape{0.11f, 4.5f, 1.2f, 0.18f, 5.4f, 12.0f}
                                                       : Shape{0.24f, 2.2f, 2.0f, 0.25f, 2.0f, 6.0f};
    const float hz = MidiHz(note.midi);
    const int first = static_cast<int>(note.start * static_cast<float>(rate));
    const int count = static_cast<int>(shape.ring * static_cast<float>(rate));
    const size_t n = s.size();
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float env = std::min(1.0f, t / 0.004f) * std::exp(-t * shape.decay) * std::min(1.0f, (shape.ring - t) / 0.05f);
        const float w = 2.0f * kPi * hz * t;
        const float v = std::sin(w) + shape.overtone * std::exp(-t * shape.overtoneDecay) * std::sin(w * shape.overtoneRatio);
        s[static_cast<size_t>(first + i) % n] += shape.level * env * v;
    }
}

}  // namespace

std::vector<uint8_t> SoundSynth::IslandTheme() {
    // Eight bars of 4/4 at 120 beats a minute over C, A minor, F and G, two bars each: a marimba
    // tune in eighths, a kalimba walking the chord in quarters and a round bass on the first and
    // third beats.
    constexpr int kThemeRate = 22050;
    constexpr float kEighth = 0.25f;
    const int tune[64] = {76, -1, 79, -1, 81, 79, 76, -1, 74, -1, 76, -1, 72, -1, -1, -1,
                          72, -1, 76, -1, 81, -1, 79, 76, 74, -1, 72, -1, 69, -1, -1, -1,
                          69, -1, 72, -1, 77, -1, 76, 74, 72, -1, 69, -1, 72, -1, 74, -1,
                          74, -1, 79, -1, 71, -1, 74, -1, 76, -1, 74, -1, 71, -1, 67, -1};
    const int chords[4][4] = {{60, 67, 72, 67}, {57, 64, 69, 64}, {53, 60, 65, 60}, {55, 62, 67, 62}};
    const int roots[4] = {48, 45, 41, 43};
    std::vector<ThemeNote> notes;
    for (int step = 0; step < 64; ++step) {
        const float at = kEighth * static_cast<float>(step);
        if (tune[step] >= 0) notes.push_back({at, tune[step], Voice::Marimba});
        const int chord = step / 16;
        if (step % 2 == 0) notes.push_back({at, chords[chord][(step / 2) % 4], Voice::Kalimba});
        if (step % 4 == 0) notes.push_back({at, roots[chord], Voice::Bass});
    }
    std::vector<float> s(static_cast<size_t>(16 * kThemeRate), 0.0f);
    for (const ThemeNote& note : notes) AddPluck(s, kThemeRate, note);
    return Wav(s, kThemeRate, 1);
}

const std::vector<SoundSynth::Entry>& SoundSynth::Catalogue() {
    static const std::vector<Entry> entries{{"Bundles/audio/sfx/fold.wav", &Fold},
                                            {"Bundles/audio/sfx/levelup.wav", &LevelUp},
                                            {"Bundles/audio/sfx/poke.wav", &Poke},
                                            {"Bundles/audio/sfx/munch.wav", &Munch},
                                            // The weather's ambiences.
                                            {"Bundles/audio/weather/rain.wav", &RainAmbience},
                                            {"Bundles/audio/weather/snow.wav", &SnowAmbience},
                                            // The painting and cleaning modes.
                                            {"Bundles/audio/sfx/draw.wav", &Draw},
                                            {"Bundles/audio/sfx/scrub.wav", &Scrub},
                                            {"Bundles/audio/sfx/wash_clean.wav", &WashClean},
                                            {"Bundles/audio/sfx/clean_milestone.wav", &CleanMilestone},
                                            // The gacha stage.
                                            {"Bundles/audio/sfx/gacha_draw.wav", &GachaDraw},
                                            {"Bundles/audio/sfx/gacha_reveal.wav", &GachaReveal},
                                            // The islands' music.
                                            {"Bundles/audio/bgm/island_theme.wav", &IslandTheme}};
    return entries;
}

}  // namespace plyfold::soundgen
