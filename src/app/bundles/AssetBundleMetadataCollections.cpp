/*
 * Turns the JSON text of the tag table into an ordered map in one pass over the members of
 * "metaData". A wrong shape at any level discards the whole result, while an absent "metaData" or
 * "tags" counts as empty.
 */
#include "app/bundles/AssetBundleMetadataCollections.h"

#include <rapidjson/document.h>

namespace plyfold {

std::optional<AssetBundleMetadataCollections> AssetBundleMetadataCollections::Parse(std::string_view json) {
    rapidjson::Document doc;
    // Iterative: the file can be replaced by anyone, and deep nesting must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    // FindMember needs an object, so the root's type is settled first: the text [1] parses without
    // error but still gives none.
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    AssetBundleMetadataCollections out;
    auto meta = doc.FindMember("metaData");
    if (meta == doc.MemberEnd()) return out;
    if (!meta->value.IsObject()) return std::nullopt;
    for (const auto& entry : meta->value.GetObject()) {
        AssetBundleMetadata m;
        if (!entry.value.IsObject()) return std::nullopt;
        auto tags = entry.value.FindMember("tags");
        if (tags != entry.value.MemberEnd()) {
            if (!tags->value.IsArray()) return std::nullopt;
            for (const auto& t : tags->value.GetArray()) {
                if (!t.IsString()) return std::nullopt;
                m.tags.emplace_back(t.GetString());
            }
        }
        out.metaData.Set(entry.name.GetString(), std::move(m));
    }
    return out;
}

}  // namespace plyfold
