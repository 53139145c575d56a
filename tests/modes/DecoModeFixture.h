/*
 * Sets up and tears down the world the decoration tests share, and gives them short ways to drive
 * it. SetUp writes the tables and templates, then builds the slabs and the gizmo; a test then
 * calls StartController or OpenDecoTab, which hand the gizmo to the controller singleton. World
 * points become screen points through ScreenOf, and those go to Tap or to the gizmo. The config,
 * save and template stores outlive a single test, so they are cleared both on the way in and on
 * the way out.
 */
#pragma once

// Decoration mode on a small world of the tests' own: the camera rig of the camera tests looking
// at the origin, flat ground west of x = 10 with two tilted slabs on it, the sea east of it (its
// surface at y = 0), the decoration tables, templates for a ground and a sea decoration, the
// edit gizmo and a fresh save in a fresh data folder.

#include "camera/CameraRigFixture.h"
#include "data/config/ConfigTestSupport.h"

#include "app/GameTypeRegistry.h"
#include "app/GlobalVar.h"
#include "camera/SelectionControl.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "modes/DecoManager.h"
#include "modes/DecorationController.h"
#include "modes/PlyfoldDeco.h"
#include "modes/TamporaryDecoController.h"
#include "painting/PlyfoldRenderManager.h"
#include "services/SorrelUtils.h"
#include "support/TempDir.h"
#include "world/WorldContent.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace deco_test {

using plyfold::DecorationController;
using DecoState = plyfold::DecorationController::DecoState;
using Layers = plyfold::GlobalVar::Layers;

// The rows differ where the tests need it: buoy is the one with ground type Sea, and lost_statue
// has a row but gets no template from SetUp, so its content cannot load.
inline constexpr const char* kDecos = R"({"data":[
  {"name":"tulip","id":"tulip","type":"flower","maxCount":3,"assetId":"tulip","templatePath":"Deco/tulip","iconRenderId":"deco_default","groundType":"Default"},
  {"name":"fence","id":"fence","type":"fence","maxCount":0,"assetId":"fence","templatePath":"Deco/fence","iconRenderId":"deco_default","groundType":"Default"},
  {"name":"buoy","id":"buoy","type":"gadgets","maxCount":5,"assetId":"buoy","templatePath":"Deco/buoy","iconRenderId":"deco_default","groundType":"Sea"},
  {"name":"lost_statue","id":"lost_statue","type":"gadgets","maxCount":5,"assetId":"lost_statue","templatePath":"Deco/lost_statue","iconRenderId":"","groundType":"Default"}]})";
inline constexpr const char* kCurrencies = R"({"data":[
  {"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},{"name":"GEM","id":"GEM","type":0,"prefix":"GEM"}]})";
inline constexpr const char* kFormula = R"({"data":[{"name":"default","id":"default","startCoin":"0"}]})";

// A decoration template: the root carries the component (the renderer of its one cube child is
// what the gizmo tints); the mode gives it its collider.
inline std::string DecoTemplateJson(const std::string& name) {
    // The layer number is read from Layers when the text is built. The body is the child of object
    // 0, the root, and sits 0.5 up, so tests tap at y = 0.5 to hit a decoration standing at y = 0.
    return R"({"objects":[{"name":")" + name + R"(","layer":)" + std::to_string(Layers::DecoLayer()) +
           R"(,"components":[{"type":"plyfold.PlyfoldDeco","fields":{}}]},
      {"name":"body","parent":0,"position":[0,0.5,0],"layer":)" + std::to_string(Layers::DecoLayer()) +
           R"(,"components":[{"type":"engine.MeshFilter","fields":{"mesh":"Builtin/Cube"}},{"type":"engine.MeshRenderer","fields":{}}]}]})";
}

inline std::shared_ptr<engine::ObjectTemplate> ParseTemplate(const std::string& name, const std::string& json) {
    // The span looks at the string's own bytes without copying them, so json has to stay alive
    // until Parse returns.
    auto parsed = engine::ObjectTemplate::Parse(
        name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    // Throwing stops the test in its setup. A null template passed on would look like content that
    // is not there, a state one test sets up itself.
    if (!parsed) throw std::runtime_error("fixture template " + name + " does not read");
    return parsed;
}

class DecoModeTest : public camera_testing::CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        previousDataPath_ = engine::Platform::PersistentDataPath();
        // The data folder changes before the managers are reset, so a manager made afresh after
        // this point finds this test's folder and not the previous one.
        engine::Platform::SetPersistentDataPath(dataDir.path());
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        content.WriteTable("CurrencyConfig", kCurrencies);
        content.WriteTable("GameFormulaConfig", kFormula);
        content.WriteTable("DecoConfig", kDecos);
        plyfold::WorldContent::Clear();
        ProvideTemplate("tulip");
        ProvideTemplate("fence");
        ProvideTemplate("buoy");

        selection = plyfold::SelectionControl::Instance();
        // The position is the centre of the box: the ground runs from x = -40 - 50 = -90 to -40 +
        // 50 = 10, the sea from 10 to 110. Both are 1 high around y = -0.5, which puts their tops
        // at y = 0.
        ground = Slab("ground", Layers::GroundLayer(), {-40, -0.5f, 0}, {100, 1, 200});
        sea = Slab("sea", Layers::SeaLayer(), {60, -0.5f, 0}, {100, 1, 200});

        gizmoObject = engine::GameObject::Create("TamporaryDecoController");
        // The object stays off until the material is set, so the component is switched on with
        // decoUnavailableMaterial already in place.
        gizmoObject->SetActive(false);
        gizmo = gizmoObject->AddComponent<plyfold::TamporaryDecoController>();
        gizmo->decoUnavailableMaterial = std::make_shared<engine::Material>(nullptr, "DecoUnavailable");
        gizmoObject->SetActive(true);
    }
    void TearDown() override {
        plyfold::WorldContent::Clear();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        CameraRigTest::TearDown();
        // Put back last, once the managers and the base rig are down. The folder object, dataDir,
        // is a member and lives until the fixture itself is destroyed.
        engine::Platform::SetPersistentDataPath(previousDataPath_);
    }

    // The controller as the main scene starts it.
    DecorationController& StartController() {
        DecorationController* deco = DecorationController::Instance();
        // The gizmo is linked before Initialiaze runs. Placements a test saved before this call
        // stand in the world after it, if their content loads.
        deco->tamporaryDecoController = gizmo;
        deco->Initialiaze();
        return *deco;
    }
    // Decoration mode on the decorations tab.
    DecorationController& OpenDecoTab() {
        DecorationController& deco = StartController();
        deco.StartDecoration();
        deco.SelectingAnimal = false;
        return deco;
    }

    // The path has to match templatePath in kDecos, for example "Deco/tulip". A test can call this
    // again later to bring back a template it took away.
    static void ProvideTemplate(const std::string& id) {
        plyfold::WorldContent::Provide("Deco/" + id, ParseTemplate(id, DecoTemplateJson(id)));
    }
    // Makes a bare collider with nothing to draw, turned about the z axis. With another layer it
    // also serves as a tappable animal or pickup.
    engine::GameObject* Slab(const std::string& name, int layer, glm::vec3 at, glm::vec3 size, float tiltDegrees = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->set_layer(layer);
        go->transform().set_position(at);
        go->transform().set_eulerAngles({0, 0, tiltDegrees});
        go->AddComponent<engine::BoxCollider>()->set_size(size);
        return go;
    }
    // Drops the depth. A ray back through the result stops at the first surface it meets, so a
    // point given to the gizmo should lie on a visible surface.
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 s = selection->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Tap(glm::vec2 screen) { Script().Press(0.0, 1, screen).Release(0.05, 1, screen).Run(2); }

    // Gives null for an id that was never added to the inventory; tests that dereference the
    // result add the id first.
    static std::shared_ptr<plyfold::PlyfoldDecoData> Owned(const std::string& id) {
        const auto* found = plyfold::DecoManager::decoData().plyfoldDecos.Find(id);
        return found ? *found : nullptr;
    }
    // A destroyed object can still be found until it is really removed, so those waiting to go are
    // left out and the count is right within the same frame.
    static std::vector<plyfold::PlyfoldDeco*> DecosInWorld() {
        std::vector<plyfold::PlyfoldDeco*> live;
        for (plyfold::PlyfoldDeco* deco : engine::World::Current().FindObjectsOfType<plyfold::PlyfoldDeco>())
            if (!deco->gameObject()->IsPendingDestroy()) live.push_back(deco);
        return live;
    }
    // Tells that a save was written at some point in this test's fresh folder, not which step
    // wrote it.
    static bool SaveFileExists() {
        return std::filesystem::exists(engine::Platform::PersistentDataPath() / plyfold::GameSaveManager::GetSaveFileName());
    }

    testing_support::TempDir dataDir;
    config_test::ContentFolder content;
    plyfold::AnalyticsRecorder analytics;
    plyfold::SelectionControl* selection = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* sea = nullptr;
    engine::GameObject* gizmoObject = nullptr;
    plyfold::TamporaryDecoController* gizmo = nullptr;

private:
    std::filesystem::path previousDataPath_;
};

}  // namespace deco_test
