#pragma once

#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldShaderNames.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "world/WorldContent.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace appearance_test {

// GUID-shaped render ids, as the roster and the painter make them.
inline const std::string kCatId = "0f8e2c1a-5b7d-4e3f-9a61-2c4b8d7e6f10";
inline const std::string kDogId = "a1b2c3d4-e5f6-4711-8899-aabbccddeeff";

// A PNG of w x h pixels of one colour.
inline std::vector<uint8_t> Png(int w, int h, uint8_t r, uint8_t g = 0, uint8_t b = 0, uint8_t a = 255) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, a});
    return engine::ImageEncoding::EncodeToPNG(w, h, rgba);
}

// A headless engine with a fresh save whose data folder lies two folders below a scratch root,
// so that a path climbing out of it ("../../x") would land inside the root where tests can see it.
class AppearanceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataDir = root.path() / "outer" / "inner" / "data";
        std::filesystem::create_directories(dataDir);
        engine::Platform::SetPersistentDataPath(dataDir);
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        paper = std::make_shared<engine::Shader>(plyfold::PlyfoldShaderNames::Solid);
        other = std::make_shared<engine::Shader>("Engine/Unlit");
    }
    void TearDown() override {
        plyfold::WorldContent::Clear();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        EngineTest::TearDown();
    }

    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
    static plyfold::PlyfoldRenderManager& manager() { return *plyfold::PlyfoldRenderManager::Instance(); }

    std::string DataPath(const std::string& name) const { return dataDir.string() + "/" + name; }

    // Every file under the scratch root that is not inside the data folder.
    std::vector<std::string> FilesOutsideData() const {
        std::vector<std::string> outside;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
            if (!entry.is_regular_file()) continue;
            const std::string p = entry.path().string();
            if (p.rfind(dataDir.string() + "/", 0) != 0) outside.push_back(p);
        }
        return outside;
    }

    std::shared_ptr<engine::Material> PaperMaterial(const std::string& name) {
        return std::make_shared<engine::Material>(paper, name);
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        return go;
    }

    testing_support::TempDir root;
    std::filesystem::path dataDir;
    config_test::ContentFolder content;
    std::shared_ptr<engine::Shader> paper;
    std::shared_ptr<engine::Shader> other;
};

}  // namespace appearance_test
