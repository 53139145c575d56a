// The sticker handle on the customisation page of the running game, driven by a scripted finger:
// it shows only on the sticker tab, follows a drag (and stays where it was left), scales and turns
// the sticker through taps on its slider, and its confirm paints the sticker where the handle
// stood while its cancel paints nothing. With PLYFOLD_SHOT_DIR set, each step is a PNG there.
#include "modes/MainSceneCustomizationFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/AdjustUIControl.h"
#include "modes/AnimalCustomizationStickerControl.h"
#include "modes/PaintToolBox.h"
#include "painting/daubwork/DaubStateManager.h"
#include "ui/DragUIControl.h"
#include "ui/UIElementCell.h"
#include "engine/ui/Image.h"
#include "ui/UIElementCellContainer.h"

#include <array>
#include <string>

namespace {

using namespace plyfold;

class MainSceneSticker : public customization_test::MainSceneCustomization {
protected:
    // The page open on an animal, the sticker control and its parts found.
    void OpenPage() {
        StartPlayedGame();
        if (HasFatalFailure()) return;
        OpenCustomisation();
        if (HasFatalFailure()) return;
        box = panel->paintToolBox.get();
        sticker = panel->stickerControl.get();
        ASSERT_TRUE(box && sticker) << "the page carries the sticker control";
        drag = sticker->dragUIControl.get();
        adjust = dynamic_cast<AdjustUIControl*>(sticker->adjustUIControl.get());
        ASSERT_TRUE(drag && drag->targetTransform && drag->dragAreaImage && adjust);
        ASSERT_TRUE(adjust->valueSlider && adjust->toggleButton && adjust->confirmButton && adjust->cancelButton);
    }

    // A finger's tap on the middle of a UI object.
    void Tap(engine::GameObject& object) {
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript tap(engine());
        tap.Press(0.0, 1, at).Release(0.1, 1, at);
        tap.Run(5);
    }
    // A tap at a fraction of the way along a UI object, from its left edge.
    void TapAlong(engine::GameObject& object, float fraction) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const glm::vec2 at{corners[0].x + (corners[2].x - corners[0].x) * fraction, (corners[0].y + corners[2].y) / 2};
        testing_support::PointerScript tap(engine());
        tap.Press(0.0, 1, at).Release(0.1, 1, at);
        tap.Run(5);
    }
    void OpenTab(int cell) {
        ASSERT_TRUE(box->pageTabs);
        auto* tab = box->pageTabs->GetCell<UIElementCell>(cell);
        ASSERT_NE(tab, nullptr);
        Tap(*tab->gameObject());
        Frames(5);
    }
    void PickSticker(int cell) {
        auto* item = box->stickerCellContainer->GetCell<UIElementCell>(cell);
        ASSERT_NE(item, nullptr);
        Tap(*item->gameObject());
        Frames(5);
    }
    bool ControlShown() const { return sticker->gameObject()->activeInHierarchy(); }
    glm::vec2 Target() const { return glm::vec2(drag->targetTransform->transform().position()); }

    // Pixels that differ between two pictures within a square around a screen point.
    static int ChangedNear(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, glm::vec2 at, int half) {
        int changed = 0;
        for (int y = std::max(0, int(at.y) - half); y < std::min(kHeight, int(at.y) + half); ++y)
            for (int x = std::max(0, int(at.x) - half); x < std::min(kWidth, int(at.x) + half); ++x) {
                // Rows are read from the top; screen points count from the bottom.
                const size_t i = (size_t(kHeight - 1 - y) * kWidth + size_t(x)) * 4;
                if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60) ++changed;
            }
        return changed;
    }

    PaintToolBox* box = nullptr;
    AnimalCustomizationStickerControl* sticker = nullptr;
    DragUIControl* drag = nullptr;
    AdjustUIControl* adjust = nullptr;
};

constexpr int kFillTab = 0, kDrawTab = 1, kStickerTab = 2;

TEST_F(MainSceneSticker, TheHandleShowsOnlyOnTheStickerTab) {
    OpenPage();
    if (HasFatalFailure()) return;
    // Each showing picks the first sticker of the grid; the handle still waits for its tab.
    ASSERT_TRUE(box->IsStickerSelected());
    EXPECT_FALSE(ControlShown()) << "not on the first tab";
    OpenTab(kStickerTab);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(ControlShown());
    Shot("sticker_1_tab");
    for (int other : {kDrawTab, kFillTab}) {
        OpenTab(other);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(ControlShown()) << "tab " << other;
    }
    OpenTab(kStickerTab);
    EXPECT_TRUE(ControlShown()) << "back on its tab";
    // Its labels are texts, not their keys.
    for (engine::Button* button : {adjust->confirmButton.get(), adjust->cancelButton.get(), adjust->flipButton.get(), adjust->toggleButton.get()}) {
        ASSERT_NE(button, nullptr);
        engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().empty());
        EXPECT_EQ(label->text().rfind("btn_", 0), std::string::npos) << label->text();
    }
}

TEST_F(MainSceneSticker, ADraggedHandleCarriesThePreviewAndConfirmPaintsWhereItStood) {
    OpenPage();
    if (HasFatalFailure()) return;
    OpenTab(kStickerTab);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ControlShown());
    ASSERT_FALSE(painter->NeedSave());

    // Cancel first: the handle goes, nothing is painted.
    Tap(*adjust->cancelButton->gameObject());
    Frames(5);
    EXPECT_FALSE(ControlShown());
    EXPECT_FALSE(box->IsStickerSelected()) << "cancel opens the sticker grid again";
    EXPECT_FALSE(painter->NeedSave()) << "a cancelled sticker paints nothing";
    EXPECT_FALSE(DaubStateManager::CanUndo());
    const std::vector<uint8_t> clean = Shot("sticker_2_cancelled");

    // A sticker picked again: the handle is back, where the page put it.
    PickSticker(0);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ControlShown());
    // The grid's pictures come from the "textures/sticker" bundle: picking gives the decals the
    // first sticker's picture.
    ASSERT_NE(box->GetSelectedSticker(), nullptr);
    for (auto& decal : box->stickerSprites) ASSERT_NE(decal, nullptr) << "every sticker of the grid has its picture";
    auto* grid = box->stickerCellContainer.get();
    auto* firstCell = grid ? grid->GetCell<plyfold::UIElementCell>(0) : nullptr;
    ASSERT_NE(firstCell, nullptr);
    EXPECT_EQ(firstCell->GetImage(0)->spriteAsset(), box->stickerSprites.front()) << "the grid shows the sticker's picture";
    Frames(2);
    const glm::vec2 start = Target();
    const std::vector<uint8_t> atStart = Shot("sticker_3_picked");
    EXPECT_GT(ChangedNear(clean, atStart, start, 20), 40) << "the handle and the sticker's preview stand there";

    // A finger drags the handle up and to the left, onto the fox's head.
    const glm::vec2 goal = start + glm::vec2(-30, 40);
    const glm::vec2 grab = Centre(*drag->dragAreaImage->gameObject());
    {
        testing_support::PointerScript script(engine());
        script.Press(0.0, 1, grab).Drag(0.05, 0.5, 1, grab, grab + (goal - start), 12).Release(0.6, 1, grab + (goal - start));
        script.Run(10);
    }
    // The first few pixels of a drag only tell it from a tap; the rest move the handle.
    const glm::vec2 left = Target();
    EXPECT_LT(glm::distance(left, goal), 15.0f) << "the handle followed the finger";
    EXPECT_GT(glm::distance(left, start), glm::distance(goal, start) - 15.0f);
    Frames(30);
    EXPECT_LT(glm::distance(Target(), left), 0.01f) << "and stays there across layout passes";
    const glm::vec2 stood = left;
    const std::vector<uint8_t> moved = Shot("sticker_4_dragged");
    // The handle's frame alone hardly shows; what changed there is the sticker's preview.
    EXPECT_GT(ChangedNear(clean, moved, stood, 20), 40) << "the preview went with the handle";
    EXPECT_FALSE(painter->NeedSave()) << "the preview paints nothing for real";

    // The slider scales the sticker; in the other mode it turns it.
    ASSERT_FALSE(sticker->stickers.empty());
    PlyfoldPaintDecal* decal = sticker->stickers.front().get();
    const float size = sticker->defaultSize;
    TapAlong(*adjust->valueSlider->gameObject(), 0.5f);
    EXPECT_NEAR(decal->radius, size * 2.55f, size * 0.02f) << "half way between 0.1 and 5 times";
    const std::string percent = adjust->valueText->text();
    ASSERT_FALSE(percent.empty());
    EXPECT_EQ(percent.back(), '%');
    EXPECT_NEAR(std::stoi(percent), 255, 3);
    Tap(*adjust->toggleButton->gameObject());
    ASSERT_FALSE(adjust->scaleMode);
    TapAlong(*adjust->valueSlider->gameObject(), 0.75f);
    EXPECT_NEAR(decal->angle, AnimalCustomizationStickerControl::StickerAngle(sticker->defaultAngle, 90.0f), 2.0f) << "a quarter turn";
    Frames(2);
    const std::vector<uint8_t> turned = Shot("sticker_5_scaled_turned");
    EXPECT_GT(ChangedNear(moved, turned, stood, 30), 40) << "the preview grew and turned";

    // Confirm paints it where the handle stands, and the handle goes.
    Tap(*adjust->confirmButton->gameObject());
    Frames(5);
    EXPECT_FALSE(ControlShown());
    EXPECT_TRUE(painter->NeedSave());
    EXPECT_TRUE(DaubStateManager::CanUndo());
    const std::vector<uint8_t> painted = Shot("sticker_6_confirmed");
    EXPECT_GT(ChangedNear(clean, painted, stood, 30), 150) << "the sticker is on the model";
    // The grown sticker still reaches the handle's first place; beyond it, on the side away
    // from where the handle went, a sticker stamped there would show and this one does not.
    const glm::vec2 farSide = start + (start - stood);
    EXPECT_LT(ChangedNear(clean, painted, farSide, 8), 10) << "it was not stamped at the handle's first place";
}

}  // namespace
