#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plyfold {

// Type names written as "$type" without the game's own code module: "Plyfold.Data.CoinReward"
// stands for "Plyfold.Data.CoinReward, Assembly-CSharp", and names of other modules are kept
// whole. It only maps names; which names may be created is decided by the JSON type registry.
class OmitAssemblyNameSerializationBinder {
public:
    static constexpr std::string_view kGameModuleName = "Assembly-CSharp";

    explicit OmitAssemblyNameSerializationBinder(std::string defaultAssemblyName = std::string(kGameModuleName));
    virtual ~OmitAssemblyNameSerializationBinder() = default;

    // Splits a registered type name ("Type, Module") into its module and type name; the game's own
    // module gives no module name.
    virtual void BindToName(std::string_view registeredName, std::optional<std::string>& assemblyName, std::string& typeName) const;
    // The registered type name for a stored module and type name; a missing module is the game's.
    virtual std::string BindToType(const std::optional<std::string>& assemblyName, std::string_view typeName) const;

private:
    std::string defaultAssemblyName_;
};

}  // namespace plyfold
