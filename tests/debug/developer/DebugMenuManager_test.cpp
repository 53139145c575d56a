/*
 * Exercises the debug menu from the registration of command groups to the placing of its buttons.
 * A NamedGroup gets its tag and command names first and registers them with the menu when the
 * first frame runs, so tests add their groups, run a frame and then inspect the item lists.
 * Pressing is simulated by calling an item's buttonAction. The layout and control button tests
 * need no group: they set sizes and a safe area on the menu and compare the rectangles it returns.
 */
#include "debug/developer/DebugMenuManager.h"
#include "debug/developer/DebugTestButtonGroup.h"
#include "debug/developer/InspectorButtonHelper.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using plyfold::devtools::DebugMenuManager;
using plyfold::devtools::DebugTestButtonGroup;
using plyfold::devtools::SharedLabel;

// A group whose submenu and command names a test sets before the first frame.
class NamedGroup : public DebugTestButtonGroup {
public:
    std::string tag;
    std::vector<std::string> commands;
    // Keeps the labels shared with the menu items, so a test can change a command's text after it
    // was registered.
    std::vector<SharedLabel> labels;
    int pressed = 0;

    std::string submenuTag() const override { return tag; }
    void Init() override {
        // The action captures the group itself and so depends on the group still being alive; the
        // menu can outlive it.
        for (const auto& name : commands) labels.push_back(AddMenuButton([this] { ++pressed; }, name));
    }
};

class DebugMenuTest : public testing_support::EngineTest {
protected:
    NamedGroup* AddGroup(std::string tag, std::vector<std::string> commands) {
        // The object's name is built from the tag before the tag is moved into the group.
        auto* go = engine::GameObject::Create("Group " + tag);
        auto* group = go->AddComponent<NamedGroup>();
        group->tag = std::move(tag);
        group->commands = std::move(commands);
        return group;
    }
    static std::vector<std::string> Labels(const std::vector<DebugMenuManager::MenuItem>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.label ? item.label->value : "<none>");
        return out;
    }
    static std::vector<std::string> Visible(const DebugMenuManager& menu) {
        std::vector<std::string> out;
        for (const auto* item : menu.VisibleItems()) out.push_back(item->label->value);
        return out;
    }
};

TEST_F(DebugMenuTest, GroupsRegisterEntriesAndBackItemsBeforeTheirCommands) {
    AddGroup("A", {"a1", "a2"});
    AddGroup("B", {"b1", "b2"});
    Frame();
    auto* menu = DebugMenuManager::Instance();
    // Registration takes two passes: the groups first add their entry and Back pairs, then their
    // commands. Tests rely on these positions, with entry and Back of the first group at 0 and 1,
    // those of the second at 2 and 3, and the last command at the end.
    EXPECT_EQ(Labels(menu->menuItems), (std::vector<std::string>{"A", "Back", "B", "Back", "a1", "a2", "b1", "b2"}));
    // This list leaves out the navigation items and holds the commands alone.
    EXPECT_EQ(Labels(menu->originalMenuItems), (std::vector<std::string>{"a1", "a2", "b1", "b2"}));
    EXPECT_EQ(menu->submenus, (std::vector<std::string>{"A", "B"}));
    // Entries live at the top level, each "Back" inside its submenu.
    EXPECT_EQ(menu->menuItems[0].submenu, "");
    EXPECT_EQ(menu->menuItems[1].submenu, "A");
    EXPECT_EQ(menu->menuItems[3].submenu, "B");
}

TEST_F(DebugMenuTest, EntryAndBackItemsMoveBetweenSubmenus) {
    AddGroup("A", {"a1"});
    AddGroup("B", {"b1"});
    AddGroup("", {"top"});
    Frame();
    auto* menu = DebugMenuManager::Instance();
    // The group without a tag adds neither an entry nor a Back item; its command stands beside the
    // entries of the others.
    EXPECT_EQ(Visible(*menu), (std::vector<std::string>{"A", "B", "top"})) << "an empty submenu is the top level";
    menu->menuItems[2].buttonAction();  // entry "B"
    EXPECT_EQ(menu->currentSubmenu, "B");
    EXPECT_EQ(Visible(*menu), (std::vector<std::string>{"Back", "b1"}));
    // The menu is in B at this point, yet leaving A returns it to the top level too.
    menu->ExitSubmenu("A");
    EXPECT_FALSE(menu->currentSubmenu.has_value()) << "leaving names no particular submenu";
    menu->EnterSubmenu("A");
    menu->menuItems[1].buttonAction();  // "Back" of A
    EXPECT_FALSE(menu->currentSubmenu.has_value());
}

TEST_F(DebugMenuTest, CommandsRunTheirActionsAndKeepTheirLabelsLive) {
    auto* group = AddGroup("A", {"state off"});
    Frame();
    auto* menu = DebugMenuManager::Instance();
    ASSERT_EQ(menu->originalMenuItems.size(), 1u);
    // Both lists point at the same label object, so one write shows in each of them without
    // registering again.
    group->labels[0]->value = "state on";
    EXPECT_EQ(menu->originalMenuItems[0].label->value, "state on");
    EXPECT_EQ(menu->menuItems.back().label->value, "state on");
    menu->menuItems.back().buttonAction();
    EXPECT_EQ(group->pressed, 1);

    // The editor mirror holds the same command, grouped by submenu.
    auto* helper = group->GetComponent<plyfold::devtools::InspectorButtonHelper>();
    ASSERT_NE(helper, nullptr);
    ASSERT_EQ(helper->buttonData.size(), 1u);
    EXPECT_EQ(helper->buttonData[0].group, "A");
    EXPECT_EQ(helper->buttonData[0].label, group->labels[0]);

    // A command of a destroyed group does nothing.
    engine::DestroyImmediate(group->gameObject());
    // The group is freed, so its counter can no longer be read; the check is that this call
    // returns without touching it.
    menu->menuItems.back().buttonAction();
}

TEST_F(DebugMenuTest, GroupsRegisterNothingWhileTheMenuButtonsAreOff) {
    // The menu is created by hand so that the switch is already off when the group starts in the
    // first frame.
    auto* menu = engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenuManager>();
    menu->enableGUIButtons = false;
    AddGroup("A", {"a1"});
    Frame();
    EXPECT_TRUE(menu->menuItems.empty());
    EXPECT_TRUE(menu->originalMenuItems.empty());
    // Switching the buttons on later does not make the started group retry.
    menu->enableGUIButtons = true;
    Frames(3);
    EXPECT_TRUE(menu->menuItems.empty());
}

TEST_F(DebugMenuTest, LogPutsTheNewestLineFirst) {
    auto* menu = DebugMenuManager::Instance();
    menu->Log("A");
    menu->Log("B");
    EXPECT_EQ(menu->logString, "B\nA\n");
}

TEST_F(DebugMenuTest, ButtonStyleIsMadeOnceFromTheFontSize) {
    auto* menu = DebugMenuManager::Instance();
    menu->fontSize = 28;
    const auto& style = menu->buttonStyle();
    EXPECT_EQ(style.fontSize, 28);
    EXPECT_TRUE(style.wordWrap);
    EXPECT_EQ(style.normalTextColor, (engine::Color{1.f, 1.f, 1.f, 1.f}));
    // The style was built by the first call, so a later font size has no effect on it.
    menu->fontSize = 10;
    EXPECT_EQ(menu->buttonStyle().fontSize, 28) << "kept after first use";
}

TEST_F(DebugMenuTest, LayoutFlowsAndWrapsInsideTheSafeArea) {
    auto* menu = DebugMenuManager::Instance();
    menu->width = 100;
    menu->height = 40;
    // The area spans X 10 to 310 and Y 20 to 220, which leaves room for few 100 by 40 buttons
    // before the flow wraps.
    menu->safeArea = {10, 20, 300, 200};
    using Align = DebugMenuManager::Alignment;
    struct Case {
        Align alignment;
        bool horizontal;
        engine::Rect from;
        engine::Rect expected;
    };
    // A button that would end exactly on the edge already wraps. In the second case the next one
    // would span X 210 to 310, and in the fourth Y 180 to 220, so both start a new row or column.
    const Case cases[] = {
        // Rows from the left: the next button sits beside, a full row wraps to the safe area's left.
        {Align::Left, true, {10, 20, 100, 40}, {110, 20, 100, 40}},
        {Align::Left, true, {110, 20, 100, 40}, {10, 60, 100, 40}},
        // Columns from the left: down, then the next column to the right from the safe area's top.
        {Align::Left, false, {10, 20, 100, 40}, {10, 60, 100, 40}},
        {Align::Left, false, {10, 140, 100, 40}, {110, 20, 100, 40}},
        // Columns from the right move left when full.
        {Align::Right, false, {200, 140, 100, 40}, {100, 20, 100, 40}},
    };
    for (const auto& c : cases) {
        menu->alignment = c.alignment;
        EXPECT_EQ(menu->GetNextRect(c.from, c.horizontal), c.expected)
            << "from " << c.from.ToString() << " horizontal " << c.horizontal;
    }
    menu->alignment = Align::Right;
    menu->columnCount = 2;
    menu->buttonCount = 5;
    // With rows, the two 100-wide columns start at 100 and end at 300, and the given Y of 60 is
    // kept. With columns, the start is the single column at 200 and Y goes back to the area's top
    // at 20.
    EXPECT_EQ(menu->GetRowFirstRect({0, 60, 0, 0}, true), (engine::Rect{100, 60, 100, 40}));
    EXPECT_EQ(menu->GetRowFirstRect({0, 60, 0, 0}, false), (engine::Rect{200, 20, 100, 40}));
}

TEST_F(DebugMenuTest, ControlButtonsToggleTheMenuSettings) {
    auto* menu = DebugMenuManager::Instance();
    menu->width = 100;
    menu->height = 40;
    menu->safeArea = {0, 0, 1000, 1000};
    std::vector<std::string> drawn;
    // Stands in for the drawing of a button: it notes the label and reports a press. Labels show
    // the state before the press takes effect, so the first one reads Expand while the menu is
    // still collapsed.
    auto pressAll = [&](const engine::Rect&, const std::string& label, const auto&) {
        drawn.push_back(label);
        return true;
    };
    engine::Rect after = menu->DebugMenuButtons({0, 0, 100, 40}, pressAll);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Expand", "Horizontal", "Left"}));
    EXPECT_FALSE(menu->collapsed);
    EXPECT_FALSE(menu->horizontal);
    EXPECT_EQ(menu->alignment, DebugMenuManager::Alignment::Right);
    // The flow switched to columns before the third button was placed.
    EXPECT_EQ(after, (engine::Rect{100, 80, 100, 40}));

    drawn.clear();
    // Reporting no press shows the labels for the settings left by the first pass, each the
    // opposite of before.
    menu->DebugMenuButtons({0, 0, 100, 40}, [&](const engine::Rect&, const std::string& label, const auto&) {
        drawn.push_back(label);
        return false;
    });
    EXPECT_EQ(drawn, (std::vector<std::string>{"Collapse", "Vertical", "Right"}));
    EXPECT_FALSE(menu->collapsed) << "nothing pressed, nothing changed";
}

}  // namespace
