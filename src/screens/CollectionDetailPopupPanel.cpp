/*
 * Presents a collectable by way of the thing its unlock condition names: an animal, a decoration
 * or the equipment model of a paint tool. Setup resolves the condition to a config, loads a model
 * and its placement, hands both to the studio portrait, then fills the texts and makes one button
 * per preview clip. The order matters, because prop scaling and clip buttons read what the
 * portrait has staged. Hiding the page clears the portrait, releases the placement and ends the
 * button subscriptions.
 */
#include "screens/CollectionDetailPopupPanel.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/bundles/AssetBundleManager.h"
#include "camera/PlyfoldDragPitchYaw.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "modes/DecorationController.h"
#include "modes/StudioPortrait.h"
#include "modes/config/DecoConfig.h"
#include "painting/PlyfoldCustomizationIconRenderSettings.h"
#include "painting/PlyfoldEquipmentSetup.h"
#include "painting/config/AnimalEquipmentConfig.h"
#include "painting/config/PaintToolConfig.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "world/PlyfoldAnimPropsLoader.h"
#include "world/WorldContent.h"
#include "world/config/CollectableConfig.h"

namespace plyfold {
namespace {

// Null for a collectable without an unlock id, which GetTargetConfig and Setup both treat as
// nothing to show.
const UnlockConditionConfig* ConditionOf(const CollectableConfig& config) {
    return config.unlockId.empty() ? nullptr : GameConfigManager::Instance().unlockConditionConfig[config.unlockId];
}

// The instance is made without a parent and belongs to the caller. Null when the id is not in the
// equipment table or its template does not load.
engine::GameObject* LoadEquipmentModel(const std::string& equipmentId) {
    const AnimalEquipmentConfig* equipment = GameConfigManager::Instance().animalEquipmentConfig[equipmentId];
    if (!equipment) return nullptr;
    std::shared_ptr<engine::ObjectTemplate> model =
        WorldContent::LoadTemplate(std::string(PlyfoldEquipmentSetup::kEquipmentFolder) + equipment->templateName);
    if (!model) {
        engine::Log::Warning("[CollectionDetailPopupPanel] Equipment template not found: " + equipment->templateName);
        return nullptr;
    }
    return engine::Instantiate(*model, nullptr);
}

}  // namespace

// The condition's type decides which table the target id belongs to, and so the concrete type
// behind the returned base pointer. Setup casts by the same condition type, so the two switches
// must stay in step: a type added here without a case there would be handled as equipment.
const StaticGameConfig* CollectionDetailPopupPanel::GetTargetConfig(const CollectableConfig& collectable) {
    const UnlockConditionConfig* condition = ConditionOf(collectable);
    if (!condition || condition->targetId.empty()) return nullptr;
    GameConfigManager& tables = GameConfigManager::Instance();
    switch (condition->type) {
        case UnlockConditionType::NormalPlyfoldCount: return tables.plyfoldAnimalConfig[condition->targetId];
        case UnlockConditionType::DecoCount: return tables.decoConfig[condition->targetId];
        case UnlockConditionType::PaintTool: return tables.paintToolConfig[condition->targetId];
        // Conditions of other types name nothing that can be staged, and Setup stops at its
        // warning.
        default: return nullptr;
    }
}

std::shared_ptr<PlyfoldCustomizationIconRenderSettings> CollectionDetailPopupPanel::LoadPlacement(const std::string& renderId) {
    const std::string path = std::string(PlyfoldCustomizationIconRenderSettings::kPathPrefix) + renderId;
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    // The idle variant wins where both exist: for the render id "fox" the path ending in
    // "fox_idle" is tried first, then the one ending in "fox".
    if (auto idle = bundles.LoadAsset<PlyfoldCustomizationIconRenderSettings>(path + "_idle")) return idle;
    return bundles.LoadAsset<PlyfoldCustomizationIconRenderSettings>(path);
}

void CollectionDetailPopupPanel::Initialize() {
    if (Initialized()) return;
    ViewPanel::Initialize();
    if (UIElementCellContainer* tabBar = tabs.get()) {
        engine::Ref<CollectionDetailPopupPanel> self(this);
        // The tab's index is used directly as the switch index, so the tabs and the switch's
        // states must be in the same order.
        Disposable().Add(tabBar->onCellSelected.Subscribe([self](int index) {
            if (self) self->SetSwitch(index, TabSwitch);
        }));
    }
}

engine::Sequence CollectionDetailPopupPanel::Show(bool isShow, bool callEvent) {
    if (!isShow) {
        // The portrait was given a raw pointer to the placement, so it is hidden before the
        // placement is released.
        if (StudioPortrait* studio = portrait.get()) studio->Hide();
        placement_.reset();
    }
    // Runs on hiding as well as on showing, so the page opens on its first tab whatever was
    // selected before.
    if (UIElementCellContainer* tabBar = tabs.get()) tabBar->SelectFirst();
    return ViewPanel::Show(isShow, callEvent);
}

void CollectionDetailPopupPanel::Setup(const CollectableConfig& collectable) {
    const UnlockConditionConfig* condition = ConditionOf(collectable);
    const StaticGameConfig* target = GetTargetConfig(collectable);
    autoRotate = false;
    if (!condition || !target) {
        engine::Log::Warning("[CollectionDetailPopupPanel] Nothing to show for " + collectable.id);
        return;
    }
    engine::GameObject* model = nullptr;
    std::string renderId;
    switch (condition->type) {
        case UnlockConditionType::NormalPlyfoldCount: {
            // The cast holds because GetTargetConfig reads this condition type from the animal
            // table.
            const auto& animal = static_cast<const PlyfoldAnimalConfig&>(*target);
            // Without the controller the model stays null, and the portrait is still called with
            // it.
            if (PlyfoldAnimalController::Exists()) model = PlyfoldAnimalController::Instance()->LoadPlyfoldModel(animal);
            renderId = animal.iconRenderId();
            SetSwitch(kAnimalKind, TargetKindSwitch);
            break;
        }
        case UnlockConditionType::DecoCount: {
            const auto& deco = static_cast<const DecoConfig&>(*target);
            if (DecorationController::Exists()) model = DecorationController::Instance()->LoadDecoModel(deco.id);
            renderId = deco.iconRenderId;
            autoRotate = true;
            SetSwitch(kObjectKind, TargetKindSwitch);
            break;
        }
        // Paint tools are what arrives here, since GetTargetConfig returned null for the remaining
        // types. The tool's id serves both as the equipment id and as the render id.
        default:
            model = LoadEquipmentModel(target->id);
            renderId = target->id;
            autoRotate = true;
            SetSwitch(kObjectKind, TargetKindSwitch);
            break;
    }

    // Kept in a member because the portrait receives a raw pointer; this reference keeps the
    // placement loaded while the page shows.
    placement_ = LoadPlacement(renderId);
    if (StudioPortrait* studio = portrait.get()) {
        // The portrait adds the spin, and switches the orbit control on only for an animal.
        studio->Show(model, placement_.get(), StudioPortrait::kCollectionDetailSize,
                     autoRotate ? StudioPortrait::Motion::Spin : StudioPortrait::Motion::Orbit);
    } else if (model) {
        // With no portrait to hand the model to, it would stay in the scene as a loose object.
        engine::Destroy(model);
    }
    ShowTexts(*target);
    // Must follow the portrait's Show, since both the staged model and its clips are read back
    // from the portrait.
    SetupAnimButtons();
}

void CollectionDetailPopupPanel::ShowTexts(const StaticGameConfig& target) {
    // The name uses slot 0 and the detail slot 1, whose key is built from the id: "fox" gives
    // "fox_detail".
    SetText(target.displayName(), 0);
    const std::string detailKey = target.id + "_detail";
    SetText(detailKey, 1);
    if (engine::Text* detail = GetText(1)) {
        const std::string shown = LocalizationManager::Localize(detailKey);
        // A key without a text would show the key itself.
        detail->gameObject()->SetActive(!shown.empty() && shown != detailKey);
    }
}

void CollectionDetailPopupPanel::ScalePropsToModel() {
    StudioPortrait* studio = portrait.get();
    engine::GameObject* model = studio ? studio->model() : nullptr;
    // The clip table is searched for below the staged model, and the props loader is expected on
    // the same object as that table. A model without either has no props to scale, and the method
    // ends.
    AnimationClipDataHolder* table = model ? model->GetComponentInChildren<AnimationClipDataHolder>(true) : nullptr;
    auto* props = table ? table->GetComponent<PlyfoldAnimPropsLoader>() : nullptr;
    if (!props) return;
    // The studio stages the model at its placement's scale; the props a clip unfolds must match it.
    engine::Ref<engine::GameObject> staged(model);
    // The callback outlives this method and runs when props are processed, so it holds a Ref and
    // leaves the prop as it is once the model is gone.
    props->PostProcessProps = [staged](const ModelMarkerData&, engine::GameObject& prop) {
        if (!staged) return;
        engine::Transform& t = prop.transform();
        // Multiplied, not assigned, so the prop keeps its own proportions: a local scale of 0.5
        // under a model staged at 2 becomes 1.
        t.set_localScale(t.localScale() * staged->transform().lossyScale());
    };
}

void CollectionDetailPopupPanel::SetupAnimButtons() {
    ScalePropsToModel();
    UIElementCellContainer* buttons = animButtons.get();
    if (!buttons) return;
    StudioPortrait* studio = portrait.get();
    // Without a portrait the list is empty, and the reload below leaves no buttons from an earlier
    // showing.
    const std::vector<std::string> clips = studio ? studio->PreviewClips() : std::vector<std::string>{};
    buttons->valueTexts.clear();
    // Labels count from 1 while clips count from 0, so three clips read 1, 2, 3.
    for (size_t i = 0; i < clips.size(); ++i) buttons->valueTexts.push_back(std::to_string(i + 1));
    // The count has to be set before ReloadCell, which builds the cells from it. It equals the
    // number of labels, so the index used in the loop below stays inside the list.
    buttons->numberOfCell = static_cast<int>(clips.size());
    buttons->ReloadCell();
    buttons->ForeachCell([buttons](int i, UIElementCell* cell) {
        if (cell) cell->SetText(buttons->valueTexts[static_cast<size_t>(i)], 0);
    });
    // Until the page hides: the next showing stages another model with its own clips.
    // A second Setup while the page shows replaces the buttons of the first.
    if (clipButtons_) clipButtons_->Dispose();
    // The group is shared by the member, which lets a later Setup end it early, and by the
    // visibility callback below, which ends it on hiding. That callback captures the group itself
    // and not the member, so it acts on the group it was made for even after the member has moved
    // on.
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    clipButtons_ = group;
    engine::Ref<StudioPortrait> stage(studio);
    group->Add(buttons->CellButtonClicked.Subscribe([stage](const ButtonUICellContainer::ButtonEventArgs& args) {
        // Buttons were made in clip order, so the cell index is the clip index. The Ref makes a
        // press do nothing once the portrait is gone.
        if (stage) stage->PlayClip(static_cast<size_t>(args.cellIndex));
    }));
    VisibilityDisposable().Add(engine::rx::Disposable([group] { group->Dispose(); }));
}

}  // namespace plyfold
