#pragma once

#include "screens/ToastMessagePanel.h"
#include "ui/View.h"

namespace plyfold {

// The toast layer: one page, the message toast.
class ToastView : public View {
public:
    static constexpr int MESSAGE = 0;

    // None when page 0 is of another class.
    ToastMessagePanel* GetToastMessagePanel() const { return dynamic_cast<ToastMessagePanel*>(GetPanel(MESSAGE)); }
};

}  // namespace plyfold
