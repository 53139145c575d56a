#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <string>

namespace plyfold {

// The addresses of the pages the game opens in the system's browser.
struct AppConfig : public StaticGameConfig {
    std::string tos_url;      // terms of service
    std::string privacy_url;  // privacy policy
    std::string support_url;  // player support
    std::string discord_url;  // community page
    std::string facebook_url;
    std::string twitter_url;
    std::string instagram_url;
    std::string taptap_url;  // game community page
    // Where the remote configuration is fetched: an https address, "file:" with a local file, or
    // empty for a build without remote configuration.
    std::string remote_config_url;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("tos_url", tos_url);
        v.Field("privacy_url", privacy_url);
        v.Field("support_url", support_url);
        v.Field("discord_url", discord_url);
        v.Field("facebook_url", facebook_url);
        v.Field("twitter_url", twitter_url);
        v.Field("instagram_url", instagram_url);
        v.Field("taptap_url", taptap_url);
        v.Field("remote_config_url", remote_config_url);
    }
};

using AppConfigAsset = DataAsset<AppConfig>;

}  // namespace plyfold
