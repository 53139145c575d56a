/*
 * Gives each object its instance number and the life block its handles watch, and turns C++ type
 * names into dotted text.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++), life_(std::make_shared<detail::LifeBlock>()) {
    life_->object = this;
}

// Handles share ownership of the block, so it can outlive the object, and they read null from here
// on.
Object::~Object() { life_->object = nullptr; }

std::string Object::TypeName() const { return DemangledTypeName(typeid(*this).name()); }

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence free as the deleter. On failure the mangled
    // name is used as it is.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace engine
