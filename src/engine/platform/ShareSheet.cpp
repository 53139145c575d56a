/*
 * Writes the request to the log and answers the callback, if there is one, with Unknown and an
 * empty target before Share returns.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/core/Log.h"

namespace engine {

void ShareSheet::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                       const Callback& callback) {
    Log::Info("[ShareSheet] Would share " + file.string() + " with subject \"" + subject + "\" and text \"" + text +
              "\"");
    if (callback) callback(Result::Unknown, "");
}

}  // namespace engine
