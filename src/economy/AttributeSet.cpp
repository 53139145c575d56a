/*
 * Looks attributes up by key and routes effects to the attribute each effect names. The typed
 * getters go through Require, which goes through the throwing indexer, while TryGetValue and the
 * effect methods treat a missing key as an ordinary outcome. The set records which effects went
 * through it, but the attribute itself keeps the effect list and does the recomputing.
 */
#include "economy/AttributeSet.h"

#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "engine/core/Exception.h"

namespace plyfold {

// On a missing key the caller's pointer is left untouched. A true result only means the key
// exists: the stored pointer may still be null.
bool AttributeSet::TryGetValue(const std::string& key, std::shared_ptr<AttributeValue>& value) const {
    const std::shared_ptr<AttributeValue>* found = attributes.find(key);
    if (!found) return false;
    value = *found;
    return true;
}

std::vector<std::string> AttributeSet::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(attributes.size());
    for (const auto& entry : attributes) keys.push_back(entry.first);
    return keys;
}

// Walks the map in the same order as Keys, so the two results pair up by index if nothing is
// stored in between.
std::vector<std::shared_ptr<AttributeValue>> AttributeSet::Values() const {
    std::vector<std::shared_ptr<AttributeValue>> values;
    values.reserve(attributes.size());
    for (const auto& entry : attributes) values.push_back(entry.second);
    return values;
}

// Unlike the indexer of std::map, a read never inserts. The result refers to the stored pointer
// itself, so copy it if it has to outlast a later Set.
const std::shared_ptr<AttributeValue>& AttributeSet::operator[](const std::string& key) const {
    const std::shared_ptr<AttributeValue>* found = attributes.find(key);
    if (!found) throw engine::KeyNotFoundException("The given key '" + key + "' was not present in the attribute set.");
    return *found;
}

void AttributeSet::Set(const std::string& key, std::shared_ptr<AttributeValue> value) {
    attributes.Set(key, std::move(value));
}

template <class T>
const T& AttributeSet::Require(const std::string& key, const char* kind) const {
    // The cast also gives null for a stored null pointer, so that case throws the same exception
    // as an attribute of another kind.
    const auto* attribute = dynamic_cast<const T*>((*this)[key].get());
    if (!attribute) throw engine::InvalidOperationException("Attribute '" + key + "' is not an " + kind + ".");
    return *attribute;
}

engine::BigInteger AttributeSet::GetBigIntValue(const std::string& key) const {
    return Require<AttrBigInt>(key, "AttrBigInt").Value();
}

double AttributeSet::GetValue(const std::string& key) const { return Require<AttrDouble>(key, "AttrDouble").Value(); }

int32_t AttributeSet::GetIntValue(const std::string& key) const { return Require<AttrInt>(key, "AttrInt").Value(); }

std::shared_ptr<IAttributeEffect> AttributeSet::ApplyEffect(const std::shared_ptr<IAttributeEffect>& effect) {
    if (!effect) return effect;
    const std::shared_ptr<AttributeValue>* attribute = attributes.find(effect->Attribute());
    // The effect is returned here too, so the return value does not tell whether it was applied;
    // HasEffect does.
    if (!attribute || !*attribute) return effect;
    // Recorded before the attribute recomputes, so anyone notified during the recalculation
    // already sees HasEffect answer true.
    effects.insert(effect);
    // Held by a local: the attribute's recalculation may replace the set's entry.
    std::shared_ptr<AttributeValue> target = *attribute;
    target->ApplyEffect(effect);
    return effect;
}

void AttributeSet::RemoveEffect(const std::shared_ptr<IAttributeEffect>& effect) {
    if (!effect || effects.erase(effect) == 0) return;
    const std::shared_ptr<AttributeValue>* attribute = attributes.find(effect->Attribute());
    if (!attribute || !*attribute) return;
    std::shared_ptr<AttributeValue> target = *attribute;
    target->RemoveEffect(effect);
}

}  // namespace plyfold
