// The swatches beside the colour wheel (presets, the add cell, the limit) and the preview patch
// that follows the wheel.
#include "CellTableFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/ColorPickerSwatches.h"
#include "ui/ColorPreview.h"
#include "ui/ColorWheel.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace plyfold;
using ui_toolkit_testing::ToolkitTest;

namespace {

// Compares red, green and blue within a small tolerance. Alpha is left out, so a test that cares
// about opacity has to check it separately.
void ExpectSameColor(const Color& a, const Color& b, const char* what) {
    EXPECT_NEAR(a.r, b.r, 1e-4f) << what;
    EXPECT_NEAR(a.g, b.g, 1e-4f) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4f) << what;
}

class SwatchesTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        wheel = MakeRect("wheel", {200, 200}, {300, 300})->gameObject()->AddComponent<ColorWheel>();
        // Every colour the wheel announces is recorded in told. Tests clear it just before the
        // action whose announcements they count.
        wheel->onColorChanged.Add([this](const Color& c) { told.push_back(c); });

        // A swatch cell: its colour patch (image 0), its look switch (0) and its button.
        RectTransform* cellRect = MakeRect("swatch", {0, 0}, {100, 100});
        GameObject* cellObject = cellRect->gameObject();
        auto* cell = cellObject->AddComponent<UIElementCell>();
        cell->buttons.emplace_back(cellObject->AddComponent<Button>());
        cell->iconImages.emplace_back(MakeRect("patch", {0, 0}, {80, 80}, cellObject)->gameObject()->AddComponent<Image>());
        auto* look = MakeRect("look", {0, 0}, {0, 0}, cellObject)->gameObject()->AddComponent<SceneObjectSwitch>();
        // The order fixes what Looks() returns: 0 is the look of a colour cell, 1 the look of the
        // add cell.
        look->contents = {MakeRect("colourLook", {0, 0}, {0, 0}, cellObject)->gameObject(),
                          MakeRect("addLook", {0, 0}, {0, 0}, cellObject)->gameObject()};
        cell->graphicSwitchs.emplace_back(look);
        cellObject->SetActive(false);

        RectTransform* area = MakeRect("swatches", {600, 200}, {440, 100});
        // The object stays inactive while the grid and the swatches are added and wired, so
        // nothing starts with half-set fields. Start() turns it on.
        area->gameObject()->SetActive(false);
        grid = area->gameObject()->AddComponent<UIElementCellContainer>();
        grid->containerTransform = area;
        grid->cellTemplate = cell;
        // The grid does not set itself up here; the swatches component decides how many cells it
        // has.
        grid->autoSetup = false;
        // The same swatch may be picked again after the wheel moved.
        grid->canSelectAgain = true;
        swatches = area->gameObject()->AddComponent<ColorPickerSwatches>();
        swatches->colorPicker = wheel;
        swatches->swatchesContainer = grid;
        swatches->presetColors = {red, green, blue};
    }

    // Call this once the fields are final: it activates the swatches and runs the frame in which
    // they start.
    void Start() {
        swatches->gameObject()->SetActive(true);
        Frame();
    }
    // Presses the cell's button directly, without pointer input, so neither position nor overlap
    // plays a part.
    void Tap(int cell) { grid->GetCell<UIElementCell>(cell)->GetButton(0)->Press(); }
    // (look switch state) per cell, and each cell's patch colour.
    std::vector<int> Looks() {
        std::vector<int> looks;
        for (int i = 0; i < grid->numberOfCell; ++i) looks.push_back(grid->GetCell<UIElementCell>(i)->GetSwitch(0)->CurrentIndex());
        return looks;
    }
    Color Patch(int cell) { return grid->GetCell<UIElementCell>(cell)->GetImage(0)->color(); }

    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    ColorWheel* wheel = nullptr;
    UIElementCellContainer* grid = nullptr;
    ColorPickerSwatches* swatches = nullptr;
    std::vector<Color> told;
};

TEST_F(SwatchesTest, ThreePresetsGiveThreeColourCellsAndAnAddCellThatTakesTheWheelsColour) {
    Start();
    // Three presets and the add cell make four.
    ASSERT_EQ(grid->numberOfCell, 4);
    EXPECT_EQ(Looks(), (std::vector<int>{0, 0, 0, 1})) << "the last cell looks like an add button";
    ExpectSameColor(Patch(0), red, "presets keep their order");
    ExpectSameColor(Patch(2), blue, "presets keep their order");

    // The wheel moves to some orange; the add cell keeps it (opaque, as the wheel has it).
    wheel->SetColor({1.0f, 0.5f, 0.0f, 0.3f});
    // The expected colour is read back from the wheel, not taken from the value passed in, because
    // the wheel does not keep the 0.3 alpha.
    const Color orange = wheel->CurrentColor();
    // Cell 3 is still the add cell. Its tap brings the list to four colours, which uses up the
    // limit, so the new colour takes over that same cell.
    Tap(3);
    ASSERT_EQ(swatches->colorsInList.size(), 4u);
    EXPECT_FLOAT_EQ(swatches->colorsInList.back().a, 1.0f);
    EXPECT_EQ(grid->numberOfCell, 4) << "at the limit the add cell goes";
    EXPECT_EQ(Looks(), (std::vector<int>{0, 0, 0, 0}));
    ExpectSameColor(Patch(3), orange, "the added colour has the last cell");

    // The new cell now puts its colour on the wheel, which tells it on.
    wheel->SetColor(green);
    // The wheel was moved to green so that the tap has a colour to change, and that announcement
    // is cleared so that only the tap's own is counted.
    told.clear();
    Tap(3);
    ASSERT_EQ(told.size(), 1u);
    ExpectSameColor(told.back(), orange, "the wheel tells the swatch's colour");
    ExpectSameColor(wheel->CurrentColor(), orange, "the wheel shows it");
    EXPECT_EQ(swatches->colorsInList.size(), 4u) << "a colour cell adds nothing";
}

TEST_F(SwatchesTest, TheGridNeverGrowsPastItsLimit) {
    // The expected count is the smaller of presets + 1 and the limit: 2 presets with limit 8 give
    // 3 cells, 6 with limit 4 give 4. The add cell is there only while the presets are fewer than
    // the limit.
    struct Case {
        int presets, limit, cells;
        bool addCell;
    } cases[] = {
        {0, 4, 1, true},   // only the add cell
        {3, 4, 4, true},
        {4, 4, 4, false},
        {6, 4, 4, false},  // the colours past the limit stay in the list without a cell
        {2, 8, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presets << " presets, limit " << c.limit);
        swatches->presetColors.assign(static_cast<size_t>(c.presets), red);
        swatches->limit = c.limit;
        // Start() is not called in this test, so the list is filled by hand and the reload is
        // called directly for each case.
        swatches->colorsInList = swatches->presetColors;
        swatches->ReloadSwatches();
        ASSERT_EQ(grid->numberOfCell, c.cells);
        EXPECT_EQ(Looks().back(), c.addCell ? 1 : 0);
        EXPECT_EQ(swatches->colorsInList.size(), static_cast<size_t>(c.presets));
    }
}

TEST_F(SwatchesTest, ThePreviewShowsTheWheelsColourAndLetsGoOfTheWheel) {
    wheel->SetColor(blue);
    GameObject* patch = MakeRect("preview", {400, 200}, {80, 80})->gameObject();
    // The patch is inactive until the preview has its image and its wheel, because it takes over
    // the wheel's colour when it starts.
    patch->SetActive(false);
    auto* image = patch->AddComponent<Image>();
    auto* preview = patch->AddComponent<ColorPreview>();
    preview->previewGraphic = image;
    preview->colorPicker = wheel;
    patch->SetActive(true);
    Frame();
    ExpectSameColor(image->color(), blue, "at start it takes the wheel's colour");
    wheel->SetColor(red);
    ExpectSameColor(image->color(), red, "and follows every change");

    // DestroyImmediate removes the preview at once, not at the end of the frame, so the next
    // colour change surely comes after it has gone.
    engine::DestroyImmediate(patch);
    told.clear();
    wheel->SetColor(green);  // a listener left behind would touch the destroyed preview
    // The one entry comes from the fixture's own listener, which shows that the wheel still
    // announces its changes.
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
