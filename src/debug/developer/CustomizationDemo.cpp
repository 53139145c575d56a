/*
 * Runs one linear setup at start: config, model and entity data come first, then the decoration
 * mode takes the model, and finally the view is asked for the customisation page. A missing config
 * or template ends the run before the decoration mode is touched, leaving started_ false. The
 * click subscription is the one resource held afterwards, and teardown releases it.
 */
#include "debug/developer/CustomizationDemo.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "modes/AnimalCustomizationPanel.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "ui/ViewManager.h"

#include <memory>

namespace plyfold::devtools {

void CustomizationDemo::Start() {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[testPlyfoldId];
    if (!config) return;  // the table logged the missing id
    PlyfoldAnimalEntity* entity = PlyfoldAnimalController::Instance()->LoadPlyfoldAnimal(*config);
    if (!entity) return;  // the loader logged the missing template
    engine::GameObject* model = entity->gameObject();
    auto data = std::make_shared<PlyfoldAnimalData>(config->id);  // count 1, level 1
    entity->Initialize(data, "");

    DecorationController* decoration = DecorationController::Instance();
    decoration->Initialiaze();
    // StartEditAnimal takes no animal of its own, so the model has to be selected before it runs.
    decoration->SetSelectedAnimal(model);
    decoration->StartEditAnimal();

    if (ViewManager::Exists())
        if (auto* controller = ViewManager::Instance()->GetViewController<DecorationView, DecorationViewController>()) {
            if (DecorationView* view = controller->GetView())
                if (AnimalCustomizationPanel* panel = view->GetAnimalCustomizationPanel())
                    panelClicks_ = panel->OnClickButtonAsObservable().Subscribe([](int) {});
            // The page is requested even when the view or panel was missing; only the click
            // subscription is skipped then.
            controller->ShowPanel(DecorationView::ANIMAL_CUSTOM, true);
            started_ = true;
        }
    if (!started_) engine::Log::Warning("[CustomizationDemo] The scene has no decoration view to show.");
    // Painting goes on on the copy the decoration mode made.
    engine::Destroy(model);
}

void CustomizationDemo::Teardown() { panelClicks_.Dispose(); }

}  // namespace plyfold::devtools
