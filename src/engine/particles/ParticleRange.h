#pragma once

#include "engine/json/Json.h"

#include <cmath>

namespace engine {

// A start value of a particle: one constant, or a random pick between two. Content writes a
// number for a constant and [min, max] for a range; anything else is a read error (logged by the
// content settings, the field keeps its value).
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as a range
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}

    bool IsConstant() const { return min == max; }
    bool IsFinite() const { return std::isfinite(min) && std::isfinite(max); }
    // `t` in [0, 1]: the blend between the two ends.
    float Sample(float t) const { return min + (max - min) * t; }

    friend bool operator==(const ParticleRange&, const ParticleRange&) = default;
};

}  // namespace engine

template <>
struct engine::json::JsonTraits<engine::ParticleRange> {
    static void Write(const ParticleRange& value, JsonWriter& writer) {
        if (value.IsConstant()) {
            WriteValue(value.min, writer);
            return;
        }
        writer.StartArray();
        WriteValue(value.min, writer);
        WriteValue(value.max, writer);
        writer.EndArray();
    }
    static void Read(const JsonValue& json, ParticleRange& value, JsonReadContext& ctx) {
        if (json.IsArray()) {
            if (json.Size() != 2) JsonReadContext::FailConversion(json, "particle range", "A range is [min, max].");
            ParticleRange r;
            ReadValue(json.Elements()[0], r.min, ctx);
            ReadValue(json.Elements()[1], r.max, ctx);
            value = r;
            return;
        }
        float constant = value.min;
        ReadValue(json, constant, ctx);
        value = ParticleRange(constant);
    }
    static bool Equal(const ParticleRange& a, const ParticleRange& b) { return a == b; }
};
