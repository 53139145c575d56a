/*
 * Sends a save record to the cloud and, once the cloud has taken it, writes the record to the
 * local file. Send links the record through LinkToCloud, encodes it with the file handler, hands
 * the text to CloudSaveManager and finishes in the completion callback. The record is changed in
 * place, so other holders of the pointer see the link while the write is still under way.
 */
#include "data/cloud/CloudSavePush.h"

#include "data/cloud/CloudSaveManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace plyfold {

void CloudSavePush::LinkToCloud(GameSave& record) {
    record.cloudSaveData.isLinkedToCloud = true;
    // An id once made is kept, so later pushes of the record carry the same one.
    if (record.cloudSaveData.cloudSaveID.empty()) record.cloudSaveData.cloudSaveID = engine::NewGuidText();
}

void CloudSavePush::Send(const std::shared_ptr<GameSave>& record, const std::string& cloudName,
                         const std::string& localName, SaveFileHandler<GameSave>& saveFileHandler, const Logs& logs,
                         std::function<void(bool)> done) {
    // The link is part of what goes up, so it is made first; a write that does not reach the cloud
    // takes it back, or the record would claim a cloud copy that does not exist.
    const CloudSaveData before = record->cloudSaveData;
    LinkToCloud(*record);
    if (!logs.linked.empty()) engine::Log::Info(logs.linked);
    std::string encoded;
    try {
        encoded = saveFileHandler.SerializeSaveFile(*record);
    } catch (...) {
        engine::LogCaughtException(std::current_exception(), "[CloudSave] encoding the save for the cloud");
        record->cloudSaveData = before;
        if (done) done(false);
        return;
    }
    // The shared pointer keeps the record alive until the answer, but saveFileHandler is captured
    // by reference and must outlive the write.
    CloudSaveManager::Instance()->WriteSave(
        cloudName, std::string_view(encoded),
        [record, before, localName, &saveFileHandler, completionLog = logs.written, done = std::move(done)](
            const std::optional<CloudSaveManager::CloudSaveInfo>& written) {
            if (!written) {
                // For a record that had no id before, this brings back the empty id, so the next
                // attempt makes a new one.
                record->cloudSaveData = before;
                if (done) done(false);
                return;
            }
            if (!completionLog.empty()) engine::Log::Info(completionLog);
            engine::Log::Info("[CloudSave] Wrote to cloud - " + written->name + " on " + written->deviceName.value_or(""));
            // The time is known only after the commit, so the local file gets it while the cloud
            // copy just written holds the earlier value.
            record->cloudSaveData.cloudSaveTime = written->modificationDate;
            saveFileHandler.WriteSaveFile(localName, *record, false);
            if (done) done(true);
        });
}

}  // namespace plyfold
