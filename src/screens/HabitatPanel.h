#pragma once

#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

// The habitat list page of the popup layer. Stub: it remembers the habitat it was asked to
// highlight; the full version scrolls its list to that habitat's row.
class HabitatPanel : public ViewPanel {
public:
    virtual void HighlightHabitat(const std::string& habitatId) { highlightedHabitat = habitatId; }
    std::string highlightedHabitat;
};

}  // namespace plyfold
