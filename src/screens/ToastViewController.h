#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "screens/ToastView.h"
#include "ui/TypedViewController.h"

#include <memory>
#include <string>

namespace plyfold {

// Short messages over everything. A toast stays max(autoHideDelay, characters / 30) seconds or
// until the first touch anywhere, whichever comes first; one requested while another is up is
// dropped (no queue).
class ToastViewController : public TypedViewController<ToastView> {
public:
    // Places the template pages, then sets the pages up.
    void Initialize() override {
        if (ToastView* view = GetView()) view->EnsurePages();
        TypedViewController<ToastView>::Initialize();
    }
    using TypedViewController<ToastView>::Initialize;
    // The back key sees an open toast.
    bool CanGoBack() const override { return !history().empty(); }
    // A message key or an already localised text.
    void ShowMessage(const std::string& messageKey);
    // How long a text of that many characters stays.
    static double HideDelay(float autoHideDelay, size_t characters);

protected:
    void Teardown() override;

private:
    // The timer and the touch watch of the toast that is up; whichever fires first ends both.
    std::shared_ptr<engine::rx::CompositeDisposable> current_;
};

}  // namespace plyfold
