/*
 * Links decoration mode's controller, animals and cleaning run to the pages the player sees.
 * StartView gives the controller hooks for showing, hiding and stepping back, and SubscribePanels
 * connects buttons, list cells, tabs and state changes to the handlers below. The handlers ask the
 * controller or the cleaning mode to act, and OnDecoStateChanged turns the resulting state into
 * page moves, so pressing Edit on an animal opens no page by itself. Cleaning subscriptions live
 * in lifetime_ until Teardown, while the others belong to the group handed to SubscribePanels.
 * Callbacks that need this object hold a Ref and test it before use.
 */
#include "modes/DecorationViewController.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "modes/CleanBeforePaintingFlow.h"
#include "modes/PlyfoldCleaningMode.h"
#include "painting/PlyfoldPainter.h"
#include "world/PlyfoldVFXManager.h"
#include "modes/PlyfoldDeco.h"
#include "modes/SelectDecoPanel.h"
#include "animals/PlyfoldAnimalManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldRenderManager.h"
#include "screens/PopupViewController.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"

#include <cmath>

namespace plyfold {
namespace {

using DecoState = DecorationController::DecoState;

// Asks Exists() first, so callers get null and can skip their work when there is no instance.
DecorationController* Deco() { return DecorationController::Exists() ? DecorationController::Instance() : nullptr; }
CameraControl* Rig() { return CameraControl::Exists() ? CameraControl::Instance() : nullptr; }
ViewManager* Views() { return ViewManager::Exists() ? ViewManager::Instance() : nullptr; }

// Null when either the view manager or its popup controller is absent; callers must test for it
// before showing a dialog.
PopupViewController* Popups() {
    ViewManager* views = Views();
    return views ? views->GetPopupViewController() : nullptr;
}

// The help buttons of the cleaning and painting pages play their tour again, finished or not.
void ReplayTutorial(TutorialCheckpoint checkpoint) {
    // Forget lets the tour run on its own, so the button handler returns without waiting for it.
    if (TutorialManager::Exists()) TutorialManager::Instance()->RunTutorial(checkpoint).Forget();
}

}  // namespace

void DecorationViewController::Initialize() {
    if (DecorationView* view = GetView()) view->EnsurePages();
    TypedViewController<DecorationView>::Initialize();
}

// The hooks and BindCleaning come after the null check, so the DecorationController has to exist
// by the time the view starts.
void DecorationViewController::StartView() {
    // The layer waits hidden until decoration mode starts.
    Controller::StartView();
    if (View* view = genericView()) view->SwitchCanvasCameraSetting();

    DecorationController* deco = Deco();
    if (!deco) return;
    // The hooks stay stored in the controller, so each one that needs the view tests this Ref
    // before touching it.
    engine::Ref<DecorationViewController> self(this);
    // The layer is shown before the list page is opened on it.
    deco->viewHooks.showDecorationView = [self] {
        if (!self) return;
        self->Show(true, false);
        self->GoTo(DecorationView::SELECT_DECO, false);
    };
    // Works from the top down: the current page is left first, then the list is hidden, then the
    // layer itself. Show(false) also puts the camera back in its default mode.
    deco->viewHooks.hideDecorationView = [self] {
        if (!self) return;
        self->GoBack();
        self->ShowPanel(DecorationView::SELECT_DECO, false);
        self->Show(false, false);
    };
    deco->viewHooks.backOnePage = [self] {
        if (self) self->GoBack();
    };
    // Looks up the mode and its painter on each call instead of capturing them, so a painter set
    // later is picked up. Without a painter the background stays as it is.
    deco->viewHooks.showPaintingBG = [] {
        DecorationController* mode = Deco();
        PlyfoldPainter* painter = mode ? mode->plyfoldPainter.get() : nullptr;
        if (ViewManager* views = Views(); views && painter) views->ShowPaintingBG(painter->PaintingCamera.get());
    };
    deco->viewHooks.showDefaultBG = [] {
        if (ViewManager* views = Views()) views->ShowDefaultBG();
    };
    BindCleaning();
}

// These subscriptions go into lifetime_ and not into the SubscribePanels group. Each lambda checks
// its Ref because the page or this controller may be gone when a value arrives.
void DecorationViewController::BindCleaning() {
    DecorationView* view = GetView();
    CleaningPanel* page = view ? view->GetCleaningPanel() : nullptr;
    if (!page) return;
    PlyfoldCleaningMode* cleaning = PlyfoldCleaningMode::Instance();
    engine::Ref<CleaningPanel> pageRef(page);
    engine::Ref<DecorationViewController> self(this);
    // Unclamped: a run that cleans more than half the dirt shows the states past 100.
    lifetime_.Add(cleaning->progress.Subscribe([pageRef](float progress) {
        // The switch index is the whole percentage, rounded down: 0.456 gives 45, 1.0 gives 100
        // and 1.25 gives 125.
        if (pageRef) pageRef->SetSwitch(static_cast<int>(std::floor(progress * 100.0f)), 2);
    }));
    // Puts the page back to zero progress and turns off switch 4, which the previous run may have
    // left on when it reached its target.
    lifetime_.Add(cleaning->OnCleanStarted.Subscribe([pageRef](const CleaningResult&) {
        if (!pageRef) return;
        pageRef->SetSwitch(0, 2);
        pageRef->SetSwitch(false, 4);
    }));
    // The page switch is set before the checks, so it changes even when there is no effects
    // manager or target to play the particle effect on.
    lifetime_.Add(cleaning->OnCleanTargetReached.Subscribe([pageRef](const CleaningResult&) {
        if (pageRef) pageRef->SetSwitch(true, 4);
        if (!PlyfoldVFXManager::Exists() || !PlyfoldCleaningMode::Exists()) return;
        PlyfoldVFXManager* vfx = PlyfoldVFXManager::Instance();
        if (engine::GameObject* copy = PlyfoldCleaningMode::Instance()->paintingTarget())
            vfx->AddParticleEffect(vfx->cleaningCompleteEffect, copy->transform().position(), 5.0f);
    }));
    lifetime_.Add(page->OnClickButtonAsObservable().Subscribe([self](int index) {
        if (self) self->OnCleaningButton(index);
    }));
    lifetime_.Add(page->OnClickCloseButtonAsObservable().Subscribe([self](engine::rx::Unit) {
        if (self) self->OnCleaningClose();
    }));
}

void DecorationViewController::OnCleaningButton(int buttonIndex) {
    DecorationView* view = GetView();
    CleaningPanel* page = view ? view->GetCleaningPanel() : nullptr;
    if (!page) return;
    switch (static_cast<CleaningPanel::ButtonIndex>(buttonIndex)) {
    case CleaningPanel::ButtonIndex::Main:
        page->SetSwitch(false, 0);
        break;
    case CleaningPanel::ButtonIndex::Finish:
        PlyfoldCleaningMode::Instance()->EndCleaning();
        break;
    case CleaningPanel::ButtonIndex::Tools:
        // Next() moves the switch before CurrentIndex() is read, so the painter is told about the
        // newly chosen tool: true when the switch lands on 0, false otherwise.
        if (GraphicSwitch* tools = page->GetSwitch(6)) {
            tools->Next();
            if (PlyfoldPainter* painter = PlyfoldCleaningMode::Instance()->plyfoldPainter.get())
                painter->TogglePaintTransform(tools->CurrentIndex() == 0);
        }
        break;
    case CleaningPanel::ButtonIndex::Tutorial:
        ReplayTutorial(TutorialCheckpoint::Dynamic_Cleaning);
        break;
    }
}

// A run at 1.0 or more ends at once. Below that the player is asked first: 0.4 shows the
// incomplete message and 0 shows the one about no reward. Without a popup controller the click
// does nothing and the run goes on.
void DecorationViewController::OnCleaningClose() {
    const float progress = CleaningProgress();
    if (progress >= 1.0f) {
        PlyfoldCleaningMode::Instance()->EndCleaning();
        return;
    }
    PopupViewController* popups = Popups();
    if (!popups) return;
    popups->ShowConfirmationPopup(progress > 0.0f ? "cleaning_incomplete_message" : "cleaning_no_reward_message",
                                  "btn_confirm", "btn_cancel", false,
                                  [](bool confirmed) {
                                      // The answer comes later, when the cleaning mode may no
                                      // longer exist, so it is looked up again here. Cancelling
                                      // leaves the run going.
                                      if (confirmed && PlyfoldCleaningMode::Exists())
                                          PlyfoldCleaningMode::Instance()->EndCleaning();
                                  },
                                  false);
}

// No earlier camera mode is remembered: hiding the view sets Default whatever the rig was doing
// before. Without a rig only the view changes.
void DecorationViewController::Show(bool show, bool immediate) {
    TypedViewController<DecorationView>::Show(show, immediate);
    if (CameraControl* rig = Rig())
        rig->set_cameraMode(show ? CameraControl::CameraMode::EditDeco : CameraControl::CameraMode::Default);
}

DecoControlPanel* DecorationViewController::DecoControlUI() const {
    DecorationView* view = GetView();
    return view ? view->GetDecoControlPanel() : nullptr;
}

// An id with no live entity leaves the current selection alone.
void DecorationViewController::LocatePlyfold(const std::string& animalId) {
    if (!PlyfoldAnimalController::Exists()) return;
    if (PlyfoldAnimalEntity* entity = PlyfoldAnimalController::Instance()->FindPlyfoldAnimalEntity(animalId))
        SelectionControl::SelectSceneObject(entity->gameObject());
}

// Binds nothing when the controller or the view is missing. Each subscription is added to the
// caller's group, so disposing that group cuts them all.
void DecorationViewController::SubscribePanels(engine::rx::CompositeDisposable& disposables) {
    DecorationController* deco = Deco();
    DecorationView* view = GetView();
    if (!deco || !view) return;
    engine::Ref<DecorationViewController> self(this);

    if (PlyfoldPainter* painter = deco->plyfoldPainter.get())
        if (AnimalCustomizationPanel* custom = view->GetAnimalCustomizationPanel()) {
            // The page, its tool box and the mode must share one painter, or strokes and tool
            // settings would go to different objects.
            custom->plyfoldPainter = deco->plyfoldPainter;
            // PaintToolBox::Initialize subscribes to this painter once and skips its streams when
            // it is null, so the box needs it before that call.
            if (PaintToolBox* box = custom->paintToolBox.get()) box->plyfoldPainter = deco->plyfoldPainter;
            deco->paintTouchPad = custom->TouchPad;
            engine::Ref<AnimalCustomizationPanel> customRef(custom);
            disposables.Add(painter->UpdatePaintToolAsObservable().Subscribe([customRef](const std::shared_ptr<PaintToolData>& tool) {
                if (customRef) customRef->UpdateCurrentTool(tool);
            }));
            disposables.Add(painter->PaintableTextureModified.Subscribe([customRef](DaubPaintableTexture*) {
                if (customRef) customRef->OnPaintablTextureModified();
            }));
        }
    // The page is fetched again outside the painter check, so its buttons still reach
    // OnCustomizationButton when there is no painter.
    if (AnimalCustomizationPanel* custom = view->GetAnimalCustomizationPanel())
        disposables.Add(custom->OnClickButtonAsObservable().Subscribe([self](int index) {
            if (self) self->OnCustomizationButton(index);
        }));

    // Any follow event drops a selected animal, whatever the event carries. In other states it is
    // ignored, so a decoration being edited is not disturbed.
    if (CameraControl* rig = Rig())
        disposables.Add(rig->OnFollowTarget.Subscribe([](const std::pair<bool, engine::Transform*>&) {
            if (DecorationController* d = Deco(); d && d->State() == DecoState::SelectAnimal) d->CancelSelect();
        }));

    disposables.Add(deco->StateChangeAsObservable().Subscribe([self](DecoState state) {
        if (self) self->OnDecoStateChanged(state);
    }));

    // Closing the animal page only cancels the selection; decoration mode goes on.
    if (AnimalSelectedPanel* animalPage = view->GetAnimalSelectedPanel()) {
        disposables.Add(animalPage->OnClickCloseButtonAsObservable().Subscribe([](engine::rx::Unit) {
            if (DecorationController* d = Deco()) d->CancelSelect();
        }));
        disposables.Add(animalPage->OnClickButtonAsObservable().Subscribe([self](int index) {
            if (self) self->OnAnimalPanelButton(index);
        }));
    }

    // Closing the list page ends decoration mode as a whole, unlike the close button of the animal
    // page.
    if (ViewPanel* selectPage = view->GetPanel(DecorationView::SELECT_DECO))
        disposables.Add(selectPage->OnClickCloseButtonAsObservable().Subscribe([](engine::rx::Unit) {
            if (DecorationController* d = Deco()) d->EndDecoration();
        }));
    if (SelectDecoPanel* sheet = view->GetSelectDecoPanel()) {
        disposables.Add(sheet->DecoCellSelectedAsObservable().Subscribe([self](const std::shared_ptr<ActiveDecoData>& record) {
            if (self) self->OnDecoChosen(record);
        }));
        disposables.Add(sheet->AnimalCellSelectedAsObservable().Subscribe([self](const SelectDecoPanel::AnimalCopy& copy) {
            if (self) self->OnAnimalChosen(copy.first, copy.second);
        }));
        disposables.Add(sheet->OnTabChangedAsObservable().Subscribe([self](int tab) {
            if (self) self->OnTabChanged(tab);
        }));
    }
}

// A record is added when its renderId is empty, has no render data, or has data that is not
// active. An active one counts as already placed, so the camera moves to it and it is selected; if
// no placed object is found for it, nothing changes.
void DecorationViewController::OnDecoChosen(const std::shared_ptr<ActiveDecoData>& record) {
    DecorationController* deco = Deco();
    if (!deco || !record) return;
    std::shared_ptr<PlyfoldRenderData> look = record->renderId.empty() ? nullptr : PlyfoldRenderManager::GetRenderData(record->renderId);
    if (!look || !look->active.Value()) {
        deco->AddDeco(record->id, record->renderId);
        return;
    }
    if (PlyfoldDeco* placed = deco->FindPlyfoldDeco(record->renderId)) {
        if (CameraControl* rig = Rig()) rig->Move(placed->transform().position());
        deco->SelectDeco(placed->gameObject());
    }
}

// Ends in one of three ways: the copy is already live and gets selected, it is brought in and then
// selected, or nothing happens because the id, index or activation gave nothing.
void DecorationViewController::OnAnimalChosen(const std::string& animalId, int copyIndex) {
    const std::shared_ptr<PlyfoldAnimalData>* found = PlyfoldAnimalManager::animals().Find(animalId);
    if (!found || !*found || !PlyfoldAnimalController::Exists()) return;
    // The shared pointer and the renderId are copied out, so they stay usable even if the table
    // behind `found` changes while the animal is activated.
    const std::shared_ptr<PlyfoldAnimalData> record = *found;
    // With three renderIds the valid indexes are 0 to 2; -1 and 3 are both ignored.
    if (copyIndex < 0 || static_cast<size_t>(copyIndex) >= record->renderIds.size()) return;
    const std::string renderId = record->renderIds[static_cast<size_t>(copyIndex)];
    PlyfoldAnimalController* animals = PlyfoldAnimalController::Instance();
    // A live entity for this exact copy is selected directly, and no second one is activated.
    if (const auto* live = animals->habitatAnimalEntities.find(animalId); live && live->size() > 0) {
        if (const engine::Ref<PlyfoldAnimalEntity>* entity = live->find(renderId); entity && *entity) {
            SelectionControl::SelectSceneObject((*entity)->gameObject());
            return;
        }
        // Reached when the animal has live entities but none for this copy. If the copy's render
        // data is active all the same, it is left alone.
        if (PlyfoldRenderManager::IsActive(renderId)) return;
    }
    PlyfoldEntity* shown = animals->ActivateAnimal(record, renderId, PlyfoldAnimalController::RandomizePositionType::None);
    if (!shown) return;
    // The collider is enabled here whatever state activation left it in, before the entity is
    // selected.
    if (auto* collider = shown->gameObject()->GetComponentInChildren<engine::Collider>()) collider->set_enabled(true);
    SelectionControl::SelectSceneObject(shown->gameObject());
    // The list is refreshed only on this path, because selecting an animal that was already live
    // changes nothing in it.
    if (DecorationView* view = GetView())
        if (SelectDecoPanel* sheet = view->GetSelectDecoPanel()) sheet->RefreshPaintable(true);
}

// The one place where a mode state becomes a page. The camera rig may be missing, so each use of
// it is tested.
void DecorationViewController::OnDecoStateChanged(DecoState state) {
    CameraControl* rig = Rig();
    switch (state) {
    // The highlighted list cell is cleared before stepping back, so the list comes back with no
    // entry marked.
    case DecoState::Select:
        if (DecorationView* view = GetView())
            if (SelectDecoPanel* sheet = view->GetSelectDecoPanel()) sheet->DeselectAll();
        GoBack();
        break;
    case DecoState::AddDeco:
    case DecoState::EditDeco:
        // Coming from the customisation page, that page is closed first so it does not stay
        // beneath the control page.
        if (IsTopPage(DecorationView::ANIMAL_CUSTOM)) GoBack();
        if (rig) rig->enableControl = true;
        GoTo(DecorationView::DECO_CONTROL, false);
        if (rig) rig->Unfollow();
        break;
    // Painting a decoration and painting an animal share one page. GoBack first takes away the
    // page that led here, so the customisation page replaces it.
    case DecoState::PrintDeco:
    case DecoState::EditAnimal:
        GoBack();
        GoTo(DecorationView::ANIMAL_CUSTOM, true);
        break;
    case DecoState::SelectAnimal:
        GoTo(DecorationView::ANIMAL_SELECTED, false);
        break;
    // No page moves here; the hideDecorationView hook is what takes the pages down.
    case DecoState::None:
        break;
    }
}

void DecorationViewController::OnAnimalPanelButton(int buttonIndex) {
    // Camera control is given back for any button, Cancel included, and even when no animal is
    // selected any more.
    if (CameraControl* rig = Rig()) rig->enableControl = true;
    DecorationController* deco = Deco();
    PlyfoldAnimalEntity* animal = deco ? deco->SelectedAnimalEntity() : nullptr;
    if (!animal || !animal->Data()) return;
    switch (static_cast<AnimalSelectedPanel::ButtonIndex>(buttonIndex)) {
    case AnimalSelectedPanel::ButtonIndex::Retain: {
        // The data and renderId are copied before CancelSelect, which ends the selection that
        // `animal` was reached through. DeactivateAnimal still needs both afterwards.
        const auto data = animal->Data();
        const std::string renderId = animal->RenderId();
        deco->CancelSelect();
        if (PlyfoldAnimalController::Exists()) PlyfoldAnimalController::Instance()->DeactivateAnimal(data, renderId);
        if (DecorationView* view = GetView())
            if (SelectDecoPanel* sheet = view->GetSelectDecoPanel()) sheet->RefreshPaintable(true);
        GoBack();
        break;
    }
    case AnimalSelectedPanel::ButtonIndex::Edit: {
        // A clean animal goes straight to painting. A dirty one is never sent there from here: the
        // player is offered cleaning first, and Cancel leaves the animal selected.
        if (!animal->dirt.Value()) {
            deco->StartEditAnimal();
            break;
        }
        PopupViewController* popups = Popups();
        if (!popups) break;
        // The dialog answers later, so the view and the animal are held as Refs, and cleaning
        // starts only if both are still there.
        engine::Ref<DecorationViewController> self(this);
        engine::Ref<PlyfoldAnimalEntity> target(animal);
        popups->ShowConfirmationPopup("need_to_clean_before_painting_msg", "btn_clean_now", "btn_cancel", false,
                                      [self, target](bool cleanNow) {
                                          if (cleanNow && self && target) self->CleanNow(target.get()).Forget();
                                      },
                                      true);
        break;
    }
    case AnimalSelectedPanel::ButtonIndex::Cancel:
        break;
    }
}

// Only gathers the page numbers; CleanBeforePaintingFlow::Run does the work and returns the task.
// Progress is passed as a function so the flow can read the current value, and it reads 0 once
// this view is gone.
engine::Task<void> DecorationViewController::CleanNow(PlyfoldAnimalEntity* animal) {
    CleanBeforePaintingFlow::Pages pages;
    pages.selection = DecorationView::SELECT_DECO;
    pages.animalSelected = DecorationView::ANIMAL_SELECTED;
    pages.cleaning = DecorationView::CLEANING;
    engine::Ref<DecorationViewController> self(this);
    return CleanBeforePaintingFlow::Run(*this, animal, pages, [self] { return self ? self->CleaningProgress() : 0.0f; });
}

// Without a cleaning mode this is 0, which OnCleaningClose treats like a run where nothing was
// cleaned.
float DecorationViewController::CleaningProgress() const {
    return PlyfoldCleaningMode::Exists() ? PlyfoldCleaningMode::Instance()->progress.Value() : 0.0f;
}

void DecorationViewController::OnCustomizationButton(int buttonIndex) {
    DecorationController* deco = Deco();
    if (!deco) return;
    PlyfoldPainter* painter = deco->plyfoldPainter.get();
    switch (static_cast<AnimalCustomizationPanel::ButtonIndex>(buttonIndex)) {
    case AnimalCustomizationPanel::ButtonIndex::Confirm:
        if (painter) painter->SavePaintable();
        break;
    case AnimalCustomizationPanel::ButtonIndex::Cancel: {
        DecorationView* view = GetView();
        AnimalCustomizationPanel* custom = view ? view->GetAnimalCustomizationPanel() : nullptr;
        PopupViewController* popups = Popups();
        // With nothing to save the page is left without a question.
        if (!custom || !custom->NeedSave() || !popups) {
            ExitPainting();
            break;
        }
        engine::Ref<DecorationViewController> self(this);
        // The painter is held as a Ref because it may be gone before the player answers.
        engine::Ref<PlyfoldPainter> painterRef(painter);
        // The close button answers nothing: painting goes on.
        popups->ShowConfirmationPopup("save_edited_paintable_msg", "save_btn", "do_not_save_btn", true,
                                      [self, painterRef](bool save) {
                                          if (painterRef) {
                                              if (save)
                                                  painterRef->SavePaintable();
                                              else
                                                  // The edits live in the painter's working copy
                                                  // only; dropping it keeps them out of the store
                                                  // and of the next autosave.
                                                  painterRef->DiscardChanges();
                                          }
                                          // Runs after the save or discard, because ExitPainting
                                          // rebuilds the list from what was stored.
                                          if (self) self->ExitPainting();
                                      },
                                      false);
        break;
    }
    case AnimalCustomizationPanel::ButtonIndex::Tutorial:
        ReplayTutorial(TutorialCheckpoint::Dynamic_Customization);
        break;
    default:
        break;
    }
}

// The state decides both which list is rebuilt and which end call is made, so it is read before
// either end call can change it. EditAnimal refreshes the animal copies; anything else is handled
// as painting a decoration.
void DecorationViewController::ExitPainting() {
    DecorationController* deco = Deco();
    if (!deco) return;
    DecorationView* view = GetView();
    SelectDecoPanel* sheet = view ? view->GetSelectDecoPanel() : nullptr;
    if (deco->State() == DecoState::EditAnimal) {
        if (sheet) sheet->RefreshPaintable(true);
        deco->EndEditAnimal();
    } else {
        if (sheet) sheet->RefreshDecoData();
        deco->EndPaintDeco();
    }
}

// Tab 0 lists animals and tab 1 decorations. Whatever is still open from the other tab is closed
// first.
void DecorationViewController::OnTabChanged(int tabIndex) {
    DecorationController* deco = Deco();
    if (!deco) return;
    // Moving to the animals while a decoration is being edited confirms that edit instead of
    // dropping it.
    if (tabIndex == 0 && IsPanelShowing(DecorationView::DECO_CONTROL)) deco->ConfirmAndEixtEditDeco();
    // Moving to the decorations gives up the selected animal, clears its cell and leaves its page.
    if (tabIndex == 1 && IsPanelShowing(DecorationView::ANIMAL_SELECTED)) {
        deco->CancelSelect();
        if (DecorationView* view = GetView())
            if (SelectDecoPanel* sheet = view->GetSelectDecoPanel()) sheet->DeselectAll();
        GoBack();
    }
    // Set after the open edit or selection has been closed, so that work still runs under the old
    // value.
    deco->SelectingAnimal = tabIndex == 0;
}

// Cuts the cleaning streams before the base class takes the view down, so no progress value
// reaches the page during that.
void DecorationViewController::Teardown() {
    lifetime_.Dispose();
    TypedViewController<DecorationView>::Teardown();
}

}  // namespace plyfold
