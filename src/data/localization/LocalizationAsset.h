#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold {

// One data asset of texts of one language: parallel arrays of keys and texts, read as a
// dictionary. Stored as {"keys": [...], "values": [...]} under "Localization/<language code>/" in
// the built-in resources (and in the content bundle of that name, under the stored type
// "LocalizationAsset"); the file name is its name.
class LocalizationAsset : public engine::Asset {
public:
    using Map = engine::OrderedMap<std::string, std::string>;
    static constexpr const char* TypeName = "LocalizationAsset";

    LocalizationAsset() = default;
    explicit LocalizationAsset(std::string assetName) : engine::Asset(std::move(assetName)) {}

    std::string AssetTypeName() const override { return TypeName; }

    // Reads an asset from its JSON text and builds its dictionary, as loading a content file does.
    // Text that is not an asset gives none; a key repeated within the asset logs the failure and
    // keeps the texts before it. Errors are logged under the asset's name.
    static std::shared_ptr<LocalizationAsset> Read(std::string assetName, std::string_view json);
    // Every asset of a folder of the built-in resources, in ordinal order of the file names.
    static std::vector<std::shared_ptr<LocalizationAsset>> LoadAll(std::string_view folder);

    // Set by the content: the texts of keys[i] is values[i].
    std::optional<std::vector<std::string>> keys;
    std::optional<std::vector<std::string>> values;

    // Builds the dictionary from the arrays unless it exists: pairs up to the shorter array's
    // length, none when either array is missing. A key that occurs twice throws
    // engine::ArgumentException; the dictionary then holds the pairs before it.
    void Initialize();
    // The same into a fresh dictionary.
    void Reload();

    bool TryGetValue(const std::string& key, std::string& value) const;
    size_t Count() const { return dictionary_ ? dictionary_->size() : 0; }
    bool ContainsKey(const std::string& key) const { return dictionary_ && dictionary_->contains(key); }
    // Throws engine::KeyNotFoundException for a key without text.
    const std::string& operator[](const std::string& key) const;
    std::vector<std::string> Keys() const;
    std::vector<std::string> Values() const;
    // (key, text) pairs in the arrays' order.
    Map::const_iterator begin() const { return dictionary_ ? dictionary_->begin() : Empty().begin(); }
    Map::const_iterator end() const { return dictionary_ ? dictionary_->end() : Empty().end(); }

    template <class V>
    void Fields(V& v) {
        v.Field("keys", keys);
        v.Field("values", values);
    }

protected:
    // Unloading empties the dictionary; the arrays stay, so Reload can build it again.
    void FreeData() override { dictionary_.emplace(); }

private:
    static const Map& Empty();
    void Build();

    std::optional<Map> dictionary_;
};

}  // namespace plyfold
