#pragma once

#include "economy/AttributeValue.h"
#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace plyfold {

// The named attributes of one owner (a generator, the world, an effect's parameters), in the
// order they were stored, with the effects applied through the set. The set owns its attribute
// objects; effects are only referenced.
class AttributeSet {
public:
    using Map = engine::OrderedMap<std::string, std::shared_ptr<AttributeValue>>;

    AttributeSet() = default;
    AttributeSet(AttributeSet&&) noexcept = default;
    AttributeSet& operator=(AttributeSet&&) noexcept = default;
    AttributeSet(const AttributeSet&) = delete;
    AttributeSet& operator=(const AttributeSet&) = delete;

    bool TryGetValue(const std::string& key, std::shared_ptr<AttributeValue>& value) const;
    size_t Count() const { return attributes.size(); }
    Map::const_iterator begin() const { return attributes.begin(); }
    Map::const_iterator end() const { return attributes.end(); }
    std::vector<std::string> Keys() const;
    std::vector<std::shared_ptr<AttributeValue>> Values() const;
    bool ContainsKey(const std::string& key) const { return attributes.contains(key); }

    // The indexer read: a missing key throws engine::KeyNotFoundException.
    const std::shared_ptr<AttributeValue>& operator[](const std::string& key) const;
    // The indexer write: replaces the attribute object; effects applied to the old one stay there.
    void Set(const std::string& key, std::shared_ptr<AttributeValue> value);

    // The value under the key, which must be of the matching kind (else
    // engine::InvalidOperationException; a missing key throws engine::KeyNotFoundException).
    engine::BigInteger GetBigIntValue(const std::string& key) const;
    double GetValue(const std::string& key) const;
    int32_t GetIntValue(const std::string& key) const;
    // The attribute under the key as kind T, or none when it is of another kind.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) const {
        return std::dynamic_pointer_cast<T>((*this)[key]);
    }

    // Applies the effect to the attribute it names; ignored when the set has no such attribute.
    // Applying an effect the set holds already applies it once more to the attribute.
    std::shared_ptr<IAttributeEffect> ApplyEffect(const std::shared_ptr<IAttributeEffect>& effect);
    // Takes the effect off its attribute; nothing when the set does not hold it.
    void RemoveEffect(const std::shared_ptr<IAttributeEffect>& effect);
    bool HasEffect(const std::shared_ptr<IAttributeEffect>& effect) const { return effects.contains(effect); }
    size_t EffectCount() const { return effects.size(); }

private:
    template <class T>
    const T& Require(const std::string& key, const char* kind) const;

    Map attributes;
    std::unordered_set<std::shared_ptr<IAttributeEffect>> effects;
};

}  // namespace plyfold
