#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/BackgroundWork.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Open bundles, for UnloadAllAssetBundles. Bundles may be opened on worker threads.
std::mutex g_registryMutex;
std::vector<AssetBundle*> g_open;
std::atomic<uint64_t> g_openedCount{0};

}  // namespace

AssetBundle::AssetBundle(Key, std::unique_ptr<ZipArchive> archive, std::string name,
                         std::vector<std::pair<std::string, std::string>> assets)
    : archive_(std::move(archive)), name_(std::move(name)), assets_(std::move(assets)) {
    std::lock_guard lock(g_registryMutex);
    g_open.push_back(this);
    ++g_openedCount;
}

AssetBundle::~AssetBundle() {
    std::lock_guard lock(g_registryMutex);
    std::erase(g_open, this);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::unique_ptr<ZipArchive> archive, const std::string& what) {
    if (!archive) return nullptr;
    auto index = archive->FindEntry(kIndexEntry);
    if (!index) {
        Log::Warning("[AssetBundle] Not a bundle (no index): " + what);
        return nullptr;
    }
    std::vector<uint8_t> text;
    try {
        text = archive->ReadEntry(*index);
    } catch (const std::exception& e) {
        Log::Warning("[AssetBundle] Cannot read the index of " + what + ": " + e.what());
        return nullptr;
    }
    rapidjson::Document doc;
    // Iterative: the file can be replaced by anyone, and deep nesting must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(text.data()), text.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("name") || !doc["name"].IsString() ||
        !doc.HasMember("assets") || !doc["assets"].IsArray()) {
        Log::Warning("[AssetBundle] Bad index in " + what);
        return nullptr;
    }
    std::vector<std::pair<std::string, std::string>> assets;
    std::set<std::string, std::less<>> seen;
    for (const auto& a : doc["assets"].GetArray()) {
        if (!a.IsObject() || !a.HasMember("name") || !a["name"].IsString() || !a.HasMember("type") || !a["type"].IsString()) {
            Log::Warning("[AssetBundle] Bad asset record in the index of " + what);
            return nullptr;
        }
        std::string assetName = a["name"].GetString();
        if (!archive->FindEntry(assetName) || !seen.insert(assetName).second) {
            Log::Warning("[AssetBundle] The index of " + what + " names a missing or repeated asset: " + assetName);
            return nullptr;
        }
        assets.emplace_back(std::move(assetName), a["type"].GetString());
    }
    return std::make_shared<AssetBundle>(Key{}, std::move(archive), doc["name"].GetString(), std::move(assets));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::string error;
    auto archive = ZipArchive::OpenFile(path, &error);
    if (!archive) {
        Log::Warning("[AssetBundle] Cannot open " + path.string() + ": " + error);
        return nullptr;
    }
    return Open(std::move(archive), path.string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes) {
    std::string error;
    auto archive = ZipArchive::OpenBytes(std::move(bytes), &error);
    if (!archive) {
        Log::Warning("[AssetBundle] Cannot open a bundle from memory: " + error);
        return nullptr;
    }
    return Open(std::move(archive), "a bundle in memory");
}

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(std::filesystem::path path) {
    std::function<std::shared_ptr<AssetBundle>()> open = [path = std::move(path)] { return LoadFromFile(path); };
    co_return co_await RunInBackground(std::move(open));
}

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes) {
    std::function<std::shared_ptr<AssetBundle>()> open = [bytes = std::move(bytes)]() mutable { return LoadFromMemory(std::move(bytes)); };
    co_return co_await RunInBackground(std::move(open));
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return std::any_of(assets_.begin(), assets_.end(), [&](const auto& a) { return a.first == assetName; });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& a : assets_) out.push_back(a.first);
    return out;
}

std::string AssetBundle::GetAssetTypeName(const std::string& assetName) const {
    for (const auto& a : assets_)
        if (a.first == assetName) return a.second;
    return {};
}

AssetPtr AssetBundle::LoadAsset(const std::string& assetName) {
    if (unloaded_ || !archive_) return nullptr;
    if (auto it = loaded_.find(assetName); it != loaded_.end()) return it->second;
    std::string type = GetAssetTypeName(assetName);
    if (type.empty()) return nullptr;
    auto entry = archive_->FindEntry(assetName);
    if (!entry) return nullptr;
    AssetSource source;
    source.name = assetName;
    source.typeName = type;
    source.bundleName = name_;
    try {
        source.bytes = archive_->ReadEntry(*entry);
    } catch (const std::exception& e) {
        Log::Warning("[AssetBundle] Cannot read " + name_ + "/" + assetName + ": " + e.what());
        return nullptr;
    }
    AssetPtr asset = AssetTypes::Load(std::move(source));
    if (asset) loaded_[assetName] = asset;
    return asset;
}

std::vector<AssetPtr> AssetBundle::LoadAllAssets() {
    std::vector<AssetPtr> out;
    for (const auto& a : assets_)
        if (auto asset = LoadAsset(a.first)) out.push_back(std::move(asset));
    return out;
}

Task<AssetPtr> AssetBundle::LoadAssetAsync(const std::string& assetName) { return Task<AssetPtr>::FromResult(LoadAsset(assetName)); }

Task<std::vector<AssetPtr>> AssetBundle::LoadAllAssetsAsync() { return Task<std::vector<AssetPtr>>::FromResult(LoadAllAssets()); }

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    if (unloadAllLoadedObjects)
        for (auto& [n, asset] : loaded_) asset->Unload();
    loaded_.clear();
    archive_.reset();
    std::lock_guard lock(g_registryMutex);
    std::erase(g_open, this);
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    std::vector<AssetBundle*> open;
    {
        std::lock_guard lock(g_registryMutex);
        open = g_open;
    }
    for (AssetBundle* b : open) b->Unload(unloadAllObjects);
}

uint64_t AssetBundle::OpenedCount() { return g_openedCount.load(); }

void AssetBundleWriter::Add(const std::string& assetName, const std::string& typeName, std::vector<uint8_t> bytes) {
    if (assetName.empty() || assetName.front() == '$') throw ArgumentException("Not an asset name: \"" + assetName + "\"");
    for (const auto& a : assets_)
        if (std::get<0>(a) == assetName) throw ArgumentException("The asset " + assetName + " is already in the bundle.");
    assets_.emplace_back(assetName, typeName, std::move(bytes));
}

namespace {
std::string IndexJson(const std::string& name, const std::vector<std::tuple<std::string, std::string, std::vector<uint8_t>>>& assets) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    auto str = [&w](const std::string& s) { w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size())); };
    w.StartObject();
    w.Key("name");
    str(name);
    w.Key("assets");
    w.StartArray();
    for (const auto& [n, type, bytes] : assets) {
        w.StartObject();
        w.Key("name");
        str(n);
        w.Key("type");
        str(type);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
}  // namespace

std::vector<uint8_t> AssetBundleWriter::Build() const {
    ZipWriter zip;
    std::string index = IndexJson(name_, assets_);
    zip.Add(AssetBundle::kIndexEntry, std::vector<uint8_t>(index.begin(), index.end()));
    for (const auto& [n, type, bytes] : assets_) zip.Add(n, bytes);
    return zip.Finish();
}

Hash128 AssetBundleWriter::ContentHash() const {
    // Lengths go in before each part, so that no two different contents give the same stream.
    std::vector<uint8_t> stream;
    auto part = [&stream](std::span<const uint8_t> data) {
        uint64_t n = data.size();
        for (int i = 0; i < 8; ++i) stream.push_back(static_cast<uint8_t>(n >> (8 * i)));
        stream.insert(stream.end(), data.begin(), data.end());
    };
    auto text = [&part](const std::string& s) { part(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size())); };
    text(IndexJson(name_, assets_));
    for (const auto& [n, type, bytes] : assets_) part(bytes);
    return Hash128::Compute(stream);
}

}  // namespace engine
