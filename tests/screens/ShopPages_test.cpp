// The shop pages in the real main scene, headless on the manual clock: the HUD's shop button
// opens the shop on its packages tab with a cell per offered package in its group, the tabs
// switch the groups shown, prices show what pays for them (store texts, gems, adverts with their
// refresh countdowns, a running buff's time left), and the package detail page shows a package's
// own look and price without what the package before it left behind.
#include "app/startup/StartupTestSupport.h"

#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/IAPManager.h"
#include "economy/PlyfoldBuff.h"
#include "economy/PlyfoldWorld.h"
#include "economy/ShopManager.h"
#include "economy/ShopPackageData.h"
#include "economy/Timer.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/HttpClient.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "screens/CostButtonHelper.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ShopPackageCell.h"
#include "screens/ShopPackageCellSource.h"
#include "screens/ShopPackagePopupPanel.h"
#include "screens/ShopPanel.h"
#include "screens/ToastView.h"
#include "screens/ToastViewController.h"
#include "support/PointerScript.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace startup_tests;
using plyfold::PopupView;
using plyfold::ShopPanel;

namespace {

// The store's connectivity probe finds a network: the machine running the tests may have none.
class OnlineProbe : public engine::HttpClient {
public:
    engine::HttpResponse Get(const engine::HttpRequest&) override { return {true, 200, "<html>"}; }
};

class ShopPages : public StartupTest {
protected:
    void Start(const std::function<void(plyfold::GameSave&)>& edit = {}) {
        WriteSave([&](plyfold::GameSave& save) {
            FinishTutorials(save);
            save.playerData.rated = true;
            if (edit) edit(save);
        });
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        hud = plyfold::ViewManager::Instance()->GetMainViewController();
        ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
        RunFor(2);  // the HUD's menu slides in
    }
    void Tap(const engine::GameObject& object) {
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    }
    ShopPanel& OpenTheShop() {
        auto& buttons = hud->GetMainPagePanel()->panelButtons;
        const auto index = static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Shop);
        EXPECT_LT(index, buttons.size());
        Tap(*buttons[index]->gameObject());
        EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SHOP_POPUP && shop()->IsShowing(); }, 5))
            << "the shop button opens the shop";
        RunFor(0.5);
        return *shop();
    }
    ShopPanel* shop() const { return dynamic_cast<ShopPanel*>(popups->genericView()->GetPanel(PopupView::SHOP_POPUP)); }
    plyfold::ShopPackagePopupPanel* detail() const {
        return dynamic_cast<plyfold::ShopPackagePopupPanel*>(popups->genericView()->GetPanel(PopupView::PACKAGE_POPUP));
    }
    // The cell of a package, found by its name in the group containers.
    static plyfold::ShopPackageCell* CellOf(ShopPanel& page, const std::string& id) {
        std::string name = "package_" + id;
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        plyfold::ShopPackageCellSource* source = page.source();
        if (!source) return nullptr;
        for (const auto& container : source->groupContainers) {
            if (!container) continue;
            for (size_t i = 0; i < container->transform().childCount(); ++i) {
                engine::GameObject* child = container->transform().GetChild(i)->gameObject();
                if (child->name() == name) return child->GetComponent<plyfold::ShopPackageCell>();
            }
        }
        return nullptr;
    }
    static const plyfold::ShopPackageConfig& Package(const std::string& id) {
        const plyfold::ShopPackageConfig* package = plyfold::GameConfigManager::Instance().shopPackageConfig[id];
        EXPECT_NE(package, nullptr) << id;
        return *package;
    }
    static std::string Shown(engine::Text* text) { return text ? text->text() : "<no text>"; }
    static int SwitchOf(plyfold::IUIElement& element, int slot) {
        plyfold::GraphicSwitch* s = element.GetSwitch(slot);
        return s ? s->CurrentIndex() : -1;
    }
    static int Pattern(plyfold::ShopPackageCell& cell) {
        plyfold::GraphicSwitch* s = cell.costButton ? cell.costButton->patternSwitch.get() : nullptr;
        return s ? s->CurrentIndex() : -1;
    }
    static std::string Text(const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
        return engine::FormatArgs(nullptr, plyfold::LocalizationManager::Localize(key), parameters);
    }
    static std::string ToastText() {
        plyfold::ToastViewController* toasts = plyfold::ViewManager::Instance()->GetToastViewController();
        plyfold::ViewPanel* page = toasts && toasts->GetView() ? toasts->GetView()->GetPanel(0) : nullptr;
        return page && page->IsShowing() && page->GetText(0) ? page->GetText(0)->text() : std::string();
    }
    static void SetGems(long amount) { plyfold::CurrencyManager::Instance()->gem()->SetValue(engine::BigInteger(amount)); }
    static double Now() { return plyfold::DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }

    plyfold::PopupViewController* popups = nullptr;
    plyfold::MainViewController* hud = nullptr;
};

TEST_F(ShopPages, TheShopButtonOpensThePackagesTabWithACellPerOfferedPackageInItsGroup) {
    Start();
    if (HasFatalFailure()) return;
    ShopPanel& page = OpenTheShop();
    if (HasFatalFailure()) return;

    EXPECT_EQ(page.currentTab, 0) << "a package of the Package tab is on offer";
    EXPECT_EQ(SwitchOf(page, ShopPanel::kTabSwitch), 0);
    EXPECT_EQ(SwitchOf(page, ShopPanel::kEmptySwitch), 0);
    EXPECT_EQ(Shown(page.GetText(ShopPanel::kCouponText)), "x0");

    plyfold::ShopPackageCellSource* source = page.source();
    ASSERT_NE(source, nullptr);
    // The shop's own order, ties in table order, one cell per package.
    EXPECT_EQ(source->packages(), plyfold::ShopManager::Instance()->GatAvailablePackages(false));
    for (const plyfold::ShopPackageConfig* package : source->packages()) {
        SCOPED_TRACE(package->id);
        plyfold::ShopPackageCell* cell = CellOf(page, package->id);
        ASSERT_NE(cell, nullptr);
        const auto group = static_cast<size_t>(package->visualconfig()->group);
        EXPECT_EQ(cell->transform().parent(), &source->groupContainers[group]->transform()) << "in its group's container";
        static const char* kReuseIds[] = {"shop_vertical_cell", "shop_table_cell", "shop_special_cell"};
        EXPECT_EQ(cell->reuseId, kReuseIds[static_cast<int>(package->visualconfig()->cellType)]);
    }

    // Store products show the stand-in store's price; gems in full digits with a currency price.
    plyfold::ShopPackageCell* starter = CellOf(page, "startpack1");
    ASSERT_NE(starter, nullptr);
    EXPECT_FALSE(Shown(starter->GetText(2)).empty());
    EXPECT_NE(Shown(starter->GetText(2)), Text("cash value")) << "the stand-in store lists the product";
    plyfold::ShopPackageCell* tokens = CellOf(page, "time_tokens_8h");
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(Shown(tokens->costButton->costValueText.get()), "80");
    EXPECT_EQ(Pattern(*tokens), static_cast<int>(plyfold::CostButtonHelper::ButtonPatternType::Currecny));
    plyfold::ShopPackageCell* coupons = CellOf(page, "adcoupon_pack");
    ASSERT_NE(coupons, nullptr);
    EXPECT_EQ(Shown(coupons->GetText(6)), Text("reward_x", {std::string("5")}));

    // The tabs: each shows its own groups; a tab's empty groups hide with their titles.
    for (int tab : {1, 2, 3, 0}) {
        SCOPED_TRACE(tab);
        Tap(*page.tabs->GetCell<plyfold::UIElementCell>(tab)->gameObject());
        RunFor(0.3);
        EXPECT_EQ(page.currentTab, tab);
        EXPECT_EQ(SwitchOf(page, ShopPanel::kTabSwitch), tab);
        EXPECT_EQ(SwitchOf(page, ShopPanel::kEmptySwitch), 0) << "every tab has a package in the shipped shop";
    }
    // Names set while their tab was hidden show once it is chosen.
    Tap(*page.tabs->GetCell<plyfold::UIElementCell>(2)->gameObject());
    RunFor(0.3);
    EXPECT_EQ(Shown(coupons->GetText(0)), Text("adcoupon_pack_name"));
    EXPECT_EQ(Shown(tokens->GetText(0)), Text("time_tokens_8h_name"));
    for (size_t group = 0; group < source->groupContainers.size(); ++group) {
        if (!source->groupContainers[group]) continue;
        engine::GameObject* container = source->groupContainers[group]->gameObject();
        if (!container->transform().parent()->gameObject()->activeSelf()) continue;  // another tab's
        SCOPED_TRACE(container->name());
        EXPECT_EQ(container->activeSelf(), container->transform().childCount() > 0);
        EXPECT_EQ(source->groupTitles[group]->activeSelf(), container->activeSelf());
    }

    // Close goes back to the world.
    page.OnCloseButtonClick();
    EXPECT_TRUE(RunUntil([&] { return !popups->IsAnyPanelShowing(); }, 5));
}

// With no package of the Package tab on offer the shop opens on the Gem tab, and a tab whose
// groups hold no cell shows the empty look with every group title put away.
TEST_F(ShopPages, WithoutPackagesTabOffersTheShopOpensOnGemsAndAnEmptyTabSaysSo) {
    Start();
    if (HasFatalFailure()) return;
    // Table records changed for this test only, and put back.
    std::vector<std::pair<plyfold::ShopPackageVisualSetupConfig*, plyfold::ShopPackageTab>> tabs;
    for (const plyfold::ShopPackageVisualSetupConfig& look : plyfold::GameConfigManager::Instance().shopPackageVisualSetupConfig)
        if (look.tab == plyfold::ShopPackageTab::Package) {
            auto* editable = const_cast<plyfold::ShopPackageVisualSetupConfig*>(&look);
            tabs.emplace_back(editable, look.tab);
            editable->tab = plyfold::ShopPackageTab::Item;
        }
    auto* duck = const_cast<plyfold::ShopPackageConfig*>(&Package("event_duck_pack"));
    duck->available = false;

    auto authored = engine::Resources::Load<engine::ObjectTemplate>("UI/Pages/ShopPanel");
    ASSERT_NE(authored, nullptr);
    engine::GameObject* copy = engine::Instantiate(*authored, shop()->transform().parent());
    auto* page = copy->GetComponent<ShopPanel>();
    ASSERT_NE(page, nullptr);
    page->Initialize();
    EXPECT_EQ(page->currentTab, 1);
    page->ChangeTab(3);
    EXPECT_EQ(SwitchOf(*page, ShopPanel::kEmptySwitch), 1) << "no event package is on offer";
    for (const auto& title : page->source()->groupTitles)
        if (title && title->transform().parent()->gameObject()->activeSelf()) {
            EXPECT_FALSE(title->activeSelf()) << title->name();
        }
    page->ChangeTab(1);
    EXPECT_EQ(SwitchOf(*page, ShopPanel::kEmptySwitch), 0);

    engine::DestroyImmediate(copy);
    duck->available = true;
    for (auto& [look, tab] : tabs) look->tab = tab;
}

// A coupon package whose coupons never run out (a negative quantity) says "unlimited".
TEST_F(ShopPages, ACouponPackWithoutLimitSaysUnlimited) {
    Start();
    if (HasFatalFailure()) return;
    auto* coupons = const_cast<plyfold::VirtualItemConfig*>(plyfold::GameConfigManager::Instance().virtualItemConfig["adcoupon_5"]);
    ASSERT_NE(coupons, nullptr);
    const auto shipped = coupons->quantity;
    coupons->quantity = decltype(coupons->quantity)(engine::BigInteger(-1));
    ShopPanel& page = OpenTheShop();
    plyfold::ShopPackageCell* cell = HasFatalFailure() ? nullptr : CellOf(page, "adcoupon_pack");
    coupons->quantity = shipped;
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Shown(cell->GetText(6)), Text("unlimited"));
}

// An advert package bought before waits for its refresh with a countdown, then shows the advert
// look; never bought, it shows the advert look at once.
TEST_F(ShopPages, AnAdvertPackageCountsDownToItsRefreshAndThenOffersTheAdvert) {
    Start();
    if (HasFatalFailure()) return;
    const plyfold::ShopPackageConfig* adGems = &Package("free_gems_ad");
    auto& records = plyfold::ShopManager::shopPackageDataDict();
    ShopPanel& page = OpenTheShop();
    if (HasFatalFailure()) return;
    plyfold::ShopPackageCell* cell = CellOf(page, adGems->id);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(Pattern(*cell), static_cast<int>(plyfold::CostButtonHelper::ButtonPatternType::Timer)) << "never bought";

    // Bought ten seconds ago: waits out the rest of its interval.
    auto record = std::make_shared<plyfold::ShopPackageData>();
    record->id = adGems->id;
    record->purchasedCount = 1;
    record->refreshTime = Now() - adGems->limitRefreshInterval + 3;
    records[adGems->id] = record;
    page.LoadShopPackages(true);
    cell = CellOf(page, adGems->id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Pattern(*cell), static_cast<int>(plyfold::CostButtonHelper::ButtonPatternType::Timer));
    EXPECT_EQ(Shown(cell->costButton->timerText.get()).size(), 5u) << "mm:ss";
    RunFor(5);
    EXPECT_NE(Pattern(*cell), static_cast<int>(plyfold::CostButtonHelper::ButtonPatternType::Timer)) << "refreshed";
}

// A boost whose buff runs shows state 5 with "time_remaining" and a mm:ss countdown; when the
// buff ends the cell shows its price again without a reload.
TEST_F(ShopPages, ARunningBuffShowsItsTimeLeftUntilItEnds) {
    Start();
    if (HasFatalFailure()) return;
    auto buff = std::make_shared<plyfold::PlyfoldBuff>();
    buff->attributeEffectId = "effect_buff_income_x2";
    buff->timer = std::make_shared<plyfold::Timer>(65.0f);
    buff->source = "Shop";
    plyfold::PlyfoldWorld::Instance()->AddBuff(buff);
    ShopPanel& page = OpenTheShop();
    if (HasFatalFailure()) return;
    plyfold::ShopPackageCell* cell = CellOf(page, "buff_income_x2");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(SwitchOf(*cell, 0), 5);
    EXPECT_EQ(Shown(cell->costButton->buttonText.get()), Text("time_remaining"));
    EXPECT_EQ(Pattern(*cell), static_cast<int>(plyfold::CostButtonHelper::ButtonPatternType::Timer));
    const std::string first = Shown(cell->costButton->timerText.get());
    EXPECT_TRUE(first == "01:05" || first == "01:04") << first;
    RunFor(2);
    EXPECT_NE(Shown(cell->costButton->timerText.get()), first) << "counts down";

    EXPECT_TRUE(RunUntil([&] { return SwitchOf(*cell, 0) != 5; }, 90)) << "the buff ended";
    EXPECT_EQ(SwitchOf(*cell, 0), Package("buff_income_x2").visualconfig()->patternSwitch);
    EXPECT_EQ(Pattern(*cell), static_cast<int>(plyfold::CostButtonHelper::ButtonPatternType::Currecny));
    EXPECT_EQ(Shown(cell->costButton->costValueText.get()), "50");
}

// The detail page by package: the subscription's monthly price, "cash value" for a product the
// store does not list, a coupon pack's quantity badge, and nothing of the package before.
TEST_F(ShopPages, TheDetailPageShowsEachPackagesOwnLookAndPrice) {
    Start();
    if (HasFatalFailure()) return;
    plyfold::ShopPackagePopupPanel* page = detail();
    ASSERT_NE(page, nullptr);
    auto button = [&] { return SwitchOf(*page, 1); };

    page->Setup(Package("subscription_vip"));
    EXPECT_EQ(button(), 4) << "a store price is a text button";
    const std::string monthly = Shown(page->GetText(2));
    EXPECT_NE(monthly.find("/ month"), std::string::npos) << monthly;

    plyfold::ShopPackageConfig unlisted = Package("gems_small_pack");
    unlisted.costMetadataId = "com.plyfold.not_in_the_store";
    page->Setup(unlisted);
    EXPECT_EQ(button(), 4);
    EXPECT_EQ(Shown(page->GetText(2)), Text("cash value"));

    // A token package fills the information slots; the gem pack after it does not keep them.
    page->Setup(Package("time_tokens_8h"));
    EXPECT_EQ(SwitchOf(*page, 3), 3);
    EXPECT_FALSE(Shown(page->GetText(5)).empty());
    EXPECT_EQ(button(), 5);
    EXPECT_EQ(Shown(page->GetText(3)), "80") << "gems in full digits";
    page->Setup(Package("gems_small_pack"));
    EXPECT_EQ(Shown(page->GetText(4)), "");
    EXPECT_EQ(Shown(page->GetText(5)), "");
    EXPECT_EQ(Shown(page->GetText(3)), "") << "no currency price left from the token package";

    page->Setup(Package("adcoupon_pack"));
    EXPECT_EQ(SwitchOf(*page, 7), 1) << "the coupon quantity badge";
    EXPECT_EQ(Shown(page->GetText(8)), Text("shop_qty_x", {std::string("5")}));
    EXPECT_EQ(SwitchOf(*page, 0), 0) << "30 gems cannot be paid from an empty wallet";
    page->Setup(Package("gems_small_pack"));
    EXPECT_EQ(SwitchOf(*page, 7), 0);
}

// A tapped package: the detail page when its look asks for one, where the chest's buy button
// starts the gacha pull; otherwise the purchase at once, whose refusal is told by a toast.
TEST_F(ShopPages, ATappedPackageOpensItsDetailOrIsBoughtAndARefusalIsTold) {
    Start();
    if (HasFatalFailure()) return;
    ShopPanel& page = OpenTheShop();
    if (HasFatalFailure()) return;

    page.ClickPackage(Package("startpack1"));
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::PACKAGE_POPUP; }, 3)) << "a starter pack shows its detail";
    EXPECT_EQ(detail()->packageId(), "startpack1");
    EXPECT_EQ(SwitchOf(*detail(), 3), 0) << "the contents look";
    detail()->OnCloseButtonClick();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SHOP_POPUP; }, 3));

    // Time tokens cost 80 gems: bought at once, refused with an empty wallet.
    SetGems(0);
    page.ClickPackage(Package("time_tokens_8h"));
    EXPECT_TRUE(RunUntil([&] { return !ToastText().empty(); }, 3));
    EXPECT_EQ(ToastText(), Text("purchaseresultmsg_notenoughcurrency"));
    EXPECT_EQ(popups->CurrentPage(), PopupView::SHOP_POPUP);

    // The gem chest: its detail, then the pull.
    SetGems(1000);
    page.ClickPackage(Package("goldChest"));
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::PACKAGE_POPUP; }, 3));
    EXPECT_EQ(detail()->packageId(), "goldChest");
    EXPECT_EQ(SwitchOf(*detail(), 1), 5) << "a gem price";
    EXPECT_EQ(Shown(detail()->GetText(3)), "300");
    RunFor(0.5);
    Tap(*detail()->panelButtons[plyfold::ShopPackagePopupPanel::kBuyButton]->gameObject());
    EXPECT_TRUE(RunUntil([&] { return popups->IsPanelShowing(PopupView::GACHA_PANEL); }, 5)) << "the pull's reveal";
    EXPECT_TRUE(ShopPanel::shouldReloadShopPackage || !shop()->IsShowing()) << "the shop reloads when it shows again";
}

// A gem pack bought through the stand-in store grants its gems, and the shop stays open behind
// the result.
TEST_F(ShopPages, AGemPackBoughtThroughTheStoreGrantsItsGems) {
    Start();
    if (HasFatalFailure()) return;
    ShopPanel& page = OpenTheShop();
    if (HasFatalFailure()) return;
    auto gems = plyfold::CurrencyManager::Instance()->gem();
    const engine::BigInteger before = gems->Value();
    plyfold::IAPManager::Instance()->SetHttpClient(std::make_shared<OnlineProbe>());
    Tap(*page.tabs->GetCell<plyfold::UIElementCell>(1)->gameObject());
    RunFor(0.3);
    plyfold::ShopPackageCell* cell = CellOf(page, "gems_small_pack");
    ASSERT_NE(cell, nullptr);
    Tap(*cell->costButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return gems->Value() > before; }, 20)) << "the store purchase delivers";
    EXPECT_EQ(gems->Value().ToString(), (before + engine::BigInteger(120)).ToString());
    // The purchase result shows over the shop; closing it leaves the shop, closing that the world.
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::REWRAD_ITEM; }, 5));
    popups->GoBack();
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SHOP_POPUP; }, 5));
    shop()->OnCloseButtonClick();
    EXPECT_TRUE(RunUntil([&] { return !popups->IsAnyPanelShowing(); }, 5));
}

}  // namespace
