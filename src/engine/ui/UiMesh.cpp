/*
 * Builds the vertex, index and section lists of one graphic. Callers append vertices and triangles
 * after BeginSection, and a section's index count stays 0 until the next BeginSection or a final
 * FinishSections fills it in, so FinishSections has to run after the last triangle.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    sections.clear();
}

void UiMesh::BeginSection(std::shared_ptr<Texture> texture) {
    FinishSections();
    // A section that got no triangles is reused, so two calls in a row leave one section with the
    // later texture.
    if (!sections.empty() && sections.back().indexCount == 0) {
        sections.back().texture = std::move(texture);
        return;
    }
    sections.push_back(Section{std::move(texture), static_cast<uint32_t>(indices.size()), 0});
}

uint32_t UiMesh::AddVertex(glm::vec2 position, glm::vec2 uv, uint32_t color) {
    vertices.push_back(DynamicVertex{glm::vec3(position, 0.0f), color, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, uint32_t color) {
    uint32_t i = AddVertex(min, uvMin, color);
    AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    AddVertex(max, uvMax, color);
    AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    // The two triangles share the min-to-max diagonal and wind the same way.
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i + 2, i + 3, i);
}

void UiMesh::FinishSections() {
    if (sections.empty()) {
        // Triangles added with no section open get one without a texture, starting at index 0.
        if (!indices.empty()) sections.push_back(Section{nullptr, 0, static_cast<uint32_t>(indices.size())});
        return;
    }
    Section& last = sections.back();
    last.indexCount = static_cast<uint32_t>(indices.size()) - last.indexStart;
}

uint32_t UiMesh::PackColor(const Color& c) {
    // Clamping keeps each channel within its byte; 0.5 gives 127.5, rounds to 128 and unpacks as
    // about 0.502.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Color UiMesh::UnpackColor(uint32_t p) {
    return Color{(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 24) & 0xFF) / 255.0f};
}

}  // namespace engine
