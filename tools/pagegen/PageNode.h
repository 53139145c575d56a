#pragma once

#include "pagegen/PageValue.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace plyfold::pagegen {

class PageBuilder;

// One object of a page template: its rectangle, its components and its children, and the slots
// (text i, icon i, switch i, button i) it fills on the page or cell it belongs to. Widgets are
// added as children and returned, so a line names a widget and its slot:
//
//     frame.Text("Name", "", 52).TextSlot(0);
//     frame.Button("Watch", kBlue, "btn_watch_ad").ButtonSlot(0);
//
// Every object's first component is its RectTransform (centred, 100 x 100 until placed).
class PageNode {
public:
    struct Component {
        std::string type;
        PageValue fields = PageValue::Record({});
    };

    PageNode(PageBuilder& page, PageNode* parent, std::string name);

    const std::string& name() const { return name_; }
    PageNode* parent() const { return parent_; }
    bool active() const { return active_; }
    const std::vector<Component>& components() const { return components_; }

    // ---- placement ----
    // Centred on its parent's centre, offset by (x, y).
    PageNode& At(float x, float y, float width, float height);
    // Stretched over its parent, `inset` in from every side.
    PageNode& Fill(float inset = 0);
    PageNode& Anchors(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
    // Inside a column or row: only the size counts.
    PageNode& Size(float width, float height);
    PageNode& Inactive();

    // ---- arrangement of the children ----
    // Top to bottom, centred, each child at its own size.
    PageNode& Column(float spacing, float padding = 0);
    // Left to right, centred, each child at its own size.
    PageNode& Row(float spacing, float padding = 0);

    // ---- components ----
    PageNode& With(const std::string& type, PageValue::Members fields = {});
    // A field of this object's component of `type` (added when missing).
    PageNode& Set(const std::string& type, const std::string& field, PageValue value);
    bool Has(const std::string& type) const;
    // Where a text sits in its rectangle ("MiddleLeft"); texts start centred.
    PageNode& Align(const std::string& anchor);

    // ---- children ----
    PageNode& Child(const std::string& name);
    // A plain coloured area.
    PageNode& Panel(const std::string& name, PageValue colour);
    // A localised text showing `key` (code may set another key through the text's slot).
    PageNode& Text(const std::string& name, const std::string& key, int fontSize, PageValue colour);
    // A text code fills with numbers or names that are not keys.
    PageNode& Label(const std::string& name, int fontSize, PageValue colour);
    // An image of a content sprite ("ui/common/COIN"); none: code gives it one.
    PageNode& Image(const std::string& name, const std::string& sprite);
    // A coloured button with a localised caption (its child "<name>Label").
    PageNode& Button(const std::string& name, PageValue colour, const std::string& key);
    // A container of element cells made from the cell template `cellName` (add it with Cell).
    PageNode& CellList(const std::string& name, const std::string& cellName);
    // A virtualised vertical table of rows made from the cell template `cellName`.
    PageNode& Table(const std::string& name, const std::string& cellName);
    // A cell: its own slots, filled by its children. A list's or table's template is written
    // switched off.
    PageNode& Cell(const std::string& name, const std::string& cellType);

    // ---- slots of the page or cell above (or of `owner`, a page button inside a cell) ----
    PageNode& TextSlot(int index, PageNode* owner = nullptr);
    PageNode& IconSlot(int index, PageNode* owner = nullptr);
    PageNode& SwitchSlot(int index, PageNode* owner = nullptr);
    PageNode& ButtonSlot(int index, PageNode* owner = nullptr);

    // ---- as a slot owner (the page's root, a cell) ----
    struct SlotLists {
        std::string texts, icons, switches, buttons;
    };
    bool ownsSlots() const { return !ownerType_.empty(); }
    const std::string& ownerType() const { return ownerType_; }
    void MakeSlotOwner(std::string componentType, SlotLists lists);
    // The slot lists with their references, each as long as its highest index.
    const std::map<std::string, std::vector<PageValue>>& slots() const { return slots_; }

private:
    PageNode& AddChild(const std::string& name);
    PageNode& Slot(const std::string SlotLists::*list, int index, const std::vector<std::string>& widgetTypes,
                   const char* what, PageNode* owner);
    PageNode* SlotOwner() const;
    Component& ComponentOf(const std::string& type);

    PageBuilder& page_;
    PageNode* parent_;
    std::string name_;
    bool active_ = true;
    std::vector<Component> components_;
    std::string ownerType_;
    SlotLists lists_;
    std::map<std::string, std::vector<PageValue>> slots_;
};

}  // namespace plyfold::pagegen
