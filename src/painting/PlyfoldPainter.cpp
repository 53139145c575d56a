/*
 * Drives one painting session on a model: it hangs the model under a root, gives it paint, paper,
 * occlusion and equipment components, routes tool choices to brushes, and saves the result with an
 * icon. Setting a target makes a working copy of the model's render record; edits go to that copy,
 * and the source record stays as the baseline for discarding and for telling whether a save is
 * needed. Paint changes are tracked apart from it, through texture events and the paint state
 * index, which is compared with the index at the last save. A target has to be set before the
 * tool, appearance and save methods have something to act on, and StartPaint and EndPaint bracket
 * the painting itself.
 */
#include "painting/PlyfoldPainter.h"

#include "camera/PlyfoldDragPitchYaw.h"
#include "data/GameSaveManager.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/input/PressGesture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Transform.h"
#include "foundation/GameUtils.h"
#include "foundation/TransformExtensions.h"
#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolHardness.h"
#include "painting/IPlyfoldPaintToolRadius.h"
#include "painting/IPlyfoldPaintToolTexture.h"
#include "painting/PlyfoldCustomizationIconRenderSettings.h"
#include "painting/PlyfoldEquipmentSetup.h"
#include "painting/PlyfoldOcclusionTexSetup.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldPaintableTextureSaveLoader.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPaperSetup.h"
#include "painting/OutlineRenderFeature.h"
#include "painting/PlyfoldReadScreenPixel.h"
#include "painting/PlyfoldRendererAsset.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/RenderingUtils.h"
#include "painting/config/AnimalEquipmentConfig.h"
#include "painting/daubwork/DaubModel.h"
#include "painting/daubwork/DaubPaintableManager.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "painting/daubwork/DaubStateManager.h"
#include "services/SorrelUtils.h"

#include <glm/gtc/quaternion.hpp>

#include <set>
#include <utility>

namespace plyfold {

namespace {

// Width and height of the square icon render texture, in pixels.
constexpr int kIconSize = 256;
// Shader keyword that is turned off on the model's material while the model is set up for
// painting.
constexpr const char* kWindKeyword = "_WIND";
// Materials drawn from this queue on are alpha-tested (cut-out paper).
constexpr int kAlphaTestQueue = 2450;

// Lets callers switch optional objects without a check of their own; an empty reference is
// ignored.
void SetActiveIfPresent(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

PlyfoldPainter::PlyfoldPainter() = default;
PlyfoldPainter::~PlyfoldPainter() = default;

PlyfoldDragPitchYaw* PlyfoldPainter::DragPitchYaw() const { return dragPitchYaw.get(); }

// Stores the tool and takes over its tab, nothing more: unlike UpdateCurrentTool it switches no
// objects on or off and publishes no change. Setting null leaves currentToolTab as it was.
void PlyfoldPainter::set_CurrentPaintTool(PaintToolPtr tool) {
    currentPaintTool_ = std::move(tool);
    if (currentPaintTool_) currentToolTab = currentPaintTool_->page;
}

void PlyfoldPainter::OnCreated() {
    // The paint commands of a frame are drawn late in that frame by the layer's manager. Made here
    // rather than by the first paintable, it already runs in the frame a mode first paints, so a
    // picture read back in the next frame (the dirt of the cleaning mode) holds those strokes.
    DaubPaintableManager::GetOrCreateInstance();
    if (iconCamera) {
        // Remembered before an icon is rendered, because SetupIconRendering replaces the global
        // pipeline and ResetIconRendering puts this one back.
        defaultRenderPipeline = engine::GraphicsSettings::currentRenderPipeline();
        SetupIconCameraRenderTexture();
        // Content that names no icon pipelines gets the game's outlined ones.
        if (!plyfoldRenderIconPipeline) plyfoldRenderIconPipeline = PlyfoldRendererAsset::LoadIconPipeline(PlyfoldRendererAsset::kAnimalIconPath);
        // Checked on its own, so content may name one of the two pipelines and still get the
        // default for the other.
        if (!decoRenderIconPipeline) decoRenderIconPipeline = PlyfoldRendererAsset::LoadIconPipeline(PlyfoldRendererAsset::kDecoIconPath);
    }
    // The placement of camera and root is recorded before orbiting or fitting moves them.
    // UseAuthoredView and UseOrbitView later return to these values, so this has to run ahead of
    // both.
    if (PaintingCamera) {
        authoredView_.orthographic = PaintingCamera->orthographic();
        authoredView_.cameraPosition = PaintingCamera->transform().localPosition();
        authoredView_.cameraRotation = PaintingCamera->transform().localRotation();
    }
    if (PaintTargetRoot) {
        authoredView_.rootPosition = PaintTargetRoot->transform().localPosition();
        authoredView_.rootRotation = PaintTargetRoot->transform().localRotation();
        authoredView_.rootScale = PaintTargetRoot->transform().localScale();
    }
    if (dragPitchYaw) {
        dragPitchYaw->DisableControl();
        // The drag turns the model in front of the camera: the root the copies hang under.
        if (PaintTargetRoot) dragPitchYaw->set_Target(PaintTargetRoot.get());
        // It drives the view only while a model is painted.
        dragPitchYaw->set_enabled(false);
    }
    // The subscription captures this painter, so its token is kept and disposed in Teardown.
    if (readScreenPixel) {
        colorReadSubscription_ =
            readScreenPixel->onColorRead.AsObservable().Subscribe([this](const engine::Color& c) { OnColorRead(c); });
    }
}

// Paints a copy rather than the placed object itself. SetRenderTarget stores the copy in `model`
// and `paintable`, so a second enable finds `paintable` set and makes no further copy.
void PlyfoldPainter::OnEnabled() {
    // A test model placed in the painting scene's template is painted as an animal.
    if (model && !paintable) {
        engine::GameObject* copy = engine::Instantiate(model.get());
        SetRenderTarget(copy, renderId, true);
    }
}

// Drops the callbacks that capture this painter: the texture events, the pending next-frame work
// and the colour reader. They must be gone before the painter is, or a late stroke or colour read
// would call into a destroyed object.
void PlyfoldPainter::Teardown() {
    ClearTextureSubscriptions();
    subscriptions_.Dispose();
    colorReadSubscription_.Dispose();
}

// ---- target and painting ----

void PlyfoldPainter::SetRenderTarget(engine::GameObject* target, const std::string& id, bool isPlyfold) {
    SetRenderTargetCustom(target, id, nullptr, true);
    targetIconRenderPipeline = isPlyfold ? plyfoldRenderIconPipeline : decoRenderIconPipeline;
}

// Scale of the model in the close-up, or 1 on each axis when there are no icon render settings.
// SaveIcon uses it again to undo the icon's scale.
glm::vec3 PlyfoldPainter::CustomizationScale() const {
    return iconRenderSettings_ ? iconRenderSettings_->customizationScale : glm::vec3(1.0f);
}

// Reparents without keeping the world pose, then zeroes the local one, so the model's origin sits
// exactly on the root. The scale is left to the caller, since the two ways of setting a target
// want different ones. Without a root the parent stays as it is.
void PlyfoldPainter::PlaceUnderRoot(engine::GameObject& target) const {
    if (PaintTargetRoot) target.transform().SetParent(&PaintTargetRoot->transform(), false);
    target.transform().set_localPosition(glm::vec3(0.0f));
    target.transform().set_localRotation(glm::quat(1, 0, 0, 0));
}

// Prepares a model with a render record for painting. Components are looked up on the object that
// carries the renderer, or on the target itself if it has none, and are added only when absent, so
// setting the same model twice does not stack them. A null target clears `model` and returns,
// leaving the earlier paintable and records in place.
void PlyfoldPainter::SetRenderTargetCustom(engine::GameObject* target, const std::string& id, const SetupAction& action,
                                           bool showEquipment) {
    model = target;
    if (!target) return;
    PlaceUnderRoot(*target);
    target->transform().set_localScale(CustomizationScale());

    sourceRenderData = PlyfoldRenderManager::GetRenderData(id);
    if (!sourceRenderData) {
        // Every caller makes the record before painting; keyed by the render id all the same, so
        // that a save names the paint files and the record alike.
        sourceRenderData = std::make_shared<PlyfoldRenderData>();
        sourceRenderData->id = id;
    }
    // Paper, occlusion and equipment share this one working copy, so an edit made through it is
    // seen by all three, while sourceRenderData keeps the state that NeedSave and DiscardChanges
    // compare with or return to.
    renderData = sourceRenderData->Copy();

    engine::Renderer* renderer = GameUtils::GetModelRenderer(target);
    engine::GameObject* setupObject = renderer ? renderer->gameObject() : target;
    auto* setup = setupObject->GetComponent<PlyfoldPaintableSetup>();
    if (!setup) setup = setupObject->AddComponent<PlyfoldPaintableSetup>();
    // The caller's step runs before Setup so that its settings are in place when Setup reads them.
    // The file name is assigned after it, so the step cannot change which files the paint is
    // stored under.
    if (action) action(*setup);
    setup->saveFileName = id;
    setup->Setup();

    auto* paper = setupObject->GetComponent<PlyfoldPaperSetup>();
    if (!paper) paper = setupObject->AddComponent<PlyfoldPaperSetup>();
    paper->isCustomization = true;
    paper->target = setupObject;
    paper->renderData = renderData;
    auto* occlusion = setupObject->GetComponent<PlyfoldOcclusionTexSetup>();
    if (!occlusion) occlusion = setupObject->AddComponent<PlyfoldOcclusionTexSetup>();
    occlusion->target = setupObject;
    occlusion->renderData = renderData;
    if (showEquipment) {
        auto* equipment = setupObject->GetComponent<PlyfoldEquipmentSetup>();
        if (!equipment) equipment = setupObject->AddComponent<PlyfoldEquipmentSetup>();
        // The markers hang anywhere in the model, so equipment looks from its root.
        equipment->target = target;
        equipment->renderData = renderData;
    }
    ApplyAppearance(true, true, showEquipment);
    SetPaintable(target);

    // The fit needs the renderer's bounds, so a target without a renderer keeps the current view.
    if (renderer) UseOrbitView(*target, *renderer);
    if (auto material = ModelMaterial()) {
        // Read before the keyword is switched off, since afterwards the material no longer tells
        // that it was on.
        wind = material->IsKeywordEnabled(kWindKeyword);
        if (wind) material->DisableKeyword(kWindKeyword);
    }
    // True when at least one node under the target has "accessory" somewhere in its name. The
    // match is case-sensitive: "accessory_01" counts, "Accessory_01" does not.
    hasEquipmentMarkers = !TransformExtensions::FindAllChild(&target->transform(), [](engine::Transform* node) {
                               return node->gameObject()->name().find("accessory") != std::string::npos;
                           }).empty();
}

// Prepares a target for painting without looking up a render record and without adding paper,
// occlusion or equipment components. It uses the recorded camera view in place of the orbit, a
// scale of 1, and the painter's own renderId as the file name.
void PlyfoldPainter::SetRenderTargetSimple(engine::GameObject* target, const SetupAction& action) {
    model = target;
    if (!target) return;
    UseAuthoredView();
    PlaceUnderRoot(*target);
    target->transform().set_localScale(glm::vec3(1.0f));
    engine::Renderer* renderer = GameUtils::GetModelRenderer(target);
    engine::GameObject* setupObject = renderer ? renderer->gameObject() : target;
    auto* setup = setupObject->GetComponent<PlyfoldPaintableSetup>();
    if (!setup) setup = setupObject->AddComponent<PlyfoldPaintableSetup>();
    if (action) action(*setup);
    setup->saveFileName = renderId;
    setup->Setup();
    SetPaintable(target);
}

// Removes the handlers SetPaintable added. Textures destroyed in the meantime are skipped, because
// their events went with them; the list is then emptied so that no token is used twice.
void PlyfoldPainter::ClearTextureSubscriptions() {
    for (auto& [texture, token] : textureTokens_)
        if (texture) texture->OnModified.Remove(static_cast<engine::Event<bool>::Token>(token));
    textureTokens_.clear();
}

// Makes the object the paint target and listens to each paint texture below it. The old handlers
// are removed first; otherwise setting the same object again would report each stroke twice.
void PlyfoldPainter::SetPaintable(engine::GameObject* object) {
    paintable = object;
    if (!object) return;
    ClearTextureSubscriptions();
    for (DaubPaintableTexture* texture : object->GetComponentsInChildren<DaubPaintableTexture>(true)) {
        engine::Ref<DaubPaintableTexture> ref(texture);
        auto token = texture->OnModified.Add([this, ref](bool preview) {
            // Preview changes, such as a brush shown before it is applied, are neither tracked nor
            // passed on to subscribers.
            if (preview) return;
            OnTextureModified(false);
            // The handler holds a reference rather than the raw pointer, so a texture that is
            // already gone is not published.
            if (ref) PaintableTextureModified.OnNext(ref.get());
        });
        textureTokens_.emplace_back(ref, static_cast<int>(token));
    }
}

// Updates the unsaved-paint flag after a real change. During undo or redo the flag follows the
// state index: saved at 3, a step to 3 clears it and a step to 2 sets it. Otherwise a stroke sets
// it, except on the sticker tab, where ApplyStickerChange does so instead.
void PlyfoldPainter::OnTextureModified(bool preview) {
    if (preview) return;
    currentStateIndex = DaubStateManager::StateIndex();
    if (undoredo)
        paintableModified = savedStateIndex != DaubStateManager::StateIndex();
    else if (currentToolTab != PaintToolData::ToolTab::tab_stickers)
        paintableModified = true;
}

// Opens a painting session: hooks the orbit up to the touch pad's gestures, shows the painting
// camera and takes the present paint state as the saved one. A null touch pad leaves the orbit as
// it is.
void PlyfoldPainter::StartPaint(engine::GameObject* touchPad) {
    // This is a setting of the whole physics world, not of this model alone, which is why EndPaint
    // switches it off again under the same condition.
    if (supportBackFace) engine::Engine::Current().physics().set_queriesHitBackfaces(true);
    if (touchPad && dragPitchYaw) {
        dragPitchYaw->pressGesture = touchPad->GetComponent<engine::PressGesture>();
        dragPitchYaw->releaseGesture = touchPad->GetComponent<engine::ReleaseGesture>();
        dragPitchYaw->transformGesture = touchPad->GetComponent<engine::TransformGesture>();
        // The orbit listens to the gestures it holds when it is enabled: enabled again, it
        // hears the pad's.
        if (dragPitchYaw->enabled()) dragPitchYaw->set_enabled(false);
        dragPitchYaw->set_enabled(true);
        dragPitchYaw->EnableControl();
    }
    if (PaintingCamera) PaintingCamera->gameObject()->SetActive(true);
    // From here on, a state index that differs from this one means there is paint to save.
    savedStateIndex = currentStateIndex = DaubStateManager::StateIndex();
    paintableModified = false;
}

// Closes the session that StartPaint opened.
void PlyfoldPainter::EndPaint() {
    // Must come before the tool is cleared, because it finds the objects to hide through
    // currentPaintTool_. Since it disables, it does not reach UpdateCurrentTool, and no tool
    // change is published.
    SetCurrentToolEnable(false);
    currentPaintTool_ = nullptr;
    if (supportBackFace) engine::Engine::Current().physics().set_queriesHitBackfaces(false);
    if (PaintingCamera) PaintingCamera->gameObject()->SetActive(false);
    if (dragPitchYaw) dragPitchYaw->DisableControl();
    if (wind)
        if (auto material = ModelMaterial()) material->EnableKeyword(kWindKeyword);
}

// Centres the model on the root and fits the orbiting camera to its bounds. It relies on the
// target already hanging under the root at its final scale, because the bounds are measured as
// they stand.
void PlyfoldPainter::UseOrbitView(engine::GameObject& target, const engine::Renderer& renderer) {
    if (!dragPitchYaw) return;
    if (engine::GameObject* root = PaintTargetRoot.get()) {
        // A scratch ticket fitted the root to its page; a model hangs at the root as placed.
        root->transform().set_localPosition(authoredView_.rootPosition);
        root->transform().set_localScale(authoredView_.rootScale);
        // The model turns about its middle, which the camera's control point is taken from.
        const glm::vec3 middle = root->transform().InverseTransformPoint(renderer.bounds().center);
        target.transform().set_localPosition(target.transform().localPosition() - middle);
    }
    if (PaintingCamera) PaintingCamera->set_orthographic(false);
    // Switched off for the fit, so that the enable below is a real change of state even if the
    // orbit was already running.
    if (dragPitchYaw->enabled()) dragPitchYaw->set_enabled(false);
    dragPitchYaw->UpdateControlSettings(renderer.bounds().size(), false, true);
    // Enabled after the fit, the orbit starts at the fitted pose instead of gliding to it.
    dragPitchYaw->set_enabled(true);
}

// Returns to the recorded view: the orbit is stopped first so that it no longer steers, then the
// root's rotation and the camera's pose and projection are put back. Root position and scale are
// not touched. Without an orbit control nothing has to be undone, and it returns at once.
void PlyfoldPainter::UseAuthoredView() {
    if (!dragPitchYaw) return;
    dragPitchYaw->set_enabled(false);
    if (engine::GameObject* root = PaintTargetRoot.get()) root->transform().set_localRotation(authoredView_.rootRotation);
    if (engine::Camera* camera = PaintingCamera.get()) {
        camera->set_orthographic(authoredView_.orthographic);
        camera->transform().set_localPosition(authoredView_.cameraPosition);
        camera->transform().set_localRotation(authoredView_.cameraRotation);
    }
}

void PlyfoldPainter::SetPaintingMode() { ChangeControlPoint(false, false); }

void PlyfoldPainter::SetCleaningMode() { ChangeControlPoint(true, false); }

// Uses the full-screen view and shows the given texture as the ticket's main texture. The view
// changes even when there is no target or no texture; only the texture step is skipped then.
void PlyfoldPainter::SetScratchTicketMode(std::shared_ptr<engine::Texture> scratchTicketViewTexture) {
    ChangeControlPoint(true, false);
    if (!paintable || !scratchTicketViewTexture) return;
    if (engine::Renderer* renderer = GameUtils::GetModelRenderer(paintable.get()))
        if (auto material = renderer->material()) material->set_mainTexture(std::move(scratchTicketViewTexture));
}

void PlyfoldPainter::ChangeControlPoint(bool fullScreen, bool tween) {
    if (dragPitchYaw) dragPitchYaw->ChangeCameraControlPoint(fullScreen, tween);
}

// Painting and turning the model exclude each other: with `paint` true the orbit stops listening
// and the tool object is shown, with false the reverse. The tool stays current either way, and its
// relatedObject is not switched.
void PlyfoldPainter::TogglePaintTransform(bool paint) {
    if (dragPitchYaw) {
        if (paint)
            dragPitchYaw->DisableControl();
        else
            dragPitchYaw->EnableControl();
    }
    if (currentPaintTool_) SetActiveIfPresent(currentPaintTool_->toolObject, paint);
}

// Switches off other live paint models so that strokes land on the target alone. Models that are
// already disabled are not recorded, so RestoreOtherPaintable will not enable something that was
// off before; for the same reason a second call in a row does not list a model twice.
void PlyfoldPainter::DisableOtherPaintable() {
    // Copied first: disabling a model takes it out of the live list.
    const std::vector<DaubModel*> models = DaubModel::instances();
    for (DaubModel* daubModel : models) {
        if (!daubModel || !daubModel->enabled()) continue;
        // The target's renderer may sit below the target object.
        if (paintable && daubModel->transform().IsChildOf(&paintable->transform())) continue;
        activePaintableBesidesTarget.emplace_back(daubModel);
        daubModel->set_enabled(false);
    }
}

// Enables just the models DisableOtherPaintable switched off, skipping those destroyed since, and
// empties the list for the next round.
void PlyfoldPainter::RestoreOtherPaintable() {
    for (auto& daubModel : activePaintableBesidesTarget)
        if (daubModel) daubModel->set_enabled(true);
    activePaintableBesidesTarget.clear();
}

// ---- tools ----

std::vector<PlyfoldPainter::PaintToolPtr> PlyfoldPainter::GetToolDataForPage(PaintToolData::ToolTab tab) const {
    std::vector<PaintToolPtr> tools;
    for (const PaintToolPtr& tool : paintToolData)
        if (tool && tool->page == tab) tools.push_back(tool);
    return tools;
}

// The first tool with the name wins, so a later one with the same name cannot be reached this way.
// Null when none matches.
PlyfoldPainter::PaintToolPtr PlyfoldPainter::GetPaintTool(const std::string& name) const {
    for (const PaintToolPtr& tool : paintToolData)
        if (tool && tool->name == name) return tool;
    return nullptr;
}

// Shows or hides a tool's objects. Enabling also makes it the current tool, whereas disabling
// leaves currentPaintTool_ alone, so the same tool can be shown again with SetCurrentToolEnable.
void PlyfoldPainter::SetToolEnable(const PaintToolPtr& tool, bool enable) {
    if (!tool) return;
    SetActiveIfPresent(tool->toolObject, enable);
    SetActiveIfPresent(tool->relatedObject, enable);
    if (enable) UpdateCurrentTool(tool);
}

void PlyfoldPainter::SetToolEnable(const std::string& name, bool enable) {
    if (PaintToolPtr tool = GetPaintTool(name)) SetToolEnable(tool, enable);
}

void PlyfoldPainter::SetCurrentToolEnable(bool enable) {
    // A copy is passed because SetToolEnable takes a reference and may reassign currentPaintTool_
    // while it still uses its argument.
    if (currentPaintTool_) SetToolEnable(PaintToolPtr(currentPaintTool_), enable);
}

// Makes a tool current, null meaning none, and publishes the change once tab and objects are
// settled. The previous tool's objects are hidden unless both tools share one toolObject:
// SetToolEnable has already shown the new tool by now, so hiding the shared object would switch
// the new tool off too.
void PlyfoldPainter::UpdateCurrentTool(const PaintToolPtr& tool) {
    if (currentPaintTool_ && currentPaintTool_->toolObject && tool != currentPaintTool_ &&
        !(tool && tool->toolObject == currentPaintTool_->toolObject)) {
        SetActiveIfPresent(currentPaintTool_->toolObject, false);
        SetActiveIfPresent(currentPaintTool_->relatedObject, false);
    }
    currentPaintTool_ = tool;
    if (currentPaintTool_) {
        currentToolTab = currentPaintTool_->page;
        // The special-paint textures are switched on when such a tool is chosen; choosing another
        // tool does not switch them off.
        if (currentPaintTool_->isSpecialPaint) EnablePaintableSpecialPaint(true);
    }
    onUpdatePaintTool_.OnNext(currentPaintTool_);
}

void PlyfoldPainter::SelectPaperTab() { currentToolTab = PaintToolData::ToolTab::tab_fill; }

// Equipment is placed without a brush, so the current tool is dropped and its objects hidden. A
// null tool does not change the tab set here. SelectPaperTab, by contrast, keeps the tool.
void PlyfoldPainter::SelectEquipTab() {
    currentToolTab = PaintToolData::ToolTab::tab_accessory;
    UpdateCurrentTool(nullptr);
}

template <class I, class V>
void PlyfoldPainter::PushToTool(void (I::*setter)(V), V value) {
    if (!currentPaintTool_ || !currentPaintTool_->toolObject) return;
    // The tool object's own brushes only, not its children's.
    for (I* brush : currentPaintTool_->toolObject->GetComponents<I>()) (brush->*setter)(value);
}

void PlyfoldPainter::SetPaintToolSize(float value) { PushToTool(&IPlyfoldPaintToolRadius::SetRadius, value); }

void PlyfoldPainter::SetPaintToolHardness(float value) { PushToTool(&IPlyfoldPaintToolHardness::SetHardness, value); }

void PlyfoldPainter::SetPaintToolColor(const engine::Color& color) {
    // The types are spelled out because the compiler would deduce V as a const reference from the
    // setter but as a plain Color from the argument, and reject the call.
    PushToTool<IPlyfoldPaintToolColor, const engine::Color&>(&IPlyfoldPaintToolColor::SetColor, color);
}

void PlyfoldPainter::SetPaintToolTexture(std::shared_ptr<engine::Texture> texture) {
    if (!currentPaintTool_ || !currentPaintTool_->toolObject) return;
    // Each brush is handed the same shared pointer. Moving it into the first call could leave the
    // following brushes with an empty one.
    for (IPlyfoldPaintToolTexture* brush : currentPaintTool_->toolObject->GetComponents<IPlyfoldPaintToolTexture>())
        brush->SetTexture(texture);
}

// Switches between the colour reader and the tool in use before it. The first call remembers the
// current tool and enables the first tool marked isReadColor; the next call, with that one
// current, goes back. If no tool was in use, there is nothing to return to and the reader stays
// current.
void PlyfoldPainter::ToggleReadColor() {
    PaintToolPtr dropper;
    for (const PaintToolPtr& tool : paintToolData)
        if (tool && tool->isReadColor) {
            dropper = tool;
            break;
        }
    if (!dropper) return;
    if (currentPaintTool_ == dropper) {
        SetToolEnable(readColorTargetTool, true);
    } else {
        readColorTargetTool = currentPaintTool_;
        SetToolEnable(dropper->name, true);
    }
}

// Waits a frame, then returns to the remembered tool before publishing the colour, so that a
// listener that calls SetPaintToolColor reaches that tool's brushes and not the reader's. The
// colour is captured by value, since the reference does not outlast the call.
void PlyfoldPainter::OnColorRead(const engine::Color& color) {
    subscriptions_.Add(engine::rx::NextFrame().Subscribe([this, color](engine::rx::Unit) {
        if (readColorTargetTool) SetToolEnable(readColorTargetTool->name, true);
        onColorRead.OnNext(color);
    }));
}

// Switches only the target's textures in the special-paint group; its other paint textures keep
// their state.
void PlyfoldPainter::EnablePaintableSpecialPaint(bool enable) {
    const int group = PlyfoldPaintableSetup::SpecialPaintGroup();
    for (DaubPaintableTexture* texture : TargetPaintTextures())
        if (texture->group == DaubGroup(group)) texture->set_enabled(enable);
}

// ---- appearance of the target ----

void PlyfoldPainter::ApplyAppearance(bool paper, bool occlusion, bool equipment) {
    PlyfoldPaintableSetup* setup = TargetSetup();
    if (!setup) return;
    engine::GameObject* object = setup->gameObject();
    if (auto* component = object->GetComponent<PlyfoldPaperSetup>()) {
        component->renderData = renderData;
        if (paper) component->SetupPaper();
    }
    if (auto* component = object->GetComponent<PlyfoldOcclusionTexSetup>()) {
        component->renderData = renderData;
        if (occlusion) component->SetupOcclusionTex();
    }
    if (auto* component = object->GetComponent<PlyfoldEquipmentSetup>()) {
        component->renderData = renderData;
        if (equipment) component->SetupEquipment();
    }
}

PlyfoldEquipmentSetup* PlyfoldPainter::TargetEquipment() const {
    PlyfoldPaintableSetup* setup = TargetSetup();
    return setup ? setup->gameObject()->GetComponent<PlyfoldEquipmentSetup>() : nullptr;
}

// Writes the pattern id for one side of the paper into the working record and rebuilds the paper
// only. The saved record is unchanged until SavePaintable.
void PlyfoldPainter::UpdatePaperTexture(const std::string& paperPatternId, bool front) {
    if (!paintable || !renderData) return;
    (front ? renderData->frontPaperPatternId : renderData->backPaperPatternId) = paperPatternId;
    ApplyAppearance(true, false, false);
}

// A null equipment stores an empty id for the position instead of removing the entry; NeedSave
// treats the two alike.
void PlyfoldPainter::UpdateEquipment(const std::string& position, const AnimalEquipmentConfig* equipment) {
    if (!paintable || !renderData) return;
    renderData->equipmentDict[position] = equipment ? equipment->id : std::string();
    ApplyAppearance(false, false, true);
}

// False also when the target has no equipment component.
bool PlyfoldPainter::GetEquipmentVisibility() const {
    PlyfoldEquipmentSetup* equipment = TargetEquipment();
    return equipment ? equipment->visibility() : false;
}

void PlyfoldPainter::SetEquipmentVisibility(bool visible) {
    if (PlyfoldEquipmentSetup* equipment = TargetEquipment()) equipment->SetEquipmentVisibility(visible);
}

void PlyfoldPainter::ToggleOcclusion() {
    if (!renderData) return;
    // Steps between the two occlusion states: 0 becomes 1, and 1 becomes 0.
    renderData->occIndex = (renderData->occIndex + 1) % 2;
    ApplyAppearance(false, true, false);
}

bool PlyfoldPainter::IsOcclusionOn() const { return renderData && renderData->occIndex > 0; }

void PlyfoldPainter::ToggleMirror() {
    if (mirrorObject) mirrorObject->SetActive(!mirrorObject->activeSelf());
}

bool PlyfoldPainter::IsMirrorOn() const { return mirrorObject && mirrorObject->activeSelf(); }

// Sticker changes are reported through this call, since OnTextureModified does not set the flag
// for strokes on the sticker tab.
void PlyfoldPainter::ApplyStickerChange() { paintableModified = true; }

// Empties the model's look: papers, equipment and paint. Other fields, occIndex among them, return
// to their saved values. The saved record itself is not changed, so the cleared papers and
// equipment count as unsaved edits if the saved record had some.
void PlyfoldPainter::Reset() {
    if (renderData && sourceRenderData) {
        // Copied into the working record the target's components already hold.
        *renderData = *sourceRenderData;
        renderData->frontPaperPatternId.clear();
        renderData->backPaperPatternId.clear();
        renderData->equipmentDict.clear();
    }
    for (DaubPaintableTexture* texture : TargetPaintTextures()) {
        // Picture and colour are cleared before the texture is deactivated and activated again, so
        // that it restarts with no start picture and a fully transparent colour.
        if (auto material = texture->Material()) material->SetTexture(texture->slot.Name, nullptr);
        texture->texture = nullptr;
        texture->color = engine::Color{0, 0, 0, 0};
        texture->Deactivate();
        texture->Activate();
    }
    ApplyAppearance(true, true, true);
}

// ---- undo, save and load ----

void PlyfoldPainter::UndoAll() {
    undoredo = true;
    // Tested before the undo, while the index still has its old value: saved at 3 and now at 4,
    // this undo leads back to the saved state.
    if (DaubStateManager::CanUndo() && DaubStateManager::StateIndex() == savedStateIndex + 1) paintableModified = false;
    DaubStateManager::UndoAll();
    currentStateIndex = DaubStateManager::StateIndex();
    undoredo = false;
}

void PlyfoldPainter::RedoAll() {
    undoredo = true;
    // The mirror case of UndoAll: saved at 4 and now at 3, this redo arrives at the saved state.
    if (DaubStateManager::CanRedo() && savedStateIndex == DaubStateManager::StateIndex() + 1) paintableModified = false;
    DaubStateManager::RedoAll();
    currentStateIndex = DaubStateManager::StateIndex();
    undoredo = false;
}

// Compares the working record with the saved one, then looks at the paint. Without both records
// only the paint counts.
bool PlyfoldPainter::NeedSave() const {
    if (renderData && sourceRenderData) {
        // Positions from both records are gathered, so that equipment added and equipment removed
        // are both noticed. A missing entry counts as an empty id: an empty id in one record and
        // no entry in the other is no change, while an id against no entry is one.
        std::set<std::string> positions;
        for (const auto& [position, value] : renderData->equipmentDict) positions.insert(position);
        for (const auto& [position, value] : sourceRenderData->equipmentDict) positions.insert(position);
        for (const std::string& position : positions) {
            const std::string* working = renderData->equipmentDict.find(position);
            const std::string* saved = sourceRenderData->equipmentDict.find(position);
            const std::string a = working ? *working : std::string();
            const std::string b = saved ? *saved : std::string();
            if (a != b) return true;
        }
        if (renderData->frontPaperPatternId != sourceRenderData->frontPaperPatternId ||
            renderData->backPaperPatternId != sourceRenderData->backPaperPatternId ||
            renderData->occIndex != sourceRenderData->occIndex)
            return true;
    }
    return paintableModified || savedStateIndex != DaubStateManager::StateIndex();
}

// Saves in a fixed order: paint files, render record, game save, icon. The state index and the
// flag are reset only after that, so a failed paint write returns with the changes still marked as
// unsaved and without onPaintableSaved being published.
void PlyfoldPainter::SavePaintable() {
    if (!renderData) return;
    if (PlyfoldPaintableTextureSaveLoader* loader = TargetSaveLoader(); loader && !loader->Save()) {
        // The files that were written hold the new paint, but the record still names the old
        // state; the player can save again.
        engine::Log::Error("[PlyfoldPainter] Paint could not be saved for " + renderData->id);
        return;
    }
    // Set before the record is copied, so that the stored record carries it, and before
    // SaveIconRuntime, which names the icon file by it.
    renderData->paintableId = renderData->id;
    // The store gets a copy and copies it into the record it holds (whose reactive `active` keeps
    // its subscribers); the working record stays the painter's, so later edits reach the store
    // only through the next save.
    PlyfoldRenderManager::Instance()->SaveRenderData(renderData->Copy());
    sourceRenderData = renderData->Copy();
    GameSaveManager::Instance().Save();
    SaveIconRuntime();
    SorrelUtils::LogEvent("customization_save");
    savedStateIndex = currentStateIndex = DaubStateManager::StateIndex();
    paintableModified = false;
    onPaintableSaved.OnNext(true);
}

// Brings papers, equipment and occlusion back to the saved record. It assigns into the existing
// record because the target's components share that pointer. Paint strokes and the paint flags are
// not touched here.
void PlyfoldPainter::DiscardChanges() {
    if (!renderData || !sourceRenderData) return;
    *renderData = *sourceRenderData;
    ApplyAppearance(true, true, true);
}

void PlyfoldPainter::LoadPaintable() {
    if (PlyfoldPaintableTextureSaveLoader* loader = TargetSaveLoader()) loader->Load();
}

void PlyfoldPainter::SetupIconCameraRenderTexture() {
    if (!iconCamera) return;
    iconCamera->set_targetTexture(std::make_shared<engine::RenderTexture>(kIconSize, kIconSize, 0));
}

// Renders the icon with equipment visible, whatever the player has chosen, then restores that
// choice and writes the picture as PNG. With testIcon set, the camera's target texture is released
// and no file is written.
void PlyfoldPainter::SaveIconRuntime() {
    const bool visible = GetEquipmentVisibility();
    SetEquipmentVisibility(true);
    SaveIcon();
    SetEquipmentVisibility(visible);
    if (!iconCamera) return;
    if (testIcon) {
        iconCamera->set_targetTexture(nullptr);
        return;
    }
    const std::shared_ptr<engine::RenderTexture>& icon = iconCamera->targetTexture();
    if (!icon || !renderData) return;
    const std::vector<uint8_t> png = RenderingUtils::EncodeToPNG(*icon);
    PlyfoldPaintableTextureCache& cache = *PlyfoldPaintableTextureCache::Instance();
    // A failure here is only logged: paint and record are already stored by now, so the save goes
    // on without a new icon.
    const std::string path = cache.GetPaintableIconPath(renderData->paintableId);
    // The cache writes the file in one step and refreshes its texture; a refused id names no file.
    if (path.empty() || png.empty() || !cache.SavePaintFile(path, png))
        engine::Log::Warning("[PlyfoldPainter] Icon not saved for " + renderData->paintableId);
}

// Moves the model itself, not a copy, to the icon stage for one manual render, then hangs it back
// under the root with its close-up offset and scale. With testIcon set it returns right after the
// render, leaving the model and the icon pipeline in place.
void PlyfoldPainter::SaveIcon() {
    if (!iconCamera) return;
    // Creates the render texture again if it was released, as SaveIconRuntime does after a test
    // icon.
    if (!iconCamera->targetTexture()) SetupIconCameraRenderTexture();
    engine::GameObject* target = paintable.get();
    // The close-up hangs the model by its middle; the icon's placement counts from its origin.
    const glm::vec3 closeUpOffset = target ? target->transform().localPosition() : glm::vec3(0.0f);
    if (target && iconCaptureTargetParent) {
        if (iconRenderSettings_) {
            engine::Transform& parent = iconCaptureTargetParent->transform();
            parent.set_localPosition(iconRenderSettings_->paintablePosition);
            parent.set_localRotation(iconRenderSettings_->paintableRotation);
            parent.set_localScale(iconRenderSettings_->paintableScale);
        }
        target->transform().SetParent(&iconCaptureTargetParent->transform(), false);
        target->transform().set_localPosition(glm::vec3(0.0f));
        target->transform().set_localScale(glm::vec3(1.0f));
    }
    SetupIconRendering();
    // The camera is enabled just around this explicit render, so it does not go on drawing in
    // later frames.
    iconCamera->set_enabled(true);
    iconCamera->Render();
    iconCamera->set_enabled(false);
    if (testIcon) return;
    if (target) {
        if (PaintTargetRoot) target->transform().SetParent(&PaintTargetRoot->transform(), false);
        target->transform().set_localPosition(closeUpOffset);
        target->transform().set_localScale(CustomizationScale());
    }
    ResetIconRendering();
}

std::shared_ptr<engine::Material> PlyfoldPainter::ModelMaterial() const {
    if (!paintable) return nullptr;
    engine::Renderer* renderer = GameUtils::GetModelRenderer(paintable.get());
    return renderer ? renderer->sharedMaterial() : nullptr;
}

// Makes the target's icon pipeline current and fits its outline features to the model being drawn.
// The local `model` is the material and hides the member of the same name.
void PlyfoldPainter::SetupIconRendering() {
    if (targetIconRenderPipeline) engine::GraphicsSettings::SetCurrentRenderPipeline(targetIconRenderPipeline);
    const std::shared_ptr<engine::Material> model = ModelMaterial();
    if (targetIconRenderPipeline && targetIconRenderPipeline->scriptableRenderer)
        for (const auto& feature : targetIconRenderPipeline->scriptableRenderer->rendererFeatures()) {
            auto* outline = dynamic_cast<OutlineRenderFeature*>(feature.get());
            if (!outline) continue;
            // The band follows the model's cut-outs only when the model itself is alpha-tested.
            if (engine::Material* material = outline->outlineMaterial())
                material->SetTexture("_MainTex", model ? model->mainTexture() : nullptr);
            outline->SetRenderModeFlag(OutlineRenderFeature::AlphaTest, model && model->renderQueue() >= kAlphaTestQueue);
        }
    if (auto material = model) {
        wind = material->IsKeywordEnabled(kWindKeyword);
        if (wind) material->DisableKeyword(kWindKeyword);
    }
}

void PlyfoldPainter::ResetIconRendering() {
    if (defaultRenderPipeline) engine::GraphicsSettings::SetCurrentRenderPipeline(defaultRenderPipeline);
    if (wind)
        if (auto material = ModelMaterial()) material->EnableKeyword(kWindKeyword);
}

// Looked up afresh on each call, so textures added by a later setup are included. Empty without a
// target.
std::vector<DaubPaintableTexture*> PlyfoldPainter::TargetPaintTextures() const {
    if (!paintable) return {};
    return paintable->GetComponentsInChildren<DaubPaintableTexture>(true);
}

// The setup may sit on the renderer's object below the target, so the search covers the children
// too. The appearance methods use the object it sits on to find the paper, occlusion and equipment
// components beside it.
PlyfoldPaintableSetup* PlyfoldPainter::TargetSetup() const {
    if (!paintable) return nullptr;
    return paintable->GetComponentInChildren<PlyfoldPaintableSetup>(true);
}

// Null without a target or a loader. SavePaintable then skips the paint files but still stores the
// record, and LoadPaintable does nothing.
PlyfoldPaintableTextureSaveLoader* PlyfoldPainter::TargetSaveLoader() const {
    if (!paintable) return nullptr;
    return paintable->GetComponentInChildren<PlyfoldPaintableTextureSaveLoader>(true);
}

}  // namespace plyfold
