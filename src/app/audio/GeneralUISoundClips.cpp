/*
 * Computes the samples of the general UI sounds from small note tables. Create hands Render a name
 * and its notes; Render adds the notes into one mono buffer, each shaped by its waveform and
 * envelope, and passes the buffer as WAV data to the clip loader. Nothing is cached, so every call
 * of Create renders the sounds again.
 */
#include "app/audio/GeneralUISoundClips.h"

#include "engine/audio/SoundData.h"

#include <cmath>
#include <numbers>
#include <string>

namespace plyfold {
namespace {

enum class Wave { Sine, Triangle, Soft };

// A tone sliding from one frequency to another under a short attack and an exponential decay.
struct Note {
    double start;  // seconds into the sound
    double duration;
    double fromHz;
    double toHz;
    double level;
    Wave wave = Wave::Sine;
};

double Shape(Wave wave, double phase) {
    double s = std::sin(phase);
    switch (wave) {
        case Wave::Sine: return s;
        // The arcsine turns the sine into straight ramps between -pi/2 and pi/2, scaled here to
        // -1..1.
        case Wave::Triangle: return 2.0 / std::numbers::pi * std::asin(s);
        case Wave::Soft: return std::tanh(3.0 * s) / std::tanh(3.0);  // a rounded square
    }
    return s;
}

AudioClipPtr Render(const std::string& name, std::initializer_list<Note> notes) {
    const double rate = engine::SoundData::kSampleRate;
    double length = 0;
    for (const Note& n : notes) length = std::max(length, n.start + n.duration);
    // The latest note end sets the length: ui_alert takes 0.15 + 0.1 = 0.25 s. The extra sample
    // keeps the buffer from being empty.
    std::vector<float> out(static_cast<size_t>(length * rate) + 1, 0.0f);
    for (const Note& n : notes) {
        auto first = static_cast<size_t>(n.start * rate);
        auto count = static_cast<size_t>(n.duration * rate);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            double progress = t / n.duration;
            // Halfway through ui_button_press this is 880 + (660 - 880) * 0.5 = 770 Hz.
            double hz = n.fromHz + (n.toHz - n.fromHz) * progress;
            // Summing the phase sample by sample keeps the wave continuous while the frequency
            // slides.
            phase += 2.0 * std::numbers::pi * hz / rate;
            double attack = std::min(1.0, t / 0.004);  // 4 ms, so the start does not click
            // Ramps down over the last 6 ms, since the decay alone still leaves about 1.8 % at the
            // end.
            double release = std::min(1.0, (n.duration - t) / 0.006);
            double envelope = attack * release * std::exp(-4.0 * progress);
            // Added, not assigned, because notes may overlap: in ui_rewarded the second starts at
            // 0.09 s while the first lasts until 0.12 s.
            out[first + i] += static_cast<float>(n.level * envelope * Shape(n.wave, phase));
        }
    }
    return engine::AudioClip::FromWav(name, engine::SoundData::FromMono(name, out)->EncodeWav());
}

}  // namespace

std::vector<AudioClipPtr> GeneralUISoundClips::Create() {
    return {
        Render("ui_button_press", {{0.0, 0.06, 880, 660, 0.5}}),
        Render("ui_button_release", {{0.0, 0.05, 660, 880, 0.4}}),
        Render("ui_popup_show", {{0.0, 0.18, 440, 880, 0.45}}),
        Render("ui_popup_hide", {{0.0, 0.18, 880, 440, 0.45}}),
        Render("ui_alert", {{0.0, 0.1, 988, 988, 0.5}, {0.15, 0.1, 988, 988, 0.5}}),
        Render("ui_alert_strong",
               {{0.0, 0.1, 740, 740, 0.55, Wave::Soft},
                {0.15, 0.1, 740, 740, 0.55, Wave::Soft},
                {0.3, 0.1, 740, 740, 0.55, Wave::Soft}}),
        Render("ui_cancel", {{0.0, 0.15, 392, 262, 0.5, Wave::Triangle}}),
        Render("ui_rewarded",
               {{0.0, 0.12, 523.25, 523.25, 0.4},
                {0.09, 0.12, 659.25, 659.25, 0.4},
                {0.18, 0.12, 783.99, 783.99, 0.4},
                {0.27, 0.23, 1046.5, 1046.5, 0.45}}),
        Render("ui_counting", {{0.0, 0.03, 1760, 1760, 0.35}}),
    };
}

}  // namespace plyfold
