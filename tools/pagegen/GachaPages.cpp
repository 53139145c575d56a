// The gacha pages of the popup layer: the odds of a gacha.
#include "pagegen/GachaPages.h"

#include "pagegen/PageBuilder.h"
#include "pagegen/PageLook.h"

namespace plyfold::pagegen {
using namespace look;
namespace {

// The badge colours by collection: animals (no badge), decorations, stickers, papers, accessories.
const PageValue kBadgeColours = PageValue::List({kClear, kGreen, PageValue::Colour(0.88f, 0.47f, 0.6f), kBlue, kGold});

// One outcome: its icon with the amount over its corner, its chance below, and the badge of the
// collection it belongs to.
void AddOutcomeSection(PageNode& content, const std::string& name, const std::string& titleKey, int titleSlot) {
    PageNode& title = content.Text(name + "Title", titleKey, 34, kInk).Size(880, 56).TextSlot(titleSlot);
    (void)title;
    PageNode& list = content.CellList(name + "Rewards", name + "Cell").Size(880, 210);
    list.With("engine.GridLayoutGroup", {{"cellWidth", 160},
                                         {"cellHeight", 200},
                                         {"spacingX", 14},
                                         {"spacingY", 14},
                                         {"childAlignment", "UpperCenter"},
                                         {"constraint", "FixedColumnCount"},
                                         {"constraintCount", 5}})
        .With("engine.ContentSizeFitter", {{"horizontalFit", "Unconstrained"}, {"verticalFit", "PreferredSize"}});
    PageNode& cell = list.Cell(name + "Cell", "plyfold.UIElementCell").Size(160, 200);
    cell.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    cell.Image(name + "Icon", "").At(0, 25, 120, 120).IconSlot(0);
    cell.Label(name + "Amount", 28, kInk).At(30, -30, 110, 40).Align("MiddleRight").TextSlot(1);
    cell.Label(name + "Chance", 26, kInk).At(0, -78, 156, 40).TextSlot(0);
    PageNode& badge = cell.Panel(name + "Badge", kGreen).At(-56, 78, 36, 36);
    badge.With("plyfold.GraphicColorSwitch",
               {{"targetGraphic", PageValue::Ref(badge.name(), "engine.Image")}, {"colors", kBadgeColours}})
        .SwitchSlot(0);
    cell.Child(name + "BadgeShown")
        .With("plyfold.SceneObjectOnOffSwitch", {{"sceneObjects", PageValue::List({PageValue::Ref(badge.name())})}})
        .SwitchSlot(1);
}

}  // namespace

std::string GachaPages::GachaInfoPanel() {
    PageBuilder page("GachaInfoPanel", "plyfold.GachaInfoPanel");
    AddDim(page);
    // As tall as the screen less a margin; the sections scroll under the title on short screens.
    PageNode& frame = page.root().Panel("Frame", kPaper).Anchors({0.5f, 0}, {0.5f, 1}, {0, 0}, {960, -80});
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "", 48, kInk).Anchors({0, 1}, {1, 1}, {0, -55}, {-240, 90}).TextSlot(0);
    frame.Child("CloseButton")
        .Anchors({1, 1}, {1, 1}, {-62, -55}, {96, 96})
        .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
        .With("engine.Button");

    PageNode& scroll = frame.Child("Sections").Anchors({0, 0}, {1, 1}, {0, -60}, {-40, -150});
    PageNode& content = scroll.Child("SectionList").Anchors({0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1}).Column(12, 10);
    content.With("engine.ContentSizeFitter", {{"horizontalFit", "Unconstrained"}, {"verticalFit", "PreferredSize"}});
    scroll.With("engine.Image", {{"color", kClear}, {"raycastTarget", true}})
        .With("engine.RectMask")
        .With("engine.ScrollView", {{"horizontal", false}, {"vertical", true}, {"content", PageValue::Ref("SectionList", "engine.RectTransform")}});

    content.Text("Description", "", 30, kInk).Size(880, 90).TextSlot(1);
    AddOutcomeSection(content, "Fixed", "fixed_reward", 2);
    AddOutcomeSection(content, "Possible", "possible_reward", 3);
    AddOutcomeSection(content, "Bonus", "bonus_reward", 4);

    // Whether each section has rows (its heading), and whether the gacha's description shows.
    auto onOff = [&](const char* name, const char* target, int slot) {
        frame.Child(name)
            .With("plyfold.SceneObjectOnOffSwitch", {{"sceneObjects", PageValue::List({PageValue::Ref(target)})}})
            .SwitchSlot(slot);
    };
    onOff("FixedPresent", "FixedTitle", 0);
    onOff("PossiblePresent", "PossibleTitle", 1);
    onOff("BonusPresent", "BonusTitle", 2);
    onOff("DescOnOffSwitch", "Description", 3);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("fixedRewardContainer", PageValue::Ref("FixedRewards", "plyfold.UIElementCellContainer"))
        .Set("possibleRewardContainer", PageValue::Ref("PossibleRewards", "plyfold.UIElementCellContainer"))
        .Set("bonusRewardContainer", PageValue::Ref("BonusRewards", "plyfold.UIElementCellContainer"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

}  // namespace plyfold::pagegen
