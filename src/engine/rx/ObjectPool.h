#pragma once

#include <cstddef>
#include <deque>

namespace engine::rx {

// A pool of reusable instances, held by handle (T: a pointer or a scene handle). Rent takes the
// longest idle one (first in, first out) or makes a new one with CreateInstance; Return parks it
// again. Lists that show and hide the same kind of object many times use it instead of making
// and destroying objects. The hooks are told before an instance is handed out and before it is
// parked. An idle instance that died meanwhile (IsAlive false) is dropped instead of handed out.
template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    T Rent() {
        while (!idle_.empty()) {
            T instance = idle_.front();
            idle_.pop_front();
            if (!IsAlive(instance)) continue;
            OnBeforeRent(instance);
            return instance;
        }
        T instance = CreateInstance();
        if (IsAlive(instance)) OnBeforeRent(instance);
        return instance;
    }

    void Return(T instance) {
        if (!IsAlive(instance)) return;
        OnBeforeReturn(instance);
        idle_.push_back(instance);
    }

    std::size_t Count() const { return idle_.size(); }

protected:
    virtual T CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { (void)instance; }
    virtual void OnBeforeReturn(T& instance) { (void)instance; }
    virtual bool IsAlive(const T& instance) const { return static_cast<bool>(instance); }

private:
    std::deque<T> idle_;
};

}  // namespace engine::rx
