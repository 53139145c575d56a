#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>

namespace engine {

// A handle to a scene object or component that does not keep it alive: once the object is
// destroyed the handle compares equal to nullptr and get() gives nullptr, as the engine's
// liveness test does. Copyable and cheap.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(implicit)
    Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}  // NOLINT(implicit)
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->life() : nullptr) {}  // NOLINT

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Alive and not scheduled for destruction.
    bool alive() const {
        T* p = get();
        return p && !p->IsDestroyed();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeBlock> life_;
};

}  // namespace engine
