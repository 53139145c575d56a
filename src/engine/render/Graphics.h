#pragma once

#include "engine/render/RectInt.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

// Drawing outside the cameras, issued at once in call order (painting, photos, copies). A
// target of nullptr is the screen.
class Graphics {
public:
    // Draws `source` over the whole of `dest` through the material's pass (-1: each of its passes
    // in turn); the material's "_MainTex" is set to the source. Without a material, a plain copy
    // ("Engine/Blit").
    static void Blit(const Texture* source, RenderTexture* dest, Material* material = nullptr, int pass = -1);
    // Draws a sub-mesh into `target` with its texture coordinates (of `uvChannel`) as positions,
    // so each fragment lands on its own texel; the shader still sees the world position and
    // normal of `objectToWorld`. Faces are not culled.
    static void DrawMeshInUVSpace(RenderTexture* target, const Mesh& mesh, int subMesh, const Material& material,
                                  int pass, const glm::mat4& objectToWorld, int uvChannel = 0);
    // Draws a sub-mesh into the active target with the given view and projection.
    static void DrawMeshNow(const Mesh& mesh, const glm::mat4& objectToWorld, const Material& material, int pass,
                            const glm::mat4& view, const glm::mat4& projection, int subMesh = 0);
    // Clears the active target.
    static void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color);

    // RGBA8 pixels of `rect` of `source` (the whole of it when rect is empty), rows from the top.
    static std::vector<uint8_t> ReadPixels(RenderTexture* source, RectInt rect = {});
    // A CPU-readable copy of the texture's pixels.
    static std::shared_ptr<Texture2D> ReadTexture(RenderTexture* source);
};

}  // namespace engine
