/*
 * Stores a particle definition's path in scene JSON and, on reading, resolves it to a loaded
 * definition whose settings are copied through the field's target pointer. The target is not set
 * here, so the owner must point it at its settings before the read.
 */
#include "engine/particles/ParticleDefinitionField.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystemDefinition.h"
#include "engine/render/RuntimeAssetTable.h"

namespace engine::json {

// Writes the path alone, never the settings; an empty path becomes null, which Read turns back
// into an empty path.
void JsonTraits<ParticleDefinitionField>::Write(const ParticleDefinitionField& value, JsonWriter& writer) {
    if (value.path.empty())
        writer.Null();
    else
        writer.String(value.path);
}

void JsonTraits<ParticleDefinitionField>::Read(const JsonValue& json, ParticleDefinitionField& value, JsonReadContext&) {
    if (json.IsNull()) {
        value.path.clear();
        return;
    }
    if (!json.IsString()) JsonReadContext::FailConversion(json, "particle definition path", "A content path was expected.");
    std::string path(json.GetString());
    // Kept before the lookup, so a path that resolves to nothing is still written back unchanged.
    value.path = path;
    // Definition files are named with their extension; the form without it is tried second.
    const std::string named = path.ends_with(".particles") ? path : path + ".particles";
    auto definition = AssetAs<ParticleSystemDefinition>(RuntimeAssetTable::Resolve(named));
    // "Particles/Sparkle" is tried as "Particles/Sparkle.particles", then as given. A path that
    // already has the extension is not looked up twice.
    if (!definition && named != path) definition = AssetAs<ParticleSystemDefinition>(RuntimeAssetTable::Resolve(path));
    if (!definition) {
        Log::Error("[Particles] No particle definition at \"" + path + "\"; the system keeps its own settings");
        return;
    }
    // Replaces the whole settings struct, so values read into it earlier are lost.
    if (value.target) *value.target = definition->settings();
}

}  // namespace engine::json
