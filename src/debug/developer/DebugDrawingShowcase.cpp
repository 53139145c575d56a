#include "debug/developer/DebugDrawingShowcase.h"

#include "debug/developer/DebugDrawingUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/constants.hpp>

namespace plyfold::devtools {
namespace {
const engine::Color kYellow{1.0f, 0.85f, 0.1f, 1};
const engine::Color kCyan{0.1f, 0.9f, 1.0f, 1};
const engine::Color kMagenta{1.0f, 0.2f, 0.8f, 1};
const engine::Color kGreen{0.2f, 1.0f, 0.3f, 1};
const engine::Color kRed{1.0f, 0.25f, 0.2f, 1};
const engine::Color kInk{0.1f, 0.1f, 0.15f, 1};
}  // namespace

void DebugDrawingShowcase::Update() {
    const float pi = glm::pi<float>();
    const float s = spacing_;
    const glm::vec3 o = transform().position();
    // A grid of three columns and three rows on the ground, the object in the middle.
    auto at = [&](int column, int row) { return o + glm::vec3(static_cast<float>(column) * s, 0, static_cast<float>(row) * s); };

    DebugDrawingUtils& gizmos = DebugDrawingUtils::Gizmos();
    gizmos.CircleXZ(at(-1, 1), s * 0.4f, kYellow);
    gizmos.CircleXZ(at(0, 1), s * 0.4f, kCyan, 3.0f, 1.0f);  // the long way round, from 3 - 2 pi
    gizmos.SectorXZ(at(1, 1), s * 0.4f, kMagenta, -pi / 4, pi / 4);
    gizmos.Cylinder(at(-1, 0), {0, 1, 0}, s * 0.5f, s * 0.3f, kGreen);
    gizmos.CrossXZ(at(0, 0), kInk, s * 0.6f);
    gizmos.Rect(engine::Rect{at(1, 0).x - s * 0.35f, at(1, 0).z - s * 0.25f, s * 0.7f, s * 0.5f}, kRed);
    const glm::vec3 q = at(-1, -1);
    gizmos.DrawQuad({q + glm::vec3(-0.4f * s, 0, -0.2f * s), q + glm::vec3(0, 0, -0.4f * s),
                     q + glm::vec3(0.4f * s, 0, -0.1f * s), q + glm::vec3(0.2f * s, 0, 0.35f * s),
                     q + glm::vec3(-0.3f * s, 0, 0.3f * s)},
                    kYellow);

    // The timed lines live for their duration on their own; they are drawn again when it ends.
    double now = engine::Time::time();
    if (now < timedUntil_) return;
    DebugDrawingUtils& debug = DebugDrawingUtils::Debug();
    debug.SectorXZ(at(0, -1), s * 0.45f, s * 0.2f, kCyan, 0.0f, 1.5f * pi);
    const glm::vec3 t = at(1, -1);
    debug.Triangle(kMagenta, t + glm::vec3(-0.4f * s, 0, -0.3f * s), t + glm::vec3(0.4f * s, 0, -0.3f * s),
                   t + glm::vec3(0, 0, 0.4f * s));
    timedUntil_ = now + debug.duration;
}

}  // namespace plyfold::devtools
