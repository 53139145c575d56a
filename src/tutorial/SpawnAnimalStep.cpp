#include "tutorial/SpawnAnimalStep.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "engine/rx/ToAwaitable.h"

#include <optional>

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

    // A creation the wait ends on: the target's count reached, any animal for an empty target, or
    // with failWhenSpawnOther another animal while none of the target is owned.
    auto other = std::make_shared<bool>(false);
    engine::Task<const PlyfoldAnimalConfig*> created =
        engine::rx::ToAwaitable(PlyfoldAnimalController::Instance()->onAddPlyfoldAnimal.AsObservable().Where(
                                    [target = TargetID, wanted = count, failOnOther = failWhenSpawnOther,
                                     other](const PlyfoldAnimalConfig*) {
                                        if (target.empty()) return true;
                                        if (const auto owned = Owned(target)) return *owned >= wanted;
                                        *other = failOnOther;
                                        return failOnOther;
                                    }),
                                token, true);
    co_await created;
    co_await StepWaits::Realtime(finishDelay, token);
    co_return !*other;
}

}  // namespace plyfold
