/*
 * Connects the rendering layer to the asset, resource and component registries. Each asset type
 * gets a loader that turns source bytes into an object, and each component class is tied to the
 * name that stands for it in scene files.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderFile.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <mutex>

namespace engine {

void RenderTypes::Register() {
    static std::once_flag once;
    // Callers on other threads wait here until the first has finished, so none returns with the
    // types half registered.
    std::call_once(once, [] {
        AssetTypes::Register("Shader", [](AssetSource source) -> AssetPtr {
            // A view, not a copy: it is valid only while source lives, which is until the loader
            // returns.
            std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
            return ShaderFile::Load(text, "", source.name);
        });
        AssetTypes::Register("Material", [](AssetSource source) -> AssetPtr {
            std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
            return MaterialFile::Load(text, source.name);
        });
        Resources::RegisterExtension(".shader", "Shader");
        Resources::RegisterExtension(".material", "Material");
        // Scene files hold these names, so changing one breaks the scenes that use it.
        ComponentTypes::Register<Camera>("engine.Camera");
        ComponentTypes::Register<Light>("engine.Light");
        ComponentTypes::Register<MeshFilter>("engine.MeshFilter");
        ComponentTypes::Register<MeshRenderer>("engine.MeshRenderer");
        ComponentTypes::Register<SkinnedMeshRenderer>("engine.SkinnedMeshRenderer");
    });
}

}  // namespace engine
