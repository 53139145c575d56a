#pragma once

namespace engine {

class UiMesh;
class Graphic;

// A component that changes the geometry of the graphic on its object after the graphic made it
// (a gradient, a shadow). The graphic calls it on every rebuild; a modifier whose settings
// change asks the graphic for a rebuild with SetVerticesDirty.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(const Graphic& graphic, UiMesh& mesh) = 0;
};

}  // namespace engine
