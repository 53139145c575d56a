#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <array>
#include <vector>

namespace engine {

// Only directional lights are drawn; the others are kept for content that names them.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light of the scene. The renderer lights the world with one directional light (the
// RenderSettings sun when set, else the first enabled directional light), shining along the
// object's forward axis, with a shadow map when its shadows are on.
class Light final : public Component {
public:
    ~Light() override;

    LightType type() const { return type_; }
    void set_type(LightType t) { type_ = t; }
    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float v) { intensity_ = v; }
    LightShadows shadows() const { return shadows_; }
    void set_shadows(LightShadows s) { shadows_ = s; }
    // 0 (no darkening) to 1 (full shadow).
    float shadowStrength() const { return shadowStrength_; }
    void set_shadowStrength(float v) { shadowStrength_ = v; }
    // Depth bias in world units, and along the receiver's normal, against shadow acne.
    float shadowBias() const { return shadowBias_; }
    void set_shadowBias(float v) { shadowBias_ = v; }
    float shadowNormalBias() const { return shadowNormalBias_; }
    void set_shadowNormalBias(float v) { shadowNormalBias_ = v; }
    // Layers that cast shadows of this light.
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }

    // Per render layer, how far from the camera casters of that layer still throw this light's
    // shadows; 0 leaves the layer to the pipeline's shadow distance.
    static constexpr int kLayerCount = 32;
    using LayerDistances = std::array<float, kLayerCount>;
    const LayerDistances& layerShadowCullDistances() const { return layerShadowCullDistances_; }
    void set_layerShadowCullDistances(const LayerDistances& distances) { layerShadowCullDistances_ = distances; }

    // Every enabled light of an active object, in the order they were enabled.
    static const std::vector<Light*>& All();
    // The light the renderer uses, or nullptr.
    static Light* MainDirectional();

    template <class V>
    void Fields(V& v) {
        v.Field("type", type_);
        v.Field("color", color_);
        v.Field("intensity", intensity_);
        v.Field("shadows", shadows_);
        v.Field("shadowStrength", shadowStrength_);
        v.Field("shadowBias", shadowBias_);
        v.Field("shadowNormalBias", shadowNormalBias_);
        v.Field("cullingMask", cullingMask_);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LightType type_ = LightType::Directional;
    Color color_{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity_ = 1.0f;
    LightShadows shadows_ = LightShadows::Soft;
    float shadowStrength_ = 1.0f;
    float shadowBias_ = 0.05f;
    float shadowNormalBias_ = 0.4f;
    int cullingMask_ = -1;
    LayerDistances layerShadowCullDistances_{};
    bool listed_ = false;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::LightType, Spot, Directional, Point)
ENGINE_DESCRIBE_ENUM(engine::LightShadows, None, Hard, Soft)
