/*
 * Plain records that pair a change's key or index with the values involved; removals carry the
 * value taken out and replacements carry both old and new, so a listener can react without looking
 * anything up in the collection.
 */
#pragma once

// What the reactive dictionary and the reactive list tell about each change.

#include <cstddef>

namespace engine::rx {

template <class K, class V>
struct DictionaryAddEvent {
    K key;
    V value;
};

template <class K, class V>
struct DictionaryRemoveEvent {
    K key;
    V value;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K key;
    V oldValue;
    V newValue;
};

template <class T>
struct CollectionAddEvent {
    std::size_t index;
    T value;
};

template <class T>
struct CollectionRemoveEvent {
    std::size_t index;
    T value;
};

template <class T>
struct CollectionReplaceEvent {
    std::size_t index;
    T oldValue;
    T newValue;
};

template <class T>
struct CollectionMoveEvent {
    std::size_t oldIndex;
    std::size_t newIndex;
    T value;
};

}  // namespace engine::rx
