/*
 * Builds a stream whose action waits for a subscriber: calling Once only stores it and runs
 * nothing.
 */
#include "foundation/BrindleReactive.h"

namespace plyfold::BrindleReactive {

engine::rx::Observable<engine::rx::Unit> Observable::Once(std::function<void()> action) {
    return engine::rx::Observable<engine::rx::Unit>(
        std::make_shared<OnceObservable<engine::rx::Unit>>(std::move(action), engine::rx::Unit{}));
}

}  // namespace plyfold::BrindleReactive
