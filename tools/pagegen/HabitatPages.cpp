// The habitat pages of the popup layer: the list of habitats and the habitat detail page.
#include "pagegen/PageBuilder.h"
#include "pagegen/PageCatalogue.h"
#include "pagegen/PageLook.h"

namespace plyfold::pagegen {
using namespace look;
namespace {

const PageValue kPink = PageValue::Colour(0.88f, 0.47f, 0.6f);
// Warmer than the shared grey: an unaffordable price on the paper rows.
const PageValue kStone = PageValue::Colour(0.72f, 0.7f, 0.66f);
const PageValue kGlow = PageValue::Colour(0.99f, 0.86f, 0.4f, 0.35f);

// A button whose colour says whether its price can be paid now (switch off: grey).
PageNode& PriceButton(PageNode& parent, const std::string& name, PageValue on) {
    PageNode& button = parent.Button(name, on, "");
    button.With("plyfold.GraphicColorSwitch",
                {{"targetGraphic", PageValue::Ref(name, "engine.Image")}, {"colors", PageValue::List({kStone, on})}});
    return button;
}

void AddCloseButton(PageNode& frame, glm::vec2 position) {
    frame.Child("CloseButton")
        .Anchors({1, 1}, {1, 1}, position, {96, 96})
        .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
        .With("engine.Button");
}

// A habitat the player does not own: its icon and name, and its unlock price once the habitat
// before it is owned.
void AddLockedRow(PageNode& row) {
    PageNode& locked = row.Child("LockedRow").Fill();
    locked.Image("LockedIcon", "").At(-380, 0, 170, 170).IconSlot(0);
    locked.Text("LockedName", "", 40, kInk).At(-50, 55, 460, 60).Align("MiddleLeft").TextSlot(0);
    PageNode& hint = locked.Text("LockedHint", "habitat_locked_hint", 28, kInk).At(80, -40, 720, 60).Align("MiddleLeft");
    PageNode& offer = locked.Child("UnlockOffer").At(290, -30, 320, 120);
    PageNode& unlock = PriceButton(offer, "UnlockButton", kGreen).Fill().ButtonSlot(0).SwitchSlot(2);
    unlock.Text("UnlockCaption", "btn_unlock", 30, kWhite).At(0, 24, 300, 44);
    unlock.Image("UnlockCurrency", "").At(-70, -22, 40, 40).IconSlot(6);
    unlock.Label("UnlockPrice", 34, kWhite).At(30, -22, 200, 48).TextSlot(1);
    locked.Child("PreviousOwned")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue::Ref(hint.name()), PageValue::Ref(offer.name())})}})
        .SwitchSlot(1);
}

// An owned habitat: its income, then its next income level and its next evolution with their
// prices on the two buttons.
void AddOwnedRow(PageNode& row) {
    PageNode& owned = row.Child("OwnedRow").Fill();
    owned.Panel("UpgradeGlow", kGlow).Fill(4).Inactive();
    owned.Child("Upgraded")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue(), PageValue::Ref("UpgradeGlow")})}})
        .SwitchSlot(5);
    owned.Image("HabitatIcon", "").At(-395, 35, 140, 140).IconSlot(1);
    owned.Text("HabitatName", "", 32, kInk).At(-395, -60, 200, 44).TextSlot(2);
    owned.Label("Income", 26, kInk).At(-395, -95, 210, 36).TextSlot(3);

    owned.Image("UpgradeIcon", "").At(-235, 75, 56, 56).IconSlot(2);
    owned.Text("UpgradeName", "", 30, kInk).At(-55, 78, 290, 44).Align("MiddleLeft").TextSlot(4);
    owned.Text("UpgradeDesc", "", 26, kInk).At(-70, 36, 320, 40).Align("MiddleLeft").TextSlot(5);
    owned.Text("UpgradeLevel", "", 26, kInk).At(-70, 0, 320, 36).Align("MiddleLeft").TextSlot(6);
    PageNode& upgrade = PriceButton(owned, "UpgradeButton", kGreen).At(-70, -70, 300, 84).ButtonSlot(1).SwitchSlot(3);
    upgrade.Image("UpgradeCurrency", "").At(-95, 0, 48, 48).IconSlot(4);
    upgrade.Label("UpgradePrice", 34, kWhite).At(25, 0, 200, 84).TextSlot(7);

    owned.Image("EvolveIcon", "").At(115, 75, 56, 56).IconSlot(3);
    owned.Text("EvolveName", "", 30, kInk).At(295, 78, 290, 44).Align("MiddleLeft").TextSlot(8);
    owned.Text("EvolveDesc", "", 20, kInk).At(290, 34, 350, 50).Align("MiddleLeft").TextSlot(9);
    owned.Text("EvolveLevel", "", 26, kInk).At(290, -6, 350, 30).Align("MiddleLeft").TextSlot(10);
    // The look behind the evolve price: grey, affordable, or the last evolution reached.
    PageNode& evolve = owned.Button("EvolveButton", kClear, "").At(290, -70, 300, 84).ButtonSlot(2);
    evolve.Panel("EvolveGrey", kStone).Fill();
    evolve.Panel("EvolveReady", kPink).Fill();
    evolve.Image("EvolveCurrency", "").At(-95, 0, 48, 48).IconSlot(5);
    evolve.Label("EvolvePrice", 34, kWhite).At(25, 0, 200, 84).TextSlot(11);
    evolve.Text("EvolveMax", "habitat_evolution_max", 28, kInk).Fill();
    auto group = [](const char* name, std::vector<PageValue> contents) {
        return PageValue::Record({{"name", name}, {"contents", PageValue::List(std::move(contents))}});
    };
    owned.Child("EvolveLook")
        .With("plyfold.SceneObjectGroupSwitch",
              {{"groupDataList",
                PageValue::List({group("NotAffordable", {PageValue::Ref("EvolveGrey"), PageValue::Ref("EvolveCurrency"),
                                                          PageValue::Ref("EvolvePrice")}),
                                 group("Affordable", {PageValue::Ref("EvolveReady"), PageValue::Ref("EvolveCurrency"),
                                                      PageValue::Ref("EvolvePrice")}),
                                 group("Evolved", {PageValue::Ref("EvolveMax")})})}})
        .SwitchSlot(4);
}

}  // namespace

std::string PageCatalogue::HabitatPanel() {
    PageBuilder page("HabitatPanel", "plyfold.HabitatPanel");
    page.root().Panel("Dim", kDim).Fill().Set("engine.Image", "raycastTarget", true);
    // The frame is as tall as the screen less a margin, so the table shows as many rows as the
    // screen allows; the layer is never narrower than the frame. The title and the shortcut strip
    // hang from its top.
    PageNode& frame = page.root().Panel("Frame", kPaper).Anchors({0.5f, 0}, {0.5f, 1}, {0, 0}, {1040, -48});
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "habitat_list_title", 52, kInk).Anchors({0, 1}, {1, 1}, {0, -55}, {-240, 90});
    AddCloseButton(frame, {-62, -55});

    // The page sets the strip up itself, once it knows the habitats.
    PageNode& strip = frame.CellList("ShortCuts", "ShortcutCell").Anchors({0, 1}, {1, 1}, {0, -170}, {-40, 120}).Row(18);
    strip.Set("plyfold.UIElementCellContainer", "autoSetup", false);
    PageNode& shortcut = strip.Cell("ShortcutCell", "plyfold.UIElementCell").Size(112, 112);
    shortcut.With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").ButtonSlot(0, &shortcut);
    // Something to do: owned, or ready to be unlocked now.
    shortcut.Panel("ShortcutMark", kGreen)
        .At(0, -50, 112, 12)
        .With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("ShortcutMark", "engine.Image")},
                                             {"colors", PageValue::List({kClear, kGreen})}})
        .SwitchSlot(0);
    shortcut.Image("ShortcutIcon", "").At(0, 4, 92, 92).IconSlot(0);

    PageNode& table = frame.Table("Habitats", "HabitatRow").Anchors({0, 0}, {1, 1}, {0, -125}, {-40, -270});
    table.Set("plyfold.TableView", "Spacing", 16);
    PageNode& row = table.Cell("HabitatRow", "plyfold.UIElementTableCell").Size(1000, 250);
    row.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    AddLockedRow(row);
    AddOwnedRow(row);
    row.Child("OwnedSwitch")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue::Ref("LockedRow"), PageValue::Ref("OwnedRow")})}})
        .SwitchSlot(0);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("shortCuts", PageValue::Ref("ShortCuts", "plyfold.UIElementCellContainer"))
        .Set("habitatTableViewController", PageValue::Ref("Habitats", "plyfold.UIElementTableViewController"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

std::string PageCatalogue::HabitatDetailPopupPanel() {
    PageBuilder page("HabitatDetailPopupPanel", "plyfold.HabitatDetailPopupPanel");
    page.root().Panel("Dim", kDim).Fill().Set("engine.Image", "raycastTarget", true);
    // Kept compact (1000 canvas units high): the popup layer scales to the screen's width.
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 860, 1000);
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Name", "", 52, kInk).At(0, 420, 700, 80).TextSlot(0);
    frame.Image("Icon", "").At(0, 260, 210, 210).IconSlot(0);
    frame.Text("Message", "", 36, kInk).At(0, 100, 760, 110).TextSlot(1);
    frame.Text("Description", "", 32, kInk).At(0, 110, 760, 90).TextSlot(5);
    frame.Label("Income", 40, kInk).At(0, 30, 600, 60).TextSlot(6);
    frame.Text("EvolveEffect", "", 34, kInk).At(0, -20, 760, 110).TextSlot(7);

    PageNode& rewards = frame.CellList("Rewards", "RewardCell").At(0, -130, 760, 170).Row(20);
    PageNode& reward = rewards.Cell("RewardCell", "plyfold.UIElementCell").Size(150, 170);
    reward.Image("RewardIcon", "").At(0, 25, 110, 110).IconSlot(0);
    reward.Label("RewardAmount", 30, kInk).At(0, -60, 150, 50).TextSlot(0);

    // The offer's button shows its price; the news has an OK button in its place. The caption
    // lies over both and says which it is.
    PageNode& unlock = PriceButton(frame, "UnlockButton", kGreen).At(0, -350, 380, 140).ButtonSlot(0).SwitchSlot(0);
    unlock.Image("CostIcon", "").At(-105, -28, 56, 56).IconSlot(2);
    unlock.Label("CostValue", 40, kWhite).At(35, -28, 230, 60).TextSlot(3);
    frame.Button("OkButton", kBlue, "").At(0, -350, 380, 140).Inactive().ButtonSlot(1);
    // Taps go through the caption to the button below it.
    frame.Text("ButtonCaption", "", 40, kWhite)
        .At(0, -322, 360, 60)
        .With("engine.CanvasGroup", {{"interactable", false}, {"blocksRaycasts", false}})
        .TextSlot(2);
    frame.Child("CloseButton")
        .At(380, 450, 96, 96)
        .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
        .With("engine.Button");

    auto group = [](const char* name, std::vector<PageValue> contents) {
        return PageValue::Record({{"name", name}, {"contents", PageValue::List(std::move(contents))}});
    };
    frame.Child("Layouts")
        .With("plyfold.SceneObjectGroupSwitch",
              {{"groupDataList",
                PageValue::List({group("UnlockHabitat", {PageValue::Ref("UnlockButton"), PageValue::Ref("Description"),
                                                         PageValue::Ref("Income"), PageValue::Ref("Rewards")}),
                                 group("UnlockComplete", {PageValue::Ref("OkButton"), PageValue::Ref("Message"),
                                                          PageValue::Ref("Rewards")}),
                                 group("EvolveComplete", {PageValue::Ref("OkButton"), PageValue::Ref("Message"),
                                                          PageValue::Ref("EvolveEffect")})})}})
        .SwitchSlot(1);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("rewardCellContainer", PageValue::Ref("Rewards", "plyfold.UIElementCellContainer"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

}  // namespace plyfold::pagegen
