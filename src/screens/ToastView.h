#pragma once

#include "screens/ToastMessagePanel.h"
#include "screens/TemplatedView.h"

#include <string>
#include <vector>

namespace plyfold {

// The toast layer: one page, the message toast.
class ToastView : public TemplatedView {
public:
    static constexpr int MESSAGE = 0;

    // None when page 0 is of another class.
    ToastMessagePanel* GetToastMessagePanel() const { return dynamic_cast<ToastMessagePanel*>(GetPanel(MESSAGE)); }
};

}  // namespace plyfold
