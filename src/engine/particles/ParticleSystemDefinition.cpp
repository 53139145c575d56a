/*
 * Turns JSON text into a checked ParticleSystemDefinition and logs what was wrong under the given
 * name. Load gives up only when the document as a whole is no use.
 */
#include "engine/particles/ParticleSystemDefinition.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

void LogParticleProblems(const std::string& owner, const std::vector<std::string>& problems) {
    for (const auto& problem : problems) Log::Error("[Particles] " + owner + ": " + problem);
}

std::shared_ptr<ParticleSystemDefinition> ParticleSystemDefinition::Load(std::string_view text, const std::string& name) {
    // Every read problem is logged and skipped, so one bad field leaves the rest of the file.
    json::JsonSettings settings;
    bool unreadable = false;
    settings.onError = [&](const json::JsonErrorArgs& e) {
        // An error without a path counts against the whole document, not one field.
        if (e.path.empty()) unreadable = true;
        Log::Error("[Particles] " + name + ": " + e.message);
        return true;
    };
    json::JsonValue dom;
    if (!json::detail::ParseDocument(text, settings, dom) || unreadable || !dom.IsObject()) {
        // An unreadable text has already been logged by the handler, so it gets no second line.
        if (!unreadable) Log::Error("[Particles] " + name + ": a particle definition is a JSON object");
        return nullptr;
    }
    ParticleSettings values;
    json::JsonReadContext ctx(settings);
    json::ReadRoot(dom, values, ctx);
    // Sanitize changes the values in place, so it must run before they are moved into the asset.
    LogParticleProblems(name, values.Sanitize());
    return std::make_shared<ParticleSystemDefinition>(name, std::move(values));
}

}  // namespace engine
