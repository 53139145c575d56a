#include "services/desktop/DesktopAdvertSettings.h"

#include "engine/core/Log.h"
#include "engine/json/JsonParser.h"
#include "engine/platform/Platform.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace plyfold {

namespace {

constexpr const char* kTag = "[DesktopAdverts] ";

// Ignores case but nothing else: "FAIL" gives Fail, while "fail " with a trailing blank gives
// none. The caller words the warning, since only it knows where the text came from.
std::optional<DesktopAdvertSettings::Loads> ParseLoads(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "fill") return DesktopAdvertSettings::Loads::Fill;
    if (text == "fail") return DesktopAdvertSettings::Loads::Fail;
    if (text == "never") return DesktopAdvertSettings::Loads::Never;
    return std::nullopt;
}

// A duration from 0 to an hour; anything else keeps the default.
void ReadSeconds(const engine::json::JsonValue& json, const char* name, double& out, const std::string& file) {
    const engine::json::JsonValue* value = json.Find(name);
    // A missing name is no mistake and is passed over without a warning.
    if (!value) return;
    if (value->IsNumber()) {
        const std::string_view text = value->NumberText();
        // from_chars leaves its target untouched when it fails, so text that does not fit a
        // double, such as 1e999, stays at -1 and is refused by the range check. Both 0 and 3600
        // are accepted.
        double seconds = -1;
        std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (std::isfinite(seconds) && seconds >= 0 && seconds <= 3600) {
            out = seconds;
            return;
        }
    }
    engine::Log::Warning(std::string(kTag) + file + ": \"" + name + "\" is not a number of seconds from 0 to 3600; keeping " +
                         std::to_string(out));
}

}  // namespace

DesktopAdvertSettings DesktopAdvertSettings::Read() {
    // getenv gives null for an unset variable, and a std::string must not be built from null,
    // hence the test before the conversion.
    const char* environment = std::getenv(EnvironmentVariable);
    return Read(engine::Platform::PersistentDataPath() / FileName,
                environment ? std::optional<std::string>(environment) : std::nullopt);
}

DesktopAdvertSettings DesktopAdvertSettings::Read(const std::filesystem::path& file,
                                                  const std::optional<std::string>& environment) {
    DesktopAdvertSettings settings;
    std::error_code ec;
    // With the error code, a failed query answers false instead of throwing, so the defaults then
    // stand just as for an absent file.
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            const engine::json::JsonValue json = engine::json::JsonParser::Parse(text);
            // Thrown to share the handler below with parse errors. Nothing has been written to the
            // settings yet, so the defaults are whole.
            if (!json.IsObject()) throw std::runtime_error("not a JSON object");
            if (const engine::json::JsonValue* loads = json.Find("loads")) {
                // A value that is not a string, such as 1, takes the same path as an unknown word.
                std::optional<Loads> parsed = loads->IsString() ? ParseLoads(std::string(loads->GetString())) : std::nullopt;
                if (parsed) {
                    settings.loads = *parsed;
                } else {
                    engine::Log::Warning(std::string(kTag) + file.string() + ": \"loads\" is none of fill, fail, never");
                }
            }
            ReadSeconds(json, "loadSeconds", settings.loadSeconds, file.string());
            ReadSeconds(json, "watchSeconds", settings.watchSeconds, file.string());
            ReadSeconds(json, "closeAfterRewardSeconds", settings.closeAfterRewardSeconds, file.string());
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string(kTag) + file.string() + " is unreadable, the defaults hold: " + e.what());
        }
    }
    // Applied last, so that it wins over the file. An empty variable counts as unset, and an
    // unknown word keeps what the file chose: "fail" in the file with "off" here stays Fail.
    if (environment && !environment->empty()) {
        if (std::optional<Loads> parsed = ParseLoads(*environment)) {
            settings.loads = *parsed;
        } else {
            engine::Log::Warning(std::string(kTag) + EnvironmentVariable + "=" + *environment + " is none of fill, fail, never");
        }
    }
    engine::Log::Info(std::string(kTag) + "Loads " + engine::Enum::GetName(settings.loads) + " after " +
                      std::to_string(settings.loadSeconds) + " s; an advert pays after " + std::to_string(settings.watchSeconds) + " s.");
    return settings;
}

}  // namespace plyfold
