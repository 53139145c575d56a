// The quest and research page of the popup layer: a quest tab and a research tab under one frame.
#include "pagegen/PageBuilder.h"
#include "pagegen/PageCatalogue.h"
#include "pagegen/PageLook.h"

#include <vector>

namespace plyfold::pagegen {
using namespace look;
namespace {

const PageValue kRed = PageValue::Colour(0.86f, 0.3f, 0.26f);

// A switch object that shows exactly the object of its index (an empty name: nothing).
PageNode& OneOfSwitch(PageNode& parent, const std::string& name, const std::vector<std::string>& objects) {
    std::vector<PageValue> refs;
    // An empty name becomes Null instead of being skipped, so later objects keep their index: in
    // {"", "QuestGo"} state 0 shows nothing and state 1 shows QuestGo.
    for (const std::string& object : objects) refs.push_back(object.empty() ? PageValue() : PageValue::Ref(object));
    return parent.Child(name).At(0, 0, 0, 0).With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List(std::move(refs))}});
}

// A horizontal bar over its back, empty until code fills it.
PageNode& Bar(PageNode& parent, const std::string& name, float x, float y, float w, float h, PageValue colour) {
    // The back is added before the fill, as a sibling with the same rectangle, so that the fill
    // lies over it.
    parent.Panel(name + "Back", kBarBack).At(x, y, w, h);
    // Returns the fill image, not the back, so a slot call chained onto Bar refers to the part
    // whose fillAmount changes.
    return parent.Image(name, "")
        .At(x, y, w, h)
        .Set("engine.Image", "color", std::move(colour))
        .Set("engine.Image", "type", "Filled")
        .Set("engine.Image", "fillMethod", "Horizontal")
        .Set("engine.Image", "fillAmount", 0);
}

// A tab: its preset name (text 0) and the selected look.
void AddTabCell(PageNode& tabs) {
    PageNode& tab = tabs.Cell("TabCell", "plyfold.UIElementCell").Size(440, 96);
    tab.With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").With("plyfold.PlayButtonSfx");
    // The tab is passed as its own owner because the search would start above it and reach the
    // page, whose button slot 0 belongs to QuestButton.
    tab.ButtonSlot(0, &tab);
    // Starts hidden; the switch below refers to it by name and shows it for the selected tab.
    tab.Panel("TabSelected", kGold).Fill().Inactive();
    tab.Text("TabName", "", 38, kInk).Fill().TextSlot(0);
    tab.Child("TabSelectSwitch").At(0, 0, 0, 0).With("plyfold.SceneObjectOnOffSwitch", {{"sceneObjects", PageValue::List({PageValue::Ref("TabSelected")})}});
    // Cell already added this component, so Set extends it; another With of the type would fail.
    tab.Set("plyfold.UIElementCell", "SelectableCell", true)
        .Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref("TabSelectSwitch", "plyfold.SceneObjectOnOffSwitch"));
}

// The active quest: description, progress bar, reward and the one button whose look says what a
// tap does (go to the goal, claim, or go although the goal is not there yet).
void AddQuestTab(PageNode& frame) {
    PageNode& tab = frame.Child("QuestTab").At(0, -80, 940, 1360);
    PageNode& card = tab.Panel("QuestCard", kCard).At(0, 280, 900, 760);
    card.Text("QuestHeading", "quest_current_title", 40, kInk).At(0, 320, 800, 60);
    card.Text("QuestDesc", "", 42, kInk).At(0, 190, 820, 150).TextSlot(0);
    // Takes no icon slot, because the page refers to this fill by name through its barImage field.
    Bar(card, "QuestBar", 0, 50, 760, 60, kGreen);
    card.Label("QuestProgress", 34, kInk).At(0, 50, 760, 60).TextSlot(1);
    card.Text("RewardHeading", "quest_reward_title", 32, kInk).At(0, -50, 600, 50);
    card.Image("RewardIcon", "").At(-70, -140, 110, 110).IconSlot(0);
    card.Text("RewardAmount", "quest_reward_amount", 40, kInk).At(110, -140, 240, 70).Align("MiddleLeft").TextSlot(2);

    // The empty key leaves out the usual caption, since the three looks below each bring their
    // own.
    PageNode& button = Clicks(card.Button("QuestButton", kClear, "")).At(0, -290, 460, 130).ButtonSlot(0);
    button.Panel("QuestGo", kBlue).Fill().Text("QuestGoLabel", "quest_go", 40, kWhite).Fill();
    // The order of the chain matters: Fill and Inactive act on the panel, and after Text the last
    // Fill acts on the caption. Inactive placed after Text would hide only the caption.
    button.Panel("QuestClaim", kGreen).Fill().Inactive().Text("QuestClaimLabel", "claim", 40, kWhite).Fill();
    button.Panel("QuestWait", kGrey).Fill().Inactive().Text("QuestWaitLabel", "quest_go", 40, kWhite).Fill();
    // The state is an index into this list: 0 shows no look, 1 go, 2 claim and 3 wait.
    OneOfSwitch(card, "QuestButtonState", {"", "QuestGo", "QuestClaim", "QuestWait"}).SwitchSlot(1);
}

// The current tier: its completion, the next tier and the upgrade's price, or the last tier's tag.
void AddTierCell(PageNode& tab) {
    // A plain panel despite its name, not made with Cell, so its slots are the page's and carry on
    // from the quest tab: texts 3 to 5 follow 0 to 2.
    PageNode& tier = tab.Panel("TierCell", kCard).At(0, 560, 900, 240);
    tier.Text("TierName", "research_tier_current", 38, kInk).At(-170, 70, 520, 56).Align("MiddleLeft").TextSlot(3);
    Bar(tier, "TierBar", -170, 10, 520, 40, kBlue);
    // Groups the next tier's text and the button, so one switch entry hides both together.
    PageNode& upgrade = tier.Child("TierUpgrade").Fill();
    upgrade.Text("NextTier", "research_tier_next", 30, kInk).At(-170, -60, 520, 50).Align("MiddleLeft").TextSlot(5);
    PageNode& button = Clicks(upgrade.Button("TierUpgradeButton", kGreen, "")).At(290, 0, 280, 170).ButtonSlot(1);
    // The switch sits on the button itself and recolours its image: state 0 is grey, state 1
    // green.
    button.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("TierUpgradeButton", "engine.Image")},
                                              {"colors", PageValue::List({kGrey, kGreen})}})
        .SwitchSlot(2);
    button.Text("TierUpgradeLabel", "research_tier_upgrade", 34, kWhite).At(0, 40, 260, 56);
    button.Image("TierCostIcon", "ui/common/GEM").At(-60, -35, 56, 56);
    button.Label("TierCost", 36, kWhite).At(40, -35, 160, 60).TextSlot(4);
    // Has the same rectangle as the upgrade button, whose parent fills the card, so the tag
    // appears exactly where the button was.
    tier.Text("TierMax", "research_tier_max", 32, kInk).At(290, 0, 280, 170).Inactive();
    OneOfSwitch(tier, "TierMaxSwitch", {"TierUpgrade", "TierMax"}).SwitchSlot(6);
}

// A research row: icon, name, effect, level, the bar of the tier's levels and the price button,
// grey while short of points and a tag once the tier's cap is reached.
void AddResearchRow(PageNode& table) {
    // The name has to match the template named in the Table call. This is a real cell, so its
    // slots start from 0 again without clashing with the page's.
    PageNode& row = table.Cell("ResearchRow", "plyfold.UIElementTableCell").Size(900, 210);
    row.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    row.Image("ResearchIcon", "").At(-360, 0, 150, 150).IconSlot(0);
    row.Text("ResearchName", "", 36, kInk).At(-60, 70, 400, 50).Align("MiddleLeft").TextSlot(0);
    row.Text("ResearchDesc", "", 24, kInk).At(-60, 18, 400, 56).Align("MiddleLeft").TextSlot(1);
    row.Text("ResearchLevel", "lv_x", 26, kInk).At(-60, -35, 400, 40).Align("MiddleLeft").TextSlot(2);
    // Bar returns the fill, so icon slot 1 is the image whose fillAmount shows the level.
    Bar(row, "ResearchBar", -60, -75, 400, 24, kBlue).IconSlot(1);

    PageNode& button = Clicks(row.Button("ResearchButton", kGreen, "")).At(300, 0, 250, 120).ButtonSlot(0);
    // Icon and cost share this parent so that the state can hide the price as a whole when the tag
    // takes its place.
    PageNode& price = button.Child("ResearchPrice").Fill();
    price.Image("ResearchCostIcon", "").At(-70, 0, 56, 56).IconSlot(2);
    price.Label("ResearchCost", 36, kWhite).At(30, 0, 150, 60).TextSlot(3);
    button.Text("ResearchMax", "research_max_tag", 34, kInk).Fill().Inactive();
    // One state index drives three switches through a combo: 0 is a grey button with the price, 1
    // a green one with the price, 2 a gold one with the tag. The three lists below have to keep
    // the same order and length.
    PageNode& state = row.Child("ResearchState").At(0, 0, 0, 0);
    state.Child("ResearchStateColour")
        .At(0, 0, 0, 0)
        .With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("ResearchButton", "engine.Image")},
                                             {"colors", PageValue::List({kGrey, kGreen, kGold})}});
    ShowSwitch(state, "ResearchStatePrice", {"ResearchPrice"}, {true, true, false});
    ShowSwitch(state, "ResearchStateMax", {"ResearchMax"}, {false, false, true});
    // Only the combo gets a slot; the switches it lists are reached through it.
    state.With("plyfold.GraphicSwitchCombo",
               {{"switches", PageValue::List({PageValue::Ref("ResearchStateColour", "plyfold.GraphicColorSwitch"),
                                              PageValue::Ref("ResearchStatePrice", "plyfold.SceneObjectOnOffSwitch"),
                                              PageValue::Ref("ResearchStateMax", "plyfold.SceneObjectOnOffSwitch")})}})
        .SwitchSlot(0);
}

}  // namespace

std::string PageCatalogue::QuestPopupPanel() {
    PageBuilder page("QuestPopupPanel", "plyfold.QuestPopupPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 980, 1700);
    // Panel turns raycastTarget off. The frame turns it on again so that presses on the paper stop
    // here and do not reach what lies behind.
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "quest_page_title", 52, kInk).At(0, 770, 760, 90);
    Clicks(AddCloseButton(frame, 430, 790));

    // Two tabs of 440 with a gap of 20 take 900 of the 920 width. The row is centred, so they span
    // -450 to -10 and 10 to 450, which the badge positions below depend on.
    PageNode& tabs = frame.CellList("Tabs", "TabCell").At(0, 660, 920, 100).Row(20);
    tabs.Set("plyfold.UIElementCellContainer", "autoInit", true)
        .Set("plyfold.UIElementCellContainer", "valueTexts", PageValue::List({"tab_quests", "tab_research"}));
    AddTabCell(tabs);
    // The badges sit on the tabs' corners, over the strip rather than inside its cells.
    PageNode& questBadge = frame.Panel("QuestBadge", kRed).At(-30, 700, 46, 46).Inactive();
    // Label starts with an empty text; this badge shows a fixed mark instead of a number.
    questBadge.Label("QuestBadgeMark", 28, kWhite).Fill().Set("engine.Text", "text", "!");
    ShowSwitch(frame, "QuestBadgeSwitch", {"QuestBadge"}).SwitchSlot(3);
    // Centred near the second tab's top right corner at (450, 708). With raycastTarget off, the
    // badge leaves presses to the tab under it.
    PageNode& researchBadge = frame.Child("ResearchBadge").At(430, 700, 46, 46).With("engine.Image", {{"color", kRed}, {"raycastTarget", false}});
    researchBadge.Label("ResearchBadgeCount", 26, kWhite).Fill();
    researchBadge
        .With("plyfold.NotificationSwitch", {{"targetImage", PageValue::Ref("ResearchBadge", "engine.Image")},
                                             {"targetText", PageValue::Ref("ResearchBadgeCount", "engine.Text")}})
        .SwitchSlot(4);

    AddQuestTab(frame);
    // Hidden at first, so the page opens on the quest tab, which is entry 0 of TabSwitch.
    PageNode& research = frame.Child("ResearchTab").At(0, -80, 940, 1360).Inactive();
    AddTierCell(research);
    // Spans 410 down to -670 inside the tab, which leaves 30 below the tier card's lower edge at
    // 440 and 10 above the tab's end at -680.
    PageNode& table = research.Table("Research", "ResearchRow").At(0, -130, 940, 1080);
    table.Set("plyfold.TableView", "Spacing", 16);
    AddResearchRow(table);
    OneOfSwitch(frame, "TabSwitch", {"QuestTab", "ResearchTab"}).SwitchSlot(0);

    // These fields name objects made above, so renaming a bar, the tabs or the table there means
    // changing its reference here.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("panelTabs", PageValue::Ref("Tabs", "plyfold.UIElementCellContainer"))
        .Set("barImage", PageValue::Ref("QuestBar", "engine.Image"))
        .Set("researchBarImage", PageValue::Ref("TierBar", "engine.Image"))
        .Set("researchTableViewController", PageValue::Ref("Research", "plyfold.UIElementTableViewController"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    // Comes last, because the references are turned into indices only when the page is written.
    return page.Write();
}

}  // namespace plyfold::pagegen
