#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// The geometry of one UI graphic in its own rectangle's units: triangles of coloured, textured
// vertices, cut into sections that each sample one texture (a text with inline pictures has
// one section for the glyphs and one per picture texture).
class UiMesh {
public:
    struct Section {
        std::shared_ptr<Texture> texture;  // none: the graphic's own texture
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
    };

    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;

    void Clear();
    bool empty() const { return indices.empty(); }
    // Starts a section sampling `texture`; triangles added before any section belong to the first.
    void BeginSection(std::shared_ptr<Texture> texture);
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, uint32_t color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned quad from `min` to `max` with the texture region `uvMin`..`uvMax`.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, uint32_t color);
    // Closes the last section so that it covers every index added so far.
    void FinishSections();

    // RGBA8 with red in the lowest byte, as the drawing's vertices hold colours.
    static uint32_t PackColor(const Color& color);
    static Color UnpackColor(uint32_t packed);
};

}  // namespace engine
