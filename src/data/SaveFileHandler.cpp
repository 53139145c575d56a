/*
 * Stateless helpers behind SaveFileHandler: they give the default folder, report write failures,
 * tell whether a decoded text holds a record and find a file's age.
 */
#include "data/SaveFileHandler.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/SorrelUtils.h"

#include <sys/stat.h>

namespace plyfold::save_file_detail {

std::string DefaultSaveFilePath() { return engine::Platform::PersistentDataPath().string() + "/"; }

void ReportSerializeError(const engine::json::JsonSerializationException& error) {
    engine::Log::Error(error.what());
    // No event is named for write failures; this one mirrors the read failure's event.
    std::string detail = error.Message();
    if (!error.InnerMessage().empty()) detail += " " + error.InnerMessage();
    SorrelUtils::LogEvent("GameSave json serialize error", AnalyticsParameters{{"error", detail}});
}

// Called in the worker's catch block, which ends the exception there; otherwise background_.get()
// would rethrow it in the handler's next call or in its destructor.
void ReportBackgroundWriteError(const std::string& fullpath, const std::exception_ptr& error) {
    engine::LogCaughtException(error, "writing " + fullpath);
}

// Both ends are trimmed before the comparison: in " null" followed by a newline, first is 1 and
// last is 4, which leaves exactly "null".
bool HoldsNoRecord(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1) == "null";
}

int64_t ModifiedUnixSeconds(const std::string& fullpath) {
    // Seconds from 1601-01-01 to 1970-01-01.
    constexpr int64_t kNoFileSeconds = -11644473600;
    struct stat info {};
    if (::stat(fullpath.c_str(), &info) != 0) return kNoFileSeconds;
    // tv_sec is rounded down and tv_nsec counts upward from it: 1.5 seconds before 1970 is stored
    // as -2 and 500000000, and the step below makes it -1.
    int64_t seconds = info.st_mtim.tv_sec;
    // Dropping the fraction goes toward zero, also before 1970.
    if (seconds < 0 && info.st_mtim.tv_nsec > 0) ++seconds;
    return seconds;
}

}  // namespace plyfold::save_file_detail
