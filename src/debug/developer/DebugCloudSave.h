#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold {
struct CloudSaveResultArgs;
}

namespace plyfold::devtools {

// Submenu "CloudSave" ("plyfold.DebugCloudSave"): hands the backup save to the share sheet and
// forces a download of the cloud save behind a confirmation.
//
// The shared file is the backup exactly as written to the device: encrypted, as every save file
// is. Nothing here decrypts it, attaches the key or logs the save's content.
class DebugCloudSave : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "CloudSave"; }
    void Init() override;

    static void ShareSave();
    static void Download();

private:
    static void ShowDataDialog();
    static void ShowResultDialog(bool upload, const CloudSaveResultArgs& result);
};

}  // namespace plyfold::devtools
