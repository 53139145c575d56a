/*
 * Keeps the enabled listeners in the order they were enabled; the front one hears. With A then B
 * enabled, disabling A hands over to B, and enabling A again puts it behind B.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> list;
    return list;
}
void Forget(AudioListener* listener) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}
}  // namespace

// Removing an absent listener does nothing, so this is harmless after OnDisabled and leaves no
// dangling pointer in the list.
AudioListener::~AudioListener() { Forget(this); }

AudioListener* AudioListener::Active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void AudioListener::OnEnabled() { Enabled().push_back(this); }

void AudioListener::OnDisabled() { Forget(this); }

}  // namespace engine
