#pragma once

namespace engine {

// Registers the rendering layer's content types: the asset types "Shader" and "Material" (and
// the ".shader" / ".material" extensions of built-in resources) and the components scene files
// may hold ("engine.Camera", "engine.Light", "engine.MeshFilter", "engine.MeshRenderer",
// "engine.SkinnedMeshRenderer"). Once per process; later calls do nothing.
class RenderTypes {
public:
    static void Register();
};

}  // namespace engine
