#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace plyfold {

// The player's consent choices, by key: "Ads" (personalised adverts) and "Analytics" (data
// collection). A key the player never answered is Unknown. The choices are the consent
// package's own record, kept beside the save in the data folder (the file "consent.json", an
// object of key to "Yes" or "No") so that they survive a lost or replaced save.
//
// Any thread: reads and writes are guarded by one lock.
class PrivacyAPI {
public:
    enum class ConsentState : int32_t { Unknown = 0, No = 1, Yes = 2 };

    static constexpr const char* AdsKey = "Ads";
    static constexpr const char* AnalyticsKey = "Analytics";
    static constexpr const char* FileName = "consent.json";

    // No and Yes as the player answered; anything else Unknown.
    static ConsentState GetConsentState(const std::string& key);
    // Records the answer and writes the file at once; Unknown forgets the key. A write that
    // fails is logged and the answer holds for this run.
    static void SetConsentState(const std::string& key, ConsentState state);
    // Forgets what was read, so that the next access reads the file again. A change of the data
    // folder is noticed without it.
    static void Reload();

    static std::filesystem::path FilePath();

private:
    static PrivacyAPI& Instance();
    void LoadLocked();
    void WriteLocked() const;

    std::mutex mutex_;
    bool loaded_ = false;
    std::filesystem::path loadedFrom_;
    std::map<std::string, ConsentState> states_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PrivacyAPI::ConsentState, Unknown, No, Yes)
