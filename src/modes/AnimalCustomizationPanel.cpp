/*
 * Runs the page on which an animal is painted, given stickers and dressed. Initialize subscribes
 * to the tool box, the sticker control, finger touches and the painter; their events become calls
 * on the painter, and the button states are then read back from it and from the undo history.
 * SetPaintOnDrag is the one place that decides whether a drag paints or turns the model, so the
 * flag, the switches and the painter agree. The tool box, sticker control and painter are optional
 * references, tested before use.
 */
#include "modes/AnimalCustomizationPanel.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "engine/rx/FrameStreams.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "app/GlobalVar.h"
#include "data/config/GameConfigManager.h"
#include "painting/daubwork/DaubFinger.h"
#include "painting/daubwork/DaubInputManager.h"
#include "painting/daubwork/DaubStateManager.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "modes/AdjustUIControlBase.h"
#include "modes/AnimalCustomizationStickerControl.h"
#include "modes/ModePanelUtils.h"
#include "modes/PaintToolBox.h"
#include "painting/CollectablePaintToolData.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/PlyfoldPainter.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"
#include "services/SorrelUtils.h"
#include "tutorial/TutorialManager.h"
#include "ui/PanelTweens.h"

namespace plyfold {

namespace {
// One notice takes 0.2 to slide in, 1.0 on show and 0.2 to slide out, 1.4 in all.
constexpr double kNoticeSlide = 0.2;
constexpr double kNoticeHold = 1.0;
constexpr int kElapsedStep = 60;
}  // namespace

std::string AnimalCustomizationPanel::OnOffText(bool on) { return LocalizationManager::Localize(on ? "on" : "off"); }

// Without a painter there is nothing to save, so the answer is false.
bool AnimalCustomizationPanel::NeedSave() const {
    const PlyfoldPainter* painter = plyfoldPainter.get();
    return painter && painter->NeedSave();
}

// Each handler captures a checked reference to the panel instead of a bare pointer, so an event
// that arrives after the panel is gone does nothing. The subscriptions are collected in the
// panel's own disposables.
void AnimalCustomizationPanel::Initialize() {
    ViewPanel::Initialize();
    engine::Ref<AnimalCustomizationPanel> self(this);
    auto& life = Disposable();
    PaintToolBox* box = paintToolBox.get();
    if (box) {
        // The box is wired before its own set-up, so the first tab and tool it selects are seen here.
        life.Add(box->OnChangePage.Subscribe([self](PaintToolData::ToolTab tab) {
            if (!self) return;
            self->LogUIButtonEvent("tab_" + engine::Enum::GetName(tab));
            self->OnChangeToolType(tab);
        }));
        life.Add(box->OnPaintToolSelected.Subscribe([self](const std::shared_ptr<PaintToolData>& tool) {
            if (self && tool) self->OnPaintToolSelected(tool);
        }));
        life.Add(box->OnClickReadColor.Subscribe([self](engine::rx::Unit) {
            if (self) self->LogUIButtonEvent("toggle_read_color");
        }));
        life.Add(box->OnStickerSelected.Subscribe([self](int index) {
            if (!self || !self->paintToolBox) return;
            const auto& sprites = self->paintToolBox->stickerSprites;
            // An index outside the sprite list is dropped before anything is logged or shown. An
            // empty entry inside the list still goes through, with an empty name in the event and
            // a null texture.
            if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
            const auto& sprite = sprites[static_cast<size_t>(index)];
            self->LogUIButtonEvent("select_sticker_" + (sprite ? sprite->name() : std::string()));
            self->SetStickerTexture(sprite ? sprite->texture() : nullptr);
            if (AnimalCustomizationStickerControl* sticker = self->stickerControl.get()) {
                if (sticker->adjustUIControl) sticker->adjustUIControl->Reset();
                sticker->gameObject()->SetActive(true);
            }
        }));
        box->Initialize();
        // This subscription and the two after it are made once the box has been set up, unlike the
        // ones above, so their handlers are not called by selections as the set-up makes them.
        life.Add(box->OnPatternSelected.Subscribe([self](const std::shared_ptr<engine::Sprite>& sprite) {
            if (self) self->SetPaperTexture(sprite);
        }));
        life.Add(box->OnEquipmentPositionSelected.Subscribe([self](int index) {
            if (!self) return;
            self->LogUIButtonEvent("select_eq_pos");
            // Stored before the refresh, because UpdateEquipmentPositionSelected and later
            // SetEquipment both take the slot from this index.
            self->equipmentPositionIdx = index;
            self->UpdateEquipmentPositionSelected();
        }));
        life.Add(box->OnEquipmentSelected.Subscribe([self](const std::shared_ptr<CollectablePaintToolData>& item) {
            if (!self) return;
            // Only the analytics event depends on the item and its table entry. A null item is
            // still passed on, and SetEquipment turns it into a null config for the chosen slot.
            if (item) {
                const auto* table = GameConfigManager::Instance().paintToolConfig.GetDict();
                if (table && table->find(item->id)) self->LogUIButtonEvent("select_eq_" + item->id);
            }
            self->SetEquipment(item);
        }));
    }
    if (AnimalCustomizationStickerControl* sticker = stickerControl.get()) {
        // Dragging a sticker over the model folds the tool box away, as starting to draw does in
        // OnStartDraw.
        life.Add(sticker->onDrag().Subscribe([self](glm::vec2) {
            if (self && self->paintToolBox) self->paintToolBox->Collapse();
        }));
        life.Add(sticker->onCancel().Subscribe([self](engine::rx::Unit) {
            if (self) self->ShowStickerPage();
        }));
        life.Add(sticker->onConfirm().Subscribe([self](engine::rx::Unit) {
            if (!self) return;
            self->ShowStickerPage();
            if (PlyfoldPainter* painter = self->plyfoldPainter.get()) painter->ApplyStickerChange();
        }));
        life.Add(sticker->onFlip.Subscribe([self](bool mirrored) {
            if (self) self->OnFlipSticker(mirrored);
        }));
    }
    // The finger event is static and does not belong to this panel, so its handler has to be
    // removed by token when the panel's disposables go. The mask has just the UI layer's bit set,
    // which limits the hit test to that layer.
    const auto fingerToken = DaubInputManager::OnFingerDown.Add([self](DaubFinger* finger) {
        if (!self || !finger) return;
        self->OnStartDraw(DaubInputManager::PointOverGui(finger->ScreenPosition, 1 << GlobalVar::Layers::UILayer()));
    });
    life.Add(engine::rx::Disposable([fingerToken] { DaubInputManager::OnFingerDown.Remove(fingerToken); }));
    if (PlyfoldPainter* painter = plyfoldPainter.get()) {
        life.Add(painter->onPaintableSaved.Subscribe([self](bool) {
            if (!self) return;
            // The handler ignores the event's flag and asks the painter again, so the save button
            // shows the state after saving.
            self->SetSwitchIndex(SwitchIndex::SaveButton, self->NeedSave());
            self->ShowNotice("paintable_saved");
        }));
    }
}

// Reads all three states afresh instead of tracking changes. Show calls it too, so the buttons are
// right before the first stroke.
void AnimalCustomizationPanel::OnPaintablTextureModified() {
    SetSwitchIndex(SwitchIndex::SaveButton, NeedSave());
    SetSwitchIndex(SwitchIndex::UndoButton, DaubStateManager::CanUndo());
    SetSwitchIndex(SwitchIndex::RedoButton, DaubStateManager::CanRedo());
}

// Fetches the tools of the newly opened tab and prepares the painter for them. Tabs that leave the
// switch with break go on to hide the equipment at the end; the accessory tab returns early so
// that its equipment stays visible, and an unlisted tab returns with the visibility unchanged.
void AnimalCustomizationPanel::OnChangeToolType(PaintToolData::ToolTab tab) {
    using Tab = PaintToolData::ToolTab;
    PlyfoldPainter* painter = plyfoldPainter.get();
    PaintToolBox* box = paintToolBox.get();
    if (!painter) return;
    paintToolData = painter->GetToolDataForPage(tab);
    switch (tab) {
        case Tab::tab_fill:
        case Tab::tab_draw:
            if (box) box->UpdataToolData(paintToolData);
            break;
        case Tab::tab_stickers: {
            // Without a sticker tool the tab shows its grid and paints nothing.
            if (paintToolData.empty() || !paintToolData.front()) break;
            const auto& first = paintToolData.front();
            painter->SetToolEnable(first, true);
            SetPaintOnDrag(true);
            if (box) box->UpdataToolData(paintToolData);
            // The limits let a sticker shrink to a tenth of its size or grow to five times it.
            if (AnimalCustomizationStickerControl* sticker = stickerControl.get()) sticker->Initialize(first->toolObject.get(), 0.1f, 5.0f);
            // A sticker picked earlier is applied again when the tab is reopened.
            // SetStickerTexture ignores the call unless the painter's current tool belongs to the
            // sticker tab, which is why the tool is enabled first.
            if (box && box->IsStickerSelected())
                if (const auto sprite = box->GetSelectedSticker()) SetStickerTexture(sprite->texture());
            break;
        }
        case Tab::tab_accessory:
            painter->SelectEquipTab();
            painter->SetEquipmentVisibility(true);
            // Nothing paints on this tab: a drag turns the model to show what it wears.
            SetPaintOnDrag(false);
            return;
        default:
            return;
    }
    painter->SetEquipmentVisibility(false);
}

void AnimalCustomizationPanel::OnPaintToolSelected(const std::shared_ptr<PaintToolData>& tool) {
    LogUIButtonEvent("tool_" + tool->name);
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetToolEnable(tool, true);
    // A tool is chosen to paint with: the next drag over the model paints.
    SetPaintOnDrag(true);
}

// ToolSwitch flips the stored flag, so changing a switch or the painter elsewhere would leave that
// button working from a stale state.
void AnimalCustomizationPanel::SetPaintOnDrag(bool paint) {
    paintOnDrag_ = paint;
    // The touch area lies over the model, and the paint tools leave fingers that land on the UI
    // alone: while it is there a drag turns the model, and with it away the drag reaches the tool.
    SetSwitchIndex(SwitchIndex::TouchPad, !paint);
    SetSwitchIndex(SwitchIndex::ToolButton, paint);
    // Tools that paint under the UI too (the eraser) are put down while the model turns.
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->TogglePaintTransform(paint);
}

void AnimalCustomizationPanel::SetStickerTexture(const std::shared_ptr<engine::Texture>& texture) {
    PlyfoldPainter* painter = plyfoldPainter.get();
    // Mixing the call with nullptr makes the conditional yield a temporary, and the const
    // reference keeps that temporary alive until the function ends.
    const auto& tool = painter ? painter->CurrentPaintTool() : nullptr;
    if (!tool || tool->page != PaintToolData::ToolTab::tab_stickers || !tool->toolObject) return;
    // The tool object may carry several decals; all of them get the texture, and a null texture is
    // assigned like any other.
    for (PlyfoldPaintDecal* decal : tool->toolObject->GetComponents<PlyfoldPaintDecal>()) decal->texture = texture;
}

void AnimalCustomizationPanel::SetPaperTexture(const std::shared_ptr<engine::Sprite>& sprite) {
    // A null sprite is passed on as a null texture, not skipped.
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetPaintToolTexture(sprite ? sprite->texture() : nullptr);
}

void AnimalCustomizationPanel::UpdateEquipmentPositionSelected() {
    // Ignores an index without a slot name, which also covers a panel whose name list is empty.
    if (equipmentPositionIdx < 0 || static_cast<size_t>(equipmentPositionIdx) >= equipmentSlotNames.size()) return;
    const std::string& position = equipmentSlotNames[static_cast<size_t>(equipmentPositionIdx)];
    // Stays empty when there is no painter, no record or nothing worn in this slot, and the box is
    // told so with the empty string.
    std::string equipped;
    if (PlyfoldPainter* painter = plyfoldPainter.get())
        if (const auto& record = painter->RenderData())
            if (const std::string* worn = record->equipmentDict.find(position)) equipped = *worn;
    if (PaintToolBox* box = paintToolBox.get()) box->UpdateEquipmentPositionSelected(position, equipped);
}

// Looks the item up by id in the equipment table and hands the result to the painter for the
// selected slot. The config stays null for a null item, a missing table or an unknown id, and
// UpdateEquipment is called in those cases too. The save button is refreshed last because the
// change may have altered what needs saving.
void AnimalCustomizationPanel::SetEquipment(const std::shared_ptr<CollectablePaintToolData>& item) {
    if (equipmentPositionIdx < 0 || static_cast<size_t>(equipmentPositionIdx) >= equipmentSlotNames.size()) return;
    const AnimalEquipmentConfig* config = nullptr;
    if (item)
        if (const auto* table = GameConfigManager::Instance().animalEquipmentConfig.GetDict())
            if (const auto* found = table->find(item->id)) config = found->get();
    if (PlyfoldPainter* painter = plyfoldPainter.get())
        painter->UpdateEquipment(equipmentSlotNames[static_cast<size_t>(equipmentPositionIdx)], config);
    SetSwitchIndex(SwitchIndex::SaveButton, NeedSave());
}

void AnimalCustomizationPanel::ShowStickerPage() {
    if (PaintToolBox* box = paintToolBox.get()) box->ShowStickerPage();
}

// A touch on the UI leaves the box as it is. Elsewhere the box folds unless the current tool has
// collapseUI off; with no current tool it folds as well.
void AnimalCustomizationPanel::OnStartDraw(bool pointerOverGui) {
    if (pointerOverGui) return;
    PlyfoldPainter* painter = plyfoldPainter.get();
    const auto& tool = painter ? painter->CurrentPaintTool() : nullptr;
    if (tool && !tool->collapseUI) return;
    if (PaintToolBox* box = paintToolBox.get()) box->Collapse();
}

// The box's Setup and the save button are handled on both showing and hiding, the rest only on
// showing. The base class builds the returned sequence last, after the page's contents have been
// brought up to date.
engine::Sequence AnimalCustomizationPanel::Show(bool isShow, bool callEvent) {
    if (PaintToolBox* box = paintToolBox.get()) box->Setup(isShow);
    SetSwitchIndex(SwitchIndex::SaveButton, NeedSave());
    if (isShow) {
        OnPaintablTextureModified();
        ToggleShowPanelButton(static_cast<int>(ButtonIndex::Occlusion), false);
        PlyfoldPainter* painter = plyfoldPainter.get();
        // Without equipment markers on the model the accessory tab is disabled and no slot is
        // looked up.
        const bool markers = painter && painter->hasEquipmentMarkers;
        if (PaintToolBox* box = paintToolBox.get()) box->SetEquipmentTabEnable(markers);
        if (markers) UpdateEquipmentPositionSelected();
        // Equipment starts hidden on each showing; OnChangeToolType makes it visible when the
        // accessory tab is opened.
        if (painter) painter->SetEquipmentVisibility(false);
        SorrelUtils::LogEvent("customization_start", AnalyticsParameters{});
        StartElapsedTimer();
        SetSwitchIndex(SwitchIndex::TutorialButton, TutorialManager::Instance()->IsTutorialCompletedOrPassed("SpawnAnimal02"));
    }
    return ViewPanel::Show(isShow, callEvent);
}

void AnimalCustomizationPanel::StartElapsedTimer() {
    // Counts from zero on each showing. The first event comes after one full step, and at the
    // third the counter stands at 180. Unscaled time keeps the count independent of the game's
    // time scale.
    elapsedSeconds_ = 0;
    engine::Ref<AnimalCustomizationPanel> self(this);
    // In the showing's own group, so hiding the page stops the count.
    VisibilityDisposable().Add(engine::rx::Interval(kElapsedStep, engine::rx::FrameTime::Unscaled).Subscribe([self](std::int64_t) {
        if (!self) return;
        self->elapsedSeconds_ += kElapsedStep;
        AnalyticsParameters parameters;
        parameters.Set("elapsed", engine::Format("{0} mins", self->ElapsedMinutes()));
        SorrelUtils::LogEvent("customization_elapsedtime", parameters);
    }));
}

bool AnimalCustomizationPanel::OnPanelButtonClick(int index) {
    // A click the base class turns down is neither logged nor acted on, and the caller gets false.
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    LogUIButtonEvent(LowerName(engine::Enum::GetName(static_cast<ButtonIndex>(index))));
    PlyfoldPainter* painter = plyfoldPainter.get();
    switch (static_cast<ButtonIndex>(index)) {
        case ButtonIndex::Undo:
            if (painter) painter->UndoAll();
            break;
        case ButtonIndex::Redo:
            if (painter) painter->RedoAll();
            break;
        case ButtonIndex::Reset: {
            // The popup answers later, when the painter may no longer exist, so the callback holds
            // a checked reference. With no painter the reference is empty and a confirmed reset
            // does nothing.
            engine::Ref<PlyfoldPainter> target(painter);
            auto reset = [target](bool confirmed) {
                if (confirmed && target) target->Reset();
            };
            PopupViewController* popups = ViewManager::Exists() ? ViewManager::Instance()->GetPopupViewController() : nullptr;
            if (popups)
                popups->ShowConfirmationPopup("reset_customization_confirm_msg", "btn_confirm", "btn_cancel", false, reset, true);
            else
                reset(true);
            break;
        }
        case ButtonIndex::Mirror:
            if (painter) {
                painter->ToggleMirror();
                // The notice is built after the toggle, so it names the new state.
                ShowNotice("toggle_mirror", {engine::FormatArg(OnOffText(painter->IsMirrorOn()))});
            }
            break;
        case ButtonIndex::Occlusion:
            if (painter) {
                painter->ToggleOcclusion();
                ShowNotice("toggle_occlusion", {engine::FormatArg(OnOffText(painter->IsOcclusionOn()))});
            }
            SetSwitchIndex(SwitchIndex::SaveButton, NeedSave());
            break;
        case ButtonIndex::Collapse:
            SetPaintOnDrag(true);
            break;
        case ButtonIndex::ToolSwitch:
            // Reverses whichever mode was set last, whether by this button, a tool choice or a tab
            // change.
            SetPaintOnDrag(!paintOnDrag_);
            break;
        default:
            break;
    }
    return true;
}

void AnimalCustomizationPanel::ShowNotice(const std::string& key, std::vector<engine::FormatArg> parameters) {
    // A notice still running is stopped first; otherwise two sequences would move and fade the
    // same image at once.
    if (showNoticeSequence_) showNoticeSequence_.Kill();
    if (engine::Text* text = GetText(0)) {
        text->set_text(key);
        LocalizedTextExtensions::SetParameters(text, std::move(parameters));
    }
    engine::Image* image = GetImage(0);
    // The text has already been replaced here, so a panel without the image or its rect still gets
    // the new words, just no animation.
    if (!image) return;
    auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
    auto* group = image->gameObject()->GetComponent<engine::CanvasGroup>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> rectRef(rect);
    // Builds one slide to the given position. The getter and setter check the reference on each
    // use, since the image can be destroyed while the notice is running.
    auto moveTo = [rectRef](glm::vec2 end) {
        return engine::Tweens::To<glm::vec2>(
            engine::TweenTarget(rectRef.get()), [rectRef] { return rectRef ? rectRef->anchoredPosition() : glm::vec2(0.0f); },
            [rectRef](const glm::vec2& p) {
                if (rectRef) rectRef->set_anchoredPosition(p);
            },
            end, kNoticeSlide);
    };
    // Append queues a step and Join runs beside the step just appended, so the fade in shares the
    // slide to y -300 and the fade out shares the slide to y 100. Without a CanvasGroup the notice
    // only slides.
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(moveTo({0.0f, -300.0f}));
    if (group) sequence.Join(PanelTweens::FadeTo(*group, 1.0f, kNoticeSlide));
    sequence.AppendInterval(kNoticeHold);
    sequence.Append(moveTo({0.0f, 100.0f}));
    if (group) sequence.Join(PanelTweens::FadeTo(*group, 0.0f, kNoticeSlide));
    showNoticeSequence_ = sequence;
}

void AnimalCustomizationPanel::OnFlipSticker(bool mirrored) { ShowNotice("sticker_flip", {engine::FormatArg(OnOffText(mirrored))}); }

}  // namespace plyfold
