#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plyfold::soundgen {

// The game's synthesised sound effects, as 16-bit stereo 44.1 kHz WAV files (the form the audio
// layer decodes). Noise comes from a fixed generator, so each sound is the same bytes every run.
class SoundSynth {
public:
    static constexpr int kRate = 44100;

    struct Entry {
        std::string path;  // under the content folder
        std::vector<uint8_t> (*build)();
    };
    static const std::vector<Entry>& Catalogue();

    // A sheet of paper folded: a rustle of filtered noise that swells and ends in a crisp crease.
    static std::vector<uint8_t> Fold();
    // A level reached: a rising arpeggio of soft bell tones.
    static std::vector<uint8_t> LevelUp();
    // A tapped animal: a soft paper pop with a short rising chirp.
    static std::vector<uint8_t> Poke();
    // An animal eating: three quick crunches of dry noise.
    static std::vector<uint8_t> Munch();
    // The weather's ambiences, seamless loops of 4 s: steady rain with drops ticking close by,
    // and a soft wind in slow gusts for the snow.
    static std::vector<uint8_t> RainAmbience();
    static std::vector<uint8_t> SnowAmbience();
    // Painting and cleaning the close-up model: a brush stroke on paper, a scrub of the eraser,
    // a rinse with a sparkle when the animal is clean, and a small chime at a cleaning milestone.
    static std::vector<uint8_t> Draw();
    static std::vector<uint8_t> Scrub();
    static std::vector<uint8_t> WashClean();
    static std::vector<uint8_t> CleanMilestone();
    // The gacha machine: its crank turned for the three seconds of the draw (paper ratchet clicks
    // that speed up and slow down, then the capsule's drop), and the capsule opening with a
    // rising sparkle.
    static std::vector<uint8_t> GachaDraw();
    static std::vector<uint8_t> GachaReveal();
    // The islands' music: a 16 s loop of plucked paper-light tones (marimba tune, kalimba chords,
    // bass), mono at 22.05 kHz to keep it small; the audio layer converts it as it decodes.
    static std::vector<uint8_t> IslandTheme();

    // Mono samples in [-1, 1] as a stereo 16-bit WAV at kRate (clipped, never wrapped).
    static std::vector<uint8_t> Wav(const std::vector<float>& samples);
    // The same at a rate and with a number of channels of its own (each channel the same samples).
    static std::vector<uint8_t> Wav(const std::vector<float>& samples, int rate, int channels);
    // `length` seconds of the sound `build` makes sample by sample, looping without a seam.
    static std::vector<float> Loop(float length, const std::function<float(float t)>& build);
};

}  // namespace plyfold::soundgen
