#include "tutorial/PendingPayoutWait.h"

#include "engine/rx/ToAwaitable.h"
#include "world/CurrencyGenerator.h"

namespace plyfold {

engine::Task<void> PendingPayoutWait::Until(std::shared_ptr<CurrencyGenerator> generator,
                                            engine::CancellationToken token) {
    if (generator->CurrencyPendingCollectList.Count() > 0) co_return;
    // Made before the await: a stream built inside the awaited expression is not safe with GCC 12.
    engine::Task<std::size_t> present =
        engine::rx::ToAwaitable(generator->CurrencyPendingCollectList.ObserveCountChanged().Where(
                                    [](std::size_t count) { return count > 0; }),
                                token, true);
    co_await present;
}

}  // namespace plyfold
