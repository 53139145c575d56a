#pragma once

// What the gacha page tests build their hand-made pages from.
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicColorSwitch.h"

#include <string>

namespace gacha_testing {

// A switch of `states` looks under `parent`, whose index the tests read back.
inline plyfold::GraphicColorSwitch* MakeSwitch(engine::GameObject* parent, const std::string& name, int states) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>();
    auto* s = go->AddComponent<plyfold::GraphicColorSwitch>();
    s->colors.assign(static_cast<size_t>(states), engine::Color{1, 1, 1, 1});
    return s;
}

}  // namespace gacha_testing
