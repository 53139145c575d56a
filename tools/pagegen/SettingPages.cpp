// The settings page of the popup layer and the black page that covers a change of graphics quality.
#include "pagegen/PageBuilder.h"
#include "pagegen/PageCatalogue.h"
#include "pagegen/PageLook.h"

namespace plyfold::pagegen {
using namespace look;
namespace {

const PageValue kBlack = PageValue::Colour(0, 0, 0);

// A selectable choice (tab, quality level, language): a card that turns gold while selected.
PageNode& ChoiceCell(PageNode& list, const std::string& name, float width, float height, bool keyed) {
    // The colour switch sits on the cell itself and finds its image through the cell's own name,
    // so the name passed in must be unique on the page. Entry 0 of its colours is the card look
    // and entry 1 the gold one.
    PageNode& cell = list.Cell(name, "plyfold.UIElementCell").Size(width, height);
    cell.With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").ButtonSlot(0, &cell);
    cell.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref(name, "engine.Image")},
                                             {"colors", PageValue::List({kCard, kGold})}});
    cell.Set("plyfold.UIElementCell", "SelectableCell", true)
        .Set("plyfold.UIElementCell", "SelectSwitch", PageValue::Ref(name, "plyfold.GraphicColorSwitch"));
    // Both branches fill the cell and use text slot 0, so whatever sets the cell up can write to
    // the same slot. The keyed form suits lists that bring text keys in valueTexts (tabs,
    // quality); the plain label is for the languages, whose names do not come from keys on this
    // page.
    if (keyed)
        cell.Text(name + "Text", "", 34, kInk).Fill(6).TextSlot(0);
    else
        cell.Label(name + "Text", 34, kInk).Fill(6).TextSlot(0);
    return cell;
}

// Makes only the row that holds the cells. The caller must still add a cell under exactly the
// cellName given here, as ChoiceCell does straight after each call.
PageNode& ChoiceList(PageNode& parent, const std::string& name, const std::string& cellName, float y, float width,
                     float height) {
    return parent.CellList(name, cellName).At(0, y, width, height).Row(16);
}

// An on/off setting: its name, and a button whose look says on (green) or off (grey).
void ToggleRow(PageNode& page, const std::string& name, const std::string& key, float y) {
    // The rows are 104 tall and AddGameTab places them 120 apart (590, 470, 350 and so on), which
    // leaves 16 between neighbours. A taller row needs larger steps there.
    PageNode& row = page.Cell(name, "plyfold.UIElementCell").At(0, y, 860, 104);
    row.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    row.Text(name + "Name", key, 36, kInk).At(-150, 0, 520, 90).Align("MiddleLeft");
    // The button itself is clear and has no text. What the player sees is one of the two panels
    // that fill it, so a new look belongs in those panels and not on the button.
    PageNode& button = row.Button(name + "Button", kClear, "").At(300, 0, 200, 80).ButtonSlot(0);
    PageNode& off = button.Panel(name + "Off", kGrey).Fill();
    off.Text(name + "OffText", "setting_off", 32, kWhite).Fill();
    // The "on" panel starts inactive so that the row opens in the same state as entry 0 of the
    // switch below, with just the grey panel showing.
    PageNode& on = button.Panel(name + "On", kGreen).Fill().Inactive();
    on.Text(name + "OnText", "setting_on", 32, kWhite).Fill();
    // The order of the contents is the meaning of the switch: 0 is off and 1 is on. Swapping the
    // two would show each setting reversed.
    row.Child(name + "State")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue::Ref(off.name()), PageValue::Ref(on.name())})}})
        .SwitchSlot(0);
    // The two indexes name the slots given above: button slot 0 and switch slot 0 of this row. If
    // either slot number changes, the index here must change with it.
    row.With("plyfold.UIElementCellToggle",
             {{"cell", PageValue::Ref(name, "@cell")}, {"toggleButtonIdx", 0}, {"toggleSwitchIdx", 0}});
}

// Language, graphics quality and the five on/off settings.
void AddGameTab(PageNode& frame) {
    // This tab has the same place and size as MoreTab but stays active, while MoreTab starts
    // inactive. That agrees with the first tab being selected when the page opens.
    PageNode& tab = frame.Child("GameTab").At(0, -90, 900, 1320);
    ToggleRow(tab, "MusicRow", "setting_music", 590);
    ToggleRow(tab, "SoundRow", "setting_sound", 470);
    ToggleRow(tab, "NotificationRow", "setting_notification", 350);
    ToggleRow(tab, "WeatherRow", "setting_weather", 230);
    ToggleRow(tab, "SpawnRow", "setting_spawn_animation", 110);

    tab.Text("QualityTitle", "setting_quality", 38, kInk).At(0, -20, 860, 70);
    PageNode& quality = ChoiceList(tab, "Quality", "QualityCell", -115, 860, 110);
    // The number of cells and the list of keys go together: three cells, three keys, in the order
    // low, medium, high. A fourth level needs both changed, and also narrower cells, since three
    // cells of 270 use 810 of the 860 width.
    quality.Set("plyfold.UIElementCellContainer", "autoInit", true)
        .Set("plyfold.UIElementCellContainer", "numberOfCell", 3)
        .Set("plyfold.UIElementCellContainer", "valueTexts", PageValue::List({"quality_low", "quality_medium", "quality_high"}));
    ChoiceCell(quality, "QualityCell", 270, 100, true);

    tab.Text("LanguageTitle", "setting_language", 38, kInk).At(0, -240, 860, 70);
    // Unlike the quality list, this one gets no cell count and no texts here, so the page fixes
    // neither how many languages there are nor their names.
    PageNode& languages = ChoiceList(tab, "Languages", "LanguageCell", -335, 860, 110);
    ChoiceCell(languages, "LanguageCell", 270, 100, false);
}

// The cloud copy, the legal pages and the game's social pages.
void AddMoreTab(PageNode& frame, PageNode& root) {
    // The page root is passed in because the buttons and switches of this tab take slots of the
    // page, not of a cell. Button slots 0 to 4 are upload, download, logout, terms and privacy.
    PageNode& tab = frame.Child("MoreTab").At(0, -90, 900, 1320).Inactive();
    tab.Text("CloudTitle", "setting_cloud_save", 38, kInk).At(0, 590, 860, 70);
    tab.Button("UploadButton", kBlue, "btn_cloudsave_upload").At(-220, 480, 400, 110).ButtonSlot(0, &root);
    tab.Button("DownloadButton", kBlue, "btn_cloudsave_download").At(220, 480, 400, 110).ButtonSlot(1, &root);
    // The store platform's sign-in has no function in this game: its area stays hidden.
    PageNode& store = tab.Child("StorePlatform").At(0, 360, 860, 100).Inactive();
    // The hidden logout button still holds page button slot 2, between the download button at 1
    // and the terms at 3.
    store.Button("LogoutButton", kGrey, "btn_logout").At(0, 0, 400, 100).ButtonSlot(2, &root);
    // Entry 0 is empty, so 0 shows nothing and 1 shows the store area. The switch sits on a
    // sibling of that area, not on the object it turns off.
    tab.Child("StorePlatformArea")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue(), PageValue::Ref("StorePlatform")})}})
        .SwitchSlot(2, &root);
    // This switch has no objects to show, but it occupies page switch slot 1, between the tab
    // pages at 0 and the store area at 2.
    tab.Child("CloudSaveState").With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({})}}).SwitchSlot(1, &root);

    tab.Text("SocialTitle", "setting_follow_us", 38, kInk).At(0, 250, 860, 70);
    // The page sets the cells up itself: it hides the store platform's.
    PageNode& social = tab.CellList("Social", "SocialCell").At(0, 110, 880, 190).Row(16);
    social.Set("plyfold.UIElementCellContainer", "autoSetup", false);
    PageNode& cell = social.Cell("SocialCell", "plyfold.UIElementCell").Size(200, 180);
    cell.With("engine.Image", {{"color", kCard}, {"raycastTarget", true}}).With("engine.Button").ButtonSlot(0, &cell);
    cell.Text("SocialName", "", 30, kInk).At(0, 10, 190, 80).TextSlot(0);
    // A reward still waits for whoever follows this page.
    PageNode& badge = cell.Panel("SocialRewardBadge", kGold).At(0, -55, 180, 50);
    badge.Text("SocialRewardText", "social_reward_badge", 26, kWhite).Fill();
    cell.Child("SocialReward")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue(), PageValue::Ref(badge.name())})}})
        .SwitchSlot(0);

    tab.Text("LegalTitle", "setting_about", 38, kInk).At(0, -60, 860, 70);
    tab.Button("TosButton", kGreen, "btn_terms_of_service").At(-220, -170, 400, 110).ButtonSlot(3, &root);
    tab.Button("PrivacyButton", kGreen, "btn_privacy_policy").At(220, -170, 400, 110).ButtonSlot(4, &root);
}

}  // namespace

// Builds the node tree first and then ties the panel's fields to it by node name. A renamed row or
// list must therefore be renamed in the references at the end too, because the compiler cannot
// notice a stale name in a string.
std::string PageCatalogue::SettingViewPanel() {
    PageBuilder page("SettingViewPanel", "plyfold.SettingViewPanel");
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 980, 1640);
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Title", "setting_title", 56, kInk).At(0, 740, 700, 90);
    AddCloseButton(frame, 420, 740);

    PageNode& tabs = frame.CellList("Tabs", "TabCell").At(0, 620, 900, 110).Row(20);
    // The keys here and the contents of TabPages below are parallel lists: tab 0 is GameTab and
    // tab 1 is MoreTab. A new tab needs a larger count, a key and a page at the same position.
    tabs.Set("plyfold.UIElementCellContainer", "autoInit", true)
        .Set("plyfold.UIElementCellContainer", "defaultSelectFirstOne", true)
        .Set("plyfold.UIElementCellContainer", "numberOfCell", 2)
        .Set("plyfold.UIElementCellContainer", "valueTexts", PageValue::List({"tab_setting_game", "tab_setting_more"}));
    ChoiceCell(tabs, "TabCell", 420, 100, true);

    AddGameTab(frame);
    AddMoreTab(frame, page.root());
    frame.Child("TabPages")
        .With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List({PageValue::Ref("GameTab"), PageValue::Ref("MoreTab")})}})
        .SwitchSlot(0, &page.root());

    // The toggle fields point at the row nodes themselves, since ToggleRow puts the toggle
    // component on the row and not on its button.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("tabs", PageValue::Ref("Tabs", "plyfold.UIElementCellContainer"))
        .Set("qualityOptions", PageValue::Ref("Quality", "plyfold.UIElementCellContainer"))
        .Set("languagesOptions", PageValue::Ref("Languages", "plyfold.UIElementCellContainer"))
        .Set("socialMediaButtons", PageValue::Ref("Social", "plyfold.UIElementCellContainer"))
        .Set("bgmToggle", PageValue::Ref("MusicRow", "plyfold.UIElementCellToggle"))
        .Set("sfxToggle", PageValue::Ref("SoundRow", "plyfold.UIElementCellToggle"))
        .Set("notificationToggle", PageValue::Ref("NotificationRow", "plyfold.UIElementCellToggle"))
        .Set("weatherToggle", PageValue::Ref("WeatherRow", "plyfold.UIElementCellToggle"))
        .Set("spawnAnimationToggle", PageValue::Ref("SpawnRow", "plyfold.UIElementCellToggle"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

// A plain view panel with no close button and no slots, so nothing on the page itself takes the
// black away. The code that shows it has to end it.
std::string PageCatalogue::BlackScreenPanel() {
    PageBuilder page("BlackScreenPanel", "plyfold.ViewPanel");
    // Takes every tap while the screen is black, and shows at once, without a tween.
    page.root().Panel("Black", kBlack).Fill().Set("engine.Image", "raycastTarget", true);
    page.Set("playPanelTweening", false);
    return page.Write();
}

}  // namespace plyfold::pagegen
