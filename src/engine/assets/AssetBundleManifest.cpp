/*
 * Turns a bundle manifest between its JSON form and a list of entries, and answers lookups by
 * bundle name. Parse checks the JSON and hands the entries to the constructor, which builds an
 * index from name to list position. The lookups go through that index, and a name it lacks gives
 * an empty result instead of an error. The positions stay right because no method here changes the
 * entries after construction.
 */
#include "engine/assets/AssetBundleManifest.h"

#include "engine/core/Exception.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <set>

namespace engine {

AssetBundleManifest::AssetBundleManifest(std::string name, std::vector<Entry> entries)
    : Asset(std::move(name)), entries_(std::move(entries)) {
    // The index stores positions in entries_, so a position doubles as the bundle's rank in
    // manifest order. A failed emplace means an earlier entry already has the name.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!index_.emplace(entries_[i].name, i).second)
            throw ArgumentException("The bundle " + entries_[i].name + " is listed twice in the manifest.");
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string name, std::span<const uint8_t> json) {
    rapidjson::Document doc;
    // Iterative: the file can be replaced by anyone, and deep nesting must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(json.data()), json.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("bundles") || !doc["bundles"].IsArray()) return nullptr;
    std::vector<Entry> entries;
    // One malformed entry rejects the whole manifest; no partial list is returned.
    for (const auto& b : doc["bundles"].GetArray()) {
        if (!b.IsObject() || !b.HasMember("name") || !b["name"].IsString()) return nullptr;
        Entry e;
        e.name = b["name"].GetString();
        // The hash is optional: without it the entry keeps the all-zero hash. ToJson writes that
        // as 32 zeros, which Parse reads back as the same value.
        if (b.HasMember("hash")) {
            if (!b["hash"].IsString()) return nullptr;
            auto hash = Hash128::Parse(b["hash"].GetString());
            if (!hash) return nullptr;
            e.hash = *hash;
        }
        if (b.HasMember("dependencies")) {
            if (!b["dependencies"].IsArray()) return nullptr;
            for (const auto& d : b["dependencies"].GetArray()) {
                if (!d.IsString()) return nullptr;
                e.dependencies.emplace_back(d.GetString());
            }
        }
        entries.push_back(std::move(e));
    }
    // The constructor reports a repeated name by throwing; here that becomes the same nullptr as
    // other bad input.
    try {
        return std::make_shared<AssetBundleManifest>(std::move(name), std::move(entries));
    } catch (const ArgumentException&) {
        return nullptr;
    }
}

std::string AssetBundleManifest::ToJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("bundles");
    w.StartArray();
    for (const auto& e : entries_) {
        w.StartObject();
        w.Key("name");
        w.String(e.name.c_str(), static_cast<rapidjson::SizeType>(e.name.size()));
        w.Key("hash");
        std::string hash = e.hash.ToString();
        w.String(hash.c_str(), static_cast<rapidjson::SizeType>(hash.size()));
        w.Key("dependencies");
        w.StartArray();
        for (const auto& d : e.dependencies) w.String(d.c_str(), static_cast<rapidjson::SizeType>(d.size()));
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? Hash128() : entries_[it->second].hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? std::vector<std::string>() : entries_[it->second].dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
    // Seeding the set with the name itself keeps it out of the result even when a dependency leads
    // back to it.
    std::set<std::string, std::less<>> seen{name};
    std::vector<std::string> pending = GetDirectDependencies(name);
    std::vector<std::string> found;
    // Depth-first walk with an explicit stack. With entries a, b, c, where c needs a and b, and b
    // needs a and c, asking for c pops b first, then skips c, then finds a; the second a is
    // skipped. The found order b, a is sorted to a, b.
    while (!pending.empty()) {
        std::string next = std::move(pending.back());
        pending.pop_back();
        if (!seen.insert(next).second) continue;
        found.push_back(next);
        // The call returns a copy, so moving its strings out leaves entries_ intact. An unlisted
        // name yields nothing here, which ends that branch.
        for (auto& d : GetDirectDependencies(next)) pending.push_back(std::move(d));
    }
    // The manifest's order; names it does not list go last, in the order they were found.
    auto rank = [this](const std::string& n) {
        auto it = index_.find(n);
        return it == index_.end() ? entries_.size() : it->second;
    };
    // Listed names have distinct ranks, so ties occur only between unlisted ones, which share the
    // rank entries_.size(). The stable sort keeps those in found order.
    std::stable_sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return found;
}

}  // namespace engine
