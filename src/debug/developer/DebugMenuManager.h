#pragma once

#include "debug/developer/DebugButtonStyle.h"
#include "debug/developer/StringWrapper.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Rect.h"
#include "foundation/Singleton.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plyfold::devtools {

// The developer menu of a scene ("plyfold.DebugMenuManager"): the labelled commands the command
// groups register, grouped into submenus and ordered for showing. The menu itself calls nothing
// of the game; each item carries its own action. Nothing draws it yet: the drawing callback is
// empty, and the layout operations below are what a drawing would place its buttons with.
class DebugMenuManager : public Singleton<DebugMenuManager> {
public:
    enum class MenuItemType { Button = 0, TextField = 1 };
    enum class Alignment { Left = 0, Right = 1 };

    struct MenuItem {
        MenuItemType menuItemType = MenuItemType::Button;
        std::function<void()> buttonAction;
        SharedLabel label;
        // Empty means the top level.
        std::string submenu;
        // Higher first; submenu entries and "Back" items carry 1, commands 0.
        int32_t priority = 0;
        std::string textFieldId;
    };

    // A drawing's button: draws the label in the rectangle and answers whether it was pressed.
    using ButtonDrawer = std::function<bool(const engine::Rect&, const std::string&, const DebugButtonStyle&)>;

    bool enableGUIButtons = true;
    Alignment alignment = Alignment::Left;
    bool horizontal = true;
    int32_t fontSize = 20;
    float width = 0;
    float height = 0;
    int32_t numberOfButtons = 20;
    std::vector<MenuItem> originalMenuItems;
    std::vector<MenuItem> menuItems;
    bool collapsed = true;
    std::string logString;
    int32_t columnCount = 0;
    int32_t buttonCount = 0;
    // None is the top level.
    std::optional<std::string> currentSubmenu;
    std::vector<std::string> submenus;
    glm::vec2 scrollPos{0.f, 0.f};
    bool shouldInit = false;
    engine::Rect safeArea;

    SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveSceneOnly; }

    void AddMenuButton(std::function<void()> action, SharedLabel label, const std::string& submenu);
    void AddMenuItem(MenuItem item);
    void AddSubmenuIfNeeded(const std::string& submenu);
    void EnterSubmenu(const std::string& submenu);
    // Back to the top level, whichever submenu is named.
    void ExitSubmenu(const std::string& submenu);
    // Newest line first.
    void Log(const std::string& text);

    // The items that belong on screen now: those of the current submenu, in menuItems order.
    std::vector<const MenuItem*> VisibleItems() const;

    const DebugButtonStyle& buttonStyle();
    engine::Rect GetRowFirstRect(engine::Rect rect, bool horizontalFlow) const;
    engine::Rect GetNextRect(engine::Rect rect, bool horizontalFlow) const;
    // The three control buttons (collapse, flow, side) from r on; the rectangle after them.
    engine::Rect DebugMenuButtons(engine::Rect r, const ButtonDrawer& button);

    // The immediate-mode drawing callback: the menu is not drawn, so it does nothing.
    void OnGUI() {}

    template <class V>
    void Fields(V& v) {
        v.Field("enableGUIButtons", enableGUIButtons);
        v.Field("alignment", alignment);
        v.Field("horizontal", horizontal);
        v.Field("fontSize", fontSize);
        v.Field("width", width);
        v.Field("height", height);
        v.Field("numberOfButtons", numberOfButtons);
    }

protected:
    void OnEnabled() override { shouldInit = true; }

private:
    std::optional<DebugButtonStyle> buttonStyle_;
};

}  // namespace plyfold::devtools

ENGINE_DESCRIBE_ENUM(plyfold::devtools::DebugMenuManager::Alignment, Left, Right)
ENGINE_DESCRIBE_ENUM(plyfold::devtools::DebugMenuManager::MenuItemType, Button, TextField)
