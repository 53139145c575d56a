#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>

namespace engine {

class NullAudioBackend;

// The process's one sound backend, chosen on first use: the SDL_mixer device when the game runs
// with a window, the null backend when it runs headless (every test does) or no device opens.
class AudioDevice {
public:
    static AudioBackend& Backend();
    // The backend if one was chosen; never opens one.
    static AudioBackend* CurrentOrNull();
    // The backend when it is the null one; nullptr otherwise.
    static NullAudioBackend* Null();
    // Replaces the backend. Voices of the previous one are gone; sources notice by the generation.
    static void Install(std::unique_ptr<AudioBackend> backend);
    // A fresh null backend (tests start each case with one).
    static NullAudioBackend& UseNullBackend();
    // Grows with every new backend.
    static uint64_t generation();
    // Closes the device.
    static void Shutdown();
};

}  // namespace engine
