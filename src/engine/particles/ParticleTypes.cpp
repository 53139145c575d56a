/*
 * Makes particle content loadable: files ending in .particles go to a loader that parses their
 * bytes as text, and two components get the names scene files know them by. One std::call_once
 * guards it all, so a concurrent first caller waits until the registration is complete.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemDefinition.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/RenderTypes.h"

#include <mutex>

namespace engine {

void ParticleTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The default particle material is a "Material" asset.
        RenderTypes::Register();
        AssetTypes::Register("ParticleSystemDefinition", [](AssetSource source) -> AssetPtr {
            // The length is passed explicitly because file bytes need not end in a null.
            std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
            return ParticleSystemDefinition::Load(text, source.name);
        });
        Resources::RegisterExtension(".particles", "ParticleSystemDefinition");
        ComponentTypes::Register<ParticleSystem>("engine.ParticleSystem");
        ComponentTypes::Register<ParticleSystemRenderer>("engine.ParticleSystemRenderer");
    });
}

}  // namespace engine
