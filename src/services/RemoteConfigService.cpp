#include "services/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/json/JsonParser.h"
#include "engine/platform/Platform.h"

#include <fstream>
#include <iterator>

namespace plyfold {

std::filesystem::path RemoteConfigService::DesktopConfigPath() {
    return engine::Platform::PersistentDataPath() / DesktopConfigFileName;
}

RemoteConfigService::ConfigResponse RemoteConfigService::FetchConfigs() {
    ConfigResponse response;
    response.requestOrigin = ConfigOrigin::Remote;
    std::error_code ec;
    auto path = DesktopConfigPath();
    if (!std::filesystem::exists(path, ec)) {
        // No configuration published: an answer all the same, with nothing in it.
        response.status = ConfigRequestStatus::Success;
        response.body = configJson_;
        return response;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        if (!in.is_open()) throw std::runtime_error("the file cannot be read");
        if (!engine::json::JsonParser::Parse(text).IsObject()) throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        engine::Log::Warning("[RemoteConfigService] " + path.string() + " is no configuration: " + e.what());
        response.status = ConfigRequestStatus::Failed;
        response.body = configJson_;
        return response;
    }
    configJson_ = std::move(text);
    response.status = ConfigRequestStatus::Success;
    response.body = configJson_;
    return response;
}

std::string RemoteConfigService::GetString(const std::string& key, const std::string& defaultValue) const {
    if (configJson_.empty()) return defaultValue;
    try {
        auto json = engine::json::JsonParser::Parse(configJson_);
        const auto* value = json.Find(key);
        if (value && value->IsString()) return std::string(value->GetString());
    } catch (const std::exception&) {
        // Checked when fetched; nothing else writes the text.
    }
    return defaultValue;
}

}  // namespace plyfold
