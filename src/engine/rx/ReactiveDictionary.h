#pragma once

#include "engine/core/Exception.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/CollectionEvents.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

#include <cstddef>
#include <utility>

namespace engine::rx {

// A dictionary that tells its changes on separate streams and enumerates in insertion order.
// - Add(key, value): a new key (an existing key is an error): ObserveAdd, then ObserveCountChanged.
// - Set(key, value), the indexer write: an existing key is replaced in place (ObserveReplace with
//   old and new value, told even when they are equal); a new key is added as by Add.
// - Remove(key): ObserveRemove with the removed value, then ObserveCountChanged.
// - Clear(): ObserveReset, then ObserveCountChanged if there was something to clear.
// Nothing is replayed on subscription. The values are read-only through the dictionary: a change
// of a value goes through Set so that it is told.
// Copying copies the entries, never the subscribers.
template <class K, class V>
class ReactiveDictionary {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename OrderedMap<K, V>::const_iterator;

    ReactiveDictionary() = default;
    ReactiveDictionary(std::initializer_list<value_type> init) : map_(init) {}
    ReactiveDictionary(const ReactiveDictionary& other) : map_(other.map_) {}
    ReactiveDictionary(ReactiveDictionary&&) noexcept = default;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(ReactiveDictionary&&) = delete;

    std::size_t Count() const { return map_.size(); }
    bool ContainsKey(const K& key) const { return map_.contains(key); }
    // The value of a key, or nullptr.
    const V* Find(const K& key) const { return map_.find(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = map_.find(key);
        if (!found) return false;
        value = *found;
        return true;
    }
    // The indexer read: a missing key is an error.
    const V& operator[](const K& key) const {
        const V* found = map_.find(key);
        if (!found) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return *found;
    }

    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }

    void Add(const K& key, V value) {
        if (map_.contains(key)) throw ArgumentException("An item with the same key has already been added.");
        map_.Add(key, value);
        add_.OnNext(DictionaryAddEvent<K, V>{key, std::move(value)});
        countChanged_.OnNext(Count());
    }

    void Set(const K& key, V value) {
        if (V* existing = map_.find(key)) {
            V old = std::move(*existing);
            *existing = value;
            replace_.OnNext(DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
            return;
        }
        Add(key, std::move(value));
    }

    bool Remove(const K& key) {
        const V* found = map_.find(key);
        if (!found) return false;
        V old = *found;
        map_.Remove(key);
        remove_.OnNext(DictionaryRemoveEvent<K, V>{key, std::move(old)});
        countChanged_.OnNext(Count());
        return true;
    }

    void Clear() {
        std::size_t before = Count();
        map_.clear();
        reset_.OnNext(Unit{});
        if (before > 0) countChanged_.OnNext(Count());
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    Observable<std::size_t> ObserveCountChanged() const { return countChanged_.AsObservable(); }

    // Tells completion on every stream.
    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        reset_.OnCompleted();
        countChanged_.OnCompleted();
    }

private:
    OrderedMap<K, V> map_;
    Subject<DictionaryAddEvent<K, V>> add_;
    Subject<DictionaryRemoveEvent<K, V>> remove_;
    Subject<DictionaryReplaceEvent<K, V>> replace_;
    Subject<Unit> reset_;
    Subject<std::size_t> countChanged_;
};

}  // namespace engine::rx
