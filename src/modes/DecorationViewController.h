#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/tasks/Task.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "ui/TypedViewController.h"

#include <string>

namespace plyfold {

class PlyfoldAnimalEntity;

// Opens and closes the pages of decoration mode as its state changes and binds them to the
// decoration controller, the animals and the cleaning flow that comes before painting a dirty
// animal.
class DecorationViewController : public TypedViewController<DecorationView> {
public:
    // Places the page templates before the pages are set up.
    void Initialize() override;
    using TypedViewController<DecorationView>::Initialize;
    void StartView() override;
    // The camera takes its decoration mode while the view shows.
    void Show(bool show, bool immediate) override;

    DecoControlPanel* DecoControlUI() const;
    // Selects the first live animal of that configuration id as if it had been tapped.
    void LocatePlyfold(const std::string& animalId);

    void OnDecoStateChanged(DecorationController::DecoState state);
    void OnAnimalPanelButton(int buttonIndex);
    // The answer "clean now" to the dirty-animal dialog: the animal's photo-mission pickup is
    // collected through the cleaning mode, then the pages come back as they were.
    engine::Task<void> CleanNow(PlyfoldAnimalEntity* animal);
    void OnTabChanged(int tabIndex);
    // A placement record chosen in the decoration list: add it, or fly to it and select it.
    void OnDecoChosen(const std::shared_ptr<ActiveDecoData>& record);
    // An animal copy chosen in the animal list: select it, bringing it into the world first.
    void OnAnimalChosen(const std::string& animalId, int copyIndex);
    // The customisation page's Confirm, Cancel and Tutorial (the page runs its other buttons).
    void OnCustomizationButton(int buttonIndex);
    // Leaves painting: the list the painted copy belongs to is rebuilt and the mode ends painting.
    void ExitPainting();
    // The cleaning page's buttons and its close button.
    void OnCleaningButton(int buttonIndex);
    void OnCleaningClose();
    // The cleaning run's progress (0 at its start; it can pass 1).
    float CleaningProgress() const;

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override;
    void Teardown() override;

private:
    // The cleaning run's streams to the cleaning page, for the controller's whole life.
    void BindCleaning();
    bool IsTopPage(int page) const { return CurrentPage() == page; }

    engine::rx::CompositeDisposable lifetime_;
};

}  // namespace plyfold
