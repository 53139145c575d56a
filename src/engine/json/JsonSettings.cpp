/*
 * Keeps the ordered converter list and the table that remembers which converter serves each type
 * number. FindConverter, inline in the header, answers from the table and on a miss calls Lookup,
 * which scans the list and stores the result. With no converters FindConverter returns before
 * touching the table, which does not exist until one is added.
 */
#include "engine/json/JsonSettings.h"

#include "engine/core/Exception.h"

namespace engine::json {

JsonSettings::JsonSettings() = default;

JsonSettings::JsonSettings(const JsonSettings& other)
    : formatting(other.formatting),
      typeNames(other.typeNames),
      dates(other.dates),
      bigIntegerForm(other.bigIntegerForm),
      bigIntegerFromNumber(other.bigIntegerFromNumber),
      bigIntegerFromString(other.bigIntegerFromString),
      maxDepth(other.maxDepth),
      onError(other.onError) {
    // The converters are shared with the source, but this object gets its own table, which starts
    // empty.
    for (const auto& c : other.converters_) AddConverter(c);
}

JsonSettings& JsonSettings::operator=(const JsonSettings& other) {
    if (this != &other) {
        // What can throw happens while building the copy, so a failure leaves this object
        // unchanged.
        JsonSettings copy(other);
        formatting = copy.formatting;
        typeNames = copy.typeNames;
        dates = copy.dates;
        bigIntegerForm = copy.bigIntegerForm;
        bigIntegerFromNumber = copy.bigIntegerFromNumber;
        bigIntegerFromString = copy.bigIntegerFromString;
        maxDepth = copy.maxDepth;
        onError = std::move(copy.onError);
        converters_ = std::move(copy.converters_);
        cache_ = std::move(copy.cache_);
    }
    return *this;
}

JsonSettings::~JsonSettings() = default;

const JsonSettings& JsonSettings::Default() {
    static const JsonSettings settings;
    return settings;
}

JsonSettings& JsonSettings::AddConverter(std::shared_ptr<const JsonConverter> converter) {
    if (!converter) throw ArgumentException("JsonSettings::AddConverter: no converter given.");
    // Slots are 16-bit and start at kFirst (2), so position 65533 gets slot 65535, the last that
    // fits.
    if (converters_.size() + kFirst > UINT16_MAX) throw ArgumentException("JsonSettings: too many converters.");
    converters_.push_back(std::move(converter));
    // The answers so far may have changed.
    cache_ = std::make_unique<std::atomic<uint16_t>[]>(kCachedTypes);
    return *this;
}

const JsonConverter* JsonSettings::Lookup(const JsonType& type) const {
    uint16_t slot = kNone;
    const JsonConverter* found = nullptr;
    for (size_t i = 0; i < converters_.size(); ++i) {
        if (converters_[i]->CanConvert(type)) {
            found = converters_[i].get();
            slot = static_cast<uint16_t>(i + kFirst);
            break;
        }
    }
    uint32_t index = type.Index();
    // Types numbered 4096 and up are not remembered; each lookup for them scans the list again.
    if (index < kCachedTypes) cache_[index].store(slot, std::memory_order_relaxed);
    return found;
}

}  // namespace engine::json

