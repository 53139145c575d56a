/*
 * Shows the storage-full caution through the popup controller and remembers in one process-wide
 * flag that it was shown. Tell respects that flag, while TellAndWait ignores it but sets it too.
 */
#include "app/StorageFullNotice.h"

#include "engine/core/Log.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

#include <atomic>

namespace plyfold {
namespace {

std::atomic<bool> g_told{false};

// Folds a missing view manager and a missing popup controller into one null for the callers to
// test.
PopupViewController* Popups() {
    auto* views = ViewManager::Instance();
    return views ? views->GetPopupViewController() : nullptr;
}

}  // namespace

void StorageFullNotice::Tell() {
    if (g_told) return;
    PopupViewController* popups = Popups();
    if (!popups) {
        engine::Log::Warning("[StorageFullNotice] No popup layer to tell the player that the storage is full.");
        return;
    }
    // Set only once a popup layer is known, so a call made too early does not use up the run's one
    // message.
    g_told = true;
    // Over what is open: the player may be in the middle of something that saved.
    popups->ShowMsgPopup(PopupViewController::MsgPopupType::Caution, MessageKey, {}, false);
}

engine::Task<void> StorageFullNotice::TellAndWait() {
    PopupViewController* popups = Popups();
    if (!popups) {
        engine::Log::Warning("[StorageFullNotice] No popup layer to tell the player that the storage is full.");
        co_return;
    }
    // Counts as the run's message, so a later Tell stays quiet.
    g_told = true;
    co_await popups->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Caution, MessageKey, true);
}

bool StorageFullNotice::Told() { return g_told; }

void StorageFullNotice::ResetForTests() { g_told = false; }

}  // namespace plyfold
