#pragma once

#include "engine/json/Json.h"

#include <string>

namespace engine {

struct ParticleSettings;

// The "definition" field of a particle system in scene files: the content path of a particle
// definition ("Particles/Sparkle", with or without ".particles"). Reading it copies the file's
// settings into the system, so that the fields after it in the same component (its own
// "settings") override single values. A path that names no definition is logged as an error and
// the system keeps the settings it had.
struct ParticleDefinitionField {
    std::string path;
    ParticleSettings* target = nullptr;

    friend bool operator==(const ParticleDefinitionField& a, const ParticleDefinitionField& b) { return a.path == b.path; }
};

}  // namespace engine

template <>
struct engine::json::JsonTraits<engine::ParticleDefinitionField> {
    static void Write(const ParticleDefinitionField& value, JsonWriter& writer);
    static void Read(const JsonValue& json, ParticleDefinitionField& value, JsonReadContext& ctx);
    static bool Equal(const ParticleDefinitionField& a, const ParticleDefinitionField& b) { return a == b; }
};
