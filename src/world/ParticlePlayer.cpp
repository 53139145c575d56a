/*
 * Drives the particle systems below one object as a group, with the first system's stop callback
 * standing for the end of the whole group.
 */
#include "world/ParticlePlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace plyfold {

void ParticlePlayer::OnCreated() {
    particles = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    if (!particles.empty()) particles[0]->SetStopCallback([this] { OnRootStopped(); });
}

void ParticlePlayer::OnEnabled() {
    if (autoPlay) Play();
}

void ParticlePlayer::OnDisabled() { Stop(engine::ParticleStopBehavior::StopEmittingAndClear); }

void ParticlePlayer::Play() {
    stopped = false;
    ++playCount;
    for (auto* system : particles) system->Play(false);
}

void ParticlePlayer::Stop(engine::ParticleStopBehavior behavior) {
    for (auto* system : particles) system->Stop(false, behavior);
}

void ParticlePlayer::OnRootStopped() {
    if (stopped) return;
    // Set before the listeners run, so a repeated stop callback does not report the same play
    // twice.
    stopped = true;
    try {
        ParticleSystemStopped();
    } catch (const std::exception& e) {
        // A failing listener is only logged, so that destroyOnStop below still takes effect.
        engine::Log::Error(std::string("[ParticlePlayer] A stop listener failed: ") + e.what());
    }
    if (destroyOnStop) engine::Destroy(gameObject());
}

}  // namespace plyfold
