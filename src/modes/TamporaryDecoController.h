#pragma once

#include "engine/render/RenderAssetJson.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Material;
class RectTransform;
class Transform;
}  // namespace engine

namespace plyfold {

class DecoControlPanel;
class PlyfoldDeco;
struct DecoConfig;

// The edit gizmo of decoration mode: takes the decoration being added or edited as its child,
// follows the control panel's drag handle, applies the panel's heading and scale, shows an
// invalid placement tinted red and drawn above the world, and gives the decoration back when the
// edit is confirmed or cancelled. Nothing snaps: the ray-cast point, heading and scale are taken
// exactly as they come.
class TamporaryDecoController : public engine::Component {
public:
    // What the gizmo uses of the decoration view's control panel; each edit takes it from the
    // decoration view when there is one. Empty members are left out.
    struct ControlPanelLink {
        // (new copy, the decoration's scale, its heading in degrees)
        std::function<void(bool, float, float)> setup;
        std::function<void(bool)> setConfirmActive;
        // Moves the drag handle to a screen point.
        std::function<void(const glm::vec2&)> updatePosition;
        engine::rx::Observable<glm::vec2> drag;
        engine::rx::Observable<float> rotate;
        engine::rx::Observable<float> scale;
        // The panel's rectangle.
        engine::Ref<engine::RectTransform> rectTransform;
    };
    // The link to a control panel.
    static ControlPanelLink LinkTo(DecoControlPanel& panel);

    // Appended to the edited decoration's materials; "_TintColor" black while the placement is
    // valid, red while it is not. The gizmo works on its own copy.
    std::shared_ptr<engine::Material> decoUnavailableMaterial;
    ControlPanelLink decoControlUI;
    // The control panel's rectangle, taken with the panel at each edit.
    engine::Ref<engine::RectTransform> controlUIRectTransform;

    PlyfoldDeco* lastDecoAdded() const { return lastDecoAdded_.get(); }
    bool isNew() const { return isNew_; }
    bool available() const { return available_; }
    engine::Camera* alwaysOnTopCamera() const;

    void Setup(PlyfoldDeco* deco, bool isNew);
    void SetupDecoMaterial();
    void ResetDecoMaterial();
    void UpdateDecoPosition(const glm::vec2& screen);
    void OnRotateDeco(float degrees);
    void OnScaleDeco(float factor);
    void UpdateDecoMaterialWithAvailableState(bool valid);
    // Ends the edit keeping the decoration's pose.
    void Reset();
    // Ends the edit restoring the pose from before it.
    void Cancel();

    template <class V>
    void Fields(V& v) {
        v.Field("decoUnavailableMaterial", decoUnavailableMaterial);
    }

protected:
    void OnCreated() override;
    void LateUpdate() override;
    void Teardown() override;

private:
    void GiveBack();

    std::function<void()> materialsResetAction_;
    engine::rx::CompositeDisposable disposable_;
    engine::rx::CompositeDisposable uiDisposable_;
    engine::Ref<PlyfoldDeco> lastDecoAdded_;
    engine::Transform* lastDecoAddedParent_ = nullptr;
    engine::Ref<engine::GameObject> lastDecoAddedParentObject_;
    const DecoConfig* decoConfig_ = nullptr;
    bool isNew_ = false;
    glm::vec3 origEulerAngles_{0.0f};
    glm::vec3 origLocalScale_{1.0f};
    glm::vec3 origPosition_{0.0f};
    bool available_ = true;
    // The renderer's shared materials from before the edit materials went on.
    std::vector<std::shared_ptr<engine::Material>> sharedMaterials_;
    bool editMaterialsOn_ = false;
};

}  // namespace plyfold
