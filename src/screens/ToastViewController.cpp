/*
 * Shows one short message at a time and ties its end to two triggers, an unscaled timer and the
 * next pointer press. ShowMessage writes the text into the page, measures what the player will
 * read, builds a group that holds both subscriptions and only then opens the page. Both triggers
 * share one closure, which disposes the group before it goes back. current_ keeps the latest group
 * so that the next toast or Teardown can cancel it.
 */
#include "screens/ToastViewController.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizeText.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/rx/FrameStreams.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace plyfold {
namespace {

// Characters as the player sees them: UTF-8 code points, not bytes.
size_t CharacterCount(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts
    // once.
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

double ToastViewController::HideDelay(float autoHideDelay, size_t characters) {
    // With an autoHideDelay of 2, 45 characters give 1.5 and the toast stays 2 seconds; 90
    // characters give 3.
    return std::max(static_cast<double>(autoHideDelay), static_cast<double>(characters) / 30.0);
}

void ToastViewController::ShowMessage(const std::string& messageKey) {
    ToastView* view = GetView();
    ToastMessagePanel* page = view ? view->GetToastMessagePanel() : nullptr;
    if (!page) {
        engine::Log::Error("[ToastViewController] The toast layer has no message page: " + messageKey);
        return;
    }
    // No queue and no replacement: the toast that is up stays as it is.
    if (page->IsShowing()) return;

    std::string shown;
    if (engine::Text* text = page->GetText(0)) {
        // A localising text resolves the key itself; a plain one is given the localised text.
        if (dynamic_cast<LocalizeText*>(text))
            text->set_text(messageKey);
        else
            text->set_text(LocalizationManager::Localize(messageKey));
        text->set_enabled(!messageKey.empty());
        // Read back after the write, so the delay follows the resolved text and not the key.
        shown = text->text();
    } else {
        shown = LocalizationManager::Localize(messageKey);
    }
    const size_t length = CharacterCount(shown);
    const double hideDelay = HideDelay(page->autoHideDelay, length);
    engine::Log::Info(engine::Format("ToastMessage Length:{0} hideDelay:{1}", static_cast<int>(length), hideDelay));

    // A toast that was closed by other means than its own triggers leaves its group alive;
    // undisposed, its timer could close the new toast early.
    if (current_) current_->Dispose();
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    current_ = group;
    engine::Ref<ToastViewController> self(this);
    auto dismiss = [self, group] {
        // Timer and press can both arrive before the page is gone; the second finds the group
        // disposed and does not go back twice.
        if (group->IsDisposed()) return;
        group->Dispose();
        if (self) self->GoBack();
    };
    group->Add(engine::rx::Timer(hideDelay, engine::rx::FrameTime::Unscaled).Subscribe([dismiss](std::int64_t) { dismiss(); }));
    if (engine::Engine* running = engine::Engine::CurrentOrNull()) {
        engine::InputManager& input = running->input();
        auto token = input.onPointersPressed.Add([dismiss](const std::vector<engine::Pointer>&) { dismiss(); });
        group->Add(engine::rx::Disposable([running, token] {
            // The token belongs to the engine that issued it, so it is removed only while that
            // same engine is current.
            if (engine::Engine::CurrentOrNull() == running) running->input().onPointersPressed.Remove(token);
        }));
    }
    GoTo(ToastView::MESSAGE, false);
}

void ToastViewController::Teardown() {
    if (current_) current_->Dispose();
    current_.reset();
    TypedViewController<ToastView>::Teardown();
}

}  // namespace plyfold
