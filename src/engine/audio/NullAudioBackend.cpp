/*
 * Simulates voices against a clock instead of a device. Nothing runs in the background: a voice's
 * position moves when a call reaches it through Advance, which also erases a one-shot that has run
 * out. So even the const queries can change the voice map, and pausing, parameter changes and
 * queries go on to the map entry only after Advance returns true.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioBackend::NullAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::unscaledTime(); };
}

int NullAudioBackend::Play(SoundDataPtr sound, const VoiceParams& params) {
    if (!sound) return 0;
    int id = nextId_++;
    history_.push_back({sound->name(), sound->length(), params.loop});
    voices_[id] = Voice{std::move(sound), params, false, 0.0, clock_()};
    return id;
}

bool NullAudioBackend::Advance(int id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return false;
    Voice& v = it->second;
    double now = clock_();
    // The elapsed time counts at the pitch in force: 2 s at pitch 1.5 moves the position by 3 s. A
    // clock that steps back, or a negative pitch, adds nothing.
    if (!v.paused) v.position += std::max(0.0, now - v.lastTime) * std::max(0.0f, v.params.pitch);
    // Updated while paused too, so the paused span is not added on resuming.
    v.lastTime = now;
    double length = v.sound->length();
    if (v.params.loop) {
        if (length > 0) v.position = std::fmod(v.position, length);
        return true;
    }
    if (v.position >= length) {
        voices_.erase(it);
        return false;
    }
    return true;
}

void NullAudioBackend::Stop(int voice) { voices_.erase(voice); }

void NullAudioBackend::SetPaused(int voice, bool paused) {
    if (!Advance(voice)) return;
    voices_[voice].paused = paused;
}

void NullAudioBackend::SetParams(int voice, const VoiceParams& params) {
    // Advancing first charges the time up to now at the old pitch.
    if (!Advance(voice)) return;
    voices_[voice].params = params;
}

bool NullAudioBackend::IsPlaying(int voice) const { return Advance(voice) && !voices_.at(voice).paused; }

bool NullAudioBackend::IsPaused(int voice) const { return Advance(voice) && voices_.at(voice).paused; }

double NullAudioBackend::Position(int voice) const { return Advance(voice) ? voices_.at(voice).position : 0.0; }

std::vector<NullAudioBackend::VoiceInfo> NullAudioBackend::Voices() const {
    // The ids are copied first because Advance may erase from the map.
    std::vector<int> ids;
    for (auto& [id, v] : voices_) ids.push_back(id);
    std::vector<VoiceInfo> out;
    for (int id : ids) {
        if (!Advance(id)) continue;
        const Voice& v = voices_.at(id);
        out.push_back({id, v.sound->name(), v.sound->length(), v.params, v.paused, v.position});
    }
    return out;
}

std::vector<std::string> NullAudioBackend::SoundingNames() const {
    std::vector<std::string> out;
    for (auto& v : Voices())
        if (!v.paused) out.push_back(v.sound);
    return out;
}

}  // namespace engine
