#pragma once

namespace plyfold {

// A value that the engine's content storage cannot keep as it is: the derived type holds stored
// fields and rebuilds a T from them after a load.
template <class T>
class EngineSerializable {
public:
    virtual ~EngineSerializable() = default;
    virtual void Initialize(T value) = 0;

protected:
    EngineSerializable() = default;
    EngineSerializable(const EngineSerializable&) = default;
    EngineSerializable& operator=(const EngineSerializable&) = default;
};

}  // namespace plyfold
