#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <sstream>
#include <string>

namespace plyfold {

// How an object pool tells its items apart and writes them in its log lines. Values are their
// own key. Scene objects are told apart by their instance id, taken while they live, so that an
// object destroyed from outside never mixes with a later one at the same address.
template <class T>
struct ObjectPoolItemTraits {
    static const T& Key(const T& item) { return item; }
    static std::string Text(const T& item) {
        std::ostringstream out;
        out << item;
        return out.str();
    }
};

template <class U>
struct ObjectPoolItemTraits<engine::Ref<U>> {
    // 0 for an object that is gone.
    static int Key(const engine::Ref<U>& item) { return item ? item->GetInstanceID() : 0; }
    static std::string Text(const engine::Ref<U>& item) { return item ? item->name() + " (GameObject)" : "null"; }
};

}  // namespace plyfold
