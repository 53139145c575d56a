// The shop pages of the popup layer: the shop with its tabs, groups and three kinds of package
// cell, the package detail page, and the plain page shown while a purchase or advert runs.
#include "pagegen/PageBuilder.h"
#include "pagegen/PageCatalogue.h"
#include "pagegen/PageLook.h"

#include <array>
#include <string>
#include <vector>

namespace plyfold::pagegen {
using namespace look;
namespace {

const PageValue kPink = PageValue::Colour(0.88f, 0.47f, 0.6f);
const PageValue kRed = PageValue::Colour(0.86f, 0.3f, 0.27f);
const PageValue kStone = PageValue::Colour(0.72f, 0.7f, 0.66f);
const PageValue kPaleBlue = PageValue::Colour(0.84f, 0.9f, 0.97f);
const PageValue kPaleGold = PageValue::Colour(0.98f, 0.9f, 0.7f);
const PageValue kPalePink = PageValue::Colour(0.97f, 0.86f, 0.9f);

// Package looks (the visual set-up's pattern) and backgrounds, by index.
PageValue Patterns() { return PageValue::List({kGold, kBlue, kGreen, kPink, kRed, kGrey}); }
// Entry 0 is the card colour that the package cells start with, just as entry 0 of the patterns is
// the gold their stripes start with. A cell whose switches are at 0 therefore looks the same as a
// fresh one.
PageValue Backgrounds() { return PageValue::List({kCard, kPaleBlue, kPaleGold, kPalePink}); }

// The target is given by name because the switch need not sit on the image it colours: TabMark
// colours its parent TabCell, and Background colours Frame. The node comes back so that the caller
// can give it a switch slot.
PageNode& ColourSwitch(PageNode& node, const std::string& target, PageValue colours) {
    return node.With("plyfold.GraphicColorSwitch",
                     {{"targetGraphic", PageValue::Ref(target, "engine.Image")}, {"colors", std::move(colours)}});
}

// An object shown only while its switch is on.
PageNode& OnOff(PageNode& parent, const std::string& name, const std::string& shown) {
    // Entry 0 is empty and entry 1 is the object, so 0 hides it and 1 shows it. The result is the
    // new switch node, not the object shown, which is why callers chain SwitchSlot onto it.
    return parent.Child(name).With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue(), PageValue::Ref(shown)})}});
}

// A badge with a key on it, off until the code shows it (a date badge: on until the code finds
// no period); answers the badge's text.
PageNode& Badge(PageNode& parent, const std::string& name, const std::string& key, PageValue colour, float x, float y,
                float width, bool shown = false) {
    // The result is the text inside the panel, so a TextSlot chained to a call lands on the text.
    // Hiding works on the panel under the plain name, and that is the name a switch must refer to.
    PageNode& badge = parent.Panel(name, std::move(colour)).At(x, y, width, 50);
    if (!shown) badge.Inactive();
    return badge.Text(name + "Text", key, 24, kWhite).Fill();
}

// The owned-tickets badge: any count from one up shows it.
void TicketBadge(PageNode& cell, const std::string& prefix, int slot) {
    Badge(cell, prefix + "Tickets", "shop_tickets_owned", kBlue, -360, -110, 230);
    // The switch index is the ticket count itself. Entry 0 is empty and entries 1 to 99 all point
    // at the same badge, so 0 tickets hide it while 1 or 57 show it. The list has 100 entries in
    // all, and 99 is the highest count it covers.
    std::vector<PageValue> contents{PageValue()};
    for (int count = 1; count < 100; ++count) contents.push_back(PageValue::Ref(prefix + "Tickets"));
    cell.Child(prefix + "TicketSwitch").With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List(std::move(contents))}}).SwitchSlot(slot);
}

// A store product: its icon, name, contents and store price, tall.
void AddVerticalCell(PageNode& holder) {
    // The whole cell is the button, and the green price panel further down is only a backing for
    // the text. The numbered slots are the contract with the code that fills the cell: texts 0 to
    // 3 are name, description, price and value badge, and switches 0 to 3 are stripe, background,
    // value badge and date.
    PageNode& cell = holder.Cell("VerticalCell", "plyfold.ShopPackageCell").Size(960, 380);
    cell.Set("plyfold.ShopPackageCell", "reuseId", "shop_vertical_cell")
        .Set("plyfold.ShopPackageCell", "itemContainer", PageValue::Ref("VerticalItems", "plyfold.UIElementCellContainer"))
        .With("engine.Image", {{"color", kCard}, {"raycastTarget", true}})
        .With("engine.Button")
        .ButtonSlot(0, &cell);
    // Anchored to the left edge over the full height. The offset of 12 is half the width of 24,
    // which puts the stripe's outer side on the cell's edge, so the two numbers change together.
    PageNode& stripe = cell.Panel("VerticalStripe", kGold).Anchors({0, 0}, {0, 1}, {12, 0}, {24, 0});
    ColourSwitch(stripe, "VerticalStripe", Patterns()).SwitchSlot(0);
    cell.Child("VerticalBack").With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("VerticalCell", "engine.Image")},
                                                                  {"colors", Backgrounds()}}).SwitchSlot(1);
    cell.Image("VerticalIcon", "").At(-320, 30, 230, 230).IconSlot(0);
    cell.Text("VerticalName", "", 40, kInk).At(120, 140, 640, 60).Align("MiddleLeft").TextSlot(0);
    cell.Text("VerticalDesc", "", 26, kInk).At(120, 90, 640, 44).Align("MiddleLeft").TextSlot(1);
    // A list within the cell: its item cells have their own icon slot 0 and text slot 0, apart
    // from those of the package cell. The package cell reaches the list through the itemContainer
    // reference set above.
    PageNode& items = cell.CellList("VerticalItems", "VerticalItemCell").At(120, -15, 640, 140).Row(14);
    items.Set("plyfold.UIElementCellContainer", "autoSetup", false);
    PageNode& item = items.Cell("VerticalItemCell", "plyfold.UIElementCell").Size(120, 140);
    item.Image("VerticalItemIcon", "").At(0, 15, 96, 96).IconSlot(0);
    item.Label("VerticalItemAmount", 28, kInk).At(0, -55, 120, 40).TextSlot(0);
    PageNode& price = cell.Panel("VerticalPriceBack", kGreen).At(290, -135, 320, 90);
    price.Label("VerticalPrice", 38, kWhite).Fill().TextSlot(2);
    Badge(cell, "VerticalXValue", "shop_x_value", kRed, -390, 160, 150).TextSlot(3);
    cell.Child("VerticalXSwitch")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue(), PageValue::Ref("VerticalXValue")})}})
        .SwitchSlot(2);
    // The last argument leaves this badge visible at first, unlike the value badge above. Setting
    // switch slot 3 to 0 is what hides it for a package without a period.
    Badge(cell, "VerticalDate", "shop_limited_time", kPink, -240, -150, 260, true);
    OnOff(cell, "VerticalDateSwitch", "VerticalDate").SwitchSlot(3);
}

// A table row: icon, name or amount, an extra currency, and the price button.
void AddTableCell(PageNode& holder) {
    // In this kind only the price button takes a tap. The card has no button and is no raycast
    // target, whereas the other two kinds make the whole cell their button slot 0.
    PageNode& cell = holder.Cell("TableCell", "plyfold.ShopPackageCell").Size(960, 170);
    cell.Set("plyfold.ShopPackageCell", "reuseId", "shop_table_cell")
        .Set("plyfold.ShopPackageCell", "costButton", PageValue::Ref("TablePrice", "plyfold.CostButtonHelper"))
        .With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    PageNode& stripe = cell.Panel("TableStripe", kGold).Anchors({0, 0}, {0, 1}, {10, 0}, {20, 0});
    ColourSwitch(stripe, "TableStripe", Patterns()).SwitchSlot(0);
    // The background is switch slot 3 here but slot 1 in the other two kinds, because slots 1 and
    // 2 of this row are the extra currency and the date. Code shared between the kinds cannot
    // assume one number for it.
    cell.Child("TableBack").With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("TableCell", "engine.Image")},
                                                               {"colors", Backgrounds()}}).SwitchSlot(3);
    cell.Image("TableIcon", "").At(-385, 0, 130, 130).IconSlot(0);
    cell.Image("TableItemIcon", "").At(-335, -45, 56, 56).IconSlot(1);
    // Plain texts: a recycled row rewrites them on every set-up.
    cell.Label("TableName", 34, kInk).At(-60, 40, 420, 50).Align("MiddleLeft").TextSlot(0);
    cell.Label("TableDesc", 24, kInk).At(-60, -5, 420, 40).Align("MiddleLeft").TextSlot(1);
    // The amount spans -35 to 35 in height, across both the name (15 to 65) and the description
    // (-25 to 15). They are alternatives: a row that shows one must leave the other empty, also
    // when it is recycled from a row of the other sort.
    cell.Label("TableAmount", 44, kInk).At(-60, 0, 420, 70).Align("MiddleLeft").TextSlot(2);
    cell.Label("TableCoupons", 26, kInk).At(-60, -50, 420, 40).Align("MiddleLeft").TextSlot(6);
    PageNode& extra = cell.Panel("TableExtra", kPaleGold).At(80, -50, 180, 50);
    extra.Image("TableExtraIcon", "").At(-60, 0, 44, 44).IconSlot(2, &cell);
    extra.Text("TableExtraValue", "shop_extra_value", 26, kInk).At(25, 0, 120, 44).TextSlot(3, &cell);
    OnOff(cell, "TableExtraSwitch", "TableExtra").SwitchSlot(1);
    Badge(cell, "TableDate", "shop_limited_time", kPink, 80, 60, 200, true);
    OnOff(cell, "TableDateSwitch", "TableDate").SwitchSlot(2);
    // The prefix keeps the node names apart, giving TableTickets here and SpecialTickets in the
    // special cell, since the switch finds its badge by name.
    TicketBadge(cell, "Table", 7);

    // The price: its colour and what it shows follow the look (loading, advert ready, coupon,
    // countdown, text, currency).
    PageNode& price = cell.Button("TablePrice", kBlue, "").At(320, 0, 280, 120).ButtonSlot(0);
    price.Text("TablePriceCaption", "", 28, kWhite).At(0, 30, 260, 44);
    price.Image("TablePriceIcon", "").At(-90, 0, 48, 48);
    price.Text("TablePriceValue", "", 34, kWhite).At(20, 0, 200, 50);
    price.Text("TablePriceCoupons", "", 24, kWhite).At(0, -25, 260, 36);
    price.Label("TablePriceTimer", 30, kWhite).At(0, -18, 260, 44);
    // Turns a look's name and the names of its parts into one record for the group switch. The
    // parts are plain strings, so they must match the node names above exactly.
    auto shows = [](const char* name, std::vector<const char*> parts) {
        std::vector<PageValue> refs;
        for (const char* part : parts) refs.push_back(PageValue::Ref(part));
        return PageValue::Record({{"name", name}, {"contents", PageValue::List(std::move(refs))}});
    };
    // One colour for each look, in the order of the group list below: grey for loading, blue for a
    // ready advert, gold for a coupon, grey for the countdown, green for text and for currency.
    // Both lists have six entries, and a new look must be added at the same position in both.
    price.Child("TablePriceColour")
        .With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("TablePrice", "engine.Image")},
                                             {"colors", PageValue::List({kGrey, kBlue, kGold, kGrey, kGreen, kGreen})}});
    price.Child("TablePriceParts")
        .With("plyfold.SceneObjectGroupSwitch",
              {{"groupDataList",
                PageValue::List({shows("LoadingAd", {"TablePriceCaption"}), shows("AdReady", {"TablePriceCaption"}),
                                 shows("Coupon", {"TablePriceCaption", "TablePriceCoupons"}),
                                 shows("Timer", {"TablePriceCaption", "TablePriceTimer"}), shows("TextOnly", {"TablePriceValue"}),
                                 shows("Currency", {"TablePriceIcon", "TablePriceValue"})})}});
    // The combo holds the colour switch and the parts switch, and the cost helper refers to the
    // combo as its single pattern switch. The helper's references also depend on how each text was
    // made: the countdown is a Label and is referred to as engine.Text, while the others are Text
    // nodes and are referred to as LocalizeText.
    price.With("plyfold.GraphicSwitchCombo", {{"switches", PageValue::List({PageValue::Ref("TablePriceColour", "plyfold.GraphicColorSwitch"),
                                                                           PageValue::Ref("TablePriceParts", "plyfold.SceneObjectGroupSwitch")})}})
        .With("plyfold.SelectableInteractSwitch")
        .With("plyfold.CostButtonHelper", {{"patternSwitch", PageValue::Ref("TablePrice", "plyfold.GraphicSwitchCombo")},
                                          {"buttonActiveSwitch", PageValue::Ref("TablePrice", "plyfold.SelectableInteractSwitch")},
                                          {"buttonText", PageValue::Ref("TablePriceCaption", "plyfold.LocalizeText")},
                                          {"costValueText", PageValue::Ref("TablePriceValue", "plyfold.LocalizeText")},
                                          {"costIconImage", PageValue::Ref("TablePriceIcon", "engine.Image")},
                                          {"couponQtyText", PageValue::Ref("TablePriceCoupons", "plyfold.LocalizeText")},
                                          {"timerText", PageValue::Ref("TablePriceTimer", "engine.Text")}});
}

// A special offer (the chests): big icon, name, description and a purchase button.
void AddSpecialCell(PageNode& holder) {
    // The tap goes to the cell as a whole, as with the vertical kind. SpecialButton is a coloured
    // panel that only looks like a button, so it has no button slot.
    PageNode& cell = holder.Cell("SpecialCell", "plyfold.ShopPackageCell").Size(960, 300);
    cell.Set("plyfold.ShopPackageCell", "reuseId", "shop_special_cell")
        .With("engine.Image", {{"color", kCard}, {"raycastTarget", true}})
        .With("engine.Button")
        .ButtonSlot(0, &cell);
    PageNode& stripe = cell.Panel("SpecialStripe", kGold).Anchors({0, 0}, {0, 1}, {12, 0}, {24, 0});
    ColourSwitch(stripe, "SpecialStripe", Patterns()).SwitchSlot(0);
    cell.Child("SpecialBack").With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("SpecialCell", "engine.Image")},
                                                                 {"colors", Backgrounds()}}).SwitchSlot(1);
    cell.Image("SpecialIcon", "").At(-300, 10, 240, 240).IconSlot(0);
    cell.Text("SpecialName", "", 42, kInk).At(120, 95, 600, 60).Align("MiddleLeft").TextSlot(0);
    cell.Text("SpecialDesc", "", 26, kInk).At(120, 30, 600, 70).Align("MiddleLeft").TextSlot(1);
    PageNode& button = cell.Panel("SpecialButton", kGreen).At(250, -80, 340, 100);
    // The button colour is switch slot 3 and the ticket badge is slot 4. Slot 2 is not used in
    // this cell, so the numbers do not simply follow the order of the code.
    ColourSwitch(button, "SpecialButton", PageValue::List({kGreen, kBlue, kGold, kPink})).SwitchSlot(3, &cell);
    button.Image("SpecialButtonIcon", "").At(-120, 0, 70, 70).IconSlot(1, &cell);
    button.Text("SpecialCaption", "purchase", 36, kWhite).At(30, 0, 240, 90).TextSlot(3, &cell);
    TicketBadge(cell, "Special", 4);
}

// The value is the group's index in the container and title lists of the shop page. The name is
// the common part of its node names and of its title key.
struct Group {
    int value;
    const char* name;
};
// The groups under each tab, in the order they are shown.
const std::array<std::vector<Group>, 4> kTabGroups{{
    {{0, "package_featured"}, {1, "growth"}, {2, "seasonal"}, {3, "limited_edition"}, {10, "treasure_chest"}},
    {{4, "gem_featured"}, {5, "gem_special"}, {9, "skip_ad_featured"}, {6, "gem_normal"}},
    {{7, "item_feature"}, {8, "skip_ad_coupon"}, {15, "buff_coupons"}, {11, "time_tokens"}, {12, "super_time_tokens"},
     {13, "heart_tokens"}, {14, "super_heart_tokens"}},
    {{16, "event_featured"}, {17, "special"}, {18, "plyfold"}, {19, "deco"}},
}};
// Runs parallel to the groups above: the same index gives a tab's name and its groups. The names
// only form node names such as TabGem and are not shown to the player.
const std::array<const char*, 4> kTabNames{"Package", "Gem", "Item", "Event"};

// Only the height follows the contents; the width stays as set. The group lists, the tab pages and
// the scroll content all use it, so a package added to a group makes each level around it taller.
PageValue::Members FitHeight() { return {{"verticalFit", "PreferredSize"}}; }

}  // namespace

// Builds a fixed skeleton: tabs, a scroll area with a title and an empty list for each group, and
// one template for each cell kind. No package is placed here; the Packages node near the end holds
// the references needed to put cells into the group lists later.
std::string PageCatalogue::ShopPanel() {
    PageBuilder page("ShopPanel", "plyfold.ShopPanel");
    AddDim(page);
    // The width is fixed at 1040 and the height follows the screen less 48. On a root 1920 high
    // the frame is 1872 high. Everything in the header is therefore anchored to the frame's top
    // edge and not placed from its centre.
    PageNode& frame = page.root().Panel("Frame", kPaper).Anchors({0.5f, 0}, {0.5f, 1}, {0, 0}, {1040, -48});
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "shop_title", 52, kInk).Anchors({0, 1}, {1, 1}, {0, -55}, {-240, 90});
    // Made by hand rather than with AddCloseButton, which the other pages call with a fixed
    // position: this one has to follow the top right corner of a frame whose height varies. It
    // keeps the name CloseButton because the page's closeButton reference looks for it.
    frame.Child("CloseButton")
        .Anchors({1, 1}, {1, 1}, {-62, -55}, {96, 96})
        .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
        .With("engine.Button");
    // The ad-coupon balance.
    PageNode& coupons = frame.Panel("Coupons", kCard).Anchors({0, 1}, {0, 1}, {130, -55}, {200, 70});
    coupons.Image("CouponIcon", "ui/common/ADCOUPON").At(-55, 0, 56, 56);
    coupons.Label("CouponBalance", 32, kInk).At(30, 0, 110, 60).TextSlot(0, &page.root());

    // The row is the frame's width less 40, which is 1000. Four tabs of 230 take 920 and leave 80
    // for the gaps, so a fifth tab would need narrower cells.
    PageNode& tabs = frame.CellList("Tabs", "TabCell").Anchors({0, 1}, {1, 1}, {0, -160}, {-40, 100}).Row(14);
    tabs.Set("plyfold.UIElementCellContainer", "autoSetup", false).Set("plyfold.UIElementCellContainer", "buttonEventInvokeInterval", 0);
    PageNode& tab = tabs.Cell("TabCell", "plyfold.UIElementCell").Size(230, 90);
    tab.With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").ButtonSlot(0, &tab);
    // The selection look is the switch on the child TabMark, which colours the image of the cell
    // itself. The same switch is also the cell's switch slot 0.
    tab.Set("plyfold.UIElementCell", "SelectableCell", true)
        .Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref("TabMark", "plyfold.GraphicColorSwitch"));
    tab.Text("TabName", "", 32, kInk).Fill().TextSlot(0);
    ColourSwitch(tab.Child("TabMark"), "TabCell", PageValue::List({kCard, kGold})).SwitchSlot(0);
    tab.Panel("TabBadge", kRed).At(100, 35, 28, 28).Inactive();
    OnOff(tab, "TabBadgeSwitch", "TabBadge").SwitchSlot(1);

    // The area starts 260 below the frame's top, under the tabs that end at 210, and stops 40
    // above its bottom. Its image is clear but still a raycast target, so a drag that begins
    // between two cells also scrolls.
    PageNode& scroll = frame.Child("Scroll")
                           .Anchors({0, 0}, {1, 1}, {0, -110}, {-40, -300})
                           .With("engine.Image", {{"color", kClear}, {"raycastTarget", true}})
                           .With("engine.RectMask")
                           .With("engine.ScrollView", {{"horizontal", false}, {"vertical", true},
                                                       {"content", PageValue::Ref("ShopContent", "engine.RectTransform")}});
    // The pivot lies on the top edge, so the content grows downwards as its fitted height
    // increases and its first group stays at the top.
    PageNode& content = scroll.Child("ShopContent").Anchors({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}).Column(0, 0);
    content.With("engine.ContentSizeFitter", FitHeight());

    // One place for each group value from 0 to 19, and the groups above use each of these values
    // once. A group with the value 20 would write past the end unless both lists are made larger.
    std::vector<PageValue> containers(20), titles(20), tabContents;
    for (size_t t = 0; t < kTabGroups.size(); ++t) {
        const std::string tabName = std::string("Tab") + kTabNames[t];
        PageNode& tabContent = content.Child(tabName).Size(980, 100).Column(14, 10);
        tabContent.With("engine.ContentSizeFitter", FitHeight());
        // Pushed in tab order, so the index of a tab is also the index of its page in the TabLook
        // switch.
        tabContents.push_back(PageValue::Ref(tabName));
        for (const Group& group : kTabGroups[t]) {
            const std::string name = group.name;
            PageNode& title = tabContent.Text("Title_" + name, "shop_group_" + name, 36, kInk).Size(960, 60);
            // Group 10, the treasure chests, is the only one with this extra button. Page button
            // slot 0 can belong to one button, so the test must match a single group.
            if (group.value == 10) {
                // The chests' odds: the page's button 0.
                title.Button("OddsButton", kBlue, "shop_odds").At(380, 0, 180, 56).ButtonSlot(0, &page.root());
            }
            PageNode& list = tabContent.Child("Group_" + name).Size(960, 100).Column(12, 0);
            list.With("engine.ContentSizeFitter", FitHeight());
            // Stored by group value and not by the order shown. The skip_ad_featured group comes
            // third under the Gem tab but has the value 9, so its list and its title go to index
            // 9.
            containers[static_cast<size_t>(group.value)] = PageValue::Ref("Group_" + name, "engine.RectTransform");
            titles[static_cast<size_t>(group.value)] = PageValue::Ref("Title_" + name);
        }
    }
    frame.Child("TabLook").With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List(tabContents)}}).SwitchSlot(0, &page.root());
    frame.Text("EmptyHint", "shop_empty", 36, kInk).At(0, -100, 800, 80);
    OnOff(frame, "EmptyLook", "EmptyHint").SwitchSlot(1, &page.root());

    // The cell kinds, and where a reload parks the cells it does not need.
    PageNode& templates = frame.Child("CellTemplates").At(0, 0, 10, 10);
    AddVerticalCell(templates);
    AddTableCell(templates);
    AddSpecialCell(templates);
    // The names repeat those given by the three Add functions, as do the cell references in the
    // source below. A fourth kind has to be entered in both places.
    for (const char* name : {"VerticalCell", "TableCell", "SpecialCell"}) page.MarkTemplate(name);
    // Inactive, so cells moved in here are not drawn and take no taps while they wait to be used
    // again.
    frame.Child("ParkedCells").At(0, 0, 10, 10).Inactive();
    // The node carries both the data source and the container that reads from it, which is why the
    // container's dataSource refers to its own node.
    frame.Child("Packages")
        .With("plyfold.ShopPackageCellSource",
              {{"cellTemplates", PageValue::List({PageValue::Ref("VerticalCell", "@cell"), PageValue::Ref("TableCell", "@cell"),
                                                  PageValue::Ref("SpecialCell", "@cell")})},
               {"groupContainers", PageValue::List(containers)},
               {"groupTitles", PageValue::List(titles)}})
        .With("plyfold.EnhancedUIElementCellContainer",
              {{"containerTransform", PageValue::Ref("ShopContent", "engine.RectTransform")},
               {"reusableCellContainer", PageValue::Ref("ParkedCells", "engine.RectTransform")},
               {"dataSource", PageValue::Ref("Packages", "plyfold.ShopPackageCellSource")},
               {"autoSetup", false},
               {"buttonEventInvokeInterval", 0}});

    // ShopContent is named here, as the container's transform and as the content of the scroll
    // view. The three must stay the same object, or cells would be laid out in one place and
    // scrolled in another.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("tabs", PageValue::Ref("Tabs", "plyfold.UIElementCellContainer"))
        .Set("packageElementCellContainer", PageValue::Ref("Packages", "plyfold.EnhancedUIElementCellContainer"))
        .Set("tableViewContentTransform", PageValue::Ref("ShopContent", "engine.RectTransform"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

std::string PageCatalogue::ShopPackagePopupPanel() {
    PageBuilder page("ShopPackagePopupPanel", "plyfold.ShopPackagePopupPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 860, 1100);
    frame.Set("engine.Image", "raycastTarget", true);
    // The list starts with the paper colour and not the card colour of Backgrounds(), because its
    // target is the frame, which is paper by default. The later entries are the same pale colours
    // in the same order.
    ColourSwitch(frame.Child("Background"), "Frame", PageValue::List({kPaper, kPaleBlue, kPaleGold, kPalePink})).SwitchSlot(6, &page.root());
    frame.Text("Name", "", 50, kInk).At(0, 470, 700, 80).TextSlot(0);
    frame.Image("Icon", "").At(0, 290, 250, 250).IconSlot(0);
    frame.Image("IconBeside", "").At(-250, 330, 140, 140).IconSlot(3);
    frame.Image("IconSmall", "").At(-260, -120, 150, 150).IconSlot(4);
    frame.Text("Description", "", 32, kInk).At(0, 110, 760, 100).TextSlot(1);

    PageNode& items = frame.CellList("Items", "ItemCell").At(0, -50, 760, 170).Row(18);
    items.Set("plyfold.UIElementCellContainer", "autoSetup", false);
    PageNode& item = items.Cell("ItemCell", "plyfold.UIElementCell").Size(140, 170);
    item.Image("ItemIcon", "").At(0, 25, 110, 110).IconSlot(0);
    item.Label("ItemAmount", 30, kInk).At(0, -60, 140, 50).TextSlot(0);

    // Groups the text, icon and value so that the Pattern switch can show or hide them as one
    // object. Their slots belong to the page: texts 4 and 5 and icon 2.
    PageNode& info = frame.Child("Info").At(0, -90, 760, 260);
    info.Text("InfoDesc", "", 30, kInk).At(0, 70, 740, 100).TextSlot(4, &page.root());
    info.Image("InfoIcon", "").At(60, -60, 80, 80).IconSlot(2, &page.root());
    info.Label("InfoValue", 40, kInk).At(220, -60, 240, 60).TextSlot(5, &page.root());

    // The text and its switch are numbered separately: this badge is text slot 6 but switch slot
    // 4, and the quantity badge below is text 8 but switch 7.
    Badge(frame, "XValue", "shop_x_value", kRed, -320, 470, 150).TextSlot(6, &page.root());
    OnOff(frame, "XValueSwitch", "XValue").SwitchSlot(4, &page.root());
    Badge(frame, "Date", "shop_limited_time", kPink, 300, 400, 220, true);
    OnOff(frame, "DateSwitch", "Date").SwitchSlot(5, &page.root());
    Badge(frame, "Qty", "shop_qty_x", kBlue, 0, 140, 200).TextSlot(8, &page.root());
    OnOff(frame, "QtySwitch", "Qty").SwitchSlot(7, &page.root());

    // The main button: grey while it cannot be used; its look by price kind.
    PageNode& main = frame.Button("MainButton", kGreen, "").At(0, -330, 440, 140).ButtonSlot(0, &page.root());
    // The colour tells only whether the button can be used: 0 is stone and 1 is green. What the
    // button shows is a separate choice made by MainLook in switch slot 1, so any look can appear
    // in either colour.
    ColourSwitch(main, "MainButton", PageValue::List({kStone, kGreen})).SwitchSlot(0, &page.root());
    main.Image("CouponPriceIcon", "ui/common/ADCOUPON").At(-150, 0, 70, 70);
    main.Label("MainCaption", 40, kWhite).At(0, 0, 400, 120).TextSlot(2, &page.root());
    main.Image("PriceIcon", "").At(-90, 0, 64, 64).IconSlot(1, &page.root());
    main.Label("PriceValue", 44, kWhite).At(40, 0, 240, 120).TextSlot(3, &page.root());
    auto group = [](const char* name, std::vector<PageValue> contents) {
        return PageValue::Record({{"name", name}, {"contents", PageValue::List(std::move(contents))}});
    };
    // Has the same six looks in the same order as the price button of the table cell. Here a
    // single caption serves the first five, countdown included, so the code must write the right
    // text into text slot 2 whenever the look changes. Only the currency look uses the price icon
    // and value instead.
    frame.Child("MainLook")
        .With("plyfold.SceneObjectGroupSwitch",
              {{"groupDataList",
                PageValue::List({group("Advert", {PageValue::Ref("MainCaption")}),
                                 group("AdvertReady", {PageValue::Ref("MainCaption")}),
                                 group("Coupon", {PageValue::Ref("CouponPriceIcon"), PageValue::Ref("MainCaption")}),
                                 group("Timer", {PageValue::Ref("MainCaption")}),
                                 group("Text", {PageValue::Ref("MainCaption")}),
                                 group("Currency", {PageValue::Ref("PriceIcon"), PageValue::Ref("PriceValue")})})}})
        .SwitchSlot(1, &page.root());
    // Each pattern lists everything it shows, and the main icon is in all six. Objects outside
    // these lists, such as the name, the description and the badges, do not depend on the pattern.
    frame.Child("Pattern")
        .With("plyfold.SceneObjectGroupSwitch",
              {{"groupDataList",
                PageValue::List({group("Contents", {PageValue::Ref("Icon"), PageValue::Ref("Items")}),
                                 group("Featured", {PageValue::Ref("Icon"), PageValue::Ref("IconBeside")}),
                                 group("Single", {PageValue::Ref("Icon")}),
                                 group("Tokens", {PageValue::Ref("Icon"), PageValue::Ref("Info"), PageValue::Ref("IconSmall")}),
                                 group("Buff", {PageValue::Ref("Icon"), PageValue::Ref("Info")}),
                                 group("Subscription", {PageValue::Ref("Icon"), PageValue::Ref("Info")})})}})
        .SwitchSlot(3, &page.root());

    // Two switches are nested here: page slot 8 shows the whole area and slot 9 the button inside
    // it. The button is seen only when both are at 1.
    PageNode& restore = frame.Child("Restore").At(0, -480, 760, 80);
    restore.Button("RestoreButton", kBlue, "restore_purchase").At(0, 0, 360, 70).ButtonSlot(1, &page.root());
    OnOff(restore, "RestoreButtonSwitch", "RestoreButton").SwitchSlot(9, &page.root());
    OnOff(frame, "RestoreSwitch", "Restore").SwitchSlot(8, &page.root());

    AddCloseButton(frame, 380, 500);
    // The popup refers to just the close button and the item list by name. Its other parts are
    // reached through the page's numbered slots, so renumbering one of them also means changing
    // the panel's code.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("itemContainer", PageValue::Ref("Items", "plyfold.UIElementCellContainer"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true)
        .Set("playPanelTweening", false);
    return page.Write();
}

// A plain view panel without a close button or slots: its text is fixed by the key, and the player
// cannot leave it from here. The code that opens it must also close it, even when the purchase or
// advert fails.
std::string PageCatalogue::LoadingPanel() {
    PageBuilder page("LoadingPanel", "plyfold.ViewPanel");
    AddDim(page);
    PageNode& card = page.root().Panel("Card", kPaper).At(0, 0, 520, 200);
    card.Text("Loading", "loading", 44, kInk).Fill();
    page.Set("playPanelTweening", false);
    return page.Write();
}

}  // namespace plyfold::pagegen
