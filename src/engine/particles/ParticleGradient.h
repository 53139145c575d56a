#pragma once

#include "engine/ui/Color.h"

#include <string>
#include <vector>

namespace engine {

// A colour over a particle's life (normalised age 0 to 1), blended straight between keys and
// held beyond the first and last; without keys it is opaque white, so an unset gradient leaves
// the start colour as it is.
class ParticleGradient {
public:
    struct Key {
        float time = 0;
        Color color;
        template <class V>
        void Fields(V& v) {
            v.Field("time", time);
            v.Field("color", color);
        }
        friend bool operator==(const Key&, const Key&) = default;
    };

    static constexpr size_t kMaxKeys = 16;

    ParticleGradient() = default;
    explicit ParticleGradient(std::vector<Key> keys) : keys_(std::move(keys)) {}

    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

    // As ParticleCurve::Sanitize; colour channels are also clamped to [0, 1].
    bool Sanitize(const std::string& where, std::vector<std::string>& problems);

    template <class V>
    void Fields(V& v) {
        v.Field("keys", keys_);
    }
    friend bool operator==(const ParticleGradient&, const ParticleGradient&) = default;

private:
    std::vector<Key> keys_;
};

// Clamps each channel to [0, 1] (not finite: 1); true when nothing changed.
bool SanitizeParticleColor(Color& c);

}  // namespace engine
