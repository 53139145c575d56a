/*
 * Gives UI tests a ready canvas on a screen of known size, with builders for rectangles and
 * sprites. The screen size is set before the canvas exists, and a forced update at the end of the
 * setup lays the canvas out before a test body runs. A derived fixture that overrides SetUp must
 * call this one first, because the builders parent to the canvas object by default.
 */
#pragma once

#include "support/EngineFixture.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_testing {

// A 1000 x 2000 screen with one overlay canvas (scale 1, so canvas units are pixels) that takes
// presses, and helpers to build rectangles under it.
class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1000, 2000);
        canvasObject = engine::GameObject::Create("canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        raycaster = canvasObject->AddComponent<engine::UiRaycaster>();
        engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size outlives the test's objects, so it is reset here to keep 1000 x 2000
        // from reaching later tests.
        engine::Screen::Reset();
    }

    // A rectangle of `size` centred at `center` (pixels from the parent's lower-left corner) under
    // `parent` (the canvas by default).
    engine::RectTransform* MakeRect(const std::string& name, glm::vec2 center, glm::vec2 size,
                                engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&(parent ? parent : canvasObject)->transform(), false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        // With both anchors on the same corner the parent's size adds nothing, so sizeDelta is the
        // size itself and the position counts from that corner.
        rt->set_anchorMin({0, 0});
        rt->set_anchorMax({0, 0});
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(center);
        return rt;
    }

    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int w, int h,
                                                      std::shared_ptr<engine::Texture2D> texture = nullptr,
                                                      engine::SpriteRect rect = {}) {
        // Without a texture an opaque white one is made, four bytes per pixel: 8 x 4 pixels take
        // 128 bytes.
        if (!texture)
            texture = std::make_shared<engine::Texture2D>(name, w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255));
        // A width of zero stands for "no rectangle given" and selects the full w by h area.
        if (rect.width == 0) rect = {0, 0, w, h};
        return std::make_shared<engine::Sprite>(name, texture, rect);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::UiRaycaster* raycaster = nullptr;
};

}  // namespace ui_testing
