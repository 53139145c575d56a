#pragma once

#include "screens/ToastMessagePanel.h"
#include "screens/PageTemplates.h"
#include "ui/View.h"

#include <string>
#include <vector>

namespace plyfold {

// The toast layer: one page, the message toast.
class ToastView : public View {
public:
    // Content paths of page templates by page id; empty entries are authored in the scene.
    std::vector<std::string> pageTemplates;
    void EnsurePages() { PageTemplates::Fill(*this, pageTemplates); }

    template <class V>
    void Fields(V& v) {
        View::Fields(v);
        v.Field("pageTemplates", pageTemplates);
    }

    static constexpr int MESSAGE = 0;

    // None when page 0 is of another class.
    ToastMessagePanel* GetToastMessagePanel() const { return dynamic_cast<ToastMessagePanel*>(GetPanel(MESSAGE)); }
};

}  // namespace plyfold
