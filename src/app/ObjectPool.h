#pragma once

#include "app/ObjectPoolContainer.h"
#include "app/ObjectPoolItemTraits.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace plyfold {

// Items made by a factory and handed out again once given back. Containers are kept in creation
// order and never removed; the search for a free item is cyclic and starts after the position
// looked at last, so a fresh pool of three hands out the items at positions 1, 2, 0. Main thread.
template <class T>
class ObjectPool {
public:
    using Traits = ObjectPoolItemTraits<T>;
    using Key = std::decay_t<decltype(Traits::Key(std::declval<const T&>()))>;

    ObjectPool(std::function<T()> factoryFunc, int initialSize) : factoryFunc_(std::move(factoryFunc)) {
        if (initialSize > 0) {
            list_.reserve(static_cast<size_t>(initialSize));
            lookup_.reserve(static_cast<size_t>(initialSize));
        }
        Warm(initialSize);
    }

    // A free item, or a new one when none is free.
    T GetItem() {
        Entry* taken = nullptr;
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            ++lastIndex_;
            if (lastIndex_ > count - 1) lastIndex_ = 0;
            Entry& e = *list_[static_cast<size_t>(lastIndex_)];
            if (!e.container.Used()) {
                taken = &e;
                break;
            }
        }
        if (!taken) taken = &CreateConatiner();
        taken->container.Consume();
        lookup_[taken->key] = taken;
        return taken->container.item;
    }

    // Gives a handed-out item back; anything else is logged and changes nothing.
    void ReleaseItem(const T& item) {
        auto it = lookup_.find(Key(Traits::Key(item)));
        if (it == lookup_.end()) {
            engine::Log::Warning("This object pool does not contain the item provided: " + Traits::Text(item));
            return;
        }
        it->second->container.Release();
        lookup_.erase(it);
    }

    // Items ever made.
    int Count() const { return static_cast<int>(list_.size()); }
    int CountUsedItems() const { return static_cast<int>(lookup_.size()); }
    int lastIndex() const { return lastIndex_; }

private:
    struct Entry {
        ObjectPoolContainer<T> container;
        Key key;
    };

    void Warm(int capacity) {
        for (int i = 0; i < capacity; ++i) CreateConatiner();
    }

    Entry& CreateConatiner() {
        auto e = std::make_unique<Entry>();
        e->container.item = factoryFunc_();
        e->key = Traits::Key(e->container.item);
        list_.push_back(std::move(e));
        return *list_.back();
    }

    std::vector<std::unique_ptr<Entry>> list_;
    std::unordered_map<Key, Entry*> lookup_;
    std::function<T()> factoryFunc_;
    int lastIndex_ = 0;
};

}  // namespace plyfold
