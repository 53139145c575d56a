// Every page the game's scenes place from a template, laid out on the screens players bring: a
// phone upright (9:16) and on its side (16:9), a tablet both ways (4:3), a tall phone. Each page
// goes under a layer built with that layer's own canvas and scaler from the scene file, so a
// change of either (a scaler matching only the width, a frame authored taller than the reference)
// shows here as a button a player cannot reach.
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"

#include "app/GameTypeRegistry.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizeText.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneData.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGenerator.h"
#include "screens/RewardPopupPanel.h"
#include "screens/ScratchTicketPanel.h"
#include "ui/ViewPanel.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One page as a scene places it: the template and the layer object (its canvas and scaler).
struct ShippedPage {
    std::string scene;
    std::string layer;
    std::string templatePath;
    engine::SceneObjectData layerObject;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pages every layer of the scenes names ("pageTemplates", "hudTemplate"), with the layer's
// rectangle, canvas and scaler. The world-anchored layer is left out: its markers stand over
// points of the world and are placed there every frame, never where the template puts them.
std::vector<ShippedPage> ScenePages() {
    std::vector<ShippedPage> pages;
    for (const char* scene : {"Scenes/MainScene.scene", "Scenes/InitScene.scene"}) {
        const engine::SceneData data =
            engine::SceneData::Parse(ReadFile(fs::path(testing_support::BuildPaths::ContentDir()) / scene));
        for (const engine::SceneObjectData& object : data.objects) {
            std::vector<std::string> templates;
            bool worldAnchored = false;
            engine::SceneObjectData layer;
            layer.name = object.name;
            for (const engine::SceneComponentData& component : object.components) {
                if (component.type == "plyfold.GameView") worldAnchored = true;
                if (component.type == "engine.RectTransform" || component.type == "engine.Canvas" ||
                    component.type == "engine.CanvasScaler")
                    layer.components.push_back(component);
                if (const auto* list = component.fields.Find("pageTemplates"))
                    for (const auto& path : list->Elements())
                        if (path.IsString() && !path.GetString().empty()) templates.emplace_back(path.GetString());
                if (const auto* hud = component.fields.Find("hudTemplate"); hud && hud->IsString())
                    templates.emplace_back(hud->GetString());
            }
            if (worldAnchored) continue;
            for (const std::string& path : templates) pages.push_back({scene, object.name, path, layer});
        }
    }
    return pages;
}

class ShippedPages : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousContent_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::LocalizationManager::ResetInstanceForTests();
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::LocalizationManager::ResetInstanceForTests();
        engine::Screen::Reset();
        if (!previousContent_.empty()) engine::Platform::SetContentPath(previousContent_);
    }

    // The page under a fresh copy of its layer, laid out for the screen as it is now; the
    // desktop's advert page is a root canvas of its own.
    static engine::GameObject* Place(const ShippedPage& page) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>(page.templatePath);
        if (!authored) return nullptr;
        engine::Transform* parent = nullptr;
        if (!page.layerObject.components.empty()) {
            engine::SceneData layer;
            layer.objects.push_back(page.layerObject);
            parent = &layer.Build(nullptr, nullptr).front()->transform();
        }
        engine::GameObject* copy = engine::Instantiate(*authored, parent);
        engine::Canvas::ForceUpdateCanvases();
        return copy;
    }
    static engine::GameObject* Root(engine::GameObject* copy) {
        engine::Transform* top = &copy->transform();
        while (top->parent()) top = top->parent();
        return top->gameObject();
    }

    // Lower-left and upper-right corners on the screen, in pixels.
    static std::array<glm::vec2, 2> ScreenRect(const engine::Component& c) {
        std::array<glm::vec3, 4> corners;
        c.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }

    static bool Covers(const engine::Component& inner, const engine::Transform& outer) {
        const auto [innerLow, innerHigh] = ScreenRect(inner);
        const auto [outerLow, outerHigh] = ScreenRect(*outer.gameObject()->GetComponent<engine::RectTransform>());
        return glm::all(glm::lessThan(glm::abs(innerLow - outerLow), glm::vec2(1.0f))) &&
               glm::all(glm::lessThan(glm::abs(innerHigh - outerHigh), glm::vec2(1.0f)));
    }

    // The words laid out in the text's box at the size it draws them, every line counted (also
    // those a box too short would drop), stay inside the box.
    static void ExpectFits(const engine::Text& text, const std::string& words, const std::string& key) {
        const engine::Rect box = text.GetComponent<engine::RectTransform>()->rect();
        engine::TextSettings settings = text.Settings(box);
        settings.truncate = false;
        engine::TextGenerator layout;
        layout.Populate(words, settings);
        EXPECT_LE(layout.extent().x, box.width + 1) << key << " (\"" << words << "\") is wider than " << text.gameObject()->name();
        EXPECT_LE(layout.extent().y, box.height + 1) << key << " (\"" << words << "\") is taller than " << text.gameObject()->name();
    }

    static std::vector<ShippedPage> AllPages() {
        std::vector<ShippedPage> pages = ScenePages();
        pages.push_back({"desktop adverts", "", "UI/Adverts/DesktopAdvertPage", {}});
        return pages;
    }

private:
    fs::path previousContent_;
};

TEST_F(ShippedPages, EveryButtonOfEveryPageIsOnScreenUprightOnItsSideAndOnATablet) {
    const std::vector<ShippedPage> pages = AllPages();
    ASSERT_GE(pages.size(), 20u) << "the scenes' pages were not found";
    struct ScreenSize {
        const char* name;
        int width, height;
    };
    const ScreenSize screens[] = {{"9:16", 540, 960}, {"16:9", 1280, 720}, {"4:3", 1024, 768},
                                  {"3:4", 768, 1024}, {"9:19.5", 1080, 2340}};
    for (const ScreenSize& screen : screens) {
        engine::Screen::SetSize(screen.width, screen.height);
        for (const ShippedPage& page : pages) {
            SCOPED_TRACE(std::string(screen.name) + " " + page.templatePath + " on " + page.layer);
            engine::GameObject* copy = Place(page);
            ASSERT_NE(copy, nullptr) << "the template does not read";
            std::vector<engine::Selectable*> controls;
            copy->GetComponentsInChildren(controls, false);
            std::vector<engine::ScrollView*> lists;
            copy->GetComponentsInChildren(lists, false);
            std::vector<const engine::Component*> interactive(controls.begin(), controls.end());
            interactive.insert(interactive.end(), lists.begin(), lists.end());
            for (const engine::Component* control : interactive) {
                if (!control->isActiveAndEnabled()) continue;
                const auto [low, high] = ScreenRect(*control);
                const bool inside = low.x >= -0.5f && low.y >= -0.5f && high.x <= screen.width + 0.5f &&
                                    high.y <= screen.height + 0.5f;
                EXPECT_TRUE(inside) << control->gameObject()->name() << " spans (" << low.x << ", " << low.y
                                    << ") to (" << high.x << ", " << high.y << ")";
            }
            engine::DestroyImmediate(Root(copy));
        }
    }
}

// Two buttons of a page that show at once never lie over each other: a tap meant for one would
// reach the other (the gacha page's skip button once covered its close box).
TEST_F(ShippedPages, NoButtonOfAPageLiesOverAnother) {
    engine::Screen::SetSize(540, 960);
    for (const ShippedPage& page : AllPages()) {
        SCOPED_TRACE(page.templatePath);
        engine::GameObject* copy = Place(page);
        ASSERT_NE(copy, nullptr);
        std::vector<engine::Selectable*> all;
        copy->GetComponentsInChildren(all, false);
        std::vector<engine::Selectable*> controls;
        for (engine::Selectable* control : all)
            if (control->isActiveAndEnabled()) controls.push_back(control);
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const auto [aLow, aHigh] = ScreenRect(*controls[i]);
                const auto [bLow, bHigh] = ScreenRect(*controls[j]);
                const glm::vec2 overlap = glm::min(aHigh, bHigh) - glm::max(aLow, bLow);
                EXPECT_FALSE(overlap.x > 1 && overlap.y > 1)
                    << controls[i]->gameObject()->name() << " and " << controls[j]->gameObject()->name() << " overlap";
            }
        engine::DestroyImmediate(Root(copy));
    }
}

// A label names its button: it stands in the middle of it, whatever its words, and the English
// words of every label a page names by key fit its box at the size it is drawn (a title that
// wraps into a box one line high loses its second line).
TEST_F(ShippedPages, ButtonLabelsAreCentredAndEveryKeyedLabelFitsItsBox) {
    engine::Screen::SetSize(540, 960);
    int labels = 0;
    for (const ShippedPage& page : AllPages()) {
        SCOPED_TRACE(page.templatePath);
        engine::GameObject* copy = Place(page);
        ASSERT_NE(copy, nullptr);
        std::vector<engine::Text*> texts;
        copy->GetComponentsInChildren(texts, true);
        for (engine::Text* text : texts) {
            // A label covers its button; a text on part of a button (a cell's name, level and
            // cost) sits where the cell's design puts it.
            engine::Transform* parent = text->transform().parent();
            if (parent && parent->gameObject()->GetComponent<engine::Button>() && Covers(*text, *parent)) {
                const auto anchor = text->alignment();
                const bool centred = anchor == engine::TextAnchor::MiddleCenter || anchor == engine::TextAnchor::UpperCenter ||
                                     anchor == engine::TextAnchor::LowerCenter;
                EXPECT_TRUE(centred) << text->gameObject()->name() << " is aligned " << engine::Enum::GetName(anchor);
            }
            auto* localised = dynamic_cast<plyfold::LocalizeText*>(text);
            if (!localised || localised->key().empty()) continue;
            ++labels;
            const std::string words = plyfold::LocalizationManager::Localize(localised->key());
            EXPECT_FALSE(words.empty()) << localised->key() << " has no English text";
            // A label that waits switched off still shows the key's words once it is on.
            ExpectFits(*text, text->isActiveAndEnabled() ? text->text() : words, localised->key());
        }
        engine::DestroyImmediate(Root(copy));
    }
    EXPECT_GT(labels, 30) << "the pages' localised labels were not found";
}

// A close box has no words: without its picture (the cross) it is an empty coloured square.
TEST_F(ShippedPages, EveryCloseBoxWithoutALabelShowsItsPicture) {
    engine::Screen::SetSize(540, 960);
    int boxes = 0;
    for (const ShippedPage& page : AllPages()) {
        engine::GameObject* copy = Place(page);
        ASSERT_NE(copy, nullptr) << page.templatePath;
        std::vector<plyfold::ViewPanel*> panels;
        copy->GetComponentsInChildren(panels, true);
        for (plyfold::ViewPanel* panel : panels) {
            engine::Button* close = panel->closeButton.get();
            if (!close || close->gameObject()->GetComponentInChildren<engine::Text>()) continue;
            ++boxes;
            auto* picture = close->GetComponent<engine::Image>();
            ASSERT_NE(picture, nullptr) << page.templatePath;
            EXPECT_FALSE(picture->sprite().empty()) << page.templatePath << ": " << close->gameObject()->name() << " has no picture";
        }
        engine::DestroyImmediate(Root(copy));
    }
    EXPECT_GT(boxes, 8);
}

// The pages' code fills these text slots with localisation keys (a kind's name key, a message
// key, a button key): a slot that is a plain text shows the key itself.
TEST_F(ShippedPages, TextSlotsFilledWithKeysShowTheirEnglishWords) {
    struct KeySlot {
        const char* templatePath;
        int slot;
        const char* key;
        const char* english;
    };
    const KeySlot slots[] = {
        {"UI/Popups/RewardPopupPanel", plyfold::RewardPopupPanel::kNameText, "cleaning_reward", "Squeaky clean!"},
        {"UI/Popups/RewardPopupPanel", plyfold::RewardPopupPanel::kMsgText, "scratch_ticket_reward_msg", "You found these prizes!"},
        {"UI/Popups/RewardPopupPanel", plyfold::RewardPopupPanel::kTextButtonText, "claim", nullptr},
        {"UI/ScratchTicket/ScratchTicketPanel", plyfold::ScratchTicketPanel::kTitleText, "scratch_daily_name", "Daily Ticket"},
        {"UI/ScratchTicket/ScratchTicketPanel", plyfold::ScratchTicketPanel::kMessageText, "msg_scratch_one", nullptr},
        {"UI/ScratchTicket/ScratchTicketPanel", plyfold::ScratchTicketPanel::kAdButtonText, "scratch_video_pick", nullptr},
        {"UI/Decoration/SelectDecoPanel", 0, "box_meadowlands_name", "Meadowlands"},
        {"UI/Popups/DailyRewardPopupPanel", plyfold::RewardPopupPanel::kNameText, "default_daily_reward_title", "Daily rewards"},
        {"UI/Popups/DailyRewardPopupPanel", plyfold::RewardPopupPanel::kMsgText, "default_daily_reward_msg", nullptr},
    };
    engine::Screen::SetSize(540, 960);
    for (const KeySlot& c : slots) {
        SCOPED_TRACE(std::string(c.templatePath) + " text " + std::to_string(c.slot));
        engine::GameObject* copy = Place({"", "", c.templatePath, {}});
        ASSERT_NE(copy, nullptr);
        plyfold::ViewPanel* panel = copy->GetComponent<plyfold::ViewPanel>();
        ASSERT_NE(panel, nullptr);
        panel->SetText(c.key, c.slot);
        engine::Text* text = panel->GetText(c.slot);
        ASSERT_NE(text, nullptr);
        const std::string english = c.english ? c.english : plyfold::LocalizationManager::Localize(c.key);
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(text->text(), english);
        engine::DestroyImmediate(copy);
    }
}

// Titles and messages the pages' code sets fit their boxes in English (the after-creation page's
// title once showed only "A new paper friend has been").
TEST_F(ShippedPages, TheTitlesThePagesSetFitTheirBoxes) {
    struct SetText {
        const char* templatePath;
        int slot;
        const char* key;
    };
    const SetText texts[] = {
        {"UI/Pages/AnimalSpawnedPopupPanel", 2, "creation_complete"},
        {"UI/Pages/AnimalSpawnedPopupPanel", 0, "plyfold_panda_name"},
        {"UI/Pages/AnimalSpawnedPopupPanel", 1, "plyfold_bear_desc"},
        {"UI/Popups/RewardPopupPanel", plyfold::RewardPopupPanel::kNameText, "scratch_ticket_reward_title"},
        {"UI/Popups/RewardPopupPanel", plyfold::RewardPopupPanel::kMsgText, "cleaning_reward_msg"},
        {"UI/ScratchTicket/ScratchTicketPanel", plyfold::ScratchTicketPanel::kMessageText, "msg_scratch_another_one"},
        {"UI/Pages/CreatureDetailPopupPanel", 2, "plyfold_panda_name"},
        {"UI/Pages/CreatureDetailPopupPanel", 3, "plyfold_bear_desc"},
        {"UI/Pages/AnimalLevelBonusPopupPanel", 0, "level_bonus_next_level"},
        {"UI/Pages/ShopPackagePopupPanel", 1, "time_tokens_8h_desc"},
        {"UI/Popups/DailyRewardPopupPanel", plyfold::RewardPopupPanel::kMsgText, "default_daily_reward_msg"},
    };
    engine::Screen::SetSize(540, 960);
    for (const SetText& c : texts) {
        SCOPED_TRACE(std::string(c.templatePath) + " text " + std::to_string(c.slot));
        engine::GameObject* copy = Place({"", "", c.templatePath, {}});
        ASSERT_NE(copy, nullptr);
        engine::Text* text = copy->GetComponent<plyfold::ViewPanel>()->GetText(c.slot);
        ASSERT_NE(text, nullptr);
        const std::string words = plyfold::LocalizationManager::Localize(c.key);
        ASSERT_FALSE(words.empty()) << c.key;
        ExpectFits(*text, words, c.key);
        engine::DestroyImmediate(copy);
    }
}

// A reward page opened without a picture of its own (the cleaning reward, a ticket's prizes)
// shows its rewards without the empty picture frame above them, and one with a picture shows it.
TEST_F(ShippedPages, TheRewardPageHidesItsPictureWhenItHasNone) {
    engine::Screen::SetSize(540, 960);
    engine::GameObject* copy = Place({"", "", "UI/Popups/RewardPopupPanel", {}});
    ASSERT_NE(copy, nullptr);
    auto* page = copy->GetComponent<plyfold::RewardPopupPanel>();
    ASSERT_NE(page, nullptr);
    engine::Image* picture = page->GetImage(plyfold::RewardPopupPanel::kIconImage);
    ASSERT_NE(picture, nullptr);
    page->Setup("cleaning_reward", "cleaning_reward_msg", nullptr, {});
    EXPECT_FALSE(picture->isActiveAndEnabled());
    auto sprite = engine::Sprite::FromTexture("gift", std::make_shared<engine::Texture2D>("gift", 4, 4, std::vector<uint8_t>(64, 255)));
    page->Setup("cleaning_reward", "cleaning_reward_msg", sprite, {});
    EXPECT_TRUE(picture->isActiveAndEnabled());
    EXPECT_EQ(picture->spriteAsset(), sprite);
    engine::DestroyImmediate(copy);
}

}  // namespace
