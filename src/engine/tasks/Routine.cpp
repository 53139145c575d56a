/*
 * Advances a coroutine one step at a time, handing a step's exception to the caller once, and
 * wraps a plain step function as such a coroutine.
 */
#include "engine/tasks/Routine.h"

namespace engine {

bool Routine::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.promise().error) {
        auto e = std::exchange(h_.promise().error, nullptr);
        std::rethrow_exception(e);
    }
    return !h_.done();
}

Routine Routine::FromSteps(std::function<bool(YieldInstruction& yield)> step) {
    for (;;) {
        YieldInstruction y;
        if (!step(y)) co_return;
        co_yield std::move(y);
    }
}

}  // namespace engine
