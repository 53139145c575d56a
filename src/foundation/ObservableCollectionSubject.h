/*
 * Keeps a locked list that can be edited directly or driven by change descriptions, and publishes
 * its contents to subscribers. The outer class only forwards to a shared core, which holds the
 * items, the observers and the stop state. Both kinds of edit pass through one routine that
 * applies the change under the lock, copies the contents and the observer list, and then notifies.
 * A description is carried out with the same single-item steps, their own notifications being held
 * back by a flag until the whole description is applied.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace plyfold {

enum class NotifyCollectionChangedAction { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

// A description of a change of an indexed list; an index of -1 means none is given.
template <class T>
struct NotifyCollectionChangedEventArgs {
    // A default-constructed description is a Reset without items, which empties the list.
    NotifyCollectionChangedAction action = NotifyCollectionChangedAction::Reset;
    std::vector<T> newItems;
    std::ptrdiff_t newStartingIndex = -1;
    std::vector<T> oldItems;
    std::ptrdiff_t oldStartingIndex = -1;
};

// An indexed list that is also a subject: it applies the change descriptions it is told
// (OnNext) to itself, and tells its subscribers a read-only snapshot of its contents after every
// change, and the current snapshot at once on subscription. Every change is made under one
// re-entrant lock; the snapshot, the same object for every observer of one change, is told
// outside the lock to a copy of the observer list, so an observer may change the list from its
// handler. A description that touches several items gives one snapshot and one set of
// notifications. Completion or an error stops it for good: changes are no longer applied and new
// subscribers are told the end at once.
//
// Like the observable list it stands on, it raises CollectionChanged and PropertyChanged ("Count",
// "Item[]") for each change.
template <class T>
class ObservableCollectionSubject {
public:
    using Snapshot = std::shared_ptr<const std::vector<T>>;
    using Change = NotifyCollectionChangedEventArgs<T>;

    // The core has to be owned by a shared_ptr: it calls shared_from_this during changes and
    // weak_from_this on subscription.
    ObservableCollectionSubject() : core_(std::make_shared<Core>()) {}
    ObservableCollectionSubject(const ObservableCollectionSubject&) = delete;
    ObservableCollectionSubject& operator=(const ObservableCollectionSubject&) = delete;
    // Drops the observers without telling them an end. The core itself may live on, since
    // AsObserver and AsObservable hand out shares of it.
    ~ObservableCollectionSubject() { core_->ReleaseObservers(); }

    // ---- the list ----
    std::size_t Count() const {
        std::lock_guard lock(core_->gate);
        return core_->items.size();
    }
    // Returns a copy, because a reference into the items would be used after the lock is gone.
    T operator[](std::size_t index) const {
        std::lock_guard lock(core_->gate);
        Core::CheckIndex(index, core_->items.size());
        return core_->items[index];
    }
    std::ptrdiff_t IndexOf(const T& item) const { return core_->IndexOf(item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void Add(T item) { core_->InsertItem(Count(), std::move(item)); }
    void Insert(std::size_t index, T item) { core_->InsertItem(index, std::move(item)); }
    void RemoveAt(std::size_t index) { core_->RemoveItem(index); }
    bool Remove(const T& item) { return core_->Remove(item); }
    void Set(std::size_t index, T item) { core_->SetItem(index, std::move(item)); }
    void Move(std::size_t oldIndex, std::size_t newIndex) { core_->MoveItem(oldIndex, newIndex); }
    void Clear() { core_->ClearItems(); }

    engine::Event<const Change&>& CollectionChanged() { return core_->collectionChanged; }
    engine::Event<const std::string&>& PropertyChanged() { return core_->propertyChanged; }

    // ---- the observer side ----
    void OnNext(const Change& e) { core_->OnNext(e); }
    void OnError(std::exception_ptr error) { core_->OnError(std::move(error)); }
    void OnCompleted() { core_->OnCompleted(); }
    engine::rx::ObserverPtr<Change> AsObserver() const { return core_; }

    // ---- the observable side ----
    engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<Snapshot> observer) {
        return core_->Subscribe(std::move(observer));
    }
    // The constraint leaves observer pointers to the overload above; anything else is taken as the
    // next-value handler, with at most two further handlers after it.
    template <class N, class... R>
        requires(!std::is_convertible_v<N, engine::rx::ObserverPtr<Snapshot>> && sizeof...(R) <= 2)
    engine::rx::Disposable Subscribe(N&& onNext, R&&... rest) {
        return Subscribe(engine::rx::MakeObserver<Snapshot>(std::forward<N>(onNext), std::forward<R>(rest)...));
    }
    engine::rx::Observable<Snapshot> AsObservable() const { return engine::rx::Observable<Snapshot>(core_); }

private:
    // One object is both the source that subscribers attach to and the observer that receives
    // descriptions, so either handle leads to the same items and the same lock.
    class Core final : public engine::rx::ObservableSource<Snapshot>,
                       public engine::rx::Observer<Change>,
                       public std::enable_shared_from_this<Core> {
    public:
        // ---- change steps ----
        void ClearItems() {
            // Passing nullptr means there is no separate notification step: the Base method raises
            // the events itself, still under the lock.
            ChangeAndNotify([this] { BaseClearItems(); }, nullptr);
        }
        void InsertItem(std::size_t index, T item) {
            ChangeAndNotify([&] { BaseInsertItem(index, std::move(item)); }, nullptr);
        }
        void RemoveItem(std::size_t index) {
            ChangeAndNotify([&] { BaseRemoveItem(index); }, nullptr);
        }
        void SetItem(std::size_t index, T item) {
            ChangeAndNotify([&] { BaseSetItem(index, std::move(item)); }, nullptr);
        }
        void MoveItem(std::size_t oldIndex, std::size_t newIndex) {
            ChangeAndNotify([&] { BaseMoveItem(oldIndex, newIndex); }, nullptr);
        }
        bool Remove(const T& item) {
            auto index = IndexOf(item);
            if (index < 0) return false;
            RemoveItem(static_cast<std::size_t>(index));
            return true;
        }
        std::ptrdiff_t IndexOf(const T& item) const {
            std::lock_guard lock(gate);
            auto it = std::find(items.begin(), items.end(), item);
            return it == items.end() ? -1 : it - items.begin();
        }

        // ---- the observer side ----
        void OnNext(const Change& e) override {
            // Used in place of the events of the single steps, so a description of five added
            // items raises CollectionChanged once, with the description as it came. Replace and
            // Move keep the length, hence no "Count" for them.
            auto notify = [this, &e] {
                if (e.action == NotifyCollectionChangedAction::Add || e.action == NotifyCollectionChangedAction::Remove ||
                    e.action == NotifyCollectionChangedAction::Reset) {
                    OnPropertyChanged("Count");
                }
                OnPropertyChanged("Item[]");
                OnCollectionChanged(e);
            };
            ChangeAndNotify(
                [this, &e] {
                    suppressChangeEvents = true;
                    // Clears the flag when the change step ends, also when Apply throws; left set,
                    // it would silence later changes. It must be cleared before ChangeAndNotify
                    // tests it, or the description would produce no snapshot.
                    struct Unsuppress {
                        bool& flag;
                        ~Unsuppress() { flag = false; }
                    } unsuppress{suppressChangeEvents};
                    Apply(e);
                },
                &notify);
        }
        void OnError(std::exception_ptr error) override { Complete(std::move(error)); }
        void OnCompleted() override { Complete(nullptr); }

        // ---- the observable side ----
        engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<Snapshot> observer) override {
            // Doubles as the sign that the observer was registered: it is non-null even for an
            // empty list and stays null once the subject has stopped.
            Snapshot snapshot;
            if (!isStopped.load(std::memory_order_acquire)) {
                std::lock_guard lock(gate);
                if (!isStopped.load(std::memory_order_relaxed)) {
                    // Registering and taking the snapshot under one lock leaves no gap: a change
                    // is either already in this snapshot or finds the observer in the list.
                    observers.push_back(observer);
                    snapshot = TakeSnapshot();
                }
            }
            if (snapshot) {
                // The observer gets its first snapshot before the caller holds the Disposable.
                observer->OnNext(snapshot);
                // The weak pointer keeps a subscription from prolonging the life of the core;
                // disposing after the core is gone does nothing. The captured observer identifies
                // the entry to remove.
                return engine::rx::Disposable([weak = this->weak_from_this(), observer] {
                    if (auto self = weak.lock()) self->Unsubscribe(observer);
                });
            }
            std::exception_ptr error;
            {
                // Complete writes fault under this lock, together with the stop flag, so the
                // reason read here is the final one; null means a normal completion.
                std::lock_guard lock(gate);
                error = fault;
            }
            if (error) {
                observer->OnError(error);
            } else {
                observer->OnCompleted();
            }
            return engine::rx::Disposable();
        }

        void ReleaseObservers() {
            // Declared before the lock so that it is destroyed after the unlock: destructors of
            // observers released here do not run while the gate is held.
            std::vector<engine::rx::ObserverPtr<Snapshot>> released;
            std::lock_guard lock(gate);
            released.swap(observers);
        }

        // The limit is exclusive. A negative index cast to std::size_t becomes a huge value and is
        // rejected here as well.
        static void CheckIndex(std::size_t index, std::size_t limit) {
            if (index >= limit) {
                throw engine::ArgumentException("Index " + std::to_string(index) + " is out of range (" +
                                                std::to_string(limit) + ").");
            }
        }

        // Guards the items, the observers, the suppression flag and fault. It must be recursive:
        // Apply calls the public steps, which lock again, and event handlers run under it may call
        // back into the list.
        mutable std::recursive_mutex gate;
        std::vector<engine::rx::ObserverPtr<Snapshot>> observers;
        bool suppressChangeEvents = false;
        // Atomic so that a stopped subject can be recognised without the lock; a false reading is
        // checked again under the lock before anything is changed. It is never reset.
        std::atomic<bool> isStopped{false};
        std::exception_ptr fault;
        std::vector<T> items;
        engine::Event<const Change&> collectionChanged;
        engine::Event<const std::string&> propertyChanged;

    private:
        // The single path for changes. Steps called from Apply come through here a second time,
        // apply their part and leave the notifying to the outer call.
        template <class F, class N>
        void ChangeAndNotify(F&& change, N* notify) {
            auto keepAlive = this->shared_from_this();  // an observer may destroy the owner
            Snapshot snapshot;
            std::vector<engine::rx::ObserverPtr<Snapshot>> targets;
            bool changed = false;
            if (!isStopped.load(std::memory_order_acquire)) {
                std::lock_guard lock(gate);
                if (!isStopped.load(std::memory_order_relaxed)) {
                    change();
                    changed = true;
                    // True here only for the steps nested in a description; copying the list for
                    // each of them would be wasted and would publish half-applied contents.
                    if (!suppressChangeEvents) {
                        snapshot = TakeSnapshot();
                        // Iterating over a copy lets a handler subscribe or unsubscribe without
                        // disturbing the loop. An observer removed after this point can still
                        // receive this snapshot.
                        targets = observers;
                    }
                }
            }
            // A stopped subject applied nothing, so it reports nothing either.
            if (notify && changed) (*notify)();
            if (snapshot) {
                for (auto& observer : targets) observer->OnNext(snapshot);
            }
        }
        // A bare nullptr gives the template nothing to deduce N from, so this overload passes a
        // typed null function pointer.
        void ChangeAndNotify(auto&& change, std::nullptr_t) {
            ChangeAndNotify(change, static_cast<void (*)()>(nullptr));
        }

        void Apply(const Change& e) {
            switch (e.action) {
                case NotifyCollectionChangedAction::Add: {
                    // A negative start appends. Advancing p keeps the given order: x and y added
                    // at 1 to [a, b] give [a, x, y, b].
                    std::size_t p = e.newStartingIndex < 0 ? items.size() : static_cast<std::size_t>(e.newStartingIndex);
                    for (const auto& item : e.newItems) InsertItem(p++, item);
                    break;
                }
                // Works by value: each old item removes the first equal entry, oldStartingIndex is
                // not read, and an item that is absent is skipped.
                case NotifyCollectionChangedAction::Remove:
                    for (const auto& item : e.oldItems) Remove(item);
                    break;
                case NotifyCollectionChangedAction::Replace: {
                    if (e.oldItems.empty()) break;
                    // Without a start index the position of the first old item is looked up; the
                    // replacements then fill consecutive positions from there.
                    std::ptrdiff_t p = e.oldStartingIndex < 0 ? IndexOf(e.oldItems.front()) : e.oldStartingIndex;
                    if (p < 0) throw engine::ArgumentException("The item to replace is not in the collection.");
                    for (std::size_t k = 0; k < e.oldItems.size(); ++k) {
                        if (k >= e.newItems.size()) throw engine::ArgumentException("Too few new items to replace with.");
                        SetItem(static_cast<std::size_t>(p) + k, e.newItems[k]);
                    }
                    break;
                }
                case NotifyCollectionChangedAction::Move:
                    for (std::size_t k = 0; k < e.oldItems.size(); ++k) {
                        MoveItem(static_cast<std::size_t>(e.oldStartingIndex) + k,
                                 static_cast<std::size_t>(e.newStartingIndex) + k);
                    }
                    break;
                // The new items become the whole contents, so a Reset can also load a list in one
                // notification.
                case NotifyCollectionChangedAction::Reset:
                    ClearItems();
                    for (const auto& item : e.newItems) InsertItem(items.size(), item);
                    break;
            }
        }

        // ---- the list's own steps and notifications (under the lock) ----
        void BaseClearItems() {
            // As in the other Base methods, the list is changed before the events are raised, so
            // handlers read the new contents.
            items.clear();
            OnPropertyChanged("Count");
            OnPropertyChanged("Item[]");
            OnCollectionChanged(Change{NotifyCollectionChangedAction::Reset, {}, -1, {}, -1});
        }
        void BaseInsertItem(std::size_t index, T item) {
            // The limit is one above the size so that index == size appends: with 3 items, index 3
            // is accepted and 4 throws.
            CheckIndex(index, items.size() + 1);
            // Inserts a copy, since the item is needed again for the description below.
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), item);
            OnPropertyChanged("Count");
            OnPropertyChanged("Item[]");
            OnCollectionChanged(
                Change{NotifyCollectionChangedAction::Add, {std::move(item)}, static_cast<std::ptrdiff_t>(index), {}, -1});
        }
        void BaseRemoveItem(std::size_t index) {
            CheckIndex(index, items.size());
            // Taken out before the erase, because the description has to carry the removed item.
            T old = std::move(items[index]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
            OnPropertyChanged("Count");
            OnPropertyChanged("Item[]");
            OnCollectionChanged(
                Change{NotifyCollectionChangedAction::Remove, {}, -1, {std::move(old)}, static_cast<std::ptrdiff_t>(index)});
        }
        void BaseSetItem(std::size_t index, T item) {
            CheckIndex(index, items.size());
            T old = std::move(items[index]);
            items[index] = item;
            // No "Count" here, as a replacement leaves the length unchanged.
            OnPropertyChanged("Item[]");
            auto i = static_cast<std::ptrdiff_t>(index);
            OnCollectionChanged(Change{NotifyCollectionChangedAction::Replace, {std::move(item)}, i, {std::move(old)}, i});
        }
        void BaseMoveItem(std::size_t oldIndex, std::size_t newIndex) {
            CheckIndex(oldIndex, items.size());
            CheckIndex(newIndex, items.size());
            T item = std::move(items[oldIndex]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
            // newIndex is a position in the list after the removal: moving 0 to 2 in [a, b, c]
            // passes through [b, c] and ends as [b, c, a].
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
            OnPropertyChanged("Item[]");
            OnCollectionChanged(Change{NotifyCollectionChangedAction::Move, {item}, static_cast<std::ptrdiff_t>(newIndex),
                                       {item}, static_cast<std::ptrdiff_t>(oldIndex)});
        }

        void OnPropertyChanged(const std::string& name) {
            if (!suppressChangeEvents) propertyChanged.Raise(name);
        }
        void OnCollectionChanged(const Change& e) {
            if (!suppressChangeEvents) collectionChanged.Raise(e);
        }

        // Copies the whole list, so a published snapshot stays as it was while later changes go
        // on; the cost grows with the length of the list.
        Snapshot TakeSnapshot() const { return std::make_shared<const std::vector<T>>(items); }

        // After a stop there is nothing to remove, since Complete has emptied the observer list.
        // An observer subscribed twice has two entries, and one call removes one of them.
        void Unsubscribe(const engine::rx::ObserverPtr<Snapshot>& observer) {
            if (isStopped.load(std::memory_order_acquire)) return;
            std::lock_guard lock(gate);
            if (isStopped.load(std::memory_order_relaxed)) return;
            auto it = std::find(observers.begin(), observers.end(), observer);
            if (it != observers.end()) observers.erase(it);
        }

        void Complete(std::exception_ptr error) {
            if (isStopped.load(std::memory_order_acquire)) return;
            std::vector<engine::rx::ObserverPtr<Snapshot>> targets;
            {
                std::lock_guard lock(gate);
                // Repeated under the lock so that of two threads completing at once only the first
                // sets the outcome and tells the observers.
                if (isStopped.load(std::memory_order_relaxed)) return;
                fault = error;
                isStopped.store(true, std::memory_order_release);
                // Swapping takes the observers out of the core, so each entry is told the end
                // once, and the calls below run after this block has released the lock.
                targets.swap(observers);
            }
            for (auto& observer : targets) {
                if (error) {
                    observer->OnError(error);
                } else {
                    observer->OnCompleted();
                }
            }
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace plyfold
