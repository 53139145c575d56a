#pragma once

#include "support/EngineFixture.h"

#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ui_toolkit_testing {

// A headless engine on the manual clock with helpers for UI objects and switch index records.
class UiToolkitTest : public testing_support::EngineTest {
protected:
    // Frames of 1/60 s until `seconds` have passed.
    void Advance(double seconds) { engine().StepFor(seconds, 1.0 / 60.0); }

    static engine::GameObject* MakeObject(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go;
    }
    static engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent = nullptr) {
        return MakeObject(name, parent)->AddComponent<engine::RectTransform>();
    }
    // Records every index a switch publishes.
    template <class S>
    std::vector<int>& Watch(S& sw) {
        auto& out = watched_.emplace_back();
        subs_.push_back(std::make_unique<engine::rx::Disposable>(sw.onSwitch.Subscribe([&out](int i) { out.push_back(i); })));
        return out;
    }

    void TearDown() override {
        for (auto& s : subs_) s->Dispose();
        subs_.clear();
        EngineTest::TearDown();
    }

private:
    std::deque<std::vector<int>> watched_;
    std::vector<std::unique_ptr<engine::rx::Disposable>> subs_;
};

}  // namespace ui_toolkit_testing
