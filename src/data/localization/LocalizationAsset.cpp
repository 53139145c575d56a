/*
 * Turns the parallel key and text arrays of one JSON asset into an ordered dictionary and answers
 * lookups in it. LoadAll hands the text of each file in a folder to Read, which fills the arrays
 * and has Initialize build the dictionary through Build. Lookups and iteration use only that
 * dictionary, so before a build they find nothing, and later changes to the arrays show up only
 * after Reload.
 */
#include "data/localization/LocalizationAsset.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <exception>

namespace plyfold {

std::shared_ptr<LocalizationAsset> LocalizationAsset::Read(std::string assetName, std::string_view json) {
    auto asset = std::make_shared<LocalizationAsset>(std::move(assetName));
    try {
        engine::json::Populate(json, *asset);
    } catch (const std::exception& e) {
        engine::Log::Error("[Localization] Cannot read localization asset " + asset->name() + ": " + e.what());
        return nullptr;
    }
    // Loading builds the dictionary; a repeated key stops it there, and the asset is still used
    // with the texts before it rather than losing the whole file.
    try {
        asset->Initialize();
    } catch (const engine::ArgumentException& e) {
        engine::Log::Error("[Localization] " + asset->name() + ": " + e.what());
    }
    return asset;
}

std::vector<std::shared_ptr<LocalizationAsset>> LocalizationAsset::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<LocalizationAsset>> assets;
    for (const std::string& path : engine::Resources::List(folder)) {
        auto text = engine::Resources::LoadText(path);
        if (!text) continue;
        // The part after the last slash becomes the name: "Localization/en/ui" gives "ui". Without
        // a slash, npos + 1 wraps to 0 and the whole path is kept.
        auto asset = Read(path.substr(path.rfind('/') + 1), *text);
        if (asset) assets.push_back(std::move(asset));
    }
    return assets;
}

void LocalizationAsset::Initialize() {
    if (dictionary_) return;
    Build();
}

void LocalizationAsset::Reload() {
    dictionary_.reset();
    Build();
}

void LocalizationAsset::Build() {
    // Created before the arrays are checked, so an asset without arrays counts as built and
    // Initialize leaves it alone from then on. The same holds after a repeated key. Three keys
    // with two texts give a count of 2.
    dictionary_.emplace();
    if (!keys || !values) return;
    const size_t count = std::min(keys->size(), values->size());
    for (size_t i = 0; i < count; ++i) {
        if (!dictionary_->Add((*keys)[i], (*values)[i]))
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + (*keys)[i]);
    }
}

bool LocalizationAsset::TryGetValue(const std::string& key, std::string& value) const {
    const std::string* found = dictionary_ ? dictionary_->find(key) : nullptr;
    if (!found) return false;
    value = *found;
    return true;
}

// The reference points into the dictionary, so it must not be kept past Reload or FreeData.
const std::string& LocalizationAsset::operator[](const std::string& key) const {
    const std::string* found = dictionary_ ? dictionary_->find(key) : nullptr;
    if (!found) throw engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    return *found;
}

std::vector<std::string> LocalizationAsset::Keys() const {
    std::vector<std::string> out;
    for (const auto& entry : *this) out.push_back(entry.first);
    return out;
}

std::vector<std::string> LocalizationAsset::Values() const {
    std::vector<std::string> out;
    for (const auto& entry : *this) out.push_back(entry.second);
    return out;
}

// One shared map serves both begin() and end() of an asset without a dictionary, since iterators
// of two different maps must not be compared.
const LocalizationAsset::Map& LocalizationAsset::Empty() {
    static const Map empty;
    return empty;
}

}  // namespace plyfold
