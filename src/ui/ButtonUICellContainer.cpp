#include "ui/ButtonUICellContainer.h"

#include "engine/rx/FrameStreams.h"

namespace plyfold {

void ButtonUICellContainer::SetCanInvoke(bool value) {
    canInvoke_ = value;
    if (value) return;
    // Real time: a paused game (time scale 0) must not leave the list deaf.
    engine::rx::Timer(buttonEventInvokeInterval / 1000.0, engine::rx::FrameTime::Unscaled)
        .Subscribe([this](std::int64_t) { canInvoke_ = true; })
        .AddTo(timers_);
}

void ButtonUICellContainer::OnCellButtonClicked(const ButtonEventArgs& args) {
    if (!canInvoke_) return;
    SetCanInvoke(false);
    CellButtonClicked.OnNext(args);
}

void ButtonUICellContainer::Teardown() { timers_.Dispose(); }

}  // namespace plyfold
