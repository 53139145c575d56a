#pragma once

#include "camera/PlyfoldDragPitchYaw.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Texture.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldReadScreenPixel.h"
#include "painting/PlyfoldRenderData.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Material;
class Renderer;
}

namespace plyfold {

struct AnimalEquipmentConfig;
class DaubModel;
class DaubPaintableTexture;
class PlyfoldEquipmentSetup;
class PlyfoldPaintableSetup;
class PlyfoldPaintableTextureSaveLoader;
class PlyfoldCustomizationIconRenderSettings;

// The one painting engine of the close-up views (customisation, decoration, cleaning, scratch
// tickets). A mode hands it a model copy and a render id; the painter places the copy, works on a
// copy of the instance's appearance record, makes the model paintable, switches and feeds the
// paint tools, keeps track of whether anything changed since the last save around the global
// undo and redo, and on save writes the paint files, the record and an icon.
//
// The working record is never the stored one: edits reach the store only through SavePaintable,
// so leaving without saving (DiscardChanges) leaves the saved look and the next autosave as they
// were.
class PlyfoldPainter : public engine::Component {
public:
    using PaintToolPtr = std::shared_ptr<PaintToolData>;
    using SetupAction = std::function<void(PlyfoldPaintableSetup&)>;

    // A paint texture of the target changed (not previews).
    engine::rx::Subject<DaubPaintableTexture*> PaintableTextureModified;
    // A colour picked by the eye-dropper, one frame after the read.
    engine::rx::Subject<engine::Color> onColorRead;
    // True after every save.
    engine::rx::Subject<bool> onPaintableSaved;

    bool supportBackFace = true;
    engine::Ref<engine::GameObject> model;
    std::string renderId;
    engine::Ref<engine::Camera> PaintingCamera;
    engine::Ref<PlyfoldDragPitchYaw> dragPitchYaw;
    // Parent of the target while painting.
    engine::Ref<engine::GameObject> PaintTargetRoot;
    engine::Ref<engine::Camera> iconCamera;
    engine::Ref<engine::GameObject> iconCaptureTargetParent;
    std::shared_ptr<engine::RenderPipelineAsset> plyfoldRenderIconPipeline;
    std::shared_ptr<engine::RenderPipelineAsset> decoRenderIconPipeline;
    engine::Ref<PlyfoldReadScreenPixel> readScreenPixel;
    // Developer switch: the icon render stays on screen and no icon file is written.
    bool testIcon = false;
    engine::Ref<engine::GameObject> mirrorObject;
    // Every paint tool, in content order.
    std::vector<PaintToolPtr> paintToolData;

    // The painted object (the target).
    engine::Ref<engine::GameObject> paintable;
    // The stored record and the working copy the painter edits.
    std::shared_ptr<PlyfoldRenderData> sourceRenderData;
    std::shared_ptr<PlyfoldRenderData> renderData;
    bool hasEquipmentMarkers = false;
    PaintToolData::ToolTab currentToolTab = PaintToolData::ToolTab::tab_fill;
    std::shared_ptr<engine::RenderPipelineAsset> defaultRenderPipeline;
    std::shared_ptr<engine::RenderPipelineAsset> targetIconRenderPipeline;
    // The model material had "_WIND" on; it is off while painting.
    bool wind = false;
    // Global undo index at the last save, and now.
    int savedStateIndex = -1;
    int currentStateIndex = -1;
    // Paint changed since the last save.
    bool paintableModified = false;
    bool undoredo = false;
    PaintToolPtr readColorTargetTool;
    std::vector<engine::Ref<DaubModel>> activePaintableBesidesTarget;

    PlyfoldPainter();
    ~PlyfoldPainter() override;

    // The rig a scene places: cameras, roots and the tools. Icon settings are assets the modes
    // hand over in code; the icon pipelines are the game's outlined renderers unless code sets
    // others before the painter starts.
    template <class V>
    void Fields(V& v) {
        v.Field("supportBackFace", supportBackFace);
        v.Field("PaintingCamera", PaintingCamera);
        v.Field("dragPitchYaw", dragPitchYaw);
        v.Field("PaintTargetRoot", PaintTargetRoot);
        v.Field("iconCamera", iconCamera);
        v.Field("iconCaptureTargetParent", iconCaptureTargetParent);
        v.Field("readScreenPixel", readScreenPixel);
        v.Field("testIcon", testIcon);
        v.Field("mirrorObject", mirrorObject);
        v.Field("paintToolData", paintToolData);
    }

    PlyfoldDragPitchYaw* DragPitchYaw() const;
    const std::shared_ptr<PlyfoldCustomizationIconRenderSettings>& iconRenderSettings() const { return iconRenderSettings_; }
    void set_iconRenderSettings(std::shared_ptr<PlyfoldCustomizationIconRenderSettings> settings) {
        iconRenderSettings_ = std::move(settings);
    }
    // The working copy.
    const std::shared_ptr<PlyfoldRenderData>& RenderData() const { return renderData; }
    const PaintToolPtr& CurrentPaintTool() const { return currentPaintTool_; }
    void set_CurrentPaintTool(PaintToolPtr tool);

    // Target and painting.
    void SetRenderTarget(engine::GameObject* target, const std::string& id, bool isPlyfold);
    void SetRenderTargetCustom(engine::GameObject* target, const std::string& id, const SetupAction& action,
                               bool showEquipment);
    // Paint only: no record, paper, shading or equipment (scratch tickets).
    void SetRenderTargetSimple(engine::GameObject* target, const SetupAction& action);
    void SetPaintable(engine::GameObject* object);
    void StartPaint(engine::GameObject* touchPad = nullptr);
    void EndPaint();
    void SetPaintingMode();
    void SetCleaningMode();
    // The full-screen view, the target showing the scratch-ticket view's picture as "_MainTex".
    void SetScratchTicketMode(std::shared_ptr<engine::Texture> scratchTicketViewTexture);
    void ChangeControlPoint(bool fullScreen, bool tween);
    void TogglePaintTransform(bool paint);
    void DisableOtherPaintable();
    void RestoreOtherPaintable();

    // Tools.
    std::vector<PaintToolPtr> GetToolDataForPage(PaintToolData::ToolTab tab) const;
    PaintToolPtr GetPaintTool(const std::string& name) const;
    void SetToolEnable(const PaintToolPtr& tool, bool enable);
    void SetToolEnable(const std::string& name, bool enable);
    void SetCurrentToolEnable(bool enable);
    void UpdateCurrentTool(const PaintToolPtr& tool);
    engine::rx::Observable<PaintToolPtr> UpdatePaintToolAsObservable() const { return onUpdatePaintTool_.AsObservable(); }
    void SelectPaperTab();
    void SelectEquipTab();
    void SetPaintToolSize(float value);
    void SetPaintToolHardness(float value);
    void SetPaintToolColor(const engine::Color& color);
    void SetPaintToolTexture(std::shared_ptr<engine::Texture> texture);
    void ToggleReadColor();
    void EnablePaintableSpecialPaint(bool enable);

    // Appearance of the target (working record only).
    void UpdatePaperTexture(const std::string& paperPatternId, bool front);
    void UpdateEquipment(const std::string& position, const AnimalEquipmentConfig* equipment);
    bool GetEquipmentVisibility() const;
    void SetEquipmentVisibility(bool visible);
    void ToggleOcclusion();
    bool IsOcclusionOn() const;
    void ToggleMirror();
    bool IsMirrorOn() const;
    // A confirmed sticker counts as a change; sticker strokes alone do not.
    void ApplyStickerChange();
    void Reset();

    // Undo, save and load.
    void UndoAll();
    void RedoAll();
    bool NeedSave() const;
    void SavePaintable();
    // Drops the working copy's edits: the working record is the stored one's copy again. What the
    // player chose not to save never reaches the store or the next autosave.
    void DiscardChanges();
    void LoadPaintable();
    void SaveIcon();
    void SaveIconRuntime();
    void SetupIconRendering();
    void ResetIconRendering();
    void SetupIconCameraRenderTexture();

    // Every paint texture under the target, inactive ones too.
    std::vector<DaubPaintableTexture*> TargetPaintTextures() const;
    // The setup on the target's first renderer; none without a target.
    PlyfoldPaintableSetup* TargetSetup() const;
    // The paint files' loader beside that setup; none when the target keeps no paint files.
    PlyfoldPaintableTextureSaveLoader* TargetSaveLoader() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Teardown() override;

private:
    void OnColorRead(const engine::Color& color);
    void OnTextureModified(bool preview);
    void ClearTextureSubscriptions();
    void ApplyAppearance(bool paper, bool occlusion, bool equipment);
    // The model views look through the orbit, in perspective, fitted to the model; the flat view
    // of a scratch ticket looks through the camera as the scene placed it.
    void UseOrbitView(engine::GameObject& target, const engine::Renderer& renderer);
    void UseAuthoredView();
    void PlaceUnderRoot(engine::GameObject& target) const;
    glm::vec3 CustomizationScale() const;
    PlyfoldEquipmentSetup* TargetEquipment() const;
    std::shared_ptr<engine::Material> ModelMaterial() const;
    template <class I, class V>
    void PushToTool(void (I::*setter)(V), V value);

    // The painting camera and the target root as the scene placed them.
    struct AuthoredView {
        bool orthographic = false;
        glm::vec3 cameraPosition{0.0f};
        glm::quat cameraRotation{1, 0, 0, 0};
        glm::vec3 rootPosition{0.0f};
        glm::quat rootRotation{1, 0, 0, 0};
        glm::vec3 rootScale{1.0f};
    } authoredView_;
    PaintToolPtr currentPaintTool_;
    std::shared_ptr<PlyfoldCustomizationIconRenderSettings> iconRenderSettings_;
    engine::rx::Subject<PaintToolPtr> onUpdatePaintTool_;
    engine::rx::CompositeDisposable subscriptions_;
    std::vector<std::pair<engine::Ref<DaubPaintableTexture>, int>> textureTokens_;
    engine::rx::Disposable colorReadSubscription_;
};

}  // namespace plyfold
