#pragma once

#include "economy/EconomyTestSupport.h"
#include "support/BuildPaths.h"
#include "support/TutorialsRegistered.h"

#include "app/GameTypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRaycaster.h"
#include "screens/DisplayValueManager.h"
#include "screens/MainPagePanel.h"
#include "screens/MainView.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

#include <array>
#include <filesystem>
#include <string>

namespace hud_test {

// The economy's fixture, giving the data folder back when it ends: the folder it used is deleted,
// and later tests of this binary that save without choosing one must not write into it.
class EconomyTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        previousData_ = engine::Platform::PersistentDataPath();
        economy_test::EconomyTest::SetUp();
    }
    void TearDown() override {
        economy_test::EconomyTest::TearDown();
        engine::Platform::SetPersistentDataPath(previousData_);
    }

private:
    std::filesystem::path previousData_;
};

// The HUD as the main scene builds it (the shipped page template under a scaled overlay canvas),
// beside an empty popup layer, over test tables, on a 1080 x 1920 screen.
class HudTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        // The HUD counts the scratch tickets left; tests that offer some write their own table.
        content.WriteTable("ScratchTicketConfig", R"({"data":[]})");
        engine::Screen::SetSize(1080, 1920);
        namespace fs = std::filesystem;
        fs::create_directories(content.path() / "UI");
        fs::copy_file(fs::path(testing_support::BuildPaths::ContentDir()) / "UI" / "MainPanel.template",
                      content.path() / "UI" / "MainPanel.template");
        // The game's shaders: a shader looked up once and missing stays missing for the process,
        // so no test of this binary may look one up without them.
        fs::copy(fs::path(testing_support::BuildPaths::ContentDir()) / "Shaders", content.path() / "Shaders",
                 fs::copy_options::recursive);
        SetBalance("COIN", 100);
        // Every HUD button stands: when each opens is the unlock-condition table's business, played
        // through with the shipped tables in the main scene.
        std::string unlocks = R"({"data":[)";
        for (int i = 0; i <= static_cast<int>(plyfold::MainPagePanel::ButtonIndex::Setting); ++i) {
            const std::string id = "mainpanel_button_" + plyfold::MainPagePanel::ButtonName(i);
            unlocks += (i ? "," : "") + std::string(R"({"name":")") + id + R"(","id":")" + id + R"(","type":0,"free":true})";
        }
        content.WriteTable("UnlockConditionConfig", unlocks + "]}");
        // A game at its very start, with tutorials to come: nothing they gate has opened yet.
        testing_support::RegisterEveryTutorial();
        registry = engine::GameObject::Create("ViewManager");
        registry->AddComponent<plyfold::ViewManager>();
        registry->AddComponent<engine::UiEventSystem>();
        auto* mainView = Layer("MainView");
        view = mainView->AddComponent<plyfold::MainView>();
        view->hudTemplate = "UI/MainPanel";
        auto* popupObject = Layer("PopupView");
        popupObject->GetComponent<engine::Canvas>()->set_sortingOrder(20);
        auto* popups = popupObject->AddComponent<plyfold::PopupView>();
        popups->gotoInitViewOnStart = false;
        popups->ViewPanels.resize(28);
        BuildPopupPages(*popups);
        controller = plyfold::ViewManager::Instance()->GetMainViewController();
        Frames(40);  // the layer's fade-in
    }
    void TearDown() override {
        engine::Screen::Reset();
        EconomyTest::TearDown();
    }

    // Tests that need popup pages add them here, before the controllers are made.
    virtual void BuildPopupPages(plyfold::PopupView& popups) { (void)popups; }

    engine::GameObject* Layer(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&registry->transform(), false);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        go->AddComponent<engine::UiRaycaster>();
        go->AddComponent<engine::CanvasGroup>();
        return go;
    }

    plyfold::MainPagePanel& page() { return *controller->GetMainPagePanel(); }
    plyfold::PopupViewController& popups() { return *plyfold::ViewManager::Instance()->GetPopupViewController(); }

    // The screen point at the centre of a rectangle of the overlay canvas.
    static glm::vec2 Centre(engine::Component& c) {
        std::array<glm::vec3, 4> corners;
        c.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    engine::GameObject* registry = nullptr;
    plyfold::MainView* view = nullptr;
    plyfold::MainViewController* controller = nullptr;
    plyfold::AnalyticsRecorder analytics;
};

}  // namespace hud_test
