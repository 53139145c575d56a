#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// The player's own section of the save record. Texts that are not set are empty.
struct PlayerDataCollection {
    // A new random GUID (36 characters, hyphenated, lower case), written once at creation.
    std::string playerId;
    std::string playerName;
    // The main screen has offered the questionnaire once.
    bool questionnaireShown = false;
    bool questionnaireFinished = false;
    bool questionnaireRewarded = false;
    // The JSON text of the last applied remote configuration.
    std::string remoteConfigJson;
    // Device time in seconds since 1970-01-01 when the rating dialog was last shown.
    double lastRatingPopupTime = 0;
    // The player answered the rating dialog; it is never shown again.
    bool rated = false;
    // Bit i: the reward of the settings page's social-media button i was granted.
    int32_t socialMediaRewardedFlags = 0;
    // Bit i: the player left for social-media page i and the reward waits for the return.
    int32_t waitingForSocialMediaReward = 0;
    // The terms-of-service version the player accepted.
    std::string tosVersion;

    PlayerDataCollection();

    template <class V>
    void Fields(V& v) {
        v.Field("playerId", playerId);
        v.Field("playerName", playerName);
        v.Field("questionnaireShown", questionnaireShown);
        v.Field("questionnaireFinished", questionnaireFinished);
        v.Field("questionnaireRewarded", questionnaireRewarded);
        v.Field("remoteConfigJson", remoteConfigJson);
        v.Field("lastRatingPopupTime", lastRatingPopupTime);
        v.Field("rated", rated);
        v.Field("socialMediaRewardedFlags", socialMediaRewardedFlags);
        v.Field("waitingForSocialMediaReward", waitingForSocialMediaReward);
        v.Field("tosVersion", tosVersion);
    }
};

}  // namespace plyfold
