#pragma once

#include "pagegen/PageNode.h"
#include "pagegen/PageValue.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plyfold::pagegen {

// Builds one page template in the engine's object-template form (docs/content.md) from a
// readable description, and writes it with every object named by its index.
//
//     PageBuilder page("AdRewardPopupPanel", "plyfold.AdRewardPopupPanel");
//     PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 860, 1240).Column(24, 40);
//     frame.Text("Name", "", 52, kInk).TextSlot(0);
//     page.Set("rewardCellContainer", PageValue::Ref("Rewards", "plyfold.UIElementCellContainer"));
//     std::string json = page.Write();
//
// Names are unique within a page; a reference to a name or component the page does not have, a
// slot without its widget and a second object of one name are errors that name the page.
class PageBuilder {
public:
    // The root: full screen, a canvas of its own sorted over its layer, tap hit-testing, a canvas
    // group that starts hidden (the layer shows the page), and the page component `pageType`.
    PageBuilder(std::string name, std::string pageType);
    PageBuilder(const PageBuilder&) = delete;
    PageBuilder& operator=(const PageBuilder&) = delete;

    const std::string& name() const { return name_; }
    PageNode& root() { return *nodes_.front(); }
    // A field of the page component.
    PageBuilder& Set(const std::string& field, PageValue value);

    // The template text: one object per line, parents before children, in the order they were
    // added. Throws std::runtime_error on a fault in the description.
    std::string Write() const;

    // For the nodes.
    PageNode& Add(PageNode* parent, const std::string& name);
    void MarkTemplate(const std::string& cellName) { templates_.insert(cellName); }
    [[noreturn]] void Fail(const std::string& what) const;

private:
    const PageNode* Find(const std::string& name) const;
    int IndexOf(const std::string& name) const;
    std::pair<int, int> Resolve(const std::string& object, const std::string& component) const;

    std::string name_;
    std::string pageType_;
    std::vector<std::unique_ptr<PageNode>> nodes_;
    std::set<std::string> templates_;
};

}  // namespace plyfold::pagegen
