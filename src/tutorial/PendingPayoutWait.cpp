#include "tutorial/PendingPayoutWait.h"

#include "engine/rx/Disposable.h"
#include "engine/tasks/TaskScheduler.h"
#include "world/CurrencyGenerator.h"

namespace plyfold {

engine::Task<void> PendingPayoutWait::Until(std::shared_ptr<CurrencyGenerator> generator, engine::CancellationToken token) {
    if (generator->CurrencyPendingCollectList.Count() > 0) co_return;
    // Shared with the subscription: the flag outlives a wait that ends cancelled.
    auto present = std::make_shared<bool>(false);
    engine::rx::Disposable watch = generator->CurrencyPendingCollectList.ObserveCountChanged().Subscribe(
        [present](std::size_t count) { *present = *present || count > 0; });
    try {
        co_await engine::WaitUntil([present] { return *present; }, token);
    } catch (...) {
        watch.Dispose();
        throw;
    }
    watch.Dispose();
}

}  // namespace plyfold
