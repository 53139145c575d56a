/*
 * Carries a group's command from registration to the menu and to the editor button. Start decides
 * whether Init runs; Init then calls the add methods, which wrap the action and hand the same
 * wrapped action and shared label to both places.
 */
#include "debug/developer/DebugTestButtonGroup.h"

#include "debug/developer/InspectorButtonHelperExtension.h"
#include "engine/scene/Ref.h"

#include <utility>

namespace plyfold::devtools {

void DebugTestButtonGroup::Start() {
    // Reading the instance makes a menu with its defaults when the scene holds none.
    DebugMenuManager* menu = DebugMenuManager::Instance();
    if (menu && menu->isActiveAndEnabled() && menu->enableGUIButtons) Init();
}

void DebugTestButtonGroup::Teardown() { disposables.Dispose(); }

// The returned function holds a Ref instead of the bare pointer and tests it at each press, so a
// late press does nothing. An empty action is accepted too, which items without one rely on.
std::function<void()> DebugTestButtonGroup::WhileAlive(std::function<void()> action) {
    engine::Ref<DebugTestButtonGroup> self(this);
    return [self, action = std::move(action)] {
        if (self.alive() && action) action();
    };
}

SharedLabel DebugTestButtonGroup::AddMenuButton(std::function<void()> action, const std::string& label) {
    SharedLabel shared = MakeLabel(label);
    AddMenuButton(std::move(action), shared);
    return shared;
}

void DebugTestButtonGroup::AddMenuButton(std::function<void()> action, SharedLabel label) {
    auto guarded = WhileAlive(std::move(action));
    DebugMenuManager::Instance()->AddMenuButton(guarded, label, submenuTag());
    InspectorButtonHelperExtension::AddInspectorButton(*this, guarded, label, submenuTag());
}

void DebugTestButtonGroup::AddMenuItem(DebugMenuManager::MenuItem item) {
    item.submenu = submenuTag();
    item.buttonAction = WhileAlive(std::move(item.buttonAction));
    // Action and label are copied out before the item is moved into the menu, because the mirror
    // below still needs them.
    auto action = item.buttonAction;
    auto label = item.label;
    DebugMenuManager::Instance()->AddMenuItem(std::move(item));
    InspectorButtonHelperExtension::AddInspectorButton(*this, action, label, "");
}

}  // namespace plyfold::devtools
