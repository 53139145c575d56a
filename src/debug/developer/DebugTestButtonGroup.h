#pragma once

#include "debug/developer/DebugMenuManager.h"
#include "debug/developer/StringWrapper.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace plyfold::devtools {

// Base of the developer command groups: each names one submenu of the developer menu and, when
// it starts while the menu is enabled with its buttons on, registers its commands once. A group
// that starts with the menu off registers nothing and never retries.
//
// Every command is also mirrored as an editor button on the group's object. Commands run only
// while their group lives: the menu outlives no scene, but its items must not reach a group
// destroyed before it. Subscriptions a group or its commands make go into `disposables`, which
// ends them with the group.
class DebugTestButtonGroup : public engine::Component {
public:
    virtual std::string submenuTag() const = 0;
    virtual void Init() = 0;

protected:
    void Start() override;
    void Teardown() override;

    // Registers a command under this group's submenu; the label is kept so the group can
    // rewrite it later.
    SharedLabel AddMenuButton(std::function<void()> action, const std::string& label);
    void AddMenuButton(std::function<void()> action, SharedLabel label);
    // Registers a prepared item under this group's submenu.
    void AddMenuItem(DebugMenuManager::MenuItem item);

    engine::rx::CompositeDisposable disposables;

private:
    std::function<void()> WhileAlive(std::function<void()> action);
};

}  // namespace plyfold::devtools
