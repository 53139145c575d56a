/*
 * Simulates particles on the CPU and keeps the play state of a run. Update scales the frame's time
 * and hands it to Advance, which ages, moves and collides the live particles, then emits new ones,
 * rebuilds the bounds and tells the collision listeners. Play, Stop and Clear change only state_,
 * emitting_, the clock and the particle list; the move to Stopped after a run is left to
 * LateUpdate, which sees the whole frame's result before it calls the stop callback. Positions and
 * velocities are kept in simulation space, which is the world or the object's own space by the
 * settings.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystemDefinition.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Longer steps than this many emission cycles in one frame (a huge play rate, a long hitch) are
// not worth emitting cycle by cycle: the rest of the step only advances the clock.
constexpr int kMaxCyclesPerStep = 64;

uint32_t NextAutoSeed() {
    // A fixed sequence, so that a run of the game (or a test) repeats exactly.
    static uint32_t counter = 0;
    // Each step maps different inputs to different outputs, so seeds do not repeat until the
    // counter wraps, but for the 0 that becomes 1. Zero has to be avoided because randomSeed takes
    // it as "draw a seed".
    uint32_t x = ++counter * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x == 0 ? 1u : x;
}

struct Emission {
    glm::vec3 position;
    glm::vec3 direction;
};

Emission SampleShape(const ParticleShapeModule& shape, ParticleRandom& random) {
    if (!shape.enabled) return {glm::vec3(0.0f), glm::vec3(0, 0, 1)};
    // The inner radius as a fraction of the outer: a thickness of 0.25 gives 0.75, so particles
    // start in the outer quarter of the radius.
    const float inner = 1.0f - shape.radiusThickness;
    switch (shape.type) {
        case ParticleShapeType::Sphere: {
            // An even z with an even angle around the axis spreads directions evenly over the
            // sphere; two even angles would crowd the poles. The max keeps rounding from giving
            // sqrt a negative number.
            float z = random.Range(-1.0f, 1.0f);
            float phi = random.Range(0.0f, glm::two_pi<float>());
            float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            glm::vec3 dir(s * std::cos(phi), s * std::sin(phi), z);
            // Uniform over the shell's volume between the inner and the outer radius.
            float lo = inner * inner * inner;
            // With the whole ball in use (lo is 0) a draw of 0.125 lands at half the radius, as
            // the inner half holds an eighth of the volume.
            float r = shape.radius * std::cbrt(lo + (1.0f - lo) * random.Value());
            return {dir * r, dir};
        }
        case ParticleShapeType::Cone: {
            float phi = random.Range(0.0f, glm::two_pi<float>());
            float lo = inner * inner;
            float f = std::sqrt(lo + (1.0f - lo) * random.Value());  // uniform over the disc's ring
            glm::vec2 radial(std::cos(phi), std::sin(phi));
            // With an angle of 25, a start halfway out leans 12.5 degrees and one at the centre
            // goes straight along +z.
            float theta = glm::radians(shape.angle) * f;  // the rim spreads the most
            glm::vec3 dir(radial.x * std::sin(theta), radial.y * std::sin(theta), std::cos(theta));
            return {glm::vec3(radial * (shape.radius * f), 0.0f), dir};
        }
        case ParticleShapeType::Box: {
            glm::vec3 half(shape.boxSize.x * 0.5f, shape.boxSize.y * 0.5f, shape.boxSize.z * 0.5f);
            glm::vec3 p(random.Range(-half.x, half.x), random.Range(-half.y, half.y), random.Range(-half.z, half.z));
            return {p, glm::vec3(0, 0, 1)};
        }
    }
    // Reached only when type holds none of the enum's values; it then acts like a disabled shape.
    return {glm::vec3(0.0f), glm::vec3(0, 0, 1)};
}

// How many of the burst's cycles fall in [from, to).
int64_t BurstFirings(const ParticleBurst& b, double from, double to) {
    // kMin is the first firing at or after `from`, kMax the last one before `to`. With time 0,
    // interval 0.5 and 3 cycles, the window [0.4, 1.0) gives 1 and 1, so one firing; the one at
    // 1.0 belongs to the next window and is not counted twice.
    double kMin = std::max(0.0, std::ceil((from - b.time) / b.interval));
    double kMax = std::min(static_cast<double>(b.cycles) - 1.0, std::ceil((to - b.time) / b.interval) - 1.0);
    if (b.cycles == 1) {
        // One firing: no interval arithmetic, so its time is met exactly.
        return (b.time >= from && b.time < to) ? 1 : 0;
    }
    return kMax >= kMin ? static_cast<int64_t>(kMax - kMin) + 1 : 0;
}

}  // namespace

// The field holds a pointer into this same object, so it is good only while the system stays at
// its address.
ParticleSystem::ParticleSystem() { definition_.target = &settings_; }

// Live particles, the clock and the run go on as they are; the new values count from the next step
// or spawn.
void ParticleSystem::SetSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    SanitizeSettings();
}

void ParticleSystem::SanitizeSettings() {
    auto problems = settings_.Sanitize();
    if (!problems.empty()) LogParticleProblems(gameObject() ? name() : std::string("particle system"), problems);
}

void ParticleSystem::OnCreated() { SanitizeSettings(); }

// Child systems are left out, since each one follows its own playOnAwake when it is enabled.
void ParticleSystem::OnEnabled() {
    if (settings_.main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisabled() {
    particles_.clear();
    simulationBounds_ = Bounds::Empty();
    emitting_ = false;
    state_ = State::Stopped;
    reportPending_ = false;
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
    std::vector<ParticleSystem*> out;
    if (!gameObject()) return out;
    // The search starts at the children, so a system on this object itself is not in the list.
    for (Transform* child : transform().children()) child->gameObject()->GetComponentsInChildren(out);
    std::erase_if(out, [](ParticleSystem* s) { return !s->enabled(); });
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    SanitizeSettings();
    // Playing a system that already emits changes nothing in its run. One that is stopping, or
    // whose emission is over, starts a new cycle but goes on with its random sequence; only a
    // stopped one is seeded again.
    if (!(state_ == State::Playing && emitting_)) {
        if (state_ == State::Stopped) {
            seed_ = settings_.main.randomSeed != 0 ? settings_.main.randomSeed : NextAutoSeed();
            random_.Seed(seed_);
        }
        // A new cycle; particles still alive from the last one stay.
        time_ = 0;
        rateCarry_ = 0;
        emitting_ = true;
        state_ = State::Playing;
        reportPending_ = true;
    }
    // ChildSystems already reaches every depth, so each child is played without its own children.
    if (withChildren)
        for (ParticleSystem* child : ChildSystems()) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    if (withChildren)
        for (ParticleSystem* child : ChildSystems()) child->Stop(false, behavior);
    emitting_ = false;
    // Stopped is not set here even when the particles are cleared: LateUpdate does that, so the
    // callback is still heard. A system that was already stopped stays so and reports nothing.
    if (state_ == State::Playing) state_ = State::Stopping;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        simulationBounds_ = Bounds::Empty();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren)
        for (ParticleSystem* child : ChildSystems()) child->Clear(false);
    particles_.clear();
    simulationBounds_ = Bounds::Empty();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (withChildren)
        for (ParticleSystem* child : ChildSystems())
            if (child->IsAlive(false)) return true;
    return false;
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    if (settings_.main.simulationSpace == ParticleSimulationSpace::World || !gameObject()) return glm::mat4(1.0f);
    return transform().localToWorldMatrix();
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return glm::vec3(simulationToWorld() * glm::vec4(p.position, 1.0f));
}

float ParticleSystem::MaxParticleSize() const {
    float curveMax = 1.0f;
    // The largest key stands for the curve's peak: a start size of up to 2 with keys 0.5 and 1.5
    // gives 3.
    if (settings_.sizeOverLifetime.enabled && !settings_.sizeOverLifetime.size.keys().empty()) {
        curveMax = 0.0f;
        for (const auto& k : settings_.sizeOverLifetime.size.keys()) curveMax = std::max(curveMax, k.value);
    }
    return settings_.main.startSize.max * curveMax;
}

Bounds ParticleSystem::worldBounds() const {
    // The stored box covers the particles' centres only. An empty one is returned before the
    // padding below, which would give it a size. The padding is half a square's diagonal, about
    // 0.707 of its side, rounded up.
    if (simulationBounds_.IsEmpty()) return simulationBounds_;
    Bounds b = settings_.main.simulationSpace == ParticleSimulationSpace::World
                   ? simulationBounds_
                   : simulationBounds_.Transformed(transform().localToWorldMatrix());
    // A billboard turned any way stays within its size of its centre.
    b.extents += glm::vec3(MaxParticleSize() * 0.71f);
    return b;
}

void ParticleSystem::Update() {
    float speed = settings_.main.simulationSpeed;
    Advance(static_cast<float>(Time::deltaTime()) * speed);
}

void ParticleSystem::LateUpdate() {
    // Child systems count here, so a parent whose own particles are gone waits for theirs before
    // its run ends.
    if (state_ == State::Stopped || IsAlive(true)) return;
    state_ = State::Stopped;
    if (!reportPending_) return;
    // State and flag are settled before the call, so a Play from the callback starts a fresh run
    // that reports again. The callback is called through a local copy, since it may replace the
    // stored one or destroy this object.
    reportPending_ = false;
    // Last thing this system does this frame: the callback may destroy it or play it again.
    if (auto callback = stopCallback_) callback();
}

void ParticleSystem::Advance(float dt) {
    // Written as a negation so that NaN is refused too. A play rate of 0 ends here and so freezes
    // the system.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    if (state_ == State::Stopped && particles_.empty()) return;

    // Age, drop the dead, move the rest (exact for constant gravity, whatever the frame rate).
    glm::vec3 gravity(0.0f, -kGravity * settings_.main.gravityModifier, 0.0f);
    // Gravity points down in the world, so it is turned into the object's axes. The inverse scale
    // comes along, which makes the fall the same in the world whatever the object's scale.
    if (settings_.main.simulationSpace == ParticleSimulationSpace::Local)
        gravity = glm::mat3(transform().worldToLocalMatrix()) * gravity;
    const glm::vec3 halfGravityDt2 = gravity * (0.5f * dt * dt);
    const glm::vec3 gravityDt = gravity * dt;
    const ParticleCollisionModule& collision = settings_.collision;
    Engine* engineNow = collision.enabled ? Engine::CurrentOrNull() : nullptr;
    PhysicsWorld* physics = engineNow ? &engineNow->physics() : nullptr;
    const glm::mat4 toWorld = simulationToWorld();
    const glm::mat4 toSimulation = physics ? glm::inverse(toWorld) : glm::mat4(1.0f);
    // Survivors are packed to the front in their order. live never passes i, so no unread particle
    // is overwritten.
    size_t live = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        const glm::vec3 before = p.position;
        // Uses the velocity from before this step; adding gravity to the velocity first would
        // count it too strongly here.
        p.position += p.velocity * dt + halfGravityDt2;
        p.velocity += gravityDt;
        if (physics) {
            // The ray runs in the world along this step's path, so a fast particle does not jump
            // through a thin collider.
            glm::vec3 from(toWorld * glm::vec4(before, 1.0f)), to(toWorld * glm::vec4(p.position, 1.0f));
            float length = glm::distance(from, to);
            RaycastHit hit;
            if (length > 0 && std::isfinite(length) &&
                physics->Raycast(Ray(from, to - from), hit, length, collision.collidesWith, QueryTriggerInteraction::Ignore)) {
                glm::vec3 velocity = glm::mat3(toWorld) * p.velocity;
                // Only queued: a listener may clear particles_, which this loop is still packing.
                // The velocity told is the one before the bounce.
                collisions_.push_back({hit.point, hit.normal, velocity, hit.collider});
                glm::vec3 bounced = glm::reflect(velocity, hit.normal) * collision.bounce;
                // Just off the surface, so that the next step does not strike it again from inside.
                p.position = glm::vec3(toSimulation * glm::vec4(hit.point + hit.normal * 1e-3f, 1.0f));
                p.velocity = glm::mat3(toSimulation) * bounced;
                // A loss of 0.25 with a lifetime of 4 ages the particle by 1 second. If that kills
                // it, its hit is still reported.
                p.age += collision.lifetimeLoss * p.lifetime;
                if (p.age >= p.lifetime) continue;
            }
        }
        particles_[live++] = p;
    }
    particles_.resize(live);

    // Emission comes after the move, so new particles stay at their starting point until the next
    // step.
    float remaining = dt;
    const float duration = settings_.main.duration;
    for (int cycle = 0; emitting_ && remaining > 0; ++cycle) {
        if (cycle >= kMaxCyclesPerStep) {
            time_ = std::fmod(time_ + remaining, duration);
            break;
        }
        // The step is cut at the cycle's end: with duration 5, time 4.9 and a step of 0.3, a
        // looping system emits for 4.9 to 5 and then for 0 to 0.2, so bursts early in the new
        // cycle are met.
        float end = std::min(time_ + remaining, duration);
        EmitBetween(time_, end);
        remaining -= end - time_;
        time_ = end;
        if (time_ >= duration) {
            if (settings_.main.looping) {
                time_ = 0;
            } else {
                // The state stays Playing until the last particles are gone.
                emitting_ = false;
            }
        }
    }
    // Bounds come first so that listeners see this step's box; dispatch is last because listeners
    // may stop or clear the system.
    UpdateBounds();
    DispatchCollisions();
}

int ParticleSystem::AddCollisionListener(std::function<void(const ParticleCollisionEvent&)> listener) {
    int token = nextCollisionToken_++;
    collisionListeners_.push_back({token, std::move(listener)});
    return token;
}

void ParticleSystem::RemoveCollisionListener(int token) {
    std::erase_if(collisionListeners_, [token](const CollisionListener& l) { return l.token == token; });
}

void ParticleSystem::DispatchCollisions() {
    if (collisions_.empty()) return;
    // Listeners may add or remove listeners, or stop the system: work on copies.
    std::vector<ParticleCollisionEvent> events;
    events.swap(collisions_);
    // A listener removed during the dispatch still hears the rest of this step's events, and an
    // added one starts with the next.
    auto listeners = collisionListeners_;
    for (const auto& e : events)
        for (const auto& l : listeners)
            if (l.fn) l.fn(e);
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!settings_.emission.enabled || to <= from) return;
    int64_t count = 0;
    // A rate of 10 with steps of 0.016 seconds adds 0.16 each time: the seventh step reaches 1.12,
    // emits one particle and keeps 0.12.
    rateCarry_ += static_cast<double>(settings_.emission.rateOverTime) * (to - from);
    if (rateCarry_ >= 1.0) {
        double whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        // Limited while still a double, since converting a value too large for the integer is
        // undefined.
        count += static_cast<int64_t>(std::min(whole, static_cast<double>(ParticleSettings::kMaxParticlesLimit)));
    }
    for (const ParticleBurst& b : settings_.emission.bursts) count += BurstFirings(b, from, to) * b.count;
    Spawn(count);
}

void ParticleSystem::Spawn(int64_t count) {
    const auto& main = settings_.main;
    // Negative when maxParticles was lowered below the live count; nothing spawns then. Particles
    // beyond the room are dropped, not put off.
    int64_t room = static_cast<int64_t>(main.maxParticles) - static_cast<int64_t>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    glm::mat4 toWorld = world ? transform().localToWorldMatrix() : glm::mat4(1.0f);
    // Directions are only rotated, so in world space the object's scale moves the starting points
    // but leaves the speed alone.
    glm::quat rotation = world ? transform().rotation() : glm::quat(1, 0, 0, 0);
    particles_.reserve(particles_.size() + static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        // The order of the random draws is part of what a seed means: adding or moving one changes
        // every run with a fixed seed.
        Emission e = SampleShape(settings_.shape, random_);
        Particle p;
        p.lifetime = main.startLifetime.Sample(random_.Value());
        float speed = main.startSpeed.Sample(random_.Value());
        p.startSize = main.startSize.Sample(random_.Value());
        p.startColor = main.startColor;
        if (world) {
            p.position = glm::vec3(toWorld * glm::vec4(e.position, 1.0f));
            p.velocity = rotation * e.direction * speed;
        } else {
            p.position = e.position;
            p.velocity = e.direction * speed;
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::UpdateBounds() {
    simulationBounds_ = Bounds::Empty();
    if (particles_.empty()) return;
    // Starts from a real particle, so the origin is not drawn into the box.
    glm::vec3 lo = particles_[0].position, hi = lo;
    for (const Particle& p : particles_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    simulationBounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
