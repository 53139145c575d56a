/*
 * Stores, per declared base type, the derived types it may hold, and looks them up by name or by
 * type. Add takes the lock exclusively and the finders share it, so lookups can run side by side.
 * TypeNameOf stands apart and turns a type_info into readable text.
 */
#include "engine/json/TypeRegistry.h"

#include "engine/core/Exception.h"
#include "engine/json/JsonPointerTraits.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>

namespace engine::json {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

// Registering the same pair of name and type again changes nothing; sharing only one of the two
// with an existing entry throws, so both lookups stay unambiguous.
void TypeRegistry::Add(const std::type_info& base, Entry entry) {
    std::unique_lock lock(mutex_);
    auto& entries = bases_[std::type_index(base)];
    for (const auto& e : entries) {
        bool sameName = e->name == entry.name, sameType = *e->type == *entry.type;
        if (sameName && sameType) return;
        if (sameName || sameType)
            throw InvalidOperationException("TypeRegistry: \"" + entry.name + "\" conflicts with the registered \"" + e->name + "\".");
    }
    entries.push_back(std::make_unique<Entry>(std::move(entry)));
}

// The pointer stays usable after the lock is released, because entries are held by unique_ptr and
// do not move when the vector grows.
const TypeRegistry::Entry* TypeRegistry::FindByName(const std::type_info& base, std::string_view name) const {
    std::shared_lock lock(mutex_);
    auto it = bases_.find(std::type_index(base));
    if (it == bases_.end()) return nullptr;
    for (const auto& e : it->second)
        if (e->name == name) return e.get();
    return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::FindByType(const std::type_info& base, const std::type_info& type) const {
    std::shared_lock lock(mutex_);
    auto it = bases_.find(std::type_index(base));
    if (it == bases_.end()) return nullptr;
    for (const auto& e : it->second)
        if (*e->type == type) return e.get();
    return nullptr;
}

}  // namespace engine::json

namespace engine::json::detail {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter. If it fails, the raw name is
    // returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine::json::detail
