/*
 * Offers two flows. Sharing takes a freshly written backup, or the one already on the device, and
 * passes its path to the share sheet. Downloading runs through a chain in which each step is
 * opened from the callback of the one before: confirmation, forced pull, a look at the fetched
 * data, then the result. The fetched save stays with the save manager meanwhile and is applied
 * only when the result dialog closes on a success.
 */
#include "debug/developer/DebugCloudSave.h"

#include "data/GameSaveManager.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/ShareSheet.h"
#include "engine/text/Format.h"
#include "foundation/NumberUtil.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

#include <filesystem>
#include <system_error>

namespace plyfold::devtools {

namespace {

PopupViewController* Popups() {
    // Null is an expected answer when there is no view manager, and every caller here tests for
    // it.
    ViewManager* views = ViewManager::Instance();
    return views ? views->GetPopupViewController() : nullptr;
}

// A localised text with its parameters; the bare text when the translation's placeholders do
// not fit, so a faulty translation never stops the flow.
template <class... Args>
std::string LocalizedFormat(const char* key, const Args&... args) {
    // Localising happens before the try, so the handler still has the text to return.
    const std::string text = LocalizationManager::Localize(key);
    try {
        return engine::Format(text, args...);
    } catch (const std::exception&) {
        return text;
    }
}

}  // namespace

void DebugCloudSave::Init() {
    AddMenuButton([] { ShareSave(); }, "Share Save");
    AddMenuButton([] { Download(); }, "Download");
}

void DebugCloudSave::ShareSave() {
    GameSaveManager& saves = GameSaveManager::Instance();
    std::string path = saves.BackupSave();
    if (path.empty()) {
        // Nothing new to write: the backup on the device is already current.
        const std::filesystem::path existing = saves.saveFileHandler.saveFilePath() + GameSaveManager::GetBackupSaveFileName();
        // The error_code overload reports a failed lookup as false instead of throwing, so a
        // missing backup ends in the warning below.
        std::error_code error;
        if (std::filesystem::is_regular_file(existing, error)) path = existing.string();
    }
    if (path.empty()) {
        engine::Log::Warning("[DebugCloudSave] There is no backup save to share yet");
        return;
    }
    engine::ShareSheet::Share(path, "Plyfold Share Save", "Share Save!",
                              [](engine::ShareSheet::Result result, const std::string& target) {
                                  // Only a completed share earns the popup; other outcomes are
                                  // just logged.
                                  if (result == engine::ShareSheet::Result::Shared)
                                      if (PopupViewController* popups = Popups()) popups->ShowMessage("Share Save Success");
                                  engine::Log::Info("Share result: " + engine::Enum::GetName(result) +
                                                    ", selected app: " + target);
                              });
}

void DebugCloudSave::Download() {
    PopupViewController* popups = Popups();
    if (!popups) return;
    popups->ShowConfirmationPopup(
        "msg_cloudsave_download_confirmation", "btn_confirm", "btn_cancel", true,
        [](bool confirmed) {
            // Declining ends the flow before anything is fetched.
            if (!confirmed) return;
            GameSaveManager::Instance().TransferCloudSave(
                CloudSyncDirection::FORCE_PULL, true,
                [](const CloudSaveResultArgs& result) {
                    // The data dialog needs a fetched save, a successful transfer and a save
                    // marked as linked to the cloud; otherwise the result dialog comes up at once
                    // with the transfer's own result. The null test stands first because the link
                    // flag is read through the pointer.
                    const auto& fetched = GameSaveManager::Instance().fetchedGameSave();
                    if (fetched && result.result && fetched->cloudSaveData.isLinkedToCloud)
                        ShowDataDialog();
                    else
                        ShowResultDialog(false, result);
                },
                3);
        },
        false);
}

void DebugCloudSave::ShowDataDialog() {
    PopupViewController* popups = Popups();
    const auto& fetched = GameSaveManager::Instance().fetchedGameSave();
    if (!popups || !fetched) return;
    const engine::DateTime saved =
        engine::DateTime::FromUnixTimeSeconds(static_cast<int64_t>(fetched->cloudSaveData.cloudSaveTime)).ToLocalTime();
    // Coins stay 0 when the fetched save has no COIN entry or an empty one, which is why both the
    // entry and what it points to are tested.
    engine::BigInteger coins(0);
    if (const auto* balance = fetched->currency.find("COIN"); balance && *balance) coins = (*balance)->Value();
    const std::string text = LocalizedFormat("msg_cloudsave_data", saved.ToString(), NumberUtil::ToFriendlyString(coins));
    popups->ShowMsgPopup(PopupViewController::MsgPopupType::Confirmation, text,
                         [](bool confirmed) {
                             // The transfer has already succeeded by now, so confirming hands on a
                             // plain success, which makes ShowResultDialog apply the save.
                             // Declining leaves the local save as it was.
                             if (confirmed) ShowResultDialog(false, {CloudSaveManager::CloudSaveErrors::NONE, true});
                         },
                         false);
}

void DebugCloudSave::ShowResultDialog(bool upload, const CloudSaveResultArgs& result) {
    PopupViewController* popups = Popups();
    if (!popups) return;
    const std::string outcome =
        LocalizationManager::Localize(result.result ? "msg_cloudsave_result_success" : "msg_cloudsave_result_fail");
    std::string text = LocalizedFormat(upload ? "msg_cloudsave_upload_result" : "msg_cloudsave_download_result", outcome);
    // A failure adds a second line, with the error's enum name serving as the localisation key.
    if (!result.result) text += "\n" + LocalizationManager::Localize(engine::Enum::GetName(result.msg));
    // Only a successful download replaces the local save, whichever button closes the dialog.
    const bool apply = !upload && result.result;
    popups->ShowMsgPopup(result.result ? PopupViewController::MsgPopupType::Message : PopupViewController::MsgPopupType::Caution,
                         text, "", "btn_ok",
                         [apply](bool) {
                             if (apply) GameSaveManager::Instance().ApplyFetchedGameSave();
                         },
                         false);
}

}  // namespace plyfold::devtools
