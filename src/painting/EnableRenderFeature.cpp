/*
 * Switches on the default renderer's features whose names are listed, and later switches off the
 * same set.
 */
#include "painting/EnableRenderFeature.h"

#include "app/AppInitialization.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRenderer.h"

#include <algorithm>

namespace plyfold {

void EnableRenderFeature::OnEnabled() {
    // Emptied before the early return, so without a pipeline or renderer OnDisabled has nothing to
    // switch off instead of acting on features from an earlier enabling.
    targets.clear();
    auto pipeline = AppInitialization::defaultRenderPipelineAsset;
    if (!pipeline || !pipeline->scriptableRenderer) return;
    for (const auto& feature : pipeline->scriptableRenderer->rendererFeatures())
        if (std::find(targerRenderFeatureNames.begin(), targerRenderFeatureNames.end(), feature->name()) !=
            targerRenderFeatureNames.end())
            targets.push_back(feature);
    for (const auto& feature : targets) feature->SetActive(true);
}

void EnableRenderFeature::OnDisabled() {
    for (const auto& feature : targets) feature->SetActive(false);
}

}  // namespace plyfold
