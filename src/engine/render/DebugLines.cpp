/*
 * Collects line segments and turns them into one line mesh per frame. Add and Clear change the
 * list and mark it dirty; PrepareFrame drops what has expired and rebuilds the mesh only if the
 * list changed. Mesh and material are made on first use and then kept.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace engine {

DebugLines& DebugLines::Instance() {
    static DebugLines lines;
    return lines;
}

void DebugLines::Add(const glm::vec3& start, const glm::vec3& end, const Color& color, double duration) {
    // A segment with a non-finite end would reach the device as garbage; a non-finite duration
    // would never expire.
    if (!std::isfinite(start.x + start.y + start.z + end.x + end.y + end.z)) return;
    Segment s;
    s.start = start;
    s.end = end;
    s.color = color;
    // Written as a negation so that NaN, which fails every comparison, also counts as one frame.
    s.oneFrame = !(duration > 0.0) || !std::isfinite(duration);
    s.expiresAt = s.oneFrame ? 0.0 : Time::time() + duration;
    segments_.push_back(s);
    dirty_ = true;
}

void DebugLines::Clear() {
    segments_.clear();
    dirty_ = true;
}

const Mesh* DebugLines::PrepareFrame(double now) {
    size_t before = segments_.size();
    // A one-frame segment goes only after an earlier call has marked it drawn, so one added late
    // still appears in the next frame. A timed one added at 10 for 2 seconds is gone once now
    // reaches 12, which needs now to follow the clock of Time::time().
    std::erase_if(segments_, [now](const Segment& s) { return s.oneFrame ? s.drawn : now >= s.expiresAt; });
    if (segments_.size() != before) dirty_ = true;
    for (Segment& s : segments_) s.drawn = true;
    if (segments_.empty()) return nullptr;
    if (dirty_) {
        if (!mesh_) mesh_ = std::make_shared<Mesh>("DebugLines");
        std::vector<glm::vec3> positions;
        std::vector<glm::vec4> colors;
        std::vector<uint32_t> indices;
        positions.reserve(segments_.size() * 2);
        colors.reserve(segments_.size() * 2);
        indices.reserve(segments_.size() * 2);
        for (const Segment& s : segments_) {
            glm::vec4 c(s.color.r, s.color.g, s.color.b, s.color.a);
            for (const glm::vec3& p : {s.start, s.end}) {
                // The index is taken before its point is added, so segment k gets indices 2k and
                // 2k + 1.
                indices.push_back(static_cast<uint32_t>(positions.size()));
                positions.push_back(p);
                colors.push_back(c);
            }
        }
        mesh_->Clear();
        mesh_->SetVertices(std::move(positions));
        mesh_->SetColors(std::move(colors));
        mesh_->SetIndices(indices, MeshTopology::Lines);
        dirty_ = false;
    }
    return mesh_.get();
}

const Material* DebugLines::material() {
    if (!material_) {
        auto shader = Shader::Find("Engine/DebugLines");
        if (!shader) {
            Log::Warning("[DebugLines] No line shader: debug lines are not drawn");
            shader = Shader::ErrorShader();
        }
        // The fallback is cached as well, so the warning is logged once and the line shader is not
        // looked up again.
        material_ = std::make_shared<Material>(shader, "DebugLines");
    }
    return material_.get();
}

}  // namespace engine
