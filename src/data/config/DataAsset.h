#pragma once

#include "data/config/ConfigRecordMap.h"
#include "data/config/DataAssetBase.h"
#include "engine/core/Exception.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// The table asset of one record type: the records in stored order (`data`, where an entry may be
// missing) and, once Initialize has run, the map from each record's stored name to the record.
// The map operations need Initialize first; before it they throw InvalidOperationException.
template <class T>
class DataAsset : public DataAssetBase {
public:
    using Map = ConfigRecordMap<T>;

    std::vector<std::shared_ptr<T>> data;

    // Builds the map once: each present record, in stored order, is initialised and then added
    // under its name. A second record with a taken name throws ArgumentException; the map keeps
    // the records added before it.
    void Initialize();
    // Empties the map.
    void Dispose() {
        if (dictionary_) dictionary_->clear();
    }

    const Map& dictionary() const {
        if (!dictionary_) throw engine::InvalidOperationException("DataAsset: Initialize has not run.");
        return *dictionary_;
    }
    size_t Count() const { return dictionary().size(); }
    bool ContainsKey(const std::string& key) const { return dictionary().contains(key); }
    bool TryGetValue(const std::string& key, std::shared_ptr<T>& value) const {
        const std::shared_ptr<T>* found = dictionary().find(key);
        if (!found) return false;
        value = *found;
        return true;
    }
    // Throws engine::KeyNotFoundException for a missing key.
    const std::shared_ptr<T>& operator[](const std::string& key) const {
        const std::shared_ptr<T>* found = dictionary().find(key);
        if (!found)
            throw engine::KeyNotFoundException("The given key '" + key + "' was not present in the table.");
        return *found;
    }
    std::vector<std::string> Keys() const;
    std::vector<std::shared_ptr<T>> Values() const;
    // (name, record) pairs in stored order.
    auto begin() const { return dictionary().begin(); }
    auto end() const { return dictionary().end(); }

    template <class V>
    void Fields(V& v) {
        v.Field("data", data);
    }

private:
    std::optional<Map> dictionary_;
};

template <class T>
void DataAsset<T>::Initialize() {
    if (dictionary_) return;
    dictionary_.emplace();
    for (const std::shared_ptr<T>& record : data) {
        if (!record) continue;
        record->Initialize();
        if (!dictionary_->Add(record->name(), record))
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            record->name());
    }
}

template <class T>
std::vector<std::string> DataAsset<T>::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Count());
    for (const auto& entry : dictionary()) keys.push_back(entry.first);
    return keys;
}

template <class T>
std::vector<std::shared_ptr<T>> DataAsset<T>::Values() const {
    std::vector<std::shared_ptr<T>> values;
    values.reserve(Count());
    for (const auto& entry : dictionary()) values.push_back(entry.second);
    return values;
}

}  // namespace plyfold
