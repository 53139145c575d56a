#pragma once

#include <string>
#include <vector>

namespace engine {

// A value over a particle's life (normalised age 0 to 1), straight between keys and held flat
// beyond the first and last; without keys it is 1 everywhere, so an unset curve changes nothing.
class ParticleCurve {
public:
    struct Key {
        float time = 0;
        float value = 1;
        template <class V>
        void Fields(V& v) {
            v.Field("time", time);
            v.Field("value", value);
        }
        friend bool operator==(const Key&, const Key&) = default;
    };

    // Content never needs more; a longer list would only slow every particle of every frame.
    static constexpr size_t kMaxKeys = 16;

    ParticleCurve() = default;
    explicit ParticleCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

    // Drops keys that are not finite, clamps times to [0, 1], sorts them and keeps the first
    // kMaxKeys; each change is appended to `problems`. False when something was changed.
    bool Sanitize(const std::string& where, std::vector<std::string>& problems);

    template <class V>
    void Fields(V& v) {
        v.Field("keys", keys_);
    }
    friend bool operator==(const ParticleCurve&, const ParticleCurve&) = default;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
