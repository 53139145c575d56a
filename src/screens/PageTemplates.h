#pragma once

#include <string>
#include <vector>

namespace plyfold {

class View;

// Pages authored as object templates in content (one file per page, read through the field
// visitor like the scenes), placed under their layer. A page id whose entry is empty, or whose
// page the scene already authors, is left as it is; a template that cannot be read or has no
// page on its root is logged and leaves the id without a page.
class PageTemplates {
public:
    static void Fill(View& view, const std::vector<std::string>& templatePaths);
};

}  // namespace plyfold
