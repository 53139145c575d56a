#pragma once

#include "economy/ConditionsFixture.h"

#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "ui/DimViewPanel.h"
#include "ui/View.h"
#include "ui/ViewManager.h"
#include "ui/ViewPanel.h"

#include <string>
#include <vector>

namespace toolkit_testing {

// A headless engine on the manual clock with the economy's test content (for the unlock
// conditions of panel buttons), a view registry, and builders of pages and layers as the scenes
// author them: each page and layer with its rect, canvas, canvas group and raycaster.
class ToolkitTest : public economy_testing::ConditionsTest {
protected:
    void SetUp() override {
        ConditionsTest::SetUp();
        engine::Screen::SetSize(1000, 2000);
        registryObject = engine::GameObject::Create("Views");
        registryObject->AddComponent<engine::RectTransform>();
        registry = registryObject->AddComponent<plyfold::ViewManager>();
    }
    void TearDown() override {
        ConditionsTest::TearDown();
        engine::Screen::Reset();
    }

    static void AddCanvasParts(engine::GameObject* go) {
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasGroup>();
        go->AddComponent<engine::UiRaycaster>();
    }

    template <class T = plyfold::ViewPanel>
    T* MakePanel(const std::string& name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        AddCanvasParts(go);
        return go->AddComponent<T>();
    }

    // A layer below the registry (or `parent`) with `pages` pages named <name>Page<i>, and a dim
    // panel when asked.
    template <class T = plyfold::View>
    T* MakeView(const std::string& name, int pages, bool withDim = false, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&(parent ? parent : registryObject)->transform(), false);
        AddCanvasParts(go);
        T* view = go->AddComponent<T>();
        for (int i = 0; i < pages; ++i) view->ViewPanels.emplace_back(MakePanel(name + "Page" + std::to_string(i), go));
        if (withDim) view->DimPanel = MakePanel<plyfold::DimViewPanel>(name + "Dim", go);
        return view;
    }

    static void SetCoins(long amount) {
        plyfold::CurrencyManager::Instance()->GetCurrency("COIN")->SetValue(engine::BigInteger(amount));
    }

    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::GameObject* registryObject = nullptr;
    plyfold::ViewManager* registry = nullptr;
};

}  // namespace toolkit_testing
