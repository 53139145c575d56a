/*
 * Lists the generated pages as pairs of a template path and a function that makes its bytes, and
 * describes the advert reward page itself. Calling Catalogue builds no page: a page is made anew
 * each time its entry's build is called, and a fault in its description leaves that call as an
 * exception. The page builders return text, which each entry passes through Bytes.
 */
#include "pagegen/PageCatalogue.h"

#include "pagegen/AnimalPages.h"
#include "pagegen/GachaPages.h"
#include "pagegen/ExplorationPages.h"
#include "pagegen/PageBuilder.h"
#include "pagegen/PageLook.h"
#include "pagegen/TutorialPages.h"

namespace plyfold::pagegen {
namespace {

using namespace look;

// Copies the characters one to one, with no terminating zero. A negative char wraps to its byte
// value, so UTF-8 text survives: the byte 0xC3, which is -61 as a signed char, becomes 195.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// Slot numbers count anew for each owner: text 0 is Name on the page, RewardAmount in a reward
// cell and QuestName in the quest row. References by name are looked up in Write at the end, so a
// misspelt one throws there and not where it is set.
std::string PageCatalogue::AdRewardPopupPanel() {
    PageBuilder page("AdRewardPopupPanel", "plyfold.AdRewardPopupPanel");
    AddDim(page);
    // Kept compact (1000 canvas units high): the popup layer scales to the screen's width.
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 860, 1000).Column(12, 28);
    frame.Set("engine.Image", "raycastTarget", true);
    // The column's children from here to the quest row are 70, 150, 70, 170, 130 and 240 high, 830
    // together, which leaves 170 of the frame's 1000 for gaps and margins. A new or taller child
    // has to fit in that rest.
    frame.Text("Name", "", 48, kInk).Size(640, 70).TextSlot(0);
    frame.Image("Icon", "").Size(150, 150).IconSlot(0);
    frame.Text("Description", "", 30, kInk).Size(760, 70).TextSlot(1);

    PageNode& rewards = frame.CellList("Rewards", "RewardCell").Size(760, 170).Row(20);
    PageNode& reward = rewards.Cell("RewardCell", "plyfold.UIElementCell").Size(160, 170);
    reward.Image("RewardIcon", "").At(0, 25, 110, 110).IconSlot(0);
    reward.Label("RewardAmount", 34, kInk).At(0, -60, 160, 50).TextSlot(0);

    // The advert price: its colour is the look (loading, ready, coupon, countdown, text, currency).
    PageNode& watch = frame.Button("WatchButton", kBlue, "").Size(460, 130).ButtonSlot(0);
    // The colours stand in the order of the looks named above, so the third, gold, is the coupon
    // look. The helper's references name texts that are added only further down, which works
    // because Write resolves them.
    watch.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("WatchButton", "engine.Image")},
                                             {"colors", PageValue::List({kGrey, kBlue, kGold, kGrey, kGreen, kGreen})}})
        .With("plyfold.SelectableInteractSwitch")
        .With("plyfold.CostButtonHelper", {{"patternSwitch", PageValue::Ref("WatchButton", "plyfold.GraphicColorSwitch")},
                                          {"buttonActiveSwitch", PageValue::Ref("WatchButton", "plyfold.SelectableInteractSwitch")},
                                          {"buttonText", PageValue::Ref("WatchCaption", "plyfold.LocalizeText")},
                                          {"costValueText", PageValue::Ref("WatchPrice", "plyfold.LocalizeText")},
                                          {"couponQtyText", PageValue::Ref("WatchCoupons", "plyfold.LocalizeText")},
                                          {"timerText", PageValue::Ref("WatchTimer", "engine.Text")}});
    watch.Text("WatchCaption", "btn_watch_ad", 40, kWhite).At(0, 24, 440, 60);
    watch.Text("WatchPrice", "", 28, kWhite).At(-110, -30, 200, 44);
    watch.Text("WatchCoupons", "", 28, kWhite).At(100, -30, 240, 44);
    watch.Label("WatchTimer", 28, kWhite).At(0, -30, 240, 44);

    // The advert quest: its name and goal, a progress bar, its reward and the claim button, which
    // is the page's button 1.
    PageNode& quest = frame.Cell("QuestInfo", "plyfold.UIElementCell").Size(780, 240);
    quest.With("engine.Image", {{"color", kCard}, {"raycastTarget", false}});
    quest.Text("QuestName", "", 34, kInk).At(-90, 85, 560, 50).Align("MiddleLeft").TextSlot(0);
    quest.Text("QuestDesc", "", 26, kInk).At(-90, 42, 560, 40).Align("MiddleLeft").TextSlot(1);
    quest.Panel("QuestBarBack", kBarBack).At(-90, -5, 560, 40);
    // Lies exactly over QuestBarBack and is added after it, so the back shows where the bar is not
    // filled. It starts at 0, empty.
    quest.Image("QuestBar", "")
        .At(-90, -5, 560, 40)
        .Set("engine.Image", "color", kGreen)
        .Set("engine.Image", "type", "Filled")
        .Set("engine.Image", "fillMethod", "Horizontal")
        .Set("engine.Image", "fillAmount", 0)
        .IconSlot(0);
    // Text slots go by number, not by the order of adding: the progress is 3, the reward after it
    // 2.
    quest.Label("QuestProgress", 26, kInk).At(-90, -5, 560, 40).TextSlot(3);
    quest.Image("QuestRewardIcon", "").At(-320, -75, 64, 64).IconSlot(1);
    quest.Text("QuestReward", "ad_quest_reward", 28, kInk).At(-130, -75, 300, 50).Align("MiddleLeft").TextSlot(2);
    PageNode& claim = quest.Button("ClaimButton", kGreen, "claim").At(270, -60, 200, 96).ButtonSlot(1, &page.root());
    // Grey until the quest is done.
    claim.With("plyfold.GraphicColorSwitch", {{"targetGraphic", PageValue::Ref("ClaimButton", "engine.Image")},
                                             {"colors", PageValue::List({kGrey, kGreen})}})
        .SwitchSlot(0);

    // A 96 unit square centred at (380, 450) reaches 428 and 498, just inside the frame's half
    // size of 430 by 500.
    AddCloseButton(frame, 380, 450);
    // The "@cell" below stands for the component that owns QuestInfo's slots, so that reference
    // needs no type name. The costButton field takes the helper on WatchButton, not the button
    // itself.
    page.Set("closeButton", PageValue::Ref("CloseButton", "engine.Button"))
        .Set("rewardCellContainer", PageValue::Ref("Rewards", "plyfold.UIElementCellContainer"))
        .Set("questInfoCell", PageValue::Ref("QuestInfo", "@cell"))
        .Set("costButton", PageValue::Ref("WatchButton", "plyfold.CostButtonHelper"))
        .Set("autoHideOnClickClose", false)
        .Set("autoBackOnClickClose", true);
    return page.Write();
}

const std::vector<PageCatalogue::Entry>& PageCatalogue::Catalogue() {
    // Made once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The lambdas capture nothing, which lets them convert to the plain function
    // pointer in Entry.
    static const std::vector<Entry> entries{
        {"UI/Popups/AdRewardPopupPanel.template", [] { return Bytes(AdRewardPopupPanel()); }},
        {"UI/Pages/CreaturePanel.template", [] { return Bytes(AnimalPages::CreaturePanel()); }},
        {"UI/Pages/CreatureDetailPopupPanel.template", [] { return Bytes(AnimalPages::CreatureDetailPopupPanel()); }},
        {"UI/Pages/AnimalSpawnedPopupPanel.template", [] { return Bytes(AnimalPages::AnimalSpawnedPopupPanel()); }},
        {"UI/Pages/AnimalLevelBonusPopupPanel.template", [] { return Bytes(AnimalPages::AnimalLevelBonusPopupPanel()); }},
        {"UI/Pages/HabitatPanel.template", [] { return Bytes(HabitatPanel()); }},
        {"UI/Pages/HabitatDetailPopupPanel.template", [] { return Bytes(HabitatDetailPopupPanel()); }},
        {"UI/Pages/QuestPopupPanel.template", [] { return Bytes(QuestPopupPanel()); }},
        {"UI/Gacha/GachaInfoPanel.template", [] { return Bytes(GachaPages::GachaInfoPanel()); }},
        {"UI/Gacha/GachaPanel.template", [] { return Bytes(GachaPages::GachaPanel()); }},
        {"UI/Pages/ExplorationPanel.template", [] { return Bytes(ExplorationPages::ExplorationPanel()); }},
        {"UI/Pages/ExplorationDetailPanel.template", [] { return Bytes(ExplorationPages::ExplorationDetailPanel()); }},
        {"UI/Pages/ShopPanel.template", [] { return Bytes(ShopPanel()); }},
        {"UI/Pages/ShopPackagePopupPanel.template", [] { return Bytes(ShopPackagePopupPanel()); }},
        {"UI/Popups/LoadingPanel.template", [] { return Bytes(LoadingPanel()); }},
        {"UI/Tutorial/TutorialFingerPanel.template", [] { return Bytes(TutorialPages::TutorialFingerPanel()); }},
        {"UI/Tutorial/TipsPopupPanel.template", [] { return Bytes(TutorialPages::TipsPopupPanel()); }},
        {"UI/Tutorial/DialogPopupPanel.template", [] { return Bytes(TutorialPages::DialogPopupPanel()); }},
        {"UI/Pages/CollectionPanel.template", [] { return Bytes(CollectionPanel()); }},
        {"UI/Pages/CollectionDetailPopupPanel.template", [] { return Bytes(CollectionDetailPopupPanel()); }},
        {"UI/Pages/SettingViewPanel.template", [] { return Bytes(SettingViewPanel()); }},
        {"UI/Pages/BlackScreenPanel.template", [] { return Bytes(BlackScreenPanel()); }},
    };
    return entries;
}

}  // namespace plyfold::pagegen
