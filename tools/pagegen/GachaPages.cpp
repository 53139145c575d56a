// The gacha pages of the popup layer: the odds of a gacha and the reveal of a chest.
#include "pagegen/GachaPages.h"

#include "pagegen/PageBuilder.h"
#include "pagegen/PageLook.h"

namespace plyfold::pagegen {
using namespace look;
namespace {

// The badge colours by collection: animals (no badge), decorations, stickers, papers, accessories.
const PageValue kBadgeColours = PageValue::List({kClear, kGreen, PageValue::Colour(0.88f, 0.47f, 0.6f), kBlue, kGold});

// A section: its heading and a grid of outcomes, each with its icon, the amount over its corner,
// its chance below and the badge of the collection it belongs to. The section object is the
// container the page shows or hides whole; the heading follows whether it has rows.
void AddOutcomeSection(PageBuilder& page, PageNode& content, const std::string& name, const std::string& titleKey,
                       int titleSlot) {
    // The suffixes are fixed and the caller relies on them: "Fixed" gives FixedSection,
    // FixedTitle, FixedRewards and FixedCell, and the page refers to the first two by their full
    // names.
    const std::string cellName = name + "Cell";
    PageNode& section = content.Child(name + "Section").Size(880, 280).Column(8);
    section.With("engine.ContentSizeFitter", {{"horizontalFit", "Unconstrained"}, {"verticalFit", "PreferredSize"}});
    section.Text(name + "Title", titleKey, 34, kInk).Size(880, 56).TextSlot(titleSlot);
    // Five cells of 160 with four gaps of 14 take 856 of the 880. The height of 210 is only a
    // start: the fitter grows the grid with its rows, so seven outcomes make two rows and 2 * 200
    // + 14 = 414. The section has a fitter too and grows along with it, pushing the next section
    // down.
    PageNode& grid = section.Child(name + "Rewards").Size(880, 210);
    grid.With("engine.GridLayoutGroup", {{"cellWidth", 160},
                                         {"cellHeight", 200},
                                         {"spacingX", 14},
                                         {"spacingY", 14},
                                         {"childAlignment", "UpperCenter"},
                                         {"constraint", "FixedColumnCount"},
                                         {"constraintCount", 5}})
        .With("engine.ContentSizeFitter", {{"horizontalFit", "Unconstrained"}, {"verticalFit", "PreferredSize"}});
    page.MarkTemplate(cellName);
    // The container sits on the section while its cells go into the grid, so that heading and grid
    // are hidden together. That is why the template is marked and the references are set by hand
    // here, and not by CellList as for the rewards of the gacha page.
    section.With("plyfold.UIElementCellContainer", {{"containerTransform", PageValue::Ref(grid.name(), "engine.RectTransform")},
                                                    {"cellTemplate", PageValue::Ref(cellName, "@cell")}});
    PageNode& cell = grid.Cell(cellName, "plyfold.UIElementCell").Size(160, 200);
    // The card takes no raycast, so a drag that starts on it reaches the scroll area behind.
    cell.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    cell.Image(name + "Icon", "").At(0, 25, 120, 120).IconSlot(0);
    cell.Label(name + "Amount", 28, kInk).At(30, -30, 110, 40).Align("MiddleRight").TextSlot(1);
    cell.Label(name + "Chance", 26, kInk).At(0, -78, 156, 40).TextSlot(0);
    // Centred at (-56, 78) in a cell of 160 by 200, the badge sits just inside the upper left
    // corner. Switch 0 of the cell picks its colour by the collection's position in kBadgeColours,
    // so 1 is green for decorations.
    PageNode& badge = cell.Panel(name + "Badge", kGreen).At(-56, 78, 36, 36);
    badge.With("plyfold.GraphicColorSwitch",
               {{"targetGraphic", PageValue::Ref(badge.name(), "engine.Image")}, {"colors", kBadgeColours}})
        .SwitchSlot(0);
    // A node beside the badge, not the badge itself, holds the switch that hides it, so the switch
    // stays active while the badge is off.
    cell.Child(name + "BadgeShown")
        .With("plyfold.SceneObjectOnOffSwitch", {{"sceneObjects", PageValue::List({PageValue::Ref(badge.name())})}})
        .SwitchSlot(1);
}

}  // namespace

// Builds a title over a scrolling column that holds the description and three outcome sections of
// the same make. Text slots 0 and 1 are title and description and 2 to 4 the section headings;
// switches 0 to 2 show those headings and 3 the description.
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

    // Stretched over the frame, 150 less in height and moved down by 60: 135 stay free at the top
    // for the title and 15 at the bottom.
    PageNode& scroll = frame.Child("Sections").Anchors({0, 0}, {1, 1}, {0, -60}, {-40, -150});
    // Anchored and pivoted at the top edge, so the column keeps its top in place and grows
    // downwards when the fitter changes its height. The 600 is only a starting height.
    PageNode& content = scroll.Child("SectionList").Anchors({0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1}).Column(12, 10);
    content.With("engine.ContentSizeFitter", {{"horizontalFit", "Unconstrained"}, {"verticalFit", "PreferredSize"}});
    // The clear image is not seen but takes the raycast, so a drag also works in the gaps between
    // cells. The mask cuts off what has scrolled out of the area, which would otherwise run over
    // the title.
    scroll.With("engine.Image", {{"color", kClear}, {"raycastTarget", true}})
        .With("engine.RectMask")
        .With("engine.ScrollView", {{"horizontal", false}, {"vertical", true}, {"content", PageValue::Ref("SectionList", "engine.RectTransform")}});

    content.Text("Description", "", 30, kInk).Size(880, 90).TextSlot(1);
    AddOutcomeSection(page, content, "Fixed", "fixed_reward", 2);
    AddOutcomeSection(page, content, "Possible", "possible_reward", 3);
    AddOutcomeSection(page, content, "Bonus", "bonus_reward", 4);

    // Whether each section has rows (its heading), and whether the gacha's description shows.
    auto onOff = [&](const char* name, const char* target, int slot) {
        // The switch nodes hang on the frame and not in the scrolled column: there the column
        // would lay them out as entries of their own.
        frame.Child(name)
            .With("plyfold.SceneObjectOnOffSwitch", {{"sceneObjects", PageValue::List({PageValue::Ref(target)})}})
            .SwitchSlot(slot);
    };
    onOff("FixedPresent", "FixedTitle", 0);
    onOff("PossiblePresent", "PossibleTitle", 1);
    onOff("BonusPresent", "BonusTitle", 2);
    onOff("DescOnOffSwitch", "Description", 3);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("fixedRewardContainer", PageValue::Ref("FixedSection", "plyfold.UIElementCellContainer"))
        .Set("possibleRewardContainer", PageValue::Ref("PossibleSection", "plyfold.UIElementCellContainer"))
        .Set("bonusRewardContainer", PageValue::Ref("BonusSection", "plyfold.UIElementCellContainer"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

// The page runs through three phases, tap, skip and finish, of which the Phase switch shows one at
// a time. The reward row belongs to none of them and stays throughout; each of its cells has its
// own reveal state.
std::string GachaPages::GachaPanel() {
    PageBuilder page("GachaPanel", "plyfold.GachaPanel");
    // No dim: the stage behind the page is what the player looks at.
    PageNode& frame = page.root().Child("Frame").Fill();

    // Phase 0: a tap anywhere opens the chest.
    PageNode& tap = frame.Child("TapToOpen").Fill();
    tap.Child("OpenButton")
        .Fill()
        .With("engine.Image", {{"color", PageValue::Colour(1, 1, 1, 0.01f)}, {"raycastTarget", true}})
        .With("engine.Button")
        .ButtonSlot(1);
    tap.Text("Caption", "gacha_tap_to_open", 56, kWhite).Anchors({0, 1}, {1, 1}, {0, -120}, {-80, 100}).TextSlot(0);

    // Phase 1: the skip, in the top corner, clear of the machine. The later phases start hidden:
    // the phase switch shows one phase at a time.
    PageNode& skip =
        frame.Button("SkipButton", kBlue, "btn_skip").Anchors({1, 1}, {1, 1}, {-150, -80}, {220, 100}).ButtonSlot(2).Inactive();

    // Phase 2: the next chest's price and the close button.
    PageNode& finish = frame.Child("Finished").Fill().Inactive();
    // Anchored to the bottom edge, it spans 265 to 395 above it. The reward row ends at 255, so
    // the two stay 10 apart on any screen height.
    PageNode& again = finish.Button("PurchaseButton", kGold, "").Anchors({0.5f, 0}, {0.5f, 0}, {0, 330}, {440, 130}).ButtonSlot(0);
    // The position in the colour list is the button's pattern, chosen through patternSwitch. The
    // helper refers by name to nodes made only below. Nodes made with Text are referred to as
    // LocalizeText and the timer, made with Label, as engine.Text, so the call and the type in the
    // reference must be changed together.
    again.With("plyfold.GraphicColorSwitch",
               {{"targetGraphic", PageValue::Ref("PurchaseButton", "engine.Image")},
                {"colors", PageValue::List({kGold, kBlue, kGold, kGrey, kGreen, kGreen})}})
        .With("plyfold.SelectableInteractSwitch")
        .With("plyfold.CostButtonHelper",
              {{"patternSwitch", PageValue::Ref("PurchaseButton", "plyfold.GraphicColorSwitch")},
               {"buttonActiveSwitch", PageValue::Ref("PurchaseButton", "plyfold.SelectableInteractSwitch")},
               {"buttonText", PageValue::Ref("PurchaseCaption", "plyfold.LocalizeText")},
               {"costValueText", PageValue::Ref("PurchasePrice", "plyfold.LocalizeText")},
               {"couponQtyText", PageValue::Ref("PurchaseCoupons", "plyfold.LocalizeText")},
               {"costIconImage", PageValue::Ref("PurchaseCurrency", "engine.Image")},
               {"timerText", PageValue::Ref("PurchaseTimer", "engine.Text")}});
    again.Text("PurchaseCaption", "gacha_again", 36, kWhite).At(0, 28, 420, 56);
    again.Image("PurchaseCurrency", "").At(-60, -28, 44, 44);
    again.Text("PurchasePrice", "", 30, kWhite).At(30, -28, 200, 44);
    again.Text("PurchaseCoupons", "", 24, kWhite).At(150, -28, 120, 40);
    again.Label("PurchaseTimer", 26, kWhite).At(0, -28, 240, 40);
    finish.Child("CloseButton")
        .Anchors({1, 1}, {1, 1}, {-80, -80}, {96, 96})
        .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
        .With("engine.Button");

    // The order of the list is the phase number: 0 tap, 1 skip, 2 finish. Skip and finish start
    // inactive to match phase 0. The names are read from nodes made earlier, so those references
    // must stay valid while the frame gets more children.
    frame.Child("Phase")
        .With("plyfold.SceneObjectSwitch",
              {{"contents", PageValue::List({PageValue::Ref(tap.name()), PageValue::Ref(skip.name()), PageValue::Ref(finish.name())})}})
        .SwitchSlot(0);

    // The drawn rewards along the bottom: face down, then lit while they turn, then shown.
    PageNode& rewards = frame.CellList("Rewards", "RewardCell").Anchors({0, 0}, {1, 0}, {0, 140}, {-40, 230}).Row(16);
    PageNode& cell = rewards.Cell("RewardCell", "plyfold.UIElementCell").Size(170, 220);
    cell.Panel("CardBack", kBlue).At(0, 10, 150, 190);
    // The glow is 170 by 210 and the card face made after it 150 by 190, so a rim of 10 remains
    // visible around the face.
    PageNode& glow = cell.Panel("RevealGlow", PageValue::Colour(0.99f, 0.86f, 0.4f, 0.8f)).At(0, 10, 170, 210);
    glow.Panel("RevealSparkle", kWhite).At(0, 0, 120, 120);
    cell.Panel("CardFace", kPaper).At(0, 10, 150, 190);
    cell.Image("RewardIcon", "").At(0, 35, 120, 120).IconSlot(0);
    cell.Text("RewardAmount", "gacha_reward_amount", 34, kInk).At(0, -60, 160, 50).TextSlot(0);
    auto group = [](const char* name, std::vector<PageValue> contents) {
        return PageValue::Record({{"name", name}, {"contents", PageValue::List(std::move(contents))}});
    };
    // State 0 shows the back alone, 1 the lit face with its icon, 2 the face with icon and amount.
    // The amount is left out of state 1, so it appears only once the card has turned.
    cell.Child("RevealState")
        .With("plyfold.SceneObjectGroupSwitch",
              {{"groupDataList",
                PageValue::List({group("Hidden", {PageValue::Ref("CardBack")}),
                                 group("Revealing", {PageValue::Ref("RevealGlow"), PageValue::Ref("CardFace"),
                                                     PageValue::Ref("RewardIcon")}),
                                 group("Revealed", {PageValue::Ref("CardFace"), PageValue::Ref("RewardIcon"),
                                                    PageValue::Ref("RewardAmount")})})}})
        .SwitchSlot(0);
    // Switch 1 of the cell, apart from the state in switch 0. The sparkle is a child of
    // RevealGlow, so in states 0 and 2, where the glow is off, it is off too, whatever this switch
    // says.
    cell.Child("RevealEffect")
        .With("plyfold.SceneObjectOnOffSwitch", {{"sceneObjects", PageValue::List({PageValue::Ref("RevealSparkle")})}})
        .SwitchSlot(1);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("rewardCellContainer", PageValue::Ref("Rewards", "plyfold.UIElementCellContainer"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", false)
        .Set("playPanelTweening", false);
    return page.Write();
}

}  // namespace plyfold::pagegen
