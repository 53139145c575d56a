/*
 * Keeps the animation slots of one material on the component and uploads them as whole arrays.
 * Adding a transition writes one slot and then runs UpdateShader, which enables keywords from the
 * shared settings and rebuilds the four arrays from all 255 slots. Code that writes
 * specialPaintData or replaces the material directly has to call UpdateShader itself before the
 * shader sees the change.
 */
#include "painting/PlyfoldSpecialPaintTarget.h"

#include "painting/PlyfoldSpecialPaintModeSettingsCollection.h"

#include <cstddef>
#include <vector>

namespace plyfold {

// The function-local static loads the asset on the first call and keeps that result for the rest
// of the run, even when a failed load left only the defaults.
const PlyfoldSpecialPaintModeSettingsCollection& PlyfoldSpecialPaintTarget::Settings() {
    // TODO(lead): read PlyfoldRenderManager's settings once the appearance store carries them, so
    // that one asset load serves the world and the painter.
    static const std::shared_ptr<PlyfoldSpecialPaintModeSettingsCollection> settings =
        PlyfoldSpecialPaintModeSettingsCollection::Load();
    return *settings;
}

void PlyfoldSpecialPaintTarget::AddSpecialPaintTransition(int id, PlyfoldSpecialPaintMode mode,
                                                          const engine::Color& from, const engine::Color& to,
                                                          float frenquency) {
    // The upper bound is exclusive: 254 is the last slot taken, and 255 is dropped without a log
    // line.
    if (id < 0 || static_cast<size_t>(id) >= PlyfoldSpecialPaintData::kSlotCount) return;
    const auto slot = static_cast<size_t>(id);
    specialPaintData.specialPaintId[slot] = id;
    specialPaintData.specialPaintType[slot] = mode;
    specialPaintData.float4_0[slot] = f4(frenquency, 0, 0, 0);
    specialPaintData.float4_1[slot] = f4(from.r, from.g, from.b, from.a);
    specialPaintData.float4_2[slot] = f4(to.r, to.g, to.b, to.a);
    UpdateShader();
}

void PlyfoldSpecialPaintTarget::UpdateShader() { UpdateShader(&Settings()); }

void PlyfoldSpecialPaintTarget::UpdateShader(const PlyfoldSpecialPaintModeSettingsCollection* settings) {
    if (!material) return;
    constexpr size_t n = PlyfoldSpecialPaintData::kSlotCount;
    std::vector<float> types(n);
    std::vector<glm::vec4> v0(n), v1(n), v2(n);
    for (size_t i = 0; i < n; ++i) {
        const PlyfoldSpecialPaintMode mode = specialPaintData.specialPaintType[i];
        // A slot left at None skips the keyword lookup but still gets its array entries, type 0
        // among them, so array index i stays slot i.
        if (mode != PlyfoldSpecialPaintMode::None && settings) {
            if (const PlyfoldSpecialPaintModeSettings* entry = settings->specialPaintModeSettingDict.find(mode))
                for (const std::string& keyword : entry->keywords)
                    if (!keyword.empty()) material->EnableKeyword(keyword);
        }
        types[i] = static_cast<float>(static_cast<int32_t>(mode));
        v0[i] = specialPaintData.float4_0[i];
        v1[i] = specialPaintData.float4_1[i];
        v2[i] = specialPaintData.float4_2[i];
    }
    material->SetFloatArray("_SpecialPaintType", std::move(types));
    material->SetVectorArray("_Float4_0", std::move(v0));
    material->SetVectorArray("_Float4_1", std::move(v1));
    material->SetVectorArray("_Float4_2", std::move(v2));
}

}  // namespace plyfold
