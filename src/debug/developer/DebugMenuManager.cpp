/*
 * Keeps the menu's items, decides which of them show, and computes where buttons go. Registration
 * runs from AddMenuButton through AddMenuItem, which creates a submenu's entry and "Back" item on
 * first use and then sorts. Those two items' actions change currentSubmenu, which VisibleItems
 * reads to filter the list. Layout is separate: GetNextRect steps from one button to the next and
 * asks GetRowFirstRect where a new row or column begins.
 */
#include "debug/developer/DebugMenuManager.h"

#include <algorithm>
#include <utility>

namespace plyfold::devtools {

void DebugMenuManager::AddMenuButton(std::function<void()> action, SharedLabel label, const std::string& submenu) {
    MenuItem item;
    item.buttonAction = std::move(action);
    item.label = std::move(label);
    item.submenu = submenu;
    AddMenuItem(std::move(item));
}

void DebugMenuManager::AddMenuItem(MenuItem item) {
    // Must come before the sort, which is what moves a new submenu's two items to the front.
    // originalMenuItems receives only the registered item, never those two.
    AddSubmenuIfNeeded(item.submenu);
    menuItems.push_back(item);
    // Stable: items of equal priority keep their registration order, so every entry and "Back"
    // (priority 1) stands before every command, each kind in the order it came.
    std::stable_sort(menuItems.begin(), menuItems.end(),
                     [](const MenuItem& a, const MenuItem& b) { return a.priority > b.priority; });
    originalMenuItems.push_back(std::move(item));
}

void DebugMenuManager::AddSubmenuIfNeeded(const std::string& submenu) {
    if (submenu.empty() || std::find(submenus.begin(), submenus.end(), submenu) != submenus.end()) return;
    submenus.push_back(submenu);
    MenuItem entry;
    entry.label = MakeLabel(submenu);
    entry.priority = 1;
    // The entry has no submenu name of its own, so it shows at the top level. Both actions hold
    // this and are valid only while the manager lives.
    entry.buttonAction = [this, submenu] { currentSubmenu = submenu; };
    menuItems.push_back(std::move(entry));
    MenuItem back;
    back.label = MakeLabel("Back");
    back.submenu = submenu;
    back.priority = 1;
    back.buttonAction = [this, submenu] { ExitSubmenu(submenu); };
    menuItems.push_back(std::move(back));
}

void DebugMenuManager::EnterSubmenu(const std::string& submenu) { currentSubmenu = submenu; }

void DebugMenuManager::ExitSubmenu(const std::string&) { currentSubmenu.reset(); }

void DebugMenuManager::Log(const std::string& text) { logString = text + "\n" + logString; }

std::vector<const DebugMenuManager::MenuItem*> DebugMenuManager::VisibleItems() const {
    std::vector<const MenuItem*> visible;
    for (const MenuItem& item : menuItems) {
        // A top-level item has no submenu name; it shows while no submenu is entered.
        bool shown = currentSubmenu ? item.submenu == *currentSubmenu : item.submenu.empty();
        // The pointers lead into menuItems, so adding an item can invalidate them or leave them on
        // another item; ask again after registering.
        if (shown) visible.push_back(&item);
    }
    return visible;
}

const DebugButtonStyle& DebugMenuManager::buttonStyle() {
    // Built on the first call and kept, so fontSize is read only then.
    if (!buttonStyle_) {
        DebugButtonStyle style = DebugButtonStyle::SkinButton();
        style.fontSize = fontSize;
        style.normalTextColor = engine::Color{1.f, 1.f, 1.f, 1.f};
        style.wordWrap = true;
        buttonStyle_ = style;
    }
    return *buttonStyle_;
}

engine::Rect DebugMenuManager::GetRowFirstRect(engine::Rect rect, bool horizontalFlow) const {
    engine::Rect first{0.f, 0.f, width, height};
    if (alignment == Alignment::Left) {
        first.x = horizontalFlow ? safeArea.x : rect.x;
        first.y = horizontalFlow ? rect.y : safeArea.y;
    } else if (horizontalFlow) {
        // Shifts the row left so that it ends at the right edge: with width 100, a safe width of
        // 1000 and min(5, 3) = 3 buttons, it starts at 700.
        first.x = safeArea.width - width * static_cast<float>(std::min(columnCount, buttonCount));
        first.y = rect.y;
    } else {
        // An x of 0 stands for no column chosen yet; another x comes from GetNextRect and is kept.
        first.x = rect.x == 0.f ? safeArea.width - width : rect.x;
        first.y = safeArea.y;
    }
    return first;
}

engine::Rect DebugMenuManager::GetNextRect(engine::Rect rect, bool horizontalFlow) const {
    engine::Rect next = rect;
    if (horizontalFlow) {
        next.x += rect.width;
        // With width 100 and a safe width of 300, a button at x = 200 still fits because 300 is
        // not above 300; the next one wraps.
        if (next.x + width > safeArea.width) {
            next.y += height;
            return GetRowFirstRect(next, true);
        }
    } else {
        next.y += rect.height;
        if (next.y + height > safeArea.height) {
            next.x += alignment == Alignment::Right ? -width : width;
            return GetRowFirstRect(next, false);
        }
    }
    return next;
}

engine::Rect DebugMenuManager::DebugMenuButtons(engine::Rect r, const ButtonDrawer& button) {
    auto pressed = [&](const engine::Rect& at, const std::string& label) {
        return button && button(at, label, buttonStyle());
    };
    if (pressed(r, collapsed ? "Expand" : "Collapse")) collapsed = !collapsed;
    // A press takes effect at once: a changed flow already places the third button, and a changed
    // side the returned rectangle. Without a drawer nothing is pressed, but the rectangles are
    // still computed.
    engine::Rect second = GetNextRect(r, horizontal);
    if (pressed(second, horizontal ? "Horizontal" : "Vertical")) horizontal = !horizontal;
    engine::Rect third = GetNextRect(second, horizontal);
    if (pressed(third, alignment == Alignment::Right ? "Right" : "Left"))
        alignment = alignment == Alignment::Right ? Alignment::Left : Alignment::Right;
    return GetNextRect(third, horizontal);
}

}  // namespace plyfold::devtools
