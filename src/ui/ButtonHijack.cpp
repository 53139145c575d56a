/*
 * Mutes the click handlers a button has at construction and keeps their tokens, so that release
 * unmutes just those. The awaiting helper holds such a hijack across one click.
 */
#include "ui/ButtonHijack.h"

#include "engine/core/Exception.h"
#include "engine/rx/FromEvent.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/ui/Button.h"

namespace plyfold {

ButtonHijack::ButtonHijack(engine::Button* button) : button_(button) {
    if (!button) return;
    muted_ = button->onClick.MuteAll();
    active_ = true;
}

void ButtonHijack::Release() {
    if (!active_) return;
    active_ = false;
    if (engine::Button* button = button_.get()) button->onClick.Unmute(muted_);
    muted_.clear();
}

engine::Task<void> ButtonHijack::SwallowNextClick(engine::Button* button, engine::CancellationToken token) {
    if (!button) throw engine::ArgumentException("SwallowNextClick: no button");
    engine::Ref<engine::Button> alive(button);
    ButtonHijack hijack(button);
    // Made after the hijack, because a listener added before it would be muted with the others and
    // the wait would miss the click.
    auto clicks = engine::rx::FromEvent(button->onClick, [alive] { return static_cast<bool>(alive); });
    co_await engine::rx::ToAwaitable(clicks, token, true);
}

}  // namespace plyfold
