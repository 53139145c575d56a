// What the tutorial's finger overlay costs per frame while it follows a target (target: at most
// 100 us on the null device): the overlay on a button five levels deep under canvases, canvas
// groups and a mask, the button moving every frame so that the bubble is placed again each time.
// The first benchmark times the overlay's own frame work, the second a whole engine frame with
// the tutorial layer showing.
#include "app/GameTypeRegistry.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialViewController.h"
#include "ui/SceneObjectOnOffSwitch.h"
#include "ui/ViewManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    go->AddComponent<engine::RectTransform>();
    return go;
}

void CanvasParts(engine::GameObject* go) {
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<engine::UiRaycaster>();
}

struct FingerScene {
    plyfold::TutorialViewController* tutorial = nullptr;
    plyfold::TutorialFingerPanel* finger = nullptr;
    engine::GameObject* target = nullptr;

    FingerScene() {
        engine::Screen::SetSize(1080, 1920);
        plyfold::GameTypeRegistry::RegisterAll();
        auto* views = engine::GameObject::Create("Views");
        views->AddComponent<plyfold::ViewManager>();

        // The HUD side: layer, page, a masked strip, a group, the button.
        auto* hud = Child(views, "Hud");
        CanvasParts(hud);
        auto* hudView = hud->AddComponent<plyfold::View>();
        auto* page = Child(hud, "Page");
        CanvasParts(page);
        hudView->ViewPanels.emplace_back(page->AddComponent<plyfold::ViewPanel>());
        auto* strip = Child(page, "Strip");
        strip->GetComponent<engine::RectTransform>()->set_sizeDelta({1080, 400});
        strip->AddComponent<engine::RectMask>();
        auto* group = Child(strip, "Group");
        group->AddComponent<engine::CanvasGroup>();
        target = Child(group, "Button");
        target->GetComponent<engine::RectTransform>()->set_sizeDelta({160, 160});
        target->AddComponent<engine::Image>();
        target->AddComponent<engine::Button>();

        // The tutorial layer with the overlay's parts: blocker, anchor, finger, bubble, switches.
        auto* layer = Child(views, "TutorialView");
        CanvasParts(layer);
        auto* view = layer->AddComponent<plyfold::TutorialView>();
        view->gotoInitViewOnStart = false;
        auto* root = Child(layer, "TutorialFingerPanel");
        CanvasParts(root);
        finger = root->AddComponent<plyfold::TutorialFingerPanel>();
        view->ViewPanels.emplace_back(finger);
        auto* blocker = Child(root, "Blocker");
        finger->panelImages.emplace_back(blocker->AddComponent<engine::Image>());
        auto* anchor = Child(root, "Anchor");
        finger->anchorTransform = anchor->GetComponent<engine::RectTransform>();
        auto* hand = Child(anchor, "Finger");
        hand->AddComponent<engine::Image>();
        finger->fingerTransform = hand->GetComponent<engine::RectTransform>();
        auto* bubble = Child(anchor, "Msg");
        bubble->AddComponent<engine::Image>();
        finger->msgTransform = bubble->GetComponent<engine::RectTransform>();
        finger->panelTexts.emplace_back(Child(bubble, "Text")->AddComponent<engine::Text>());
        auto* reference = Child(root, "DirectionRef");
        reference->GetComponent<engine::RectTransform>()->set_sizeDelta({400, 1200});
        finger->directionRefTransform = reference->GetComponent<engine::RectTransform>();
        for (int i = 0; i < 10; ++i) {
            auto* holder = Child(root, "Switch" + std::to_string(i));
            auto* onOff = holder->AddComponent<plyfold::SceneObjectOnOffSwitch>();
            onOff->sceneObjects.emplace_back(i == 5 ? bubble : hand);
            finger->panelSwitches.emplace_back(onOff);
        }

        hudView->gotoInitViewOnStart = false;
        plyfold::ViewManager::Instance()->GetViewController<plyfold::View, plyfold::ViewController>();
        tutorial = plyfold::ViewManager::Instance()->GetTutorialViewController();
        finger->Setup(target->GetComponent<engine::RectTransform>(), plyfold::TutorialFingerPanel::PointingType::FingerMsg,
                      "Tap here");
        tutorial->ShowPanel(plyfold::TutorialView::FINGER_PANEL, true);
    }
    // Moves the button a little, so the bubble is placed again.
    void Nudge(int frame) {
        target->transform().set_position({500.0f + static_cast<float>(frame % 7), 900.0f + static_cast<float>(frame % 5), 0});
    }
};

// Half a second of frames, so that the layer and the overlay have shown.
void Settle(engine::Engine& engine, const FingerScene& scene, benchmark::State& state) {
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    if (!scene.finger->IsShowing()) state.SkipWithError("the overlay is not showing");
}

void BM_TutorialFingerFollowingAMovingTarget(benchmark::State& state) {
    engine::Engine engine;
    FingerScene scene;
    Settle(engine, scene, state);
    int frame = 0;
    for (auto _ : state) {
        scene.Nudge(++frame);
        scene.finger->UpdatePosition();
    }
    state.counters["placement"] = scene.finger->msgType();
}
BENCHMARK(BM_TutorialFingerFollowingAMovingTarget)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithTheTutorialFingerShowing(benchmark::State& state) {
    engine::Engine engine;
    FingerScene scene;
    Settle(engine, scene, state);
    int frame = 0;
    for (auto _ : state) {
        scene.Nudge(++frame);
        engine.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_EngineFrameWithTheTutorialFingerShowing)->Unit(benchmark::kMicrosecond);

}  // namespace
