#pragma once

#include "engine/assets/Asset.h"
#include "engine/particles/ParticleSettings.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A particle definition file (".particles", JSON with the fields of ParticleSettings), loaded as
// the asset type "ParticleSystemDefinition" from the built-in content or from bundles. Systems
// copy its settings, so changing one system at run time changes no other.
class ParticleSystemDefinition final : public Asset {
public:
    ParticleSystemDefinition(std::string name, ParticleSettings settings)
        : Asset(std::move(name)), settings_(std::move(settings)) {}

    // The definition, with out-of-range values replaced (each logged as an error naming the
    // file); nullptr and a logged error when the text is not a JSON object.
    static std::shared_ptr<ParticleSystemDefinition> Load(std::string_view text, const std::string& name);

    std::string AssetTypeName() const override { return "ParticleSystemDefinition"; }
    const ParticleSettings& settings() const { return settings_; }

private:
    ParticleSettings settings_;
};

// Logs each problem Sanitize found as one error line "[Particles] <owner>: <problem>".
void LogParticleProblems(const std::string& owner, const std::vector<std::string>& problems);

}  // namespace engine
