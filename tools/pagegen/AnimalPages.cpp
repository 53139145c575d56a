/*
 * Builds four animal pages of the popup layer as strings: each method fills a fresh PageBuilder
 * with a tree of named nodes, sets fields on the page's component and returns the result of Write.
 * Small helpers make the buttons, tags, switches and cells, so the pages share one look. Nodes are
 * wired in two ways. Numbered slots hand a text, icon, switch or button to the page or to the cell
 * around it, and a cell's numbers start again from 0. References find a node by its name, so
 * renaming a node means changing the references to it as well.
 */
#include "pagegen/AnimalPages.h"

#include "pagegen/PageBuilder.h"
#include "pagegen/PageLook.h"

#include <vector>

namespace plyfold::pagegen {
namespace {

using namespace look;

// A row's buttons, as the catalogue reads them.
constexpr int kDetailButton = 0;
// The list row and the grid cell both use these two numbers, so a press means the same in either
// kind of cell. Changing one here moves the slot in both.
constexpr int kCreateButton = 1;

const PageValue kRed = PageValue::Colour(0.86f, 0.3f, 0.26f);
const PageValue kDark = PageValue::Colour(0.3f, 0.27f, 0.24f, 0.85f);

// Every button of these pages clicks when pressed.
PageNode& Clicks(PageNode& button) { return button.With("plyfold.PlayButtonSfx"); }
PageNode& Btn(PageNode& parent, const std::string& name, PageValue colour, const std::string& key) {
    // Clicks hands back the button it was given, so a caller can go on chaining a place and a slot
    // on the button itself. The key is empty where a button gets its own text node or shows a
    // price.
    return Clicks(parent.Button(name, std::move(colour), key));
}

// A switch that shows `objects` in the states `status` marks (a short table: shown when on).
PageNode& ShowSwitch(PageNode& parent, const std::string& name, const std::vector<std::string>& objects,
                     std::vector<PageValue> status = {}) {
    // The position in the status table is the state: {true, false} shows the objects in state 0
    // and hides them in state 1, and {true, true, false} hides them in state 2.
    std::vector<PageValue> refs;
    for (const std::string& object : objects) refs.push_back(PageValue::Ref(object));
    PageValue::Members fields{{"sceneObjects", PageValue::List(std::move(refs))}};
    // Without a table the field is left out altogether, not written as an empty list, so the
    // component falls back on its own rule.
    if (!status.empty()) fields.emplace_back("status", PageValue::List(std::move(status)));
    // The switch gets a node of its own with no size, beside the objects it shows. One switch can
    // so drive several objects, and the returned node is the one that takes the slot.
    return parent.Child(name).At(0, 0, 0, 0).With("plyfold.SceneObjectOnOffSwitch", std::move(fields));
}

// A switch that colours `target` by index.
PageNode& ColourSwitch(PageNode& node, const std::string& target, std::vector<PageValue> colours) {
    // The call returns the node that carries the switch, not the target, so a SwitchSlot chained
    // on it lands on the switch. The colour's position is the state: {kGrey, kGreen} is grey at 0
    // and green at 1.
    return node.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref(target, "engine.Image")},
                                                    {"colors", PageValue::List(std::move(colours))}});
}

// A small dark tag with a localised word ("MAX").
PageNode& Tag(PageNode& parent, const std::string& name, const std::string& key, float x, float y, float w) {
    // The tag has no switch of its own. Each caller adds a ShowSwitch on the tag's name, so the
    // name passed here has to match the one given there.
    PageNode& tag = parent.Panel(name, kGold).At(x, y, w, 48);
    tag.Text(name + "Text", key, 28, kInk).Fill();
    return tag;
}

// A category tab: its name (text 0), the selected look (switch 0) and the badge (switch 1).
void AddTabCell(PageNode& tabs) {
    PageNode& tab = tabs.Cell("TabCell", "plyfold.UIElementCell").Size(210, 96);
    PageNode& button = tab.Child("TabButton").Fill().With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").With("plyfold.PlayButtonSfx");
    // The switch sits on the very button it colours, so button slot 0 and switch slot 0 both
    // belong to TabButton.
    ColourSwitch(button, "TabButton", {kCard, kGold}).ButtonSlot(0).SwitchSlot(0);
    button.Text("TabName", "", 34, kInk).Fill().TextSlot(0);
    // The badge hangs over the tab's upper right corner: centred at 88, 34 with a size of 46 it
    // ends at 111, 57, while the tab ends at 105, 48. It takes no presses, so the tab beneath it
    // still gets them.
    PageNode& badge = tab.Child("TabBadge").At(88, 34, 46, 46).With("engine.Image", {{"color", kRed}, {"raycastTarget", false}});
    badge.Label("TabBadgeCount", 26, kWhite).Fill();
    // One switch gets both the dot and its number, so switch slot 1 is enough for the whole badge.
    badge.With("plyfold.NotificationSwitch", {{"targetImage", PageValue::Ref("TabBadge", "engine.Image")},
                                             {"targetText", PageValue::Ref("TabBadgeCount", "engine.Text")}})
        .SwitchSlot(1);
}

// A Normal or Special row: icon, name, effect, count, the lock with its requirement, the price on
// the create button, the maximum tag and the detail button.
void AddListRow(PageNode& table) {
    PageNode& row = table.Cell("Row", "plyfold.UIElementTableCell").Size(920, 250);
    row.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    // The row is laid out in three columns measured from its middle: the icon from -440 to -250,
    // the texts from -235 to 145 and the buttons from 175 to 425, inside edges at -460 and 460.
    // Widening one column means moving its neighbours.
    row.Image("RowIcon", "").At(-345, 10, 190, 190).IconSlot(0);
    row.Text("RowName", "", 40, kInk).At(-45, 82, 380, 56).Align("MiddleLeft").TextSlot(0);
    row.Text("RowEffect", "", 26, kInk).At(-45, 30, 380, 44).Align("MiddleLeft").TextSlot(1);
    row.Label("RowCount", 30, kInk).At(-45, -18, 380, 44).Align("MiddleLeft").TextSlot(2);
    PageNode& lock = row.Panel("RowLock", kDark).At(-45, -76, 380, 56);
    // Text slots follow the numbers the catalogue fills, not the order on the row: the requirement
    // is text 4 and is made before the price, which is text 3.
    lock.Text("RowRequirement", "", 24, kWhite).Fill(6).TextSlot(4);

    Btn(row, "RowDetail", kBlue, "btn_detail").At(300, 62, 250, 84).ButtonSlot(kDetailButton);
    // This button has no word of its own; the price icon and the price text added below are its
    // label.
    PageNode& create = Btn(row, "RowCreate", kGreen, "").At(300, -52, 250, 104).ButtonSlot(kCreateButton);
    ColourSwitch(create, "RowCreate", {kGrey, kGreen}).SwitchSlot(0);
    create.Image("RowPriceIcon", "").At(-82, 0, 64, 64).IconSlot(1);
    create.Text("RowPrice", "", 34, kWhite).At(32, 0, 170, 64).TextSlot(3);
    // The helper works on the same two nodes that also fill text slot 3 and icon slot 1. It looks
    // for the localised text component on the price, so RowPrice has to be made with Text.
    create.With("plyfold.CostButtonHelper", {{"costValueText", PageValue::Ref("RowPrice", "plyfold.LocalizeText")},
                                            {"costIconImage", PageValue::Ref("RowPriceIcon", "engine.Image")}});

    // 1: unlocked, so the lock goes; 2 (price kind): a free price has no icon.
    ShowSwitch(row, "RowLockSwitch", {"RowLock"}, {true, false}).SwitchSlot(1);
    // States 0 and 1 keep the price icon and state 2 takes it away, while the price text stays in
    // all three.
    ShowSwitch(row, "RowPriceKind", {"RowPriceIcon"}, {true, true, false}).SwitchSlot(2);
    Tag(row, "RowMax", "catalogue_max_tag", -345, 92, 130);
    // No status table is given, so the tag shows when the switch is on, the other way round from
    // the lock above, which goes away in state 1.
    ShowSwitch(row, "RowMaxSwitch", {"RowMax"}).SwitchSlot(3);
    // 4: no limit, so the count has nothing to count against.
    ShowSwitch(row, "RowNoLimit", {"RowCount"}, {true, false}).SwitchSlot(4);
}

// An Event or Gacha cell of the grid: icon, name, level, card bar or description, top-level tag,
// detail and create.
void AddGridCell(PageBuilder& page, PageNode& grid) {
    // The list row comes from a Cell call, but this cell is a plain child, so it has to be marked
    // as a template here and made a slot owner below.
    page.MarkTemplate("GridCell");
    // The cell hangs from the upper left corner of its parent at 440 by 540. The layout group in
    // CreaturePanel repeats these two numbers, so a new size has to be set in both places.
    PageNode& cell = grid.Child("GridCell")
                         .Anchors({0, 1}, {0, 1}, {0, 0}, {440, 540}, {0, 1})
                         .With("engine.Image", {{"color", kCard}, {"raycastTarget", false}})
                         .With("plyfold.UIElementTableCell");
    // The four lists match the four kinds of slot used below: texts, icons, switches and buttons.
    // Making the cell the owner keeps its numbers apart from those of the page.
    cell.MakeSlotOwner("plyfold.UIElementTableCell", {"valueTexts", "iconImages", "graphicSwitchs", "buttons"});
    cell.Image("CellIcon", "").At(0, 120, 230, 230).IconSlot(0);
    cell.Text("CellName", "", 38, kInk).At(0, -20, 420, 54).TextSlot(0);
    cell.Text("CellLevel", "animal_level", 30, kInk).At(0, -68, 420, 44).TextSlot(1);
    // The description shares its place with the card bar, and switch 1 does not hide it. Text 3
    // has to stay empty for a card animal, or the words would lie over the bar.
    cell.Text("CellDesc", "", 26, kInk).At(0, -120, 420, 60).TextSlot(3);
    cell.Panel("CellBarBack", kBarBack).At(0, -122, 380, 40);
    PageNode& bar = cell.Image("CellBar", "")
                        .At(0, -122, 380, 40)
                        .Set("engine.Image", "color", kBlue)
                        .Set("engine.Image", "type", "Filled")
                        .Set("engine.Image", "fillMethod", "Horizontal")
                        .Set("engine.Image", "fillAmount", 0);
    // The fill is switch 3 and starts empty. Its scale is set to 100 steps here, while the card
    // bar of the detail page leaves maxStep to the component's default.
    bar.With("plyfold.FillImageSwitch", {{"fillImage", PageValue::Ref("CellBar", "engine.Image")}, {"maxStep", 100}}).SwitchSlot(3);
    cell.Label("CellCards", 28, kInk).At(0, -122, 380, 40).TextSlot(2);
    // 2: enough cards for the next level.
    ColourSwitch(cell.Child("CellBarColour").At(0, 0, 0, 0), "CellBar", {kBlue, kGreen}).SwitchSlot(2);
    Tag(cell, "CellTop", "catalogue_top_level", 140, 235, 130);

    // The two buttons stand side by side with a gap of 10: detail from -205 to -5 and create from
    // 5 to 205, in a cell that reaches from -220 to 220.
    Btn(cell, "CellDetail", kBlue, "btn_detail").At(-105, -212, 200, 84).ButtonSlot(kDetailButton);
    PageNode& create = Btn(cell, "CellCreate", kGreen, "btn_create").At(105, -212, 200, 84).ButtonSlot(kCreateButton);
    ColourSwitch(create, "CellCreate", {kGrey, kGreen}).SwitchSlot(0);
    // 1: a card animal shows its level and cards.
    ShowSwitch(cell, "CellCardsSwitch", {"CellLevel", "CellBarBack", "CellBar", "CellCards"}).SwitchSlot(1);
    ShowSwitch(cell, "CellTopSwitch", {"CellTop"}).SwitchSlot(4);
}

}  // namespace

std::string AnimalPages::CreaturePanel() {
    PageBuilder page("CreaturePanel", "plyfold.CreaturePanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 980, 1700);
    // The paper takes presses itself, so one that lands between the controls stops here and does
    // not reach the dim behind it.
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "creature_page_title", 52, kInk).At(0, 770, 760, 90);
    Clicks(AddCloseButton(frame, 430, 790));

    PageNode& tabs = frame.CellList("Tabs", "TabCell").At(0, 660, 920, 100).Row(16);
    AddTabCell(tabs);
    // Made with Label, since the number is set directly and the page looks for a plain engine.Text
    // on this node.
    frame.Label("OwnedCount", 34, kInk).At(0, 570, 600, 56);

    PageNode& list = frame.Table("List", "Row").At(0, -150, 940, 1360);
    AddListRow(list);

    // The grid lies exactly where the list does and starts inactive, so the list is what shows at
    // first and only one of the two should be active at a time. The clear image gives a drag
    // something to hit between the cells. GridContent and GridCell are referenced before they
    // exist; a reference holds only the name, so it is enough that both are made before Write. In
    // GridCells one line is 10 + 540 + 10 = 560 high, and two columns with their padding take 20 +
    // 440 + 440 + 20 = 920 of the 940.
    PageNode& grid = frame.Child("Grid")
                         .At(0, -150, 940, 1360)
                         .Inactive()
                         .With("engine.Image", {{"color", kClear}, {"raycastTarget", true}})
                         .With("engine.RectMask")
                         .With("engine.ScrollView", {{"horizontal", false}, {"vertical", true}, {"content", PageValue::Ref("GridContent", "engine.RectTransform")}})
                         .With("plyfold.GridTableView", {{"ScrollAxis", "Vertical"}, {"Spacing", 20}})
                         .With("plyfold.UIElementTableViewController", {{"m_tableView", PageValue::Ref("Grid", "plyfold.GridTableView")},
                                                                        {"m_cellTemplate", PageValue::Ref("GridCell", "@cell")}});
    // The table lays its lines out in the content; the cells of the lines sit in a grid below it.
    grid.Child("GridContent")
        .Anchors({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1})
        .Child("GridCells")
        .Size(940, 560)
        .With("engine.GridLayoutGroup", {{"cellWidth", 440},
                                         {"cellHeight", 540},
                                         {"constraint", "FixedColumnCount"},
                                         {"constraintCount", 2},
                                         {"padding", PageValue::Record({{"left", 20}, {"right", 20}, {"top", 10}, {"bottom", 10}})}});
    // The template is added to the grid itself and not to GridContent, so it stays apart from the
    // content that scrolls.
    AddGridCell(page, grid);

    // The page gets both table controllers, since the list and the grid are separate objects. The
    // field numberOfPlyfoldText is the owned count above them.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("creatureTypes", PageValue::Ref("Tabs", "plyfold.UIElementCellContainer"))
        .Set("verticalTableViewController", PageValue::Ref("List", "plyfold.UIElementTableViewController"))
        .Set("gridTableViewController", PageValue::Ref("Grid", "plyfold.UIElementTableViewController"))
        .Set("numberOfPlyfoldText", PageValue::Ref("OwnedCount", "engine.Text"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

std::string AnimalPages::CreatureDetailPopupPanel() {
    PageBuilder page("CreatureDetailPopupPanel", "plyfold.CreatureDetailPopupPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 960, 1640);
    frame.Set("engine.Image", "raycastTarget", true);
    Clicks(AddCloseButton(frame, 420, 760));
    frame.Text("Name", "", 52, kInk).At(0, 730, 700, 90).TextSlot(2);
    PageNode& tags = frame.Child("TypeTags").At(0, 660, 300, 50);
    // The order is the state of switch 2: state 2 shows TagEvent. Each word serves both as part of
    // the node's name and as the key of the tag's text.
    const char* kinds[] = {"Normal", "Special", "Event", "Gacha"};
    std::vector<PageValue> tagRefs;
    for (const char* kind : kinds) {
        const std::string name = std::string("Tag") + kind;
        // The first Fill stretches the panel and the second the text, because Text returns the new
        // child. All four tags fill the same place, so the switch below has to pick one.
        tags.Panel(name, kCard).Fill().Text(name + "Text", kind, 30, kInk).Fill();
        tagRefs.push_back(PageValue::Ref(name));
    }
    tags.With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List(std::move(tagRefs))}}).SwitchSlot(2);

    // The live portrait; a drag over it turns the animal.
    PageNode& portrait = frame.Child("Portrait").At(0, 330, 640, 620);
    // Presses have to reach this image for the drag to work. The picture, the drag and the
    // portrait sit on one node, and the portrait finds the other two through the node's own name.
    portrait.With("engine.RawImage", {{"color", kWhite}, {"raycastTarget", true}})
        .With("plyfold.PlyfoldDragPitchYaw")
        .With("plyfold.StudioPortrait", {{"rawImage", PageValue::Ref("Portrait", "engine.RawImage")},
                                         {"dragPitchYaw", PageValue::Ref("Portrait", "plyfold.PlyfoldDragPitchYaw")}});
    // A clear image of 8 by 8 at the centre of the portrait. It holds icon slot 0, so the price
    // icon keeps slot 1.
    frame.Image("ConfettiAnchor", "").At(0, 330, 8, 8).Set("engine.Image", "color", kClear).IconSlot(0);
    Tag(frame, "MaxTag", "catalogue_max_tag", 250, 600, 130);
    ShowSwitch(frame, "MaxSwitch", {"MaxTag"}).SwitchSlot(5);

    frame.Text("Level", "animal_level", 36, kInk).At(0, -10, 600, 50).TextSlot(5);
    frame.Label("Owned", 34, kInk).At(0, -60, 600, 50).TextSlot(4);
    ShowSwitch(frame, "NoLimitSwitch", {"Owned"}, {true, false}).SwitchSlot(8);
    frame.Text("Detail", "", 30, kInk).At(0, -130, 820, 90).TextSlot(3);

    // The price stands at the same height, -215, as the card bar of LockedHolder. Switch 7 has to
    // hide it while the cards are shown, or the two would overlap.
    PageNode& price = frame.Child("PriceRow").At(0, -215, 400, 64);
    price.Image("PriceIcon", "ui/common/COIN").At(-90, 0, 60, 60).IconSlot(1);
    price.Label("Price", 38, kInk).At(40, 0, 200, 64).TextSlot(1);
    ShowSwitch(frame, "CostSwitch", {"PriceRow"}).SwitchSlot(7);
    // Main and Locked share the first row: the locked button and the card bar stand in while cards
    // are short.
    PageNode& mainHolder = frame.Child("MainHolder").At(0, -330, 420, 110);
    PageNode& main = Btn(mainHolder, "MainButton", kGreen, "").Fill().ButtonSlot(0);
    main.Text("MainButtonLabel", "create", 38, kWhite).Fill().TextSlot(0);
    ColourSwitch(main, "MainButton", {kGrey, kGreen}).SwitchSlot(0);
    // Colour and press are separate here: switch 0 paints the button and switch 4 decides whether
    // it can be pressed, so a grey button may still answer.
    frame.Child("MainActive").At(0, 0, 0, 0).With("plyfold.SelectableInteractSwitch", {{"target", PageValue::Ref("MainButton", "engine.Button")}}).SwitchSlot(4);
    // The holder's centre is at -270 and its button sits 60 lower, at -330, with the size of the
    // main button, so the two swap in place. The bar sits 55 higher, at -215. The holder starts
    // inactive to agree with state 0 of LockSwitch, which shows MainHolder.
    PageNode& lockedHolder = frame.Child("LockedHolder").At(0, -270, 600, 230).Inactive();
    Btn(lockedHolder, "LockedButton", kGrey, "btn_locked").At(0, -60, 420, 110).ButtonSlot(5);
    lockedHolder.Panel("CardBarBack", kBarBack).At(0, 55, 600, 48);
    PageNode& bar = lockedHolder.Image("CardBar", "")
                        .At(0, 55, 600, 48)
                        .Set("engine.Image", "color", kBlue)
                        .Set("engine.Image", "type", "Filled")
                        .Set("engine.Image", "fillMethod", "Horizontal")
                        .Set("engine.Image", "fillAmount", 0);
    bar.With("plyfold.FillImageSwitch", {{"fillImage", PageValue::Ref("CardBar", "engine.Image")}}).SwitchSlot(6);
    lockedHolder.Label("Cards", 30, kInk).At(0, 55, 600, 48).TextSlot(6);
    frame.Child("LockSwitch")
        .At(0, 0, 0, 0)
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue::Ref("MainHolder"), PageValue::Ref("LockedHolder")})}})
        .SwitchSlot(3);
    // No objects are listed, so switch 1 shows and hides nothing on this page; the node only fills
    // the slot.
    frame.Child("MainType").At(0, 0, 0, 0).With("plyfold.SceneObjectOnOffSwitch").SwitchSlot(1);

    struct Side {
        const char* name;
        const char* key;
        float x, y;
        int slot;
    };
    const Side sides[] = {{"ActivateButton", "btn_activate", -220, -470, 1},
                          {"DeactivateButton", "btn_deactivate", 220, -470, 2},
                          {"LocateButton", "btn_locate", -220, -600, 3},
                          {"InfoButton", "btn_info", 220, -600, 4}};
    for (const Side& side : sides) {
        PageNode& button = Btn(frame, side.name, kBlue, side.key).At(side.x, side.y, 400, 100).ButtonSlot(side.slot);
        // Only the first two buttons can turn grey; locate and info stay blue and get neither a
        // colour switch nor a combo.
        if (side.slot != 1 && side.slot != 2) continue;
        // The combo greys the button when there is nothing to show or hide.
        const std::string colour = std::string(side.name) + "Colour";
        // This switch gets no slot number, so the page does not reach it directly; the combo on
        // the button finds it by name.
        ColourSwitch(frame.Child(colour).At(0, 0, 0, 0), side.name, {kGrey, kBlue});
        button.With("plyfold.GraphicSwitchCombo", {{"switches", PageValue::List({PageValue::Ref(colour, "plyfold.GraphicColorSwitch")})}});
    }

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("creatureImage", PageValue::Ref("Portrait", "engine.RawImage"))
        .Set("portrait", PageValue::Ref("Portrait", "plyfold.StudioPortrait"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

std::string AnimalPages::AnimalSpawnedPopupPanel() {
    PageBuilder page("AnimalSpawnedPopupPanel", "plyfold.AnimalSpawnedPopupPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 860, 1180);
    frame.Set("engine.Image", "raycastTarget", true);
    Clicks(AddCloseButton(frame, 370, 530));
    frame.Text("Message", "", 44, kInk).At(0, 445, 640, 120).TextSlot(2);
    frame.Image("Icon", "").At(0, 245, 260, 260).IconSlot(0);
    frame.Text("Name", "", 42, kInk).At(0, 80, 700, 64).TextSlot(0);
    frame.Text("Description", "", 28, kInk).At(0, 10, 760, 70).TextSlot(1);
    frame.Label("Quantity", 34, kInk).At(0, -60, 400, 50).TextSlot(5);
    ShowSwitch(frame, "NoLimitSwitch", {"Quantity"}, {true, false}).SwitchSlot(4);

    PageNode& create = Btn(frame, "CreateButton", kGreen, "").At(0, -200, 480, 140).ButtonSlot(0);
    create.Text("CreateButtonLabel", "btn_create_more", 36, kWhite).At(0, 30, 460, 56).TextSlot(3);
    // The button is 140 high and holds two lines: the words 30 above its middle, the icon and the
    // cost 30 below.
    create.Image("CostIcon", "ui/common/COIN").At(-70, -30, 52, 52).IconSlot(1);
    create.Label("Cost", 34, kWhite).At(40, -30, 200, 52).TextSlot(4);
    ColourSwitch(create, "CreateButton", {kGrey, kGreen}).SwitchSlot(1);
    ShowSwitch(frame, "CreateSwitch", {"CreateButton"}).SwitchSlot(2);
    // As wide as the create button and in the same place, so switches 2 and 3 should not both be
    // on. They are separate switches, so both may be off, which leaves the place empty.
    Tag(frame, "MaxTag", "catalogue_max_owned", 0, -200, 480);
    ShowSwitch(frame, "MaxSwitch", {"MaxTag"}).SwitchSlot(3);

    // The presentation toggle: button 1 flips switch 0.
    PageNode& toggle = Btn(frame, "SpawnAnimationToggle", kCard, "").At(0, -400, 640, 110).ButtonSlot(1);
    toggle.Panel("SpawnAnimationBox", kWhite).At(-260, 0, 64, 64);
    // The tick is 40 wide on a box of 64, so a white rim of 12 stays around it. Switch 0 hides
    // only the tick; the empty box remains.
    toggle.Panel("SpawnAnimationTick", kGreen).At(-260, 0, 40, 40);
    toggle.Text("SpawnAnimationLabel", "spawn_animation_toggle", 32, kInk).At(50, 0, 500, 90).Align("MiddleLeft");
    ShowSwitch(frame, "SpawnAnimationSwitch", {"SpawnAnimationTick"}).SwitchSlot(0);

    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

std::string AnimalPages::AnimalLevelBonusPopupPanel() {
    PageBuilder page("AnimalLevelBonusPopupPanel", "plyfold.AnimalLevelBonusPopupPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 960, 1640);
    frame.Set("engine.Image", "raycastTarget", true);
    Clicks(AddCloseButton(frame, 420, 760));
    frame.Text("Title", "level_bonus_title", 50, kInk).At(0, 730, 700, 90);
    frame.Image("Icon", "").At(-330, 560, 180, 180).IconSlot(0);
    frame.Text("NextLevel", "level_bonus_next_level", 34, kInk).At(90, 600, 620, 56).Align("MiddleLeft").TextSlot(0);
    frame.Text("NextCount", "level_bonus_next_count", 30, kInk).At(90, 540, 620, 50).Align("MiddleLeft").TextSlot(1);
    frame.Text("NotOwned", "level_bonus_not_owned", 28, kInk).At(90, 480, 620, 44).Align("MiddleLeft");
    // State 0 shows the words for an animal that is not owned, state 1 hides them.
    ShowSwitch(frame, "OwnedSwitch", {"NotOwned"}, {true, false}).SwitchSlot(0);

    // The strip: one step per level, coloured by where it stands against the current level.
    PageNode& strip = frame.CellList("Strip", "StripCell").At(0, 380, 900, 110).Row(10);
    PageNode& step = strip.Cell("StripCell", "plyfold.UIElementCell").Size(120, 100);
    PageNode& stepBack = step.Panel("StripStep", kCard).Fill();
    // Five states for four colours: 1 and 4 are both gold. The row's table below has another
    // order, with state 1 gold here and green there, so a state number of one must not be used for
    // the other.
    ColourSwitch(stepBack, "StripStep", {kCard, kGold, kGreen, kBlue, kGold}).SwitchSlot(0);
    step.Text("StripLevel", "level_bonus_step", 30, kInk).Fill().TextSlot(0);

    PageNode& table = frame.Table("Levels", "LevelRow").At(0, -290, 900, 1000);
    PageNode& row = table.Cell("LevelRow", "plyfold.UIElementTableCell").Size(900, 140);
    PageNode& rowBack = row.Panel("LevelRowBack", kCard).Fill(4);
    // The switch colours the panel inside the row and not the row itself, so the margin of 4
    // around the panel keeps neighbouring rows apart.
    ColourSwitch(rowBack, "LevelRowBack", {kCard, kGreen, kBarBack, kGold, kBlue}).SwitchSlot(0);
    row.Image("LevelRowIcon", "").At(-370, 0, 110, 110).IconSlot(0);
    row.Text("LevelRowLevel", "animal_level", 34, kInk).At(-170, 25, 260, 50).Align("MiddleLeft").TextSlot(0);
    row.Text("LevelRowEffect", "", 24, kInk).At(150, 0, 460, 120).Align("MiddleLeft").TextSlot(1);
    row.Text("LevelRowAdds", "level_bonus_adds", 28, kInk).At(30, -30, 580, 44).Align("MiddleLeft").TextSlot(2);

    // The strip is a cell container and the levels are a table controller, so each reference has
    // to name the matching component or the page will not find it.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("levelProgress", PageValue::Ref("Strip", "plyfold.UIElementCellContainer"))
        .Set("levelBonusTableViewController", PageValue::Ref("Levels", "plyfold.UIElementTableViewController"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

}  // namespace plyfold::pagegen
