/*
 * Defines AddTo outside its header, where CompositeDisposable is only forward declared.
 */
#include "engine/rx/Disposable.h"

#include "engine/rx/CompositeDisposable.h"

namespace engine::rx {

// A group that is already disposed ends the subscription at once.
void Disposable::AddTo(CompositeDisposable& group) { group.Add(std::move(*this)); }

}  // namespace engine::rx
