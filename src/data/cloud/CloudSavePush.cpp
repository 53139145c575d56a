#include "data/cloud/CloudSavePush.h"

#include "data/cloud/CloudSaveManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <exception>
#include <random>
#include <utility>

namespace plyfold {

namespace {

// A random (version 4) GUID in its 36-character hyphenated lower-case text.
std::string NewGuidText() {
    std::random_device device;
    uint8_t bytes[16];
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

void CloudSavePush::LinkToCloud(GameSave& record) {
    record.cloudSaveData.isLinkedToCloud = true;
    if (record.cloudSaveData.cloudSaveID.empty()) record.cloudSaveData.cloudSaveID = NewGuidText();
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
    CloudSaveManager::Instance()->WriteSave(
        cloudName, std::string_view(encoded),
        [record, before, localName, &saveFileHandler, completionLog = logs.written, done = std::move(done)](
            const std::optional<CloudSaveManager::CloudSaveInfo>& written) {
            if (!written) {
                record->cloudSaveData = before;
                if (done) done(false);
                return;
            }
            if (!completionLog.empty()) engine::Log::Info(completionLog);
            engine::Log::Info("[CloudSave] Wrote to cloud - " + written->name + " on " + written->deviceName.value_or(""));
            record->cloudSaveData.cloudSaveTime = written->modificationDate;
            saveFileHandler.WriteSaveFile(localName, *record, false);
            if (done) done(true);
        });
}

}  // namespace plyfold
