#include "engine/rx/CompositeDisposable.h"

#include <utility>

namespace engine::rx {

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : items_(std::move(other.items_)), disposed_(other.disposed_) {
    other.items_.clear();
}

CompositeDisposable::~CompositeDisposable() { Dispose(); }

void CompositeDisposable::Add(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
    // Taken out first: ending a member may add to, clear or dispose this group again.
    std::vector<Disposable> items = std::move(items_);
    items_.clear();
    for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

}  // namespace engine::rx
