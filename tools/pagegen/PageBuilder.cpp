/*
 * Collects the objects of one page in a flat list and turns them into JSON text. Nodes are
 * appended through Add, which keeps names unique, while references between objects are held by
 * name. Only Write turns names into indices, through Resolve, so a reference may name an object
 * that is added later. The checks here end in Fail, which throws with the page's name in the
 * message.
 */
#include "pagegen/PageBuilder.h"

#include <stdexcept>

namespace plyfold::pagegen {

PageBuilder::PageBuilder(std::string name, std::string pageType) : name_(std::move(name)), pageType_(std::move(pageType)) {
    // Uses the members, as both parameters have been moved from. The root has to be the first
    // node, since root() returns the front of the list.
    PageNode& page = Add(nullptr, name_);
    page.Fill()
        .With("engine.Canvas", {{"overrideSorting", true}})
        .With("engine.UiRaycaster")
        .With("engine.CanvasGroup", {{"alpha", 0}, {"interactable", false}, {"blocksRaycasts", false}})
        .With(pageType_);
    // Write puts slot lists only into a component of the owner's type, so the page component added
    // above has to be there to carry them.
    page.MakeSlotOwner(pageType_, {"panelTexts", "panelImages", "panelSwitches", "panelButtons"});
}

PageBuilder& PageBuilder::Set(const std::string& field, PageValue value) {
    root().Set(pageType_, field, std::move(value));
    return *this;
}

PageNode& PageBuilder::Add(PageNode* parent, const std::string& name) {
    if (name.empty()) Fail("an object without a name");
    if (Find(name)) Fail("two objects named " + name);
    // Each node is allocated on its own, so the PageNode references handed out stay valid while
    // the list grows.
    nodes_.push_back(std::make_unique<PageNode>(*this, parent, name));
    return *nodes_.back();
}

void PageBuilder::Fail(const std::string& what) const { throw std::runtime_error("page " + name_ + ": " + what); }

const PageNode* PageBuilder::Find(const std::string& name) const {
    for (const auto& node : nodes_)
        if (node->name() == name) return node.get();
    return nullptr;
}

int PageBuilder::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i]->name() == name) return static_cast<int>(i);
    Fail("no object named " + name);
}

// The second number is -1 for a reference to the object itself, otherwise the position of the
// first component of that type.
std::pair<int, int> PageBuilder::Resolve(const std::string& object, const std::string& component) const {
    const int index = IndexOf(object);
    if (component.empty()) return {index, -1};
    const PageNode& node = *nodes_[static_cast<size_t>(index)];
    // "@cell": the cell component of a cell template, whatever its type.
    const std::string& type = component == "@cell" ? node.ownerType() : component;
    if (type.empty()) Fail(object + " is no cell");
    const auto& components = node.components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].type == type) return {index, static_cast<int>(i)};
    Fail(object + " has no " + type);
}

std::string PageBuilder::Write() const {
    // Checked only here, because a cell list names its template before the cell is added.
    for (const std::string& cell : templates_) {
        const PageNode* node = Find(cell);
        if (!node || !node->ownsSlots()) Fail("no cell template named " + cell);
    }
    const PageValue::Resolve resolve = [this](const std::string& object, const std::string& component) {
        return Resolve(object, component);
    };
    std::string out = "{\"objects\": [\n";
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const PageNode& node = *nodes_[i];
        // The slot lists join the owner's component fields as references.
        std::vector<PageNode::Component> components = node.components();
        if (node.ownsSlots())
            for (auto& component : components) {
                if (component.type != node.ownerType()) continue;
                for (const auto& [list, refs] : node.slots()) component.fields.Set(list, PageValue::List(refs));
            }
        out += "  {\"name\": ";
        PageValue(node.name()).Write(out, resolve);
        // A parent exists before its children are added, so its index is the smaller one; the root
        // gets -1.
        out += ", \"parent\": " + std::to_string(node.parent() ? IndexOf(node.parent()->name()) : -1);
        if (!node.active() || templates_.count(node.name())) out += ", \"active\": false";
        out += ", \"components\": [";
        for (size_t c = 0; c < components.size(); ++c) {
            if (c) out += ", ";
            out += "{\"type\": ";
            PageValue(components[c].type).Write(out, resolve);
            out += ", \"fields\": ";
            components[c].fields.Write(out, resolve);
            out += '}';
        }
        out += "]}";
        out += i + 1 < nodes_.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

}  // namespace plyfold::pagegen
