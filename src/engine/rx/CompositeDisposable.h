#pragma once

#include "engine/rx/Disposable.h"

#include <cstddef>
#include <vector>

namespace engine::rx {

// A group of subscriptions ended together, usually with the lifetime of their owner. Clear ends
// every member and leaves the group open for new ones; Dispose ends every member and closes the
// group, so anything added later is ended at once. The group also ends its members when it is
// destroyed, so an owner that holds one cannot leave callbacks pointing at itself behind.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&& other) noexcept;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(CompositeDisposable&&) = delete;
    ~CompositeDisposable();

    void Add(Disposable item);
    void Clear();
    void Dispose();

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

}  // namespace engine::rx
