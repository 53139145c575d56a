#pragma once

#include "engine/rx/Observer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine::rx {

// The subscriber list behind subjects and reactive values. Delivery walks the list in
// subscription order without copying it and without allocating. It is safe against everything a
// subscriber may do while it is being told a value:
// - a subscriber added during a delivery is not told that value;
// - a subscriber removed during a delivery is told nothing more, and its observer object stays
//   alive until the outermost delivery has ended (it may be the one running);
// - the owner of the list may be destroyed during a delivery (KeepAliveUntilIdle).
template <class T>
class ObserverList {
public:
    using Id = std::uint64_t;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    Id Add(ObserverPtr<T> observer) {
        entries_.push_back(Entry{nextId_, true, std::move(observer)});
        ++alive_;
        return nextId_++;
    }

    void Remove(Id id) {
        // Ids grow with every Add and compaction keeps the order, so the list is sorted by id.
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, Id value) { return e.id < value; });
        if (it == entries_.end() || it->id != id || !it->alive) return;
        it->alive = false;
        --alive_;
        if (depth_ > 0) {
            ++dead_;
            return;
        }
        // Released after the erase: destroying an observer may run code that touches this list.
        ObserverPtr<T> released = std::move(it->observer);
        entries_.erase(it);
    }

    // Removes everybody (completion, destruction of the owner).
    void Clear() {
        if (depth_ > 0) {
            for (auto& e : entries_) {
                if (e.alive) ++dead_;
                e.alive = false;
            }
            alive_ = 0;
            return;
        }
        std::vector<Entry> released = std::move(entries_);
        entries_.clear();
        alive_ = 0;
        dead_ = 0;
    }

    std::size_t Count() const { return alive_; }
    bool Delivering() const { return depth_ > 0; }

    // Calls f(observer) for every subscriber present when the delivery starts.
    template <class F>
    void Deliver(F&& f) {
        Scope scope(*this);
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].alive) f(*entries_[i].observer);
        }
    }

    // Marks a span in which subscribers are called outside Deliver (the replay of a reactive value).
    class Scope {
    public:
        explicit Scope(ObserverList& list) : list_(list) { ++list_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (--list_.depth_ > 0) return;
            if (list_.dead_ > 0) list_.Compact();
            if (list_.keepAlive_) {
                // The owner went away during the delivery: this releases the last reference to
                // the list's holder. Nothing may touch the list after this line.
                std::shared_ptr<void> last = std::move(list_.keepAlive_);
            }
        }

    private:
        ObserverList& list_;
    };

    // Called by an owner destroyed during a delivery: `holder` (the object that contains this
    // list) is kept alive until the delivery has unwound.
    void KeepAliveUntilIdle(std::shared_ptr<void> holder) {
        if (depth_ > 0) keepAlive_ = std::move(holder);
    }

private:
    struct Entry {
        Id id;
        bool alive;
        ObserverPtr<T> observer;
    };

    void Compact() {
        std::vector<ObserverPtr<T>> released;
        released.reserve(dead_);
        auto out = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->alive) {
                if (out != it) *out = std::move(*it);
                ++out;
            } else {
                released.push_back(std::move(it->observer));
            }
        }
        entries_.erase(out, entries_.end());
        dead_ = 0;
        // `released` is destroyed here, after the list is consistent again.
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
    std::size_t alive_ = 0;
    std::size_t dead_ = 0;
    int depth_ = 0;
    std::shared_ptr<void> keepAlive_;
};

}  // namespace engine::rx
