#pragma once

#include "screens/PageTemplates.h"
#include "ui/View.h"

#include <string>
#include <vector>

namespace plyfold {

// A layer whose pages may come from template files in content, placed by page id when its
// controller starts (the popup, toast and effect layers).
class TemplatedView : public View {
public:
    // Content paths of page templates by page id; empty entries are authored in the scene.
    std::vector<std::string> pageTemplates;
    // Places the template pages; safe to call again.
    void EnsurePages() { PageTemplates::Fill(*this, pageTemplates); }

    template <class V>
    void Fields(V& v) {
        View::Fields(v);
        v.Field("pageTemplates", pageTemplates);
    }
};

}  // namespace plyfold
