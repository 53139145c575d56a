#pragma once

namespace plyfold {

// Components of pooled copies that want to know when their copy enters or leaves its pool, or was
// made ahead of need.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    virtual void OnEnterPool() = 0;
    virtual void OnExitPool() = 0;
    virtual void OnPreloaded() = 0;
};

}  // namespace plyfold
