#pragma once

#include "data/GameSave.h"
#include "data/SaveFileHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace plyfold {

// Sending a record up as the cloud copy, shared by the forced push, the automatic paths and the
// conflict's OverwriteRemote.
class CloudSavePush {
public:
    // Marks the record as linked and gives it a cloud id (a new GUID) unless it has one.
    static void LinkToCloud(GameSave& record);

    // Log lines of a push; empty ones are left out.
    struct Logs {
        // Right after linking.
        std::string linked;
        // Once the cloud has the copy, before "[CloudSave] Wrote to cloud - ...".
        std::string written;
    };

    // Links the record and writes its encoded text to the cloud copy `cloudName`. Once the cloud
    // has it: logs, sets the record's cloudSaveTime to the copy's time and writes the record to the
    // local file `localName`; `done` gets true. When the cloud write fails, the record's cloud
    // fields go back to what they were and `done` gets false. Needs a signed-in CloudSaveManager.
    static void Send(const std::shared_ptr<GameSave>& record, const std::string& cloudName, const std::string& localName,
                     SaveFileHandler<GameSave>& saveFileHandler, const Logs& logs, std::function<void(bool)> done);
};

}  // namespace plyfold
