#pragma once

#include "engine/ui/Color.h"

#include <memory>
#include <string>

namespace engine {

class Material;
class Shader;
class Texture2D;

// How a model's materials become ours: every model material draws with the lit paper shader,
// and this is the one place that knows its name and property names.
class ModelMaterials {
public:
    static constexpr const char* kPaperShader = "Plyfold/Paper";

    enum class AlphaMode { Opaque, Mask, Blend };

    // A material as the model file describes it.
    struct Description {
        std::string name;
        Color baseColor;
        std::shared_ptr<Texture2D> baseColorTexture;
        AlphaMode alphaMode = AlphaMode::Opaque;
        float alphaCutoff = 0.5f;
        bool doubleSided = false;
    };

    // The paper shader, or nullptr (with a warning) while the renderer has not registered it.
    static std::shared_ptr<Shader> PaperShader();
    // Base colour -> "_Color", base colour texture -> "_MainTex"; MASK clips at "_Cutoff" with
    // "_ALPHATEST_ON"; BLEND draws transparent (fade blending, no depth writes, no shadows);
    // double-sided materials cull nothing ("_Cull" 0, else 2).
    static std::shared_ptr<Material> Create(const Description& description, const std::shared_ptr<Shader>& shader);
};

}  // namespace engine
