// The collection book of the popup layer: the tabbed book and the 3D detail page of one entry.
#include "pagegen/PageBuilder.h"
#include "pagegen/PageCatalogue.h"
#include "pagegen/PageLook.h"

#include <string>
#include <vector>

namespace plyfold::pagegen {
// Named one by one: this file keeps its own small widgets beside the shared look.
using look::AddCloseButton;
using look::AddDim;
using look::Clicks;
using look::kBlue;
using look::kCard;
using look::kClear;
using look::kGold;
using look::kGreen;
using look::kInk;
using look::kPaper;
using look::kWhite;
using look::ShowSwitch;
namespace {

const PageValue kRed = PageValue::Colour(0.86f, 0.3f, 0.26f);
// The alpha of 0.7 dims the picture of a locked entry but lets it show through.
const PageValue kShade = PageValue::Colour(0.3f, 0.27f, 0.24f, 0.7f);
// The frames of the kinds: round for models, a sheet for papers, a tag for stickers.
const PageValue kPaperFrame = PageValue::Colour(0.8f, 0.88f, 0.93f);
// With white for the first kind, these two frames make the three states of the kind switch in
// AddCollectableCell: 0 white, 1 paper, 2 sticker.
const PageValue kStickerFrame = PageValue::Colour(0.97f, 0.86f, 0.6f);

// The book's tabs in the order the page fills them.
const char* const kTabContainers[] = {"PlyfoldCells", "DecoCells", "StickerCells", "PaperCells", "AccessoryCells"};

// A round red dot that says a reward waits.
void AddBadge(PageNode& parent, const std::string& name, float x, float y) {
    // The dot takes no presses, so the button under it still gets them. It has no switch either;
    // each caller shows and hides it through a ShowSwitch on its name.
    parent.Child(name).At(x, y, 40, 40).With("engine.Image", {{"color", kRed}, {"raycastTarget", false}});
}

// A tab: its name (text 0), the selected look (switch 0, lit by the selection too) and, when it
// has one, the reward badge (switch 1).
void AddTabCell(PageNode& tabs, const std::string& prefix, float width, bool badge) {
    // The prefix keeps names apart: "Book" gives BookTabCell and BookTabButton. The CellList that
    // uses the cell has to be given the same cell name.
    const std::string cellName = prefix + "TabCell";
    const std::string buttonName = prefix + "TabButton";
    PageNode& tab = tabs.Cell(cellName, "plyfold.UIElementCell").Size(width, 96);
    // The cell's selection drives the same colour switch that also holds switch slot 0, so a tab
    // can be lit by being selected or by the page that fills it.
    tab.Set("plyfold.UIElementCell", "SelectableCell", true)
        .Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref(buttonName, "plyfold.GraphicColorSwitch"));
    PageNode& button = Clicks(tab.Child(buttonName)
                                  .Fill()
                                  .With("engine.Image", {{"color", kCard}, {"raycastTarget", true}})
                                  .With("engine.Button"));
    button.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref(buttonName, "engine.Image")},
                                              {"colors", PageValue::List({kCard, kGold})}})
        .ButtonSlot(0)
        .SwitchSlot(0);
    button.Text(prefix + "TabName", "", 30, kInk).Fill(4).TextSlot(0);
    // A tab without a badge has no switch slot 1, so whatever fills such a cell may only count on
    // switch 0.
    if (!badge) return;
    // The dot follows the tab's width: at 180 its centre is 180 / 2 - 18 = 72, so it reaches 92,
    // just past the edge at 90.
    AddBadge(tab, prefix + "TabBadge", width / 2 - 18, 34);
    ShowSwitch(tab, prefix + "TabBadgeSwitch", {prefix + "TabBadge"}).SwitchSlot(1);
}

// One entry of the book: its picture on the frame of its kind, dimmed with a lock until it is
// collected, and a badge while its reward waits.
void AddCollectableCell(PageNode& grid, const std::string& prefix) {
    const std::string cellName = prefix + "Cell";
    // The same 270 by 300 stands in the layout group of CollectionPanel, so both have to change
    // together.
    PageNode& cell = grid.Cell(cellName, "plyfold.UIElementCell").Size(270, 300);
    const std::string button = prefix + "CellButton";
    Clicks(cell.Child(button).Fill().With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button"))
        .ButtonSlot(0);
    const std::string frame = prefix + "CellFrame";
    cell.Panel(frame, kWhite).At(0, 20, 220, 220);
    // The kind switch gets a node of its own and only names the frame as its target. The numbers
    // follow the kinds, so a new kind needs its colour at the end of the list.
    cell.Child(prefix + "CellKind")
        .At(0, 0, 0, 0)
        .With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref(frame, "engine.Image")},
                                             {"colors", PageValue::List({kWhite, kPaperFrame, kStickerFrame})}})
        .SwitchSlot(2);
    cell.Image(prefix + "CellIcon", "").At(0, 20, 200, 200).IconSlot(0);
    const std::string lock = prefix + "CellLock";
    // The shade has the place and size of the frame, 220 by 220, and so covers the whole picture
    // of 200 by 200. The button behind it is larger than both.
    PageNode& shade = cell.Panel(lock, kShade).At(0, 20, 220, 220);
    shade.Text(prefix + "CellLockText", "collection_locked", 30, kWhite).Fill(8);
    // State 0 shows the lock and state 1 removes it, so an entry counts as locked until the page
    // says otherwise.
    ShowSwitch(cell, prefix + "CellLockSwitch", {lock}, {true, false}).SwitchSlot(0);
    const std::string claim = prefix + "CellClaim";
    PageNode& tag = cell.Panel(claim, kGreen).At(0, -115, 220, 56);
    tag.Text(prefix + "CellClaimText", "collection_claim", 28, kWhite).Fill();
    AddBadge(cell, prefix + "CellBadge", 112, 142);
    // One switch shows the claim tag and the badge together, so they cannot disagree.
    ShowSwitch(cell, prefix + "CellClaimSwitch", {claim, prefix + "CellBadge"}).SwitchSlot(1);
}

}  // namespace

std::string PageCatalogue::CollectionPanel() {
    PageBuilder page("CollectionPanel", "plyfold.CollectionPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 980, 1700);
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "collection_page_title", 52, kInk).At(0, 770, 760, 90);
    Clicks(AddCloseButton(frame, 430, 790));

    PageNode& tabs = frame.CellList("Tabs", "BookTabCell").At(0, 660, 940, 100).Row(8);
    // There is one tab for each of the five containers. At 180 each they take 900 of the 940,
    // which leaves 40 for the gaps between them.
    AddTabCell(tabs, "Book", 180, true);

    std::vector<PageValue> pages;
    for (const char* name : kTabContainers) {
        // Cuts the last five letters, "Cells", from the name: "DecoCells" has nine letters, so the
        // prefix is "Deco" and the template becomes DecoCell. A new container name has to end the
        // same way, or its cells get a wrong name.
        const std::string prefix = std::string(name).substr(0, std::string(name).size() - 5);
        // All five grids lie in the same place, and TabLayout picks the one to show. The template
        // name given here has to be the one AddCollectableCell builds from the prefix.
        PageNode& grid = frame.CellList(name, prefix + "Cell").At(0, -60, 920, 1300);
        // Three columns and two gaps take 3 * 270 + 2 * 30 = 870 of the 920, so a fourth column
        // would not fit.
        grid.With("engine.GridLayoutGroup", {{"cellWidth", 270},
                                             {"cellHeight", 300},
                                             {"spacingX", 30},
                                             {"spacingY", 30},
                                             {"constraint", "FixedColumnCount"},
                                             {"constraintCount", 3},
                                             {"padding", PageValue::Record({{"top", 20}})}});
        AddCollectableCell(grid, prefix);
        // Added in the order of kTabContainers, so state 1 of TabLayout shows DecoCells.
        pages.push_back(PageValue::Ref(name));
    }
    // The shown tab's cells; the others wait behind it.
    frame.Child("TabLayout").At(0, 0, 0, 0).With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List(pages)}}).SwitchSlot(0);

    PageNode& claimAll = Clicks(frame.Button("ClaimAllButton", kGreen, "collection_claim_all")).At(0, -760, 480, 120).ButtonSlot(0);
    AddBadge(claimAll, "ClaimAllBadge", 230, 50);
    // The switch sits on the frame while the badge is a child of the button; the reference goes by
    // name, so the two need not share a parent.
    ShowSwitch(frame, "ClaimAllBadgeSwitch", {"ClaimAllBadge"}).SwitchSlot(1);

    std::vector<PageValue> containers;
    // The same names again, this time asking for the cell container on each node. Since both lists
    // come from one array, the shown grid and the container being filled have the same index.
    for (const char* name : kTabContainers) containers.push_back(PageValue::Ref(name, "plyfold.UIElementCellContainer"));
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("tabs", PageValue::Ref("Tabs", "plyfold.UIElementCellContainer"))
        .Set("cellContainers", PageValue::List(std::move(containers)))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

std::string PageCatalogue::CollectionDetailPopupPanel() {
    PageBuilder page("CollectionDetailPopupPanel", "plyfold.CollectionDetailPopupPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 960, 1500);
    frame.Set("engine.Image", "raycastTarget", true);
    Clicks(AddCloseButton(frame, 420, 690));
    frame.Text("Name", "", 52, kInk).At(0, 650, 700, 90).TextSlot(0);

    // The live portrait; a drag over it turns an animal.
    PageNode& portrait = frame.Child("Portrait").At(0, 240, 760, 700);
    // The portrait and the drag refer to their own node by name, and presses must reach the image
    // for a drag to start.
    portrait.With("engine.RawImage", {{"color", kWhite}, {"raycastTarget", true}})
        .With("plyfold.PlyfoldDragPitchYaw")
        .With("plyfold.StudioPortrait", {{"rawImage", PageValue::Ref("Portrait", "engine.RawImage")},
                                         {"dragPitchYaw", PageValue::Ref("Portrait", "plyfold.PlyfoldDragPitchYaw")}});
    // Kept for pages that show an icon and a currency beside the portrait; this one does not.
    frame.Image("Icon", "").At(0, 240, 8, 8).Set("engine.Image", "color", kClear).IconSlot(0);
    frame.Image("CurrencyIcon", "").At(0, 240, 8, 8).Set("engine.Image", "color", kClear).IconSlot(1);
    frame.Text("DragHint", "collection_drag_hint", 26, kInk).At(0, -140, 700, 44);
    // No status table is given, so the hint shows when switch 1 is on.
    ShowSwitch(frame, "TargetKind", {"DragHint"}).SwitchSlot(1);

    PageNode& tabs = frame.CellList("DetailTabs", "DetailTabCell").At(0, -230, 640, 100).Row(16);
    // The container makes its two tabs by itself from these fields, with no call from the page.
    // The order of the texts has to match TabPages below: look is 0 and shows the clips, story is
    // 1.
    tabs.Set("plyfold.UIElementCellContainer", "numberOfCell", 2)
        .Set("plyfold.UIElementCellContainer", "autoInit", true)
        .Set("plyfold.UIElementCellContainer", "valueTexts", PageValue::List({"collection_tab_look", "collection_tab_story"}));
    AddTabCell(tabs, "Detail", 300, false);

    // Tab 0: the animal's clips; tab 1: its story.
    PageNode& clips = frame.Child("ClipsPage").At(0, -420, 900, 240);
    PageNode& buttons = clips.CellList("AnimButtons", "ClipCell").At(0, 0, 880, 120).Row(20);
    PageNode& clip = buttons.Cell("ClipCell", "plyfold.UIElementCell").Size(110, 110);
    // The order of the chain matters: ButtonSlot still applies to the button, but Label returns
    // the new text node, so Fill and TextSlot after it belong to the number.
    Clicks(clip.Child("ClipButton").Fill().With("engine.Image", {{"color", kBlue}, {"raycastTarget", true}}).With("engine.Button"))
        .ButtonSlot(0)
        .Label("ClipNumber", 44, kWhite)
        .Fill()
        .TextSlot(0);
    // Same place and size as ClipsPage, so the tab changes what is shown without moving anything.
    PageNode& story = frame.Child("StoryPage").At(0, -420, 900, 240);
    story.Text("Detail", "", 30, kInk).Fill(10).TextSlot(1);
    frame.Child("TabPages")
        .At(0, 0, 0, 0)
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue::Ref("ClipsPage"), PageValue::Ref("StoryPage")})}})
        .SwitchSlot(0);

    // Three of these fields name the same Portrait node and differ only in the component they ask
    // for, so the node has to keep all three.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("rawImage", PageValue::Ref("Portrait", "engine.RawImage"))
        .Set("dragPitchYaw", PageValue::Ref("Portrait", "plyfold.PlyfoldDragPitchYaw"))
        .Set("portrait", PageValue::Ref("Portrait", "plyfold.StudioPortrait"))
        .Set("animButtons", PageValue::Ref("AnimButtons", "plyfold.UIElementCellContainer"))
        .Set("tabs", PageValue::Ref("DetailTabs", "plyfold.UIElementCellContainer"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

}  // namespace plyfold::pagegen
