/*
 * Maps type names to feature entries in a table built on first use, so registration works however
 * early it runs.
 */
#include "engine/render/RendererFeatureTypes.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, RendererFeatureTypes::Entry>& Entries() {
    static std::map<std::string, RendererFeatureTypes::Entry> entries;
    return entries;
}

}  // namespace

const RendererFeatureTypes::Entry* RendererFeatureTypes::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

// Registering a name again replaces its entry, also for holders of a pointer from Find.
void RendererFeatureTypes::Add(const std::string& name, Entry entry) { Entries()[name] = std::move(entry); }

}  // namespace engine
