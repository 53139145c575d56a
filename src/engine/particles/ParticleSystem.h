#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleCollisionEvent.h"
#include "engine/particles/ParticleDefinitionField.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

// StopEmitting: live particles finish their lives. StopEmittingAndClear: they vanish at once.
enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle system: emits, moves and ages particles on the engine's update (scaled time times
// the play rate), headless; a ParticleSystemRenderer on the same object draws them. Its settings
// come from a definition file and its own fields (see Fields), or from code.
//
// Systems on child objects are its child systems: Play, Stop and Clear reach them too unless
// asked not to, and the system counts as alive while any of them is. A system's run after Play:
//   playing   emitting (looping, or within its duration), or its emission is over and its
//             particles still live;
//   stopping  Stop was called, the particles that live finish (or were cleared);
//   stopped   nothing emits and no particle of it or its child systems lives. The stop
//             callback is heard once, at the end of the frame in which this happens.
// Disabling the system (or its object) clears it and stops it at once, without a callback.
class ParticleSystem final : public Component {
public:
    ParticleSystem();

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    ParticleMainModule& main() { return settings_.main; }
    ParticleEmissionModule& emission() { return settings_.emission; }
    ParticleShapeModule& shape() { return settings_.shape; }
    ParticleSizeOverLifetimeModule& sizeOverLifetime() { return settings_.sizeOverLifetime; }
    ParticleColorOverLifetimeModule& colorOverLifetime() { return settings_.colorOverLifetime; }
    ParticleCollisionModule& collision() { return settings_.collision; }
    // Replaces every setting; values out of range are replaced and logged as errors.
    void SetSettings(ParticleSettings settings);
    // The content path of the definition the settings came from; empty when none.
    const std::string& definitionPath() const { return definition_.path; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Emitting or with live particles (with its child systems: any of them).
    bool IsAlive(bool withChildren = true) const;

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Positions and velocities are in simulationToWorld()'s space.
    std::span<const Particle> particles() const { return particles_; }
    glm::mat4 simulationToWorld() const;
    glm::vec3 WorldPosition(const Particle& p) const;
    // Seconds into the current emission cycle.
    float time() const { return time_; }
    // The seed of the current run.
    uint32_t seed() const { return seed_; }

    // Heard once each time a run of this system ends (see above); the last one set is kept.
    // It may destroy the object or play the system again.
    void SetStopCallback(std::function<void()> callback) { stopCallback_ = std::move(callback); }

    // Told of every collision of a particle (collision module on), after the frame's simulation
    // step. Returns a token for removal.
    int AddCollisionListener(std::function<void(const ParticleCollisionEvent&)> listener);
    void RemoveCollisionListener(int token);

    // The enabled systems on this object's active descendants, in hierarchy order.
    std::vector<ParticleSystem*> ChildSystems() const;

    // The world-space box around the live particles at their largest size; empty with none.
    Bounds worldBounds() const;
    // The largest size a particle of these settings reaches.
    float MaxParticleSize() const;

    template <class V>
    void Fields(V& v) {
        v.Field("definition", definition_);
        v.Field("settings", settings_);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Stopping };

    void Advance(float seconds);
    void EmitBetween(float from, float to);
    void Spawn(int64_t count);
    void UpdateBounds();
    void SanitizeSettings();
    void DispatchCollisions();

    ParticleSettings settings_;
    ParticleDefinitionField definition_;
    std::vector<Particle> particles_;
    ParticleRandom random_;
    uint32_t seed_ = 0;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool reportPending_ = false;
    float time_ = 0;
    double rateCarry_ = 0;  // the part of a particle the rate has made so far
    Bounds simulationBounds_ = Bounds::Empty();
    std::function<void()> stopCallback_;
    struct CollisionListener {
        int token;
        std::function<void(const ParticleCollisionEvent&)> fn;
    };
    std::vector<CollisionListener> collisionListeners_;
    int nextCollisionToken_ = 1;
    std::vector<ParticleCollisionEvent> collisions_;  // this frame's, told after the step
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ParticleStopBehavior, StopEmittingAndClear, StopEmitting)
