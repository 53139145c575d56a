/*
 * Holds the process's single sound backend and a counter that rises whenever it is replaced or
 * shut down. The backend is created on the first call that needs it, and every change goes through
 * one helper, so the counter cannot miss one. Code that keeps voice ids stores the counter beside
 * them and compares it later to learn whether they still mean anything.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
std::unique_ptr<AudioBackend> g_backend;
uint64_t g_generation = 0;

// Assigning destroys the previous backend, so references obtained from Backend() end here.
void Set(std::unique_ptr<AudioBackend> backend) {
    g_backend = std::move(backend);
    ++g_generation;
}
}  // namespace

AudioBackend& AudioDevice::Backend() {
    if (!g_backend) {
        if (!Platform::IsHeadless()) {
            std::string error;
            if (auto device = SdlAudioBackend::Open(error)) {
                Log::Info("[Audio] Sound device opened");
                Set(std::move(device));
                return *g_backend;
            }
            // Falling back to the null backend also stores it, so a failed open is not retried on
            // each call.
            Log::Warning("[Audio] No sound device (" + error + "); playing silently.");
        }
        Set(std::make_unique<NullAudioBackend>());
    }
    return *g_backend;
}

AudioBackend* AudioDevice::CurrentOrNull() { return g_backend.get(); }

NullAudioBackend* AudioDevice::Null() { return dynamic_cast<NullAudioBackend*>(g_backend.get()); }

void AudioDevice::Install(std::unique_ptr<AudioBackend> backend) { Set(std::move(backend)); }

NullAudioBackend& AudioDevice::UseNullBackend() {
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend& ref = *backend;
    Set(std::move(backend));
    return ref;
}

uint64_t AudioDevice::generation() { return g_generation; }

void AudioDevice::Shutdown() {
    // Does nothing without a backend. A later Backend() call would choose one afresh.
    if (g_backend) Set(nullptr);
}

}  // namespace engine
