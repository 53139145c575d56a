#pragma once

#include "data/config/DataAsset.h"
#include "engine/json/Json.h"

#include <string_view>

namespace plyfold {

// Reads table assets from their JSON files (docs/content.md gives the form). Reading is strict:
// a table is content that ships with the game, so any value that cannot be read fails the whole
// table rather than leaving a record half filled.
class ConfigAssetReader {
public:
    // No error handler (every error raises), "$type" ignored (a table holds records of its own type
    // only); parameters read as plain JSON objects, big amounts and dictionaries as the
    // configuration JSON has them.
    static const engine::json::JsonSettings& Settings();

    // Fills `asset` from the text; throws engine::json::JsonSerializationException when the text is
    // not a table of T. The map is not built here (DataAsset::Initialize).
    template <class T>
    static void Read(std::string_view text, DataAsset<T>& asset) {
        engine::json::Populate(text, asset, Settings());
    }
};

}  // namespace plyfold
