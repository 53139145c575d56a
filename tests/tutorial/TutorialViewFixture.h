#pragma once

// The tutorial layer as the main scene places it (its pages from the shipped templates), over the
// popup layer of the screens tests and a plain layer of buttons to point at; steps run as the
// tutorial runner runs them.

#include "screens/ScreensFixture.h"
#include "support/BuildPaths.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/Step.h"
#include "tutorial/StepWaits.h"
#include "tutorial/TipsPopupPanel.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/TutorialViewController.h"
#include "ui/ViewManager.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tutorial_view_test {

class TutorialViewTest : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        plyfold::TutorialTypes::Register();
        const auto shipped = std::filesystem::path(testing_support::BuildPaths::ContentDir()) / "UI" / "Tutorial";
        std::filesystem::create_directories(content.path() / "UI" / "Tutorial");
        for (const char* page : {"TutorialFingerPanel", "TipsPopupPanel", "DialogPopupPanel"})
            std::filesystem::copy_file(shipped / (std::string(page) + ".template"),
                                       content.path() / "UI" / "Tutorial" / (std::string(page) + ".template"));
        auto* layer = engine::GameObject::Create("TutorialView");
        layer->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(layer);
        // The screen, as the layer's scaler gives it in the game: 1000 x 2000 from the origin.
        layer->GetComponent<engine::RectTransform>()->set_sizeDelta({1000, 2000});
        layer->transform().set_position({500, 1000, 0});
        auto* view = layer->AddComponent<plyfold::TutorialView>();
        view->gotoInitViewOnStart = false;
        view->pageTemplates = {"UI/Tutorial/TutorialFingerPanel", "UI/Tutorial/TipsPopupPanel", "UI/Tutorial/DialogPopupPanel"};
        tutorial = registry->GetTutorialViewController();
        finger = view->fingerPanel();
        dialog = view->dialogPopupPanel();
        tips = view->tipsPopupPanel();

        // A plain layer with two buttons, "/Views/Buttons/Screen/Left" and ".../Right".
        buttons = MakeView("Buttons", 1);
        screen = buttons->GetPanel(0)->gameObject();
        screen->set_name("Screen");
        for (const char* name : {"Left", "Right"}) {
            auto* go = MakeObject(name, screen);
            auto* rect = go->AddComponent<engine::RectTransform>();
            rect->set_sizeDelta({120, 80});
            go->AddComponent<engine::Image>();
            go->AddComponent<engine::Button>();
        }
        Button("Left")->gameObject()->transform().set_position({100, 300, 0});
        Button("Right")->gameObject()->transform().set_position({900, 1700, 0});
    }

    engine::Button* Button(const std::string& name) const {
        for (auto* child : screen->GetComponentsInChildren<engine::Button>(true))
            if (child->gameObject()->name() == name) return child;
        return nullptr;
    }
    static std::string PathOf(const std::string& name) { return "/Views/Buttons/Screen/" + name; }

    // Runs a copy of the step as the runner does, with the tutorial's source.
    engine::Task<bool> RunCopy(const std::shared_ptr<plyfold::Step>& asset, plyfold::CancellationSource source = nullptr) {
        if (!source) source = std::make_shared<engine::CancellationTokenSource>();
        return plyfold::StepWaits::RunCopy(asset->Clone(), std::move(source));
    }
    // Frames of 10 ms until the task ends or `limit` seconds have passed.
    void RunUntilDone(const engine::Task<bool>& task, double limit = 10) {
        for (double spent = 0; !task.IsCompleted() && spent < limit; spent += 0.01) Frame(0.01);
    }
    int SwitchState(plyfold::ViewPanel* page, int index) const { return page->GetSwitch(index)->CurrentIndex(); }
    bool SwitchOn(plyfold::ViewPanel* page, int index) const { return SwitchState(page, index) == 1; }

    plyfold::TutorialViewController* tutorial = nullptr;
    plyfold::TutorialFingerPanel* finger = nullptr;
    plyfold::DialogPopupPanel* dialog = nullptr;
    plyfold::TipsPopupPanel* tips = nullptr;
    plyfold::View* buttons = nullptr;
    engine::GameObject* screen = nullptr;
};

}  // namespace tutorial_view_test
