#include "tutorial/SpawnAnimalStep.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/TaskScheduler.h"

namespace plyfold {
namespace {

// The owned count of the kind, or nothing when the roster holds no record of it.
std::optional<int32_t> Owned(const std::string& id) {
    const std::shared_ptr<PlyfoldAnimalData>* record = PlyfoldAnimalManager::animals().Find(id);
    if (!record || !*record) return std::nullopt;
    return (*record)->count.Value();
}

}  // namespace

engine::Task<bool> SpawnAnimalStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    if (const auto owned = Owned(TargetID); owned && *owned >= count) co_return true;
    if (checkCurrent) co_return false;

    bool done = false;
    bool other = false;
    engine::rx::Disposable watch = PlyfoldAnimalController::Instance()->onAddPlyfoldAnimal.AsObservable().Subscribe(
        [&](const PlyfoldAnimalConfig*) {
            if (TargetID.empty()) {
                done = true;
            } else if (const auto owned = Owned(TargetID)) {
                done = done || *owned >= count;
            } else if (failWhenSpawnOther) {
                done = true;
                other = true;
            }
        });
    try {
        co_await engine::WaitUntil([&done] { return done; }, token);
    } catch (...) {
        watch.Dispose();
        throw;
    }
    watch.Dispose();
    co_await StepWaits::Realtime(finishDelay, token);
    co_return !(failWhenSpawnOther && other);
}

}  // namespace plyfold
