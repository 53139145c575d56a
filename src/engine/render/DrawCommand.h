#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class Material;
class Mesh;
class RenderTexture;

// A vertex of geometry made afresh each frame (sprites, particles, UI): position, RGBA8 colour
// (red in the lowest byte), one texture coordinate.
struct DynamicVertex {
    glm::vec3 position{0.0f};
    uint32_t color = 0xFFFFFFFFu;
    glm::vec2 uv{0.0f};
};

// One instance of an instanced draw.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

// What every shader of one pass reads (the engine block): camera, light, shadow and time.
struct PassConstants {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    bool orthographic = false;
    glm::vec3 lightDirection{0.0f, 1.0f, 0.0f};  // towards the light
    glm::vec3 lightColor{0.0f};                  // colour times intensity; black without a light
    glm::vec3 ambient{0.0f};
    glm::mat4 shadowMatrix{1.0f};  // world to shadow-map texture space and depth
    float shadowStrength = 0.0f;   // 0: no shadow map in this pass
    float shadowDepthBias = 0.0f;  // in shadow-map depth units
    float shadowNormalBias = 0.0f; // world units along the receiver's normal
    RenderTexture* shadowMap = nullptr;
    glm::vec2 targetSize{1.0f};
    float time = 0.0f;
};

// One draw as the device receives it: a mesh's sub-mesh (or a range of this pass's dynamic
// geometry), a material and one of its shader's passes, and where it stands.
struct DrawCommand {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    // Without a mesh: triangles of the pass's dynamic geometry.
    uint32_t dynamicVertexOffset = 0;
    uint32_t dynamicIndexOffset = 0;
    uint32_t dynamicIndexCount = 0;
    const Material* material = nullptr;
    int pass = 0;
    glm::mat4 model{1.0f};
    // instanceCount > 0: instanced from the pass's instance data (model is unused).
    uint32_t instanceOffset = 0;
    uint32_t instanceCount = 0;
    // >= 0: skinned with that row of the frame's skinning palettes.
    int skinRow = -1;
    bool receiveShadows = true;
    // >= 0: positioned by that texture coordinate channel (drawing a mesh into its own texture).
    int uvSpaceChannel = -1;
    bool shadowCaster = false;
};

}  // namespace engine
