#pragma once

#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace plyfold {

// How a command mixes its paint with what the texture holds. The command shaders read the index
// as "_BlendMode" and do the mixing themselves against "_Buffer".
struct DaubBlendMode {
    enum : int {
        ALPHA_BLEND = 0,
        ALPHA_BLEND_INVERSE = 1,
        PREMULTIPLIED = 2,
        ADDITIVE = 3,
        ADDITIVE_SOFT = 4,
        SUBTRACTIVE = 5,
        SUBTRACTIVE_SOFT = 6,
        REPLACE = 7,
        REPLACE_ORIGINAL = 8,
        REPLACE_CUSTOM = 9,
        MULTIPLY_INVERSE_RGB = 10,
        BLUR = 11,
        NORMAL_BLEND = 12,
        NORMAL_REPLACE = 13,
        FLOW = 14,
    };

    int Index = ALPHA_BLEND;
    engine::Color Color{1, 1, 1, 1};
    std::shared_ptr<engine::Texture> Texture;
    float Kernel = 0.0f;
    glm::vec4 Channels{1.0f};

    static DaubBlendMode Make(int index) {
        DaubBlendMode m;
        m.Index = index;
        return m;
    }
    static DaubBlendMode AlphaBlend() { return Make(ALPHA_BLEND); }
    static DaubBlendMode Replace() { return Make(REPLACE); }

    void Apply(engine::Material& material) const;

    // The texture and channels are code's alone.
    template <class V>
    void Fields(V& v) {
        v.Field("Index", Index);
        v.Field("Color", Color);
        v.Field("Kernel", Kernel);
    }
};

}  // namespace plyfold
