// The exploration pages of the popup layer: the areas and one area's exploration.
#include "pagegen/ExplorationPages.h"

#include "pagegen/PageBuilder.h"
#include "pagegen/PageLook.h"

#include <algorithm>
#include <vector>

namespace plyfold::pagegen {
using namespace look;
namespace {

const PageValue kPale = PageValue::Colour(0.86f, 0.83f, 0.76f);
// The fourth number is the alpha. kGlow and kShade carry 0.55, so what lies beneath them shows
// through: OptionTime, for one, stays readable under the shade of a locked option.
const PageValue kGlow = PageValue::Colour(0.99f, 0.86f, 0.4f, 0.55f);
const PageValue kShade = PageValue::Colour(0.3f, 0.28f, 0.26f, 0.55f);
const PageValue kRed = PageValue::Colour(0.85f, 0.36f, 0.33f);

// Returns the button's own node, so callers chain position and slot onto it. SpeedUpButton,
// DoubleButton and MainButton add their caption as a child node afterwards, which lets it have its
// own place, size or text slot.
PageNode& Btn(PageNode& parent, const std::string& name, PageValue colour, const std::string& key) {
    return Clicks(parent.Button(name, std::move(colour), key));
}

// Index i shows the objects of group i only.
PageNode& GroupSwitch(PageNode& parent, const std::string& name, const std::vector<std::vector<std::string>>& groups) {
    // Builds one record per group, in order, so a group's place in the argument is its switch
    // value. With name "AreaSlotState", index 2 becomes "AreaSlotState2", holding AreaSlotIcon and
    // AreaSlotLevel. An empty group is allowed and shows nothing, and one object may stand in
    // several groups. Objects are given by node name as plain strings, so the compiler does not
    // notice a name that was changed in one place only.
    std::vector<PageValue> list;
    for (size_t i = 0; i < groups.size(); ++i) {
        std::vector<PageValue> refs;
        for (const std::string& object : groups[i]) refs.push_back(PageValue::Ref(object));
        list.push_back(PageValue::Record({{"name", name + std::to_string(i)}, {"contents", PageValue::List(std::move(refs))}}));
    }
    // The switch sits on a node of its own with no size, beside the objects it shows and hides
    // rather than on one of them, so hiding a group does not hide the switch.
    return parent.Child(name).At(0, 0, 0, 0).With("plyfold.SceneObjectGroupSwitch", {{"groupDataList", PageValue::List(std::move(list))}});
}

// The switch value is the position in colours: with {kBlue, kGold}, 0 is blue and 1 is gold. The
// component may sit on another node than the image it paints, which is why the target comes as a
// name.
PageNode& ColourSwitch(PageNode& node, const std::string& target, std::vector<PageValue> colours) {
    return node.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref(target, "engine.Image")},
                                                    {"colors", PageValue::List(std::move(colours))}});
}

// A bar filled to a percent (0 to 100) by its switch.
PageNode& Bar(PageNode& parent, const std::string& name, float x, float y, float w, float h, PageValue colour) {
    // The back is made before the fill and with the same rectangle, so it lies behind and shows
    // where the fill has not reached. The fill starts at 0, and with maxStep 100 a step of 25
    // fills a quarter.
    parent.Panel(name + "Back", kBarBack).At(x, y, w, h);
    PageNode& bar = parent.Image(name, "")
                        .At(x, y, w, h)
                        .Set("engine.Image", "color", colour)
                        .Set("engine.Image", "type", "Filled")
                        .Set("engine.Image", "fillMethod", "Horizontal")
                        .Set("engine.Image", "fillAmount", 0);
    return bar.With("plyfold.FillImageSwitch", {{"fillImage", PageValue::Ref(name, "engine.Image")}, {"maxStep", 100}});
}

// A button greyed and made untappable while its switch is off.
PageNode& EnabledSwitch(PageNode& button, PageValue on) {
    // Off is value 0 and takes the grey, on is value 1 and takes the given colour, so the order of
    // the two colours must stay. The colour switch targets the button's own image, found by the
    // button's name.
    return ColourSwitch(button, button.name(), {kGrey, std::move(on)}).With("plyfold.SelectableInteractSwitch");
}

// An animal slot: not available, empty, or filled with the animal and its level; the next slot to
// fill glows (switch 1) and a filled one shows its removal mark while the picker is open (switch 2).
void AddSlotCell(PageNode& list, const std::string& name, float size, bool tappable) {
    // The cell is 30 taller than the slot, which leaves a strip below for the level. With size 200
    // it is 200 by 230; the back, raised by 15, spans -85 to 115 and so ends flush with the top.
    // The name prefixes each part, which keeps the parts apart from other nodes on the page.
    PageNode& slot = list.Cell(name, "plyfold.UIElementCell").Size(size, size + 30);
    // The glow rims the slot from behind, so it never stands between the finger and the slot.
    if (tappable) slot.Panel(name + "Next", kGold).At(0, 15, size + 14, size + 14);
    // Paper on the area rows' card, card on the page's paper.
    PageNode& back = slot.Child(name + "Back").At(0, 15, size, size).With("engine.Image", {{"color", tappable ? kCard : kPaper}, {"raycastTarget", tappable}});
    // The button lies on the back, but slot 0 is given to the cell: the owner is passed explicitly
    // because the two are different nodes.
    if (tappable) back.With("engine.Button").ButtonSlot(0, &slot);
    // The slot's looks lie on its button, so a tap anywhere on the slot reaches it.
    back.Panel(name + "None", kPale).At(0, 0, size - 16, size - 16);
    // The font follows the slot but not below 40: size 200 gives 50, while size 80 would give 20
    // and is held at 40.
    back.Text(name + "Plus", "exploration_slot_empty", std::max(40, static_cast<int>(size / 4)), kInk).At(0, 0, size, size);
    back.Image(name + "Icon", "").At(0, 5, size - 30, size - 30).IconSlot(0);
    // Hangs on the cell, not on the back, as it belongs to the strip underneath. For size 200 it
    // is centred at -95, so it spans -115, the cell's lower edge, to -75.
    slot.Text(name + "Level", "lv_x", size < 120 ? 20 : 26, kInk).At(0, -size / 2 + 5, size + 40, 40).TextSlot(0);
    // Value 0 is not available, 1 is empty, 2 is filled. Icon and level share a group, so a level
    // cannot remain without its animal.
    GroupSwitch(slot, name + "State", {{name + "None"}, {name + "Plus"}, {name + "Icon", name + "Level"}}).SwitchSlot(0);
    // An untappable slot ends here and has switch 0 only; switches 1 and 2, the glow and the
    // removal mark exist just on tappable ones.
    if (!tappable) return;
    // Offset by half the slot less half the mark, it sits flush in the upper right corner: for
    // size 200 it is centred at 78 and spans 56 to 100.
    PageNode& remove = back.Panel(name + "Remove", kRed).At(size / 2 - 22, size / 2 - 22, 44, 44);
    remove.Label(name + "RemoveMark", 30, kWhite).Fill().Set("engine.Text", "text", "x");
    ShowSwitch(slot, name + "NextSwitch", {name + "Next"}).SwitchSlot(1);
    ShowSwitch(slot, name + "RemoveSwitch", {name + "Remove"}).SwitchSlot(2);
}

}  // namespace

// Builds the page as a tree of nodes and writes it out as a string at the end. One AreaRow cell
// stands for all areas. Inside it StateBox and LockedBox take turns through the row's switch 2,
// while icon, name and button belong to the row itself and stay in both cases.
std::string ExplorationPages::ExplorationPanel() {
    PageBuilder page("ExplorationPanel", "plyfold.ExplorationPanel");
    AddDim(page);
    // As tall as the screen less a margin, so the table shows as many areas as fit.
    PageNode& frame = page.root().Panel("Frame", kPaper).Anchors({0.5f, 0}, {0.5f, 1}, {0, 0}, {1040, -48});
    // The paper catches taps itself, so a tap beside a row does not reach what lies behind the
    // frame.
    frame.Set("engine.Image", "raycastTarget", true);
    // The title is 240 narrower than the frame, 120 on each side. The close button takes up 14 to
    // 110 from the right edge, so the two do not meet.
    frame.Text("Title", "exploration_list_title", 52, kInk).Anchors({0, 1}, {1, 1}, {0, -55}, {-240, 90});
    Clicks(frame.Child("CloseButton")
               .Anchors({1, 1}, {1, 1}, {-62, -55}, {96, 96})
               .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
               .With("engine.Button"));

    // Stretched over the frame, 160 less in height and moved down by 70: that leaves 150 free at
    // the top for title and close button and 10 at the bottom. The cell name given here must match
    // the cell made below.
    PageNode& table = frame.Table("Areas", "AreaRow").Anchors({0, 0}, {1, 1}, {0, -70}, {-40, -160});
    table.Set("plyfold.TableView", "Spacing", 16);
    PageNode& row = table.Cell("AreaRow", "plyfold.ExplorationAreaTableCell").Size(1000, 270);
    row.With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").With("plyfold.PlayButtonSfx").ButtonSlot(0, &row);
    row.Image("AreaIcon", "").At(-390, 20, 180, 180).IconSlot(0);
    row.Text("AreaName", "", 40, kInk).At(60, 95, 640, 56).Align("MiddleLeft").TextSlot(0);

    PageNode& state = row.Child("StateBox").At(60, 0, 640, 270);
    state.Label("StateText", 30, kInk).At(-100, 40, 440, 44).Align("MiddleLeft").TextSlot(1);
    // The bar's switch is the row's switch 1, a percent from 0 to 100, next to switch 0 for the
    // state and switch 2 for the lock.
    Bar(state, "TimeBar", -100, 0, 440, 26, kBlue).SwitchSlot(1);
    state.Panel("FinishedTag", kGreen).At(220, 30, 190, 60).Text("FinishedText", "explorationstate_finished", 28, kWhite).Fill();
    state.Panel("ExploringTag", kBlue).At(220, 30, 190, 60).Text("ExploringText", "explorationstate_exploring", 28, kWhite).Fill();
    // State 0 has an empty group, so neither tag shows; 1 shows ExploringTag and 2 FinishedTag.
    // The tags share one place, which works because no group holds both.
    GroupSwitch(state, "StateSwitch", {{}, {"ExploringTag"}, {"FinishedTag"}}).SwitchSlot(0);
    PageNode& slots = state.CellList("AreaSlots", "AreaSlot").At(-100, -80, 440, 110).Row(12);
    AddSlotCell(slots, "AreaSlot", 80, false);
    row.Set("plyfold.ExplorationAreaTableCell", "itemContainer", PageValue::Ref("AreaSlots", "plyfold.UIElementCellContainer"));
    slots.Set("plyfold.UIElementCellContainer", "numberOfCell", 4);

    // A locked area: its condition in place of its state.
    PageNode& locked = row.Child("LockedBox").At(60, -25, 640, 200);
    locked.Panel("LockedBack", kPale).Fill();
    locked.Image("LockIcon", "").At(-250, 0, 110, 110).IconSlot(1);
    locked.Text("LockText", "", 30, kInk).At(60, 0, 480, 160).Align("MiddleLeft").TextSlot(2);
    // Made on the row and not inside either box, so it stays active whichever box is hidden. It
    // has the shape GroupSwitch builds but names its groups itself: 0 is Open and 1 is Locked.
    PageNode& lockSwitch = row.Child("LockSwitch").At(0, 0, 0, 0);
    lockSwitch.With("plyfold.SceneObjectGroupSwitch",
                    {{"groupDataList", PageValue::List({PageValue::Record({{"name", "Open"}, {"contents", PageValue::List({PageValue::Ref("StateBox")})}}),
                                                        PageValue::Record({{"name", "Locked"}, {"contents", PageValue::List({PageValue::Ref("LockedBox")})}})})}});
    lockSwitch.SwitchSlot(2);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("verticalTableViewController", PageValue::Ref("Areas", "plyfold.UIElementTableViewController"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

// One page serves four steps. The parts of all steps are built together and the PanelType switch
// picks which of them show, so parts of different steps may share a place; the picker is apart
// from this and has its own switch. Numbers given to the slots of the page are its contract with
// the page class and must not be reused within one kind.
std::string ExplorationPages::ExplorationDetailPanel() {
    PageBuilder page("ExplorationDetailPanel", "plyfold.ExplorationDetailPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 1000, 1640);
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Image("AreaIcon", "").At(-360, 700, 150, 150).IconSlot(0);
    frame.Text("AreaName", "", 52, kInk).At(20, 720, 560, 80).TextSlot(0);
    Btn(frame, "InfoButton", kBlue, "exploration_reward_info").At(330, 640, 240, 80).ButtonSlot(3);
    Clicks(AddCloseButton(frame, 450, 770));

    // Choosing: the duration options, then the animals.
    PageNode& options = frame.Child("OptionsBox").At(0, 520, 960, 200);
    options.Text("OptionsTitle", "exploration_choose_time", 34, kInk).At(0, 70, 900, 50);
    PageNode& optionList = options.CellList("Options", "OptionCell").At(0, -20, 900, 120).Row(20);
    optionList.Set("plyfold.UIElementCellContainer", "canSelectAgain", false);
    PageNode& option = optionList.Cell("OptionCell", "plyfold.UIElementCell").Size(240, 110);
    PageNode& optionButton = option.Child("OptionButton").Fill().With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").With("plyfold.PlayButtonSfx");
    ColourSwitch(optionButton, "OptionButton", {kCard, kGold}).ButtonSlot(0);
    // The selected look is the button's colour switch: an option is card coloured at 0 and gold at
    // 1. The cell finds that switch by the button's name.
    option.Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref("OptionButton", "plyfold.GraphicColorSwitch"));
    option.Set("plyfold.UIElementCell", "SelectableCell", true);
    optionButton.Label("OptionTime", 34, kInk).Fill().TextSlot(0);
    // On the button: a locked option can still be tapped, to hear why it is locked.
    optionButton.Panel("OptionLock", kShade).Fill().Text("OptionLockText", "btn_locked", 26, kWhite).At(0, -32, 230, 40);
    ShowSwitch(option, "OptionLockSwitch", {"OptionLock"}).SwitchSlot(0);
    frame.Text("ExpGain", "exploration_exp_gain", 32, kInk).At(0, 400, 900, 50).TextSlot(4);

    PageNode& slots = frame.CellList("Slots", "Slot").At(0, 220, 960, 260).Row(24);
    slots.Set("plyfold.UIElementCellContainer", "canSelectAgain", true);
    AddSlotCell(slots, "Slot", 200, true);
    // The choose button turns gold while a slot is free.
    PageNode& choose = Btn(frame, "ChooseButton", kBlue, "exploration_choose_animals").At(0, 30, 460, 100).ButtonSlot(1);
    ColourSwitch(choose, "ChooseButton", {kBlue, kGold}).SwitchSlot(7);

    // Exploring: the countdown, and an advert that shortens it.
    // What only another step shows starts hidden; the page type switch shows each step's part.
    PageNode& timer = frame.Child("TimerBox").At(0, 20, 900, 140).Inactive();
    timer.Label("TimerText", 44, kInk).At(0, 35, 700, 60).TextSlot(3);
    PageNode& bar = Bar(timer, "TimerBar", 0, -30, 800, 40, kBlue);
    bar.SwitchSlot(4);
    // The bar's own node already carries the fill switch in slot 4. The colour switch gets a
    // separate empty node and slot 5, so progress and the change from blue to green are set
    // independently.
    ColourSwitch(timer.Child("TimeUp").At(0, 0, 0, 0), "TimerBar", {kBlue, kGreen}).SwitchSlot(5);
    PageNode& speedUp = Btn(frame, "SpeedUpButton", kBlue, "").At(0, -150, 520, 130).Inactive().ButtonSlot(4);
    // The position in this list is the button's pattern, so the order matters and a colour put in
    // between would shift the later ones. The page's switch 8 and the patternSwitch of the cost
    // helper both stand for this one colour switch.
    ColourSwitch(speedUp, "SpeedUpButton", {kGrey, kBlue, kGold, kGrey, kGreen, kGreen}).SwitchSlot(8);
    speedUp.With("plyfold.SelectableInteractSwitch");
    // The helper is given names, not nodes, so it can point to SpeedUpTimer, which is only made
    // further down.
    speedUp.With("plyfold.CostButtonHelper", {{"patternSwitch", PageValue::Ref("SpeedUpButton", "plyfold.GraphicColorSwitch")},
                                              {"buttonActiveSwitch", PageValue::Ref("SpeedUpButton", "plyfold.SelectableInteractSwitch")},
                                              {"timerText", PageValue::Ref("SpeedUpTimer", "engine.Text")}});
    speedUp.Text("SpeedUpCaption", "exploration_speed_up", 38, kWhite).At(0, 28, 500, 56);
    speedUp.Label("SpeedUpCoupons", 26, kWhite).At(0, -30, 500, 40).TextSlot(5);
    speedUp.Label("SpeedUpTimer", 28, kWhite).At(0, -30, 300, 40);

    // The rewards: each animal's experience, then the finds one by one.
    PageNode& rewards = frame.Child("RewardsBox").At(0, 40, 960, 1000).Inactive();
    rewards.Text("RewardsTitle", "exploration_rewards_title", 44, kInk).At(0, 430, 900, 70);
    PageNode& expList = rewards.CellList("ExpCells", "ExpCell").At(0, 140, 940, 280).Row(16);
    PageNode& exp = expList.Cell("ExpCell", "plyfold.UIElementCell").Size(215, 280);
    // The frame is 215 by 280 and the back on top of it 203 by 268, so what remains of the gold is
    // a rim 6 wide. The frame has to be made first, or it would cover the back.
    exp.Panel("ExpFrame", kGold).At(0, 0, 215, 280);
    exp.Panel("ExpBack", kCard).At(0, 0, 203, 268);
    // The glow of a growing bar shines from behind the animal.
    exp.Panel("ExpGlow", kGlow).At(0, 50, 170, 170);
    exp.Image("ExpIcon", "").At(0, 50, 150, 150).IconSlot(0);
    exp.Text("ExpLevel", "lv_x", 28, kInk).At(0, -50, 200, 40).TextSlot(0);
    exp.Panel("ExpBarBack", kBarBack).At(0, -90, 180, 22);
    // Not made with Bar: the image itself is handed out as icon 1, without a percent switch, so
    // its fill is set on the image directly.
    exp.Image("ExpBar", "")
        .At(0, -90, 180, 22)
        .Set("engine.Image", "color", kGreen)
        .Set("engine.Image", "type", "Filled")
        .Set("engine.Image", "fillMethod", "Horizontal")
        .Set("engine.Image", "fillAmount", 0)
        .IconSlot(1);
    exp.Text("ExpGained", "exploration_exp_plus", 26, kInk).At(0, -122, 200, 36).TextSlot(1);
    ShowSwitch(exp, "ExpGrowing", {"ExpGlow"}).SwitchSlot(1);
    ShowSwitch(exp, "ExpActive", {"ExpFrame"}).SwitchSlot(2);

    PageNode& rewardList = rewards.CellList("Rewards", "RewardCell").At(0, -170, 940, 220).Row(16);
    PageNode& reward = rewardList.Cell("RewardCell", "plyfold.UIElementCell").Size(170, 210);
    reward.Panel("RewardBack", kCard).Fill();
    reward.Image("RewardIcon", "").At(0, 25, 120, 120).IconSlot(0);
    reward.Label("RewardAmount", 32, kInk).At(0, -70, 170, 50).TextSlot(0);
    // The cover fills the cell and is made last, so it lies over everything else in it. Its mark
    // is a fixed character written into the text component, not a localisation key.
    reward.Panel("RewardCover", kBlue).Fill().Label("RewardCoverMark", 64, kWhite).Fill().Set("engine.Text", "text", "?");
    // Value 0 shows the cover, 1 the icon and amount. The card behind them is in neither group and
    // stays.
    GroupSwitch(reward, "RewardRevealed", {{"RewardCover"}, {"RewardIcon", "RewardAmount"}}).SwitchSlot(0);

    // The button lies inside RewardsBox, but its button, switch and text slots are given to the
    // page root by name, so they count among the page's own numbers.
    PageNode& doubleButton = Btn(rewards, "DoubleButton", kBlue, "").At(0, -380, 560, 130).ButtonSlot(6, &page.root());
    ColourSwitch(doubleButton, "DoubleButton", {kGrey, kBlue, kGold, kGreen}).SwitchSlot(9, &page.root());
    doubleButton.With("plyfold.AdButtonControl", {{"buttonTypeSwitch", PageValue::Ref("DoubleButton", "plyfold.GraphicColorSwitch")}});
    doubleButton.Text("DoubleCaption", "exploration_double_rewards", 38, kWhite).At(0, 28, 540, 56);
    doubleButton.Label("DoubleCoupons", 26, kWhite).At(0, -30, 540, 40).TextSlot(6, &page.root());
    // Confirm and main button have the same place and size. No step of PanelType lists both, and
    // this one starts hidden because step 0 shows the main button.
    PageNode& confirm = Btn(frame, "ConfirmButton", kGreen, "exploration_confirm").At(0, -680, 460, 130).Inactive().ButtonSlot(5);
    EnabledSwitch(confirm, kGreen).SwitchSlot(1);

    PageNode& mainButton = Btn(frame, "MainButton", kGreen, "").At(0, -680, 460, 130).ButtonSlot(0);
    EnabledSwitch(mainButton, kGreen).SwitchSlot(0);
    mainButton.Text("MainCaption", "exploration_start", 40, kWhite).Fill().TextSlot(2);

    // Step 0 is choosing, 1 exploring, 2 exploring with the time up, where the main button
    // replaces the speed-up, and 3 the rewards. ExpGain at height 400 serves steps 0 and 3:
    // RewardsBox puts its title at 470 and its cells between 40 and 320, which leaves the line
    // free between them.
    GroupSwitch(frame, "PanelType",
                {{"OptionsBox", "ExpGain", "Slots", "ChooseButton", "MainButton"},
                 {"Slots", "TimerBox", "SpeedUpButton"},
                 {"Slots", "TimerBox", "MainButton"},
                 {"RewardsBox", "ExpGain", "ConfirmButton"}})
        .SwitchSlot(3);

    // The picker lies over the lower half of the page while the player chooses.
    PageNode& picker = frame.Child("Picker").At(0, -380, 980, 860).Inactive().With("plyfold.PlyfoldSelectList");
    picker.With("engine.Image", {{"color", kPaper}, {"raycastTarget", true}});
    picker.Panel("PickerEdge", kCard).At(0, 425, 980, 10);
    PageNode& tabs = picker.CellList("PickerTabs", "PickerTab").At(0, 360, 940, 110).Row(14);
    PageNode& tab = tabs.Cell("PickerTab", "plyfold.UIElementCell").Size(120, 100);
    PageNode& tabButton = tab.Child("PickerTabButton").Fill().With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").With("plyfold.PlayButtonSfx");
    ColourSwitch(tabButton, "PickerTabButton", {kCard, kGold}).ButtonSlot(0);
    tab.Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref("PickerTabButton", "plyfold.GraphicColorSwitch"));
    tab.Set("plyfold.UIElementCell", "SelectableCell", true);
    tabButton.Image("PickerTabIcon", "").At(0, 0, 80, 80).IconSlot(0);

    PageNode& grid = picker.CellList("PickerAnimals", "PickerAnimal").At(0, -60, 940, 660);
    // Four columns of 215 with three gaps of 16 come to 908 and fit the 940 of the grid; a fifth
    // would not.
    grid.With("engine.GridLayoutGroup", {{"cellWidth", 215},
                                         {"cellHeight", 210},
                                         {"spacing", PageValue::Record({{"x", 16}, {"y", 16}})},
                                         {"constraint", "FixedColumnCount"},
                                         {"constraintCount", 4},
                                         {"childAlignment", "UpperCenter"}});
    // Set on the animals but not on the tabs above, since several animals can be picked for one
    // exploration.
    grid.Set("plyfold.UIElementCellContainer", "Multiselectable", true);
    PageNode& animal = grid.Cell("PickerAnimal", "plyfold.UIElementCell").Size(215, 210);
    PageNode& animalButton = animal.Child("PickerAnimalButton").Fill().With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").With("plyfold.PlayButtonSfx");
    ColourSwitch(animalButton, "PickerAnimalButton", {kCard, kGold}).ButtonSlot(0);
    animal.Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref("PickerAnimalButton", "plyfold.GraphicColorSwitch"));
    animal.Set("plyfold.UIElementCell", "SelectableCell", true);
    // The cell's index is for finding it, not for the eye.
    // Everything the cell shows lies on its button, which takes the tap.
    animalButton.Label("PickerAnimalIndex", 1, kClear).At(0, 0, 1, 1).TextSlot(0);
    animalButton.Image("PickerAnimalIcon", "").At(0, 25, 130, 130).IconSlot(0);
    animalButton.Label("PickerAnimalName", 26, kInk).At(0, -62, 210, 36).TextSlot(1);
    animalButton.Text("PickerAnimalLevel", "lv_x", 24, kInk).At(0, -92, 210, 30).TextSlot(2);
    animalButton.Label("PickerAnimalOrder", 34, kInk).At(80, 78, 50, 50).TextSlot(3);
    Btn(picker, "DoneButton", kGreen, "exploration_selection_done").At(0, -370, 400, 100).ButtonSlot(2);
    ShowSwitch(frame, "PickerSwitch", {"Picker"}).SwitchSlot(6);
    picker.Set("plyfold.PlyfoldSelectList", "paintableFilterTabs", PageValue::Ref("PickerTabs", "plyfold.UIElementCellContainer"))
        .Set("plyfold.PlyfoldSelectList", "paintableCellContainer", PageValue::Ref("PickerAnimals", "plyfold.UIElementCellContainer"));

    // The setups hang on Frame because the playSFX property below refers to Frame's component.
    // Each sound is known by its name here, which need not match its clip: "meter" plays the
    // click.
    frame.With("plyfold.PlaySFX",
               {{"sfxSetups", PageValue::List({PageValue::Record({{"name", "meter"}, {"clips", PageValue::List({"audio/sfx/click"})}, {"is3D", false}}),
                                               PageValue::Record({{"name", "levelup"}, {"clips", PageValue::List({"audio/sfx/levelup"})}, {"is3D", false}}),
                                               PageValue::Record({{"name", "rewards"}, {"clips", PageValue::List({"audio/sfx/gacha_reveal"})}, {"is3D", false}})})}});

    // These references join the page class to the nodes above by node name and component type. A
    // node renamed above must be renamed here as well; CloseButton is the name expected from
    // AddCloseButton.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("plyfoldContainer", PageValue::Ref("Slots", "plyfold.UIElementCellContainer"))
        .Set("plyfoldSelectList", PageValue::Ref("Picker", "plyfold.PlyfoldSelectList"))
        .Set("timeOptionContainer", PageValue::Ref("Options", "plyfold.UIElementCellContainer"))
        .Set("plyfoldExpContainer", PageValue::Ref("ExpCells", "plyfold.UIElementCellContainer"))
        .Set("rewardCellContainer", PageValue::Ref("Rewards", "plyfold.UIElementCellContainer"))
        .Set("playSFX", PageValue::Ref("Frame", "plyfold.PlaySFX"))
        .Set("speedUpCostButtonHelper", PageValue::Ref("SpeedUpButton", "plyfold.CostButtonHelper"))
        .Set("doubleRewardsAdButtonControl", PageValue::Ref("DoubleButton", "plyfold.AdButtonControl"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

}  // namespace plyfold::pagegen
