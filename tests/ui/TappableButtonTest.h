#pragma once

// A button at (500, 500) whose own action counts the taps that reach it, and a finger that taps
// its centre.
#include "engine/ui/UiFixture.h"
#include "support/PointerScript.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"

namespace ui_testing {

class TappableButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject::Create("events")->AddComponent<engine::UiEventSystem>();
        auto* rt = MakeRect("button", {500, 500}, {200, 100});
        rt->gameObject()->AddComponent<engine::Image>();
        button = rt->gameObject()->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
    }
    // The taps that reached the button's own action.
    int Tap() {
        const int before = clicks;
        testing_support::PointerScript(engine()).Press(0, 1, {500, 500}).Release(0.05, 1, {500, 500}).Run(2);
        return clicks - before;
    }

    engine::Button* button = nullptr;
    int clicks = 0;
};

}  // namespace ui_testing
