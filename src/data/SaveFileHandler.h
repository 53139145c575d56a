#pragma once

#include "data/Extensions.h"
#include "data/FileIO.h"
#include "data/GameJsonSerializationSettings.h"
#include "engine/json/Json.h"
#include "engine/platform/MemoryTuning.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plyfold {

namespace save_file_detail {
// The app's persistent data folder followed by "/".
std::string DefaultSaveFilePath();
// Logs a failure of the JSON layer while writing a save and sends "GameSave json serialize error".
void ReportSerializeError(const engine::json::JsonSerializationException& error);
// Logs a failure of a background write, which has nobody to report to.
void ReportBackgroundWriteError(const std::string& fullpath, const std::exception_ptr& error);
// Empty text, JSON white space only, or the literal null: text that holds no record.
bool HoldsNoRecord(std::string_view text);
// Last write time in UTC as whole seconds since 1970-01-01 (fraction dropped).
int64_t ModifiedUnixSeconds(const std::string& fullpath);
}  // namespace save_file_detail

// Reads and writes one kind of save record in the save-file format: the record's JSON under the
// save-file settings, encrypted and Base64-encoded (Extensions), as the one string of an MS-NRBF
// stream (FileIO). The save manager keeps the record in two files of this format; the cloud copy
// carries the same encoded text.
//
// Files are replaced as one step (FileIO writes through AtomicFile): a crash or a full disk in
// the middle of a save leaves the previous file, never a truncated one.
template <class TSaveData>
class SaveFileHandler {
public:
    SaveFileHandler() { engine::KeepLargeBuffersInHeap(); }
    SaveFileHandler(const SaveFileHandler&) = delete;
    SaveFileHandler& operator=(const SaveFileHandler&) = delete;
    // A write still running in the background finishes first.
    ~SaveFileHandler() { WaitForBackgroundWrite(); }

    // The folder of the save files, ending in "/": the persistent data folder unless set.
    const std::string& saveFilePath() {
        if (!saveFilePath_) saveFilePath_ = save_file_detail::DefaultSaveFilePath();
        return *saveFilePath_;
    }
    void set_saveFilePath(std::string path) { saveFilePath_ = std::move(path); }

    // Encodes the record and writes the file; returns the encoded text. A failure of the JSON
    // layer is logged, sent as the analytics event "GameSave json serialize error" and thrown
    // (engine::json::JsonSerializationException): nothing is written, so the previous file stays
    // whole, and the caller learns that the save did not happen. File-system failures throw
    // engine::IOException.
    //
    // With `async` the JSON is still made here (the record belongs to the main thread), the
    // encryption and the write run on a worker, and the result is empty; the next read or write
    // of this handler waits for that worker. The game always writes synchronously.
    std::string WriteSaveFile(const std::string& saveFileName, const TSaveData& data, bool async) {
        WaitForBackgroundWrite();
        const std::string fullpath = saveFilePath() + saveFileName;
        std::string json;
        try {
            json = engine::json::Serialize(data, serializeSettings());
        } catch (const engine::json::JsonSerializationException& error) {
            save_file_detail::ReportSerializeError(error);
            throw;
        }
        if (async) {
            background_ = std::async(std::launch::async, [fullpath, json = std::move(json)] {
                try {
                    FileIO::SaveDataToFile(fullpath, Extensions::GetEncrypted(json));
                } catch (...) {
                    save_file_detail::ReportBackgroundWriteError(fullpath, std::current_exception());
                }
            });
            return {};
        }
        std::string encoded = Extensions::GetEncrypted(json);
        FileIO::SaveDataToFile(fullpath, encoded);
        return encoded;
    }

    // The record in the file; null when the file is missing, empty or not an MS-NRBF stream (the
    // last logged as "save serialization error"). Throws when the file cannot be read, when its
    // root object is not a string, and when its JSON is invalid or does not fit the record (after
    // the settings' error log and analytics event). Text that holds no record gives a new one.
    std::shared_ptr<TSaveData> ReadSaveFile(const std::string& saveFileName) {
        WaitForBackgroundWrite();
        const std::string fullpath = saveFilePath() + saveFileName;
        if (!FileIO::Exists(fullpath)) return nullptr;
        std::optional<std::string> text = FileIO::LoadFileData<std::string>(fullpath);
        if (!text) return nullptr;
        return DeserializeSaveFile(*text);
    }

    // The encoded text of the record (JSON, encryption, Base64), without writing a file. JSON
    // failures throw engine::json::JsonSerializationException.
    std::string SerializeSaveFile(const TSaveData& saveFileData) {
        return Extensions::GetEncrypted(engine::json::Serialize(saveFileData, serializeSettings()));
    }

    // The record of an encoded text, never null. A text that is not Base64 or does not decrypt is
    // read as JSON itself, so a file holding plain JSON loads too; text that holds no record
    // (empty, white space, null) gives a new record. Invalid JSON throws after the settings' error
    // log and analytics event.
    std::shared_ptr<TSaveData> DeserializeSaveFile(std::string_view str) {
        const std::string s = Extensions::GetDecrypted(str);
        // Reading fills a new record, so what the JSON lacks keeps its constructor default.
        auto record = std::make_shared<TSaveData>();
        if (save_file_detail::HoldsNoRecord(s)) return record;
        engine::json::Populate(s, *record, serializeSettings());
        return record;
    }

    bool IsSaveFileExists(const std::string& saveFileName) {
        WaitForBackgroundWrite();
        return FileIO::Exists(saveFilePath() + saveFileName);
    }

    void DeleteSaveFile(const std::string& saveFileName) {
        WaitForBackgroundWrite();
        FileIO::DeleteFile(saveFilePath() + saveFileName);
    }

    // The file's last write time in UTC, in whole seconds since 1970-01-01. A missing file gives
    // the seconds of 1601-01-01, the platform's answer for a file that is not there.
    int64_t GetSaveFileModifiedDate(const std::string& saveFileName) {
        WaitForBackgroundWrite();
        return save_file_detail::ModifiedUnixSeconds(saveFilePath() + saveFileName);
    }

private:
    static const engine::json::JsonSettings& serializeSettings() {
        return GameJsonSerializationSettings::SaveFileJsonSerializationSettings();
    }

    void WaitForBackgroundWrite() {
        if (background_.valid()) background_.get();
    }

    std::optional<std::string> saveFilePath_;
    std::future<void> background_;
};

}  // namespace plyfold
