/*
 * Builds the object tree of a page template through chained calls. A widget call adds a child
 * through the page, gives it its components and returns it, so the calls that follow act on the
 * child and not on its parent. Placement calls rewrite the rectangle that the constructor puts
 * first in the component list. Slot calls look for the nearest slot owner above and record a
 * reference by name there, which stays unresolved until the page is written. Inconsistencies, such
 * as a second component of one type or a slot filled twice, go to the page's Fail.
 */
#include "pagegen/PageNode.h"

#include "pagegen/PageBuilder.h"

#include <algorithm>

namespace plyfold::pagegen {
namespace {

PageValue::Members RectFields(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    PageValue::Members fields{{"anchorMinX", anchorMin.x}, {"anchorMinY", anchorMin.y}, {"anchorMaxX", anchorMax.x},
                              {"anchorMaxY", anchorMax.y}};
    // A centred pivot is left out of the record, so whoever reads the template has to take a
    // missing pivot as (0.5, 0.5).
    if (pivot != glm::vec2(0.5f, 0.5f)) {
        fields.emplace_back("pivotX", pivot.x);
        fields.emplace_back("pivotY", pivot.y);
    }
    fields.insert(fields.end(), {{"anchoredPositionX", position.x}, {"anchoredPositionY", position.y},
                                 {"sizeDeltaX", size.x}, {"sizeDeltaY", size.y}});
    return fields;
}

// Children keep the sizes they were given; the group only places them.
PageValue::Members LineFields(float spacing, float padding, const char* alignment) {
    return {{"spacing", spacing},
            {"padding", PageValue::Record({{"left", padding}, {"right", padding}, {"top", padding}, {"bottom", padding}})},
            {"childAlignment", alignment},
            {"childControlWidth", false},
            {"childControlHeight", false},
            {"childForceExpandWidth", false},
            {"childForceExpandHeight", false}};
}

// Align and TextSlot both go by this list, so a new text component has to be added here before
// either accepts it.
const std::vector<std::string> kTextTypes{"plyfold.LocalizeText", "plyfold.LocalizeTextPic", "engine.Text"};
const std::vector<std::string> kIconTypes{"engine.Image", "engine.RawImage"};
const std::vector<std::string> kButtonTypes{"engine.Button"};

}  // namespace

PageNode::PageNode(PageBuilder& page, PageNode* parent, std::string name)
    : page_(page), parent_(parent), name_(std::move(name)) {
    // The rectangle has to be the first component, because Anchors overwrites components_.front()
    // without looking at its type.
    components_.push_back({"engine.RectTransform", PageValue::Record(RectFields({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f}))});
}

// ---- placement ----

PageNode& PageNode::Anchors(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    // Replaces the whole record: the last placement call wins, and a field put on the
    // RectTransform with Set before it is lost.
    components_.front().fields = PageValue::Record(RectFields(anchorMin, anchorMax, position, size, pivot));
    return *this;
}

PageNode& PageNode::At(float x, float y, float width, float height) {
    return Anchors({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height});
}

// With the anchors on the parent's corners, the size is a difference from the parent's size.
// Fill(10) gives -20 on each axis, which leaves 10 free on every side.
PageNode& PageNode::Fill(float inset) { return Anchors({0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}); }

// Also resets the position to (0, 0), so an earlier At is undone.
PageNode& PageNode::Size(float width, float height) { return At(0, 0, width, height); }

PageNode& PageNode::Inactive() {
    active_ = false;
    return *this;
}

PageNode& PageNode::Column(float spacing, float padding) {
    return With("engine.VerticalLayoutGroup", LineFields(spacing, padding, "UpperCenter"));
}

PageNode& PageNode::Row(float spacing, float padding) {
    return With("engine.HorizontalLayoutGroup", LineFields(spacing, padding, "MiddleCenter"));
}

// ---- components ----

PageNode& PageNode::With(const std::string& type, PageValue::Members fields) {
    // Compares the exact type name. A Set that has already created the component counts too, so
    // With has to come before Set for the same type.
    if (Has(type)) page_.Fail(name_ + " has two " + type);
    components_.push_back({type, PageValue::Record(std::move(fields))});
    return *this;
}

bool PageNode::Has(const std::string& type) const {
    for (const Component& c : components_)
        if (c.type == type) return true;
    return false;
}

// Adds an empty component when none matches. The push_back may move the vector, so a reference
// from an earlier call must not be kept across this one.
PageNode::Component& PageNode::ComponentOf(const std::string& type) {
    for (Component& c : components_)
        if (c.type == type) return c;
    components_.push_back({type, PageValue::Record({})});
    return components_.back();
}

PageNode& PageNode::Set(const std::string& type, const std::string& field, PageValue value) {
    ComponentOf(type).fields.Set(field, std::move(value));
    return *this;
}

// Looks only at this object's own components and changes the first text among them. The caption of
// a Button is a child, so it has to be aligned through that child.
PageNode& PageNode::Align(const std::string& anchor) {
    for (Component& c : components_)
        if (std::find(kTextTypes.begin(), kTextTypes.end(), c.type) != kTextTypes.end()) {
            c.fields.Set("alignment", anchor);
            return *this;
        }
    // No return follows, so this relies on Fail not coming back.
    page_.Fail(name_ + " has no text to align");
}

// ---- children ----

PageNode& PageNode::AddChild(const std::string& name) { return page_.Add(this, name); }

PageNode& PageNode::Child(const std::string& name) { return AddChild(name); }

PageNode& PageNode::Panel(const std::string& name, PageValue colour) {
    return AddChild(name).With("engine.Image", {{"color", std::move(colour)}, {"raycastTarget", false}});
}

// The key is written as the visible text as well as the key, so the text field holds the key
// itself and not a translation.
PageNode& PageNode::Text(const std::string& name, const std::string& key, int fontSize, PageValue colour) {
    return AddChild(name).With("plyfold.LocalizeText", {{"key", key},
                                                        {"text", key},
                                                        {"fontSize", fontSize},
                                                        {"alignment", "MiddleCenter"},
                                                        {"color", std::move(colour)},
                                                        {"raycastTarget", false}});
}

PageNode& PageNode::Label(const std::string& name, int fontSize, PageValue colour) {
    return AddChild(name).With("engine.Text", {{"text", ""},
                                                {"fontSize", fontSize},
                                                {"alignment", "MiddleCenter"},
                                                {"color", std::move(colour)},
                                                {"raycastTarget", false}});
}

PageNode& PageNode::Image(const std::string& name, const std::string& sprite) {
    PageValue::Members fields;
    // Without a sprite the field is absent rather than an empty string.
    if (!sprite.empty()) fields.emplace_back("sprite", sprite);
    fields.emplace_back("color", PageValue::Colour(1, 1, 1));
    fields.emplace_back("raycastTarget", false);
    return AddChild(name).With("engine.Image", std::move(fields));
}

// Returns the button and not its caption, so a following At or ButtonSlot applies to the button.
// The image has raycastTarget on, unlike the other widgets' images, because it is the area that
// takes the press.
PageNode& PageNode::Button(const std::string& name, PageValue colour, const std::string& key) {
    PageNode& button =
        AddChild(name).With("engine.Image", {{"color", std::move(colour)}, {"raycastTarget", true}}).With("engine.Button");
    // An empty key gives no caption, for buttons that bring their own children. Otherwise
    // Button("Watch", ...) gets a child "WatchLabel" stretched over it. The button reference is
    // used after another node is added, so Add must leave existing nodes in place.
    if (!key.empty()) button.Text(name + "Label", key, 36, PageValue::Colour(1, 1, 1)).Fill();
    return button;
}

// The template may be added after this call, since it is only named here. The container refers to
// its own rectangle as the place for the cells.
PageNode& PageNode::CellList(const std::string& name, const std::string& cellName) {
    page_.MarkTemplate(cellName);
    return AddChild(name).With("plyfold.UIElementCellContainer", {{"containerTransform", PageValue::Ref(name, "engine.RectTransform")},
                                                                 {"cellTemplate", PageValue::Ref(cellName, "@cell")}});
}

// The view, its mask and its controller sit on one object, and a child named after it, such as
// "ResearchContent", is what scrolls. The image is fully transparent but still a raycast target,
// so drags between the rows are caught.
PageNode& PageNode::Table(const std::string& name, const std::string& cellName) {
    page_.MarkTemplate(cellName);
    const std::string content = name + "Content";
    PageNode& table = AddChild(name)
                          .With("engine.Image", {{"color", PageValue::Colour(1, 1, 1, 0)}, {"raycastTarget", true}})
                          .With("engine.RectMask")
                          .With("engine.ScrollView", {{"horizontal", false}, {"vertical", true}, {"content", PageValue::Ref(content, "engine.RectTransform")}})
                          .With("plyfold.TableView", {{"ScrollAxis", "Vertical"}})
                          .With("plyfold.UIElementTableViewController", {{"m_tableView", PageValue::Ref(name, "plyfold.TableView")},
                                                                         {"m_cellTemplate", PageValue::Ref(cellName, "@cell")}});
    // The rows hang from the top of the view and the content grows downwards.
    table.Child(content).Anchors({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    // The table is returned, not its content, so a template added through it becomes a sibling of
    // the content.
    return table;
}

PageNode& PageNode::Cell(const std::string& name, const std::string& cellType) {
    PageNode& cell = AddChild(name).With(cellType);
    // These are the field names under which the slots are kept, in the order of SlotLists: texts,
    // icons, switches, buttons. Their spelling is part of the template's format.
    cell.MakeSlotOwner(cellType, {"valueTexts", "iconImages", "graphicSwitchs", "buttons"});
    return cell;
}

// ---- slots ----

void PageNode::MakeSlotOwner(std::string componentType, SlotLists lists) {
    // A non-empty type is what makes ownsSlots() true, so an empty one would leave this node
    // passed over by SlotOwner.
    ownerType_ = std::move(componentType);
    lists_ = std::move(lists);
}

// Starts at the parent, so a cell is not its own owner. A cell that fills one of its own slots has
// to pass itself as the owner.
PageNode* PageNode::SlotOwner() const {
    for (PageNode* node = parent_; node; node = node->parent_)
        if (node->ownsSlots()) return node;
    return nullptr;
}

// The member pointer picks which of the owner's list names to use, so the four public slot calls
// share one set of checks. An owner passed in replaces the search.
PageNode& PageNode::Slot(const std::string SlotLists::*list, int index, const std::vector<std::string>& widgetTypes,
                         const char* what, PageNode* owner) {
    if (!owner) owner = SlotOwner();
    if (!owner || !owner->ownsSlots()) page_.Fail(name_ + " belongs to no page or cell");
    if (index < 0) page_.Fail(name_ + ": a " + what + " slot below 0");
    std::string type;
    // The first matching component in the order they were added becomes the slot's target. With no
    // widget types given, the name's ending decides: "plyfold.SceneObjectOnOffSwitch" and
    // "plyfold.GraphicSwitchCombo" both match.
    for (const Component& c : components_) {
        const bool matches = widgetTypes.empty()
                                 ? c.type.size() >= 6 && (c.type.ends_with("Switch") || c.type.ends_with("SwitchCombo"))
                                 : std::find(widgetTypes.begin(), widgetTypes.end(), c.type) != widgetTypes.end();
        if (matches) {
            type = c.type;
            break;
        }
    }
    if (type.empty()) page_.Fail(name_ + " has no " + what + " for its slot");
    std::vector<PageValue>& refs = owner->slots_[owner->lists_.*list];
    // Slots may be filled in any order. Filling index 3 first makes the list four long, with 0 to
    // 2 Null until their own calls come, and indices left out stay Null.
    if (refs.size() <= static_cast<size_t>(index)) refs.resize(static_cast<size_t>(index) + 1);
    // Null marks a free slot, which is how a second claim on the same index is noticed.
    if (refs[static_cast<size_t>(index)].kind() != PageValue::Kind::Null)
        page_.Fail(owner->name_ + " has two objects in its " + what + " slot " + std::to_string(index));
    refs[static_cast<size_t>(index)] = PageValue::Ref(name_, type);
    return *this;
}

PageNode& PageNode::TextSlot(int index, PageNode* owner) { return Slot(&SlotLists::texts, index, kTextTypes, "text", owner); }
PageNode& PageNode::IconSlot(int index, PageNode* owner) { return Slot(&SlotLists::icons, index, kIconTypes, "image", owner); }
// The empty type list selects the rule that goes by the name's ending.
PageNode& PageNode::SwitchSlot(int index, PageNode* owner) { return Slot(&SlotLists::switches, index, {}, "switch", owner); }
PageNode& PageNode::ButtonSlot(int index, PageNode* owner) {
    return Slot(&SlotLists::buttons, index, kButtonTypes, "button", owner);
}

}  // namespace plyfold::pagegen
