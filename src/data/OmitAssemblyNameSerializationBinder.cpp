/*
 * Maps between a registered "Type, Module" name and its separate parts, dropping the module when
 * it equals the default given at construction. BindToName splits and BindToType joins, putting
 * that default back.
 */
#include "data/OmitAssemblyNameSerializationBinder.h"

#include <utility>

namespace plyfold {

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
}  // namespace

OmitAssemblyNameSerializationBinder::OmitAssemblyNameSerializationBinder(std::string defaultAssemblyName)
    : defaultAssemblyName_(std::move(defaultAssemblyName)) {}

void OmitAssemblyNameSerializationBinder::BindToName(std::string_view registeredName, std::optional<std::string>& assemblyName,
                                                     std::string& typeName) const {
    size_t comma = registeredName.find(',');
    // Without a comma the count is npos, so the whole text becomes the type name.
    typeName = std::string(Trim(registeredName.substr(0, comma)));
    // Cleared first, so a value left by the caller cannot pass for this name's module.
    assemblyName.reset();
    if (comma == std::string_view::npos) return;
    std::string_view module = Trim(registeredName.substr(comma + 1));
    if (module != defaultAssemblyName_) assemblyName = std::string(module);
}

std::string OmitAssemblyNameSerializationBinder::BindToType(const std::optional<std::string>& assemblyName,
                                                            std::string_view typeName) const {
    // An empty module counts as a missing one.
    const std::string& module = assemblyName && !assemblyName->empty() ? *assemblyName : defaultAssemblyName_;
    return std::string(typeName) + ", " + module;
}

}  // namespace plyfold
