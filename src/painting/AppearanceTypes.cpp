/*
 * Binds the appearance classes to the type names that content data uses for them.
 */
#include "painting/AppearanceTypes.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "painting/FadeMaterial.h"
#include "painting/PlyfoldCustomizationIconRenderSettings.h"
#include "painting/RandomTexture.h"
#include "painting/SetShaderKeywords.h"
#include "painting/SetShaderPassEnabled.h"

namespace plyfold {

void AppearanceTypes::Register() {
    // Goes to the asset object registry under a bare name, while the components below carry the
    // "plyfold." prefix. Stored data refers to these strings, so they must stay even if a class is
    // renamed.
    engine::AssetObjectTypes::Global().Register<PlyfoldCustomizationIconRenderSettings>(
        "PlyfoldCustomizationIconRenderSettings");
    engine::ComponentTypes::Register<FadeMaterial>("plyfold.FadeMaterial");
    engine::ComponentTypes::Register<SetShaderKeywords>("plyfold.SetShaderKeywords");
    engine::ComponentTypes::Register<SetShaderPassEnabled>("plyfold.SetShaderPassEnabled");
    engine::ComponentTypes::Register<RandomTexture>("plyfold.RandomTexture");
}

}  // namespace plyfold
