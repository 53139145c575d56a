#pragma once

#include "ui/ToolkitFixture.h"

#include "data/localization/LocalizationContent.h"

#include "app/GameTypeRegistry.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/AdRewardPopupPanel.h"
#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/PopupViewController.h"
#include "screens/RewardPopupPanel.h"
#include "screens/ToastViewController.h"
#include "screens/VisualEffectViewController.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

#include <map>
#include <string>

namespace screens_testing {

// What the HUD would show: one displayed balance per currency, held while uncoupled and moved by
// the real balance's changes while coupled.
struct FakeHud {
    std::map<std::string, engine::BigInteger> shown;
    bool coupled = true;
    // Counts calls of the sync-all hook, so a test can tell one full refresh from several that
    // leave the same balances.
    int syncAllCount = 0;
    // Set in SetUp; while it is null the target hook returns null for COIN too.
    engine::GameObject* coinIcon = nullptr;

    // Asking for an unknown key inserts it with a default value, and the sync-all hook will from
    // then on refresh that key as well.
    engine::BigInteger Shown(const std::string& key) { return shown[key]; }
};

// The popup, toast and presentation layers below a view registry, built as the scenes author them:
// a message page with four texts, a reward page with a cell list, a toast page with its moving part,
// and the flight page; plus the normal currencies of the game and a HUD stand-in for the flights.
class ScreensTest : public toolkit_testing::ToolkitTest {
protected:
    // The base runs first because the builders need its registry and content folder. The currency
    // table and texts are written before any layer is built.
    void SetUp() override {
        ToolkitTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        content.WriteTable("CurrencyConfig", R"({"data": [
            {"name": "COIN", "id": "COIN", "type": "Normal", "prefix": "COIN"},
            {"name": "HEART", "id": "HEART", "type": "Normal", "prefix": "HEART"},
            {"name": "GEM", "id": "GEM", "type": "Normal", "prefix": "GEM"},
            {"name": "PLYFOLD_CARD", "id": "PLYFOLD_CARD", "type": "Card", "prefix": "card_"}]})");
        WriteTexts();
        plyfold::PopupViewController::ToastMessageMode = true;
        // Answers -1 to each prompt, which leaves the page waiting for the test; a test that wants
        // an answer installs its own answerer.
        plyfold::PopupViewController::SetPromptAnswerer([](const plyfold::PopupViewController::Prompt&) { return -1; });
        BuildPopupLayer();
        BuildToastLayer();
        BuildEffectLayer();
        hud.coinIcon = MakeObject("HudCoinIcon", registryObject);
        hud.coinIcon->transform().set_position({900, 1900, 0});
        // The hooks keep a plain pointer to the fixture's hud, so they must not outlive the
        // fixture; TearDown clears them.
        FakeHud* h = &hud;
        plyfold::VisualEffectViewController::SetHud({
            [h](bool coupled) { h->coupled = coupled; },
            [h] {
                ++h->syncAllCount;
                // Refreshes just the keys already in the map: after SyncHud that is COIN, HEART
                // and GEM, while an empty map stays empty.
                for (auto& [key, value] : h->shown) value = Balance(key);
            },
            [h](const std::string& key) { h->shown[key] = Balance(key); },
            [h](const std::string& key, const engine::BigInteger& amount) { h->shown[key] = h->shown[key] + amount; },
            [h](const std::string& key) -> engine::Transform* {
                // COIN alone has a place to fly to; other currencies get null, which lets a test
                // cover a flight without a target.
                return key == "COIN" && h->coinIcon ? &h->coinIcon->transform() : nullptr;
            },
        });
    }
    void TearDown() override {
        plyfold::VisualEffectViewController::SetHud({});
        plyfold::PopupViewController::SetPromptAnswerer({});
        plyfold::PopupViewController::ToastMessageMode = true;
        ToolkitTest::TearDown();
    }

    static engine::GameObject* MakeObject(const std::string& name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        return go;
    }
    static engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
        auto* go = MakeObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    }

    // The looked-up currency is dereferenced unchecked, so the key must be one the currency
    // manager knows, such as those in the table SetUp writes.
    static engine::BigInteger Balance(const std::string& key) {
        return plyfold::CurrencyManager::Instance()->GetCurrency(key)->Value();
    }
    // Adds to the balance rather than replacing it: granting 5 on top of 20 gives 25, and a
    // negative amount takes away. It does not write hud.shown itself.
    static void Grant(const std::string& key, long amount) {
        auto balance = plyfold::CurrencyManager::Instance()->GetCurrency(key);
        balance->SetValue(balance->Value() + engine::BigInteger(amount));
    }
    // The HUD stand-in starts on the real balances.
    void SyncHud() {
        for (const char* key : {"COIN", "HEART", "GEM"}) hud.shown[key] = Balance(key);
    }

    // Goes through the controller, so it works once BuildPopupLayer has set popup; during the
    // build the static overload below is used instead.
    plyfold::ViewPanel* Page(int id) const { return popup->genericView()->GetPanel(id); }
    // A slot without a text yields a readable marker, so a comparison fails with a message instead
    // of crashing. The page itself must exist.
    std::string PageText(int id, int slot) const {
        engine::Text* text = Page(id)->GetText(slot);
        return text ? text->text() : "<no text>";
    }

    plyfold::PopupViewController* popup = nullptr;
    plyfold::ToastViewController* toasts = nullptr;
    plyfold::VisualEffectViewController* effects = nullptr;
    plyfold::RewardPopupPanel* rewardPage = nullptr;
    plyfold::AdRewardPopupPanel* adRewardPage = nullptr;
    plyfold::ToastMessagePanel* toastPage = nullptr;
    plyfold::FlyingCurrencyEffectPanel* flightPage = nullptr;
    FakeHud hud;

private:
    // English only; a key without a text shows as itself.
    void WriteTexts() {
        // Creates the missing folders first, since opening a stream does not. The temporary stream
        // closes at the end of its statement, so the file is complete when the helper returns.
        auto write = [this](const std::string& relative, const std::string& text) {
            auto file = content.path() / relative;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << text;
        };
        plyfold::LocalizationSettings settings;
        settings.languages = {localization_testing::Language("en")};
        settings.defaultLanguage = "en";
        write("Localization/LocalizationSettings.json", engine::json::Serialize(settings));
        plyfold::LocalizationAsset texts;
        // Both lists start out unset and must be created before the loop can push into them.
        texts.keys.emplace();
        texts.values.emplace();
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"not_enough_currency_msg", "Not enough {0}!"}, {"COIN", "coins"}, {"extra_key", "Earn more."}}) {
            // Key and text are matched by position, so the two pushes must stay together.
            texts.keys->push_back(key);
            texts.values->push_back(value);
        }
        write("Localization/en/texts.json", engine::json::Serialize(texts));
        // Comes after both files are written, so a manager created from here on finds them.
        plyfold::LocalizationManager::ResetInstanceForTests();
    }

    void BuildPopupLayer() {
        auto* layer = engine::GameObject::Create("PopupView");
        layer->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(layer);
        auto* view = layer->AddComponent<plyfold::PopupView>();
        view->gotoInitViewOnStart = false;
        // Page ids index this vector directly, giving room for ids 0 to 27; a page with a higher
        // id needs a larger size. Slots not filled below stay empty.
        view->ViewPanels.resize(28);
        for (int id : {plyfold::PopupView::HABITAT, plyfold::PopupView::SHOP_POPUP, plyfold::PopupView::MSG_POPUP,
                       plyfold::PopupView::TOS_POPUP}) {
            plyfold::ViewPanel* page = MakePanel("Page" + std::to_string(id), layer);
            view->ViewPanels[static_cast<size_t>(id)] = page;
        }
        plyfold::ViewPanel* msg = Page(view, plyfold::PopupView::MSG_POPUP);
        // Gives the message page text slots 0 to 3, the numbers PageText takes.
        for (int i = 0; i < 4; ++i) msg->panelTexts.emplace_back(AddText(msg->gameObject(), "Text" + std::to_string(i)));

        rewardPage = MakePanel<plyfold::RewardPopupPanel>("RewardPopupPanel", layer);
        view->ViewPanels[plyfold::PopupView::REWRAD_ITEM] = rewardPage;
        for (int i = 0; i < 5; ++i)
            rewardPage->panelTexts.emplace_back(AddText(rewardPage->gameObject(), "Text" + std::to_string(i)));
        rewardPage->panelImages.emplace_back(MakeObject("Icon", rewardPage->gameObject())->AddComponent<engine::Image>());
        auto* list = MakeObject("Rewards", rewardPage->gameObject());
        auto* listRect = list->AddComponent<engine::RectTransform>();
        auto* container = list->AddComponent<plyfold::UIElementCellContainer>();
        container->containerTransform = listRect;
        // The template cell hangs beside the list, not inside it, and is switched off below so
        // that it does not show as a reward.
        auto* cellObject = MakeObject("RewardCell", rewardPage->gameObject());
        cellObject->AddComponent<engine::RectTransform>();
        auto* cell = cellObject->AddComponent<plyfold::UIElementCell>();
        cell->iconImages.emplace_back(MakeObject("CellIcon", cellObject)->AddComponent<engine::Image>());
        cell->valueTexts.emplace_back(AddText(cellObject, "CellAmount"));
        cellObject->SetActive(false);
        container->cellTemplate = cell;
        rewardPage->rewardCellContainer = container;

        adRewardPage = MakePanel<plyfold::AdRewardPopupPanel>("AdRewardPopupPanel", layer);
        for (int i = 0; i < 2; ++i)
            adRewardPage->panelTexts.emplace_back(AddText(adRewardPage->gameObject(), "Text" + std::to_string(i)));
        view->ViewPanels[plyfold::PopupView::AD_REWARD] = adRewardPage;

        // Fetched last, when the view has its pages.
        popup = registry->GetPopupViewController();
    }
    void BuildToastLayer() {
        auto* layer = engine::GameObject::Create("ToastView");
        layer->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(layer);
        auto* view = layer->AddComponent<plyfold::ToastView>();
        view->gotoInitViewOnStart = false;
        toastPage = MakePanel<plyfold::ToastMessagePanel>("ToastMessagePanel", layer);
        toastPage->panelTexts.emplace_back(AddText(toastPage->gameObject(), "Message"));
        auto* moving = MakeObject("Content", toastPage->gameObject())->AddComponent<engine::RectTransform>();
        toastPage->content = moving;
        toastPage->enterY = -0.1f;
        toastPage->stayY = 0.1f;
        toastPage->exitY = 0.2f;
        // The toast page takes index 0 by being appended first, unlike the popup pages, which are
        // placed by id.
        view->ViewPanels.emplace_back(toastPage);
        toasts = registry->GetToastViewController();
    }
    void BuildEffectLayer() {
        auto* layer = engine::GameObject::Create("VisualEffectView");
        layer->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(layer);
        auto* view = layer->AddComponent<plyfold::VisualEffectView>();
        flightPage = MakePanel<plyfold::FlyingCurrencyEffectPanel>("FlyingCurrencyEffectPanel", layer);
        view->ViewPanels.emplace_back(flightPage);
        effects = registry->GetVisualEffectViewController();
    }
    // Reads the view directly because popup is still null while the layer is being built. The
    // index is not checked, so the vector must be sized first.
    static plyfold::ViewPanel* Page(plyfold::PopupView* view, int id) { return view->ViewPanels[static_cast<size_t>(id)].get(); }
};

}  // namespace screens_testing
