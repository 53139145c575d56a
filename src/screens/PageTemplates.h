#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class View;

// Pages authored as object templates in content (one file per page, read through the field
// visitor like the scenes), placed under their layer. A page id whose entry is empty, or whose
// page the scene already authors, is left as it is; a template that cannot be read or has no
// page on its root is logged and leaves the id without a page.
class PageTemplates {
public:
    static void Fill(View& view, const std::vector<std::string>& templatePaths);
    // Gives the images of a placed copy the bundle sprites they name ("ui/frames/button_green"),
    // once their bundle is in; `path` names the template in the warning about missing ones.
    static void ResolveBundleSprites(engine::GameObject& copy, const std::string& path);
};

}  // namespace plyfold
