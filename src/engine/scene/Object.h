#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies, so that a
// handle to a destroyed object compares as none.
struct LifeBlock {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything the engine owns in a scene: scene objects and their components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // True once the object was torn down or scheduled for destruction at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }
    // True from a deferred destroy until the end of the frame, when the object is torn down.
    bool IsPendingDestroy() const { return pendingDestroy_; }
    const std::shared_ptr<detail::LifeBlock>& life() const { return life_; }

    // The demangled C++ type name with "." between namespace parts ("plyfold.CurrencyManager").
    std::string TypeName() const;

protected:
    Object();
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend class World;
    int instanceId_;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    std::shared_ptr<detail::LifeBlock> life_;
};

// Demangled name of a type, namespaces joined by ".".
std::string DemangledTypeName(const char* mangled);

}  // namespace engine
