/*
 * Pairs a vector with one Subject per kind of change. A mutator checks its index, edits the vector
 * and then raises its events synchronously, so subscribers run inside the call and can already
 * read the new contents. Add goes through Insert and Remove through RemoveAt, which keeps the
 * order of events in one place. Items are handed out as const, so changes go through the mutators.
 */
#pragma once

#include "engine/core/Exception.h"
#include "engine/rx/CollectionEvents.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::rx {

// An observable list. Every change is made first, then told:
// Add/Insert: ObserveAdd (index, value) and ObserveCountChanged; RemoveAt/Remove: ObserveRemove
// and ObserveCountChanged; Set (the indexer write): ObserveReplace; Move: ObserveMove;
// Clear: ObserveReset, and ObserveCountChanged if there was something to clear.
// Copying copies the items, never the subscribers.
template <class T>
class ReactiveCollection {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    ReactiveCollection() = default;
    ReactiveCollection(std::initializer_list<T> init) : items_(init) {}
    ReactiveCollection(const ReactiveCollection& other) : items_(other.items_) {}
    // Moving takes the subscribers along with the items, since each Subject hands over its state.
    ReactiveCollection(ReactiveCollection&&) noexcept = default;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(ReactiveCollection&&) = delete;

    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const {
        Check(index, items_.size());
        return items_[index];
    }
    // Adding or removing items can invalidate these iterators, so a loop body must not do so.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Position of the first equal item, or -1.
    std::ptrdiff_t IndexOf(const T& item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : it - items_.begin();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(items_.size(), std::move(item)); }

    void Insert(std::size_t index, T item) {
        // One past the end is allowed: with 3 items, index 3 appends and index 4 throws.
        Check(index, items_.size() + 1);
        // Copied here, because the event below takes the original.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        add_.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        // Read after the add subscribers have run, so if one of them changed the list, this is the
        // newer count.
        countChanged_.OnNext(Count());
    }

    void RemoveAt(std::size_t index) {
        Check(index, items_.size());
        // Taken out before the erase so that the event can own the removed value.
        T old = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(old)});
        countChanged_.OnNext(Count());
    }

    bool Remove(const T& item) {
        auto index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }

    void Set(std::size_t index, T item) {
        Check(index, items_.size());
        T old = std::move(items_[index]);
        // There is no equality test: writing an equal value is still told.
        items_[index] = item;
        replace_.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    // newIndex is the position in the finished list, as the item is taken out first: with A B C D,
    // Move(0, 2) leaves B C D and then gives B C A D.
    void Move(std::size_t oldIndex, std::size_t newIndex) {
        Check(oldIndex, items_.size());
        Check(newIndex, items_.size());
        T item = std::move(items_[oldIndex]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
        move_.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
    }

    void Clear() {
        std::size_t before = Count();
        items_.clear();
        reset_.OnNext(Unit{});
        if (before > 0) countChanged_.OnNext(Count());
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return move_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    Observable<std::size_t> ObserveCountChanged() const { return countChanged_.AsObservable(); }

    // Ends the streams but keeps the items: later changes still work and tell nobody, and a new
    // subscriber gets completion at once.
    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        move_.OnCompleted();
        reset_.OnCompleted();
        countChanged_.OnCompleted();
    }

private:
    // The limit is exclusive, so with limit 0 every index throws. A negative number converted to
    // size_t becomes huge and is refused too.
    static void Check(std::size_t index, std::size_t limit) {
        if (index >= limit) {
            throw ArgumentException("Index " + std::to_string(index) + " is out of range (" +
                                    std::to_string(limit) + ").");
        }
    }

    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<CollectionMoveEvent<T>> move_;
    Subject<Unit> reset_;
    Subject<std::size_t> countChanged_;
};

}  // namespace engine::rx
