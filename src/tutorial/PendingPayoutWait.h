#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace plyfold {

class CurrencyGenerator;

// Waits until a currency generator holds a payout not yet collected (at once when it does);
// ends cancelled with the token.
class PendingPayoutWait {
public:
    static engine::Task<void> Until(std::shared_ptr<CurrencyGenerator> generator,
                                    engine::CancellationToken token);
};

}  // namespace plyfold
