#pragma once

#include "screens/ToastMessagePanel.h"

namespace plyfold {

// A second toast look with the same behaviour; the toast layer addresses its pages only through
// MESSAGE, so nothing shows this one yet.
class ToastNotificationPanel : public ToastMessagePanel {};

}  // namespace plyfold
