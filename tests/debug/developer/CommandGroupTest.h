#pragma once

#include "debug/developer/DebugMenuManager.h"
#include "engine/scene/GameObject.h"
#include "support/ShippedTablesTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace developer_test {

// A headless engine with the shipped tables and a fresh save: command groups are added to a
// scene object, start at the next frame and are driven through the menu items they registered.
class CommandGroupTest : public testing_support::ShippedTablesTest {
protected:
    template <class Group>
    Group* AddGroup() {
        auto* group = engine::GameObject::Create("DebugMenu")->AddComponent<Group>();
        Frame();
        return group;
    }

    static plyfold::devtools::DebugMenuManager& menu() { return *plyfold::devtools::DebugMenuManager::Instance(); }

    // The labels of the commands of one submenu, in registration order.
    static std::vector<std::string> Commands(const std::string& submenu) {
        std::vector<std::string> labels;
        for (const auto& item : menu().originalMenuItems)
            if (item.submenu == submenu) labels.push_back(item.label->value);
        return labels;
    }

    // Runs the first command of that label, as a press in a drawn menu would.
    static void Press(const std::string& label) {
        for (const auto& item : menu().originalMenuItems) {
            if (item.label->value == label) {
                item.buttonAction();
                return;
            }
        }
        ADD_FAILURE() << "no command \"" << label << "\"";
    }
};

}  // namespace developer_test
