/*
 * Asks the shared heart generator for a tutorial heart and succeeds without waiting for the heart
 * itself.
 */
#include "tutorial/GenerateTutorialHeartStep.h"

#include "animals/PlyfoldAnimalController.h"
#include "engine/rx/ToAwaitable.h"
#include "world/HeartCurrencyGenerator.h"

namespace plyfold {

engine::Task<bool> GenerateTutorialHeartStep::RunTask(CancellationSource cancellation) {
    PlyfoldAnimalController* animals = PlyfoldAnimalController::Instance();
    std::shared_ptr<HeartCurrencyGenerator> generator = animals->heartCurrencyGenerator;
    if (!generator) {
        // The set-up event carries the generator as its value, so the controller need not be read
        // again after the wait.
        auto setUp = engine::rx::ToAwaitable(animals->onSetupHeartGenerator.AsObservable(),
                                             WaitToken(cancellation), true);
        generator = co_await setUp;
    }
    if (generator) generator->GenerateTutorialHeart();
    co_return true;
}

}  // namespace plyfold
