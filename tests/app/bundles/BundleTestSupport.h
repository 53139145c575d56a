#pragma once

#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/IAssetPackDelivery.h"
#include "data/Extensions.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bundle_tests {

namespace fs = std::filesystem;

inline std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

inline std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A set of bundles as the bundle tool would lay them out: every bundle file named by its hash,
// and the manifest bundle. Bundles hold text assets.
struct BundleSet {
    struct Spec {
        std::string name;
        std::map<std::string, std::string> texts;  // asset name -> text
        std::vector<std::string> dependencies;
        std::map<std::string, std::string> types;  // asset name -> type, when not a text asset
    };
    std::vector<Spec> specs;
    std::map<std::string, std::vector<uint8_t>> files;  // file name -> bytes
    std::map<std::string, std::string> hashes;          // bundle -> hash text

    BundleSet& Add(std::string name, std::map<std::string, std::string> texts, std::vector<std::string> deps = {},
                   std::map<std::string, std::string> types = {}) {
        specs.push_back({std::move(name), std::move(texts), std::move(deps), std::move(types)});
        return *this;
    }

    void Build() {
        std::vector<engine::AssetBundleManifest::Entry> entries;
        for (const auto& s : specs) {
            engine::AssetBundleWriter w(s.name);
            for (const auto& [asset, text] : s.texts) {
                auto type = s.types.find(asset);
                w.Add(asset, type == s.types.end() ? "TextAsset" : type->second, Bytes(text));
            }
            auto bytes = w.Build();
            if (fs::path(s.name).extension() == ".encrypted") bytes = plyfold::Extensions::GetEncrypted(bytes);
            auto hash = w.ContentHash();
            files[hash.ToString()] = bytes;
            hashes[s.name] = hash.ToString();
            entries.push_back({s.name, hash, s.dependencies});
        }
        engine::AssetBundleManifest manifest("AssetBundleManifest", entries);
        engine::AssetBundleWriter m("manifest");
        m.Add("AssetBundleManifest", "AssetBundleManifest", Bytes(manifest.ToJson()));
        files["manifest"] = m.Build();
    }

    void WriteTo(const fs::path& folder) const {
        for (const auto& [name, bytes] : files) WriteFile(folder / name, bytes);
    }

    // The install-time pack: a bundle "assetbundles" with the text asset "AssetBundles" holding a
    // ZIP of the files.
    std::vector<uint8_t> Pack() const {
        engine::ZipWriter zip;
        for (const auto& [name, bytes] : files) zip.Add(name, bytes);
        return PackOf(zip.Finish());
    }
    static std::vector<uint8_t> PackOf(std::vector<uint8_t> archive) {
        engine::AssetBundleWriter pack("assetbundles");
        pack.Add("AssetBundles", "TextAsset", std::move(archive));
        return pack.Build();
    }
};

// A scripted asset-pack delivery: answers with its pack or an error code, after some frames or
// never, and records what it was asked.
class FakeDelivery : public plyfold::IAssetPackDelivery {
public:
    std::vector<uint8_t> pack;
    int errorCode = 0;
    int delayFrames = 0;
    bool hang = false;
    int retrieveCalls = 0;
    std::vector<std::string> removed;
    std::vector<std::string> markerWhenRemoved;

    engine::Task<plyfold::AssetPackRetrieval> RetrieveAssetBundleAsync(const std::string& name) override {
        ++retrieveCalls;
        if (hang) co_await never_.GetTask();
        for (int i = 0; i < delayFrames; ++i) co_await engine::NextFrame();
        plyfold::AssetPackRetrieval r;
        r.errorCode = errorCode;
        if (!errorCode && name == "assetbundles") r.assetBundle = engine::AssetBundle::LoadFromMemory(pack);
        co_return r;
    }
    engine::Task<void> RemoveAssetPackAsync(const std::string& name) override {
        removed.push_back(name);
        markerWhenRemoved.push_back(engine::PlayerPrefs::GetString(plyfold::AssetBundleManager::ASSET_PACK_GUID_KEY));
        return engine::CompletedTask();
    }

private:
    engine::TaskCompletionSource<void> never_;
};

// A headless engine, a fresh data folder and player preferences, a fresh manager with the fake
// delivery, and the analytics events sent.
class BundleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData_ = engine::Platform::PersistentDataPath();
        previousContent_ = engine::Platform::ContentPath();
        engine::Platform::SetPersistentDataPath(data_.path());
        engine::Platform::SetContentPath(content_.path());
        engine::PlayerPrefs::Reload();
        plyfold::AssetBundleManager::ResetInstanceForTests();
        delivery = std::make_shared<FakeDelivery>();
        manager().SetAssetPackDelivery(delivery);
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::AssetBundleManager::ResetInstanceForTests();
        engine::Platform::SetPersistentDataPath(previousData_);
        engine::Platform::SetContentPath(previousContent_);
        engine::PlayerPrefs::Reload();
    }

    plyfold::AssetBundleManager& manager() { return plyfold::AssetBundleManager::Instance(); }
    fs::path folder() const { return data_.path() / "AssetBundles"; }
    const fs::path& contentFolder() const { return content_.path(); }

    // Runs frames until the task ends, then gives its result. Work on worker threads comes back
    // through the engine's posted work, so frames are paced in real time while it runs.
    template <class T>
    decltype(auto) Await(const engine::Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    void RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::shared_ptr<FakeDelivery> delivery;
    plyfold::AnalyticsRecorder analytics;

private:
    testing_support::TempDir data_;
    testing_support::TempDir content_;
    fs::path previousData_;
    fs::path previousContent_;
};

}  // namespace bundle_tests
