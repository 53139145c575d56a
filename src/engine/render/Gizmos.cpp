/*
 * Keeps one line colour for the whole process and hands each line to DebugLines with duration 0.
 */
#include "engine/render/Gizmos.h"

#include "engine/render/DebugLines.h"

namespace engine {
namespace {
Color g_color{1, 1, 1, 1};
}

const Color& Gizmos::color() { return g_color; }

void Gizmos::set_color(const Color& color) { g_color = color; }

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) { DebugLines::Instance().Add(from, to, g_color, 0.0); }

}  // namespace engine
