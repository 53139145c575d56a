/*
 * Gets the remote configuration in two stages and keeps its text. Request does the slow part, a
 * file read or an HTTP call, and is static so that it touches no member off the main thread;
 * Accept then judges the result and is where an answer changes the stored text. FetchConfigs joins
 * the two through the coroutine FetchInBackground, while FetchConfigsNow runs them one after the
 * other on the calling thread. configJson_ is either empty or text that parsed as a JSON object,
 * and a failed fetch leaves it alone. WriteCache makes the file follow configJson_, and
 * SingletonInitialize reads that file back.
 */
#include "services/RemoteConfigService.h"

#include "app/AppConfig.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/json/JsonParser.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "foundation/ActionExtensions.h"

#include <fstream>
#include <iterator>
#include <span>

namespace plyfold {

// What Request hands to Accept. It ends in one of three ways: answered with a body,
// nothingPublished, or neither of them with the reason in error.
struct RemoteConfigService::Fetched {
    bool answered = false;
    // A "file:" address whose file does not exist: nothing is published.
    bool nothingPublished = false;
    std::string body;
    // Filled for HTTP answers even when they fail, so a refused response still carries its headers
    // to the listener.
    engine::HttpHeaders headers;
    std::string error;
};

namespace {

constexpr const char* kTag = "[RemoteConfigService] ";

// Parse errors arrive as exceptions and are turned into false here, so callers treat broken text
// and a valid array or number alike.
bool IsJsonObject(const std::string& text) {
    try {
        return engine::json::JsonParser::Parse(text).IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

std::filesystem::path LocalPath(const std::string& address) {
    std::string rest = address.substr(5);  // after "file:"
    if (rest.rfind("//", 0) == 0) rest.erase(0, 2);  // "file:///path" and "file://path"
    std::filesystem::path path(rest);
    return path.is_absolute() ? path : engine::Platform::PersistentDataPath() / path;
}

}  // namespace

void RemoteConfigService::SingletonInitialize() {
    std::ifstream in(CachePath(), std::ios::binary);
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file may have been changed or damaged between runs, so it is checked like a fetched
    // answer. When it fails, the run starts with no configuration instead of one GetString cannot
    // parse.
    if (!IsJsonObject(text)) {
        engine::Log::Warning(kTag + std::string("The kept configuration is unreadable and is not used."));
        return;
    }
    configJson_ = std::move(text);
    fromCache_ = true;
}

std::filesystem::path RemoteConfigService::CachePath() const {
    return engine::Platform::PersistentDataPath() / CacheFileName;
}

std::string RemoteConfigService::Address() const {
    // The flag, not the text, decides: an empty address that was set on purpose also wins over the
    // application configuration, and FetchConfigs then starts nothing.
    if (addressSet_) return address_;
    const AppConfig* config = GameConfigManager::Instance().appConfig();
    return config ? config->remote_config_url : std::string();
}

// Works on its arguments alone because it may run on a background thread. It reports failures
// through the result's error text and leaves the JSON check to Accept.
RemoteConfigService::Fetched RemoteConfigService::Request(const std::string& address, const std::string& environmentId,
                                                          std::shared_ptr<engine::HttpClient> client) {
    Fetched fetched;
    if (address.rfind("file:", 0) == 0) {
        const std::filesystem::path path = LocalPath(address);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            fetched.nothingPublished = true;
            return fetched;
        }
        // The limit is 256 * 1024 = 262144 bytes, and a file of exactly that size still passes.
        // When the size cannot be read, file_size returns the largest possible number, so such a
        // file is refused here too.
        if (std::filesystem::file_size(path, ec) > MaxConfigBytes) {
            fetched.error = path.string() + " is larger than a configuration may be";
            return fetched;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            fetched.error = path.string() + " cannot be read";
            return fetched;
        }
        fetched.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        fetched.answered = true;
        return fetched;
    }
    engine::HttpRequest request;
    request.url = address;
    request.maxBodyBytes = MaxConfigBytes;
    request.connectTimeoutSeconds = ConnectTimeoutSeconds;
    request.timeoutSeconds = RequestTimeoutSeconds;
    request.headers.emplace_back("X-Environment-Id", environmentId);
    request.headers.emplace_back("Accept", "application/json");
    engine::HttpResponse response = (client ? client : engine::HttpClient::Default())->Get(request);
    fetched.headers = std::move(response.headers);
    // The order matters: a status code means something only once the exchange completed, and a
    // body cut off at maxBodyBytes must not pass as whole even with status 200. Other codes, 204
    // included, count as failures.
    if (!response.completed) {
        fetched.error = response.error;
    } else if (response.statusCode != 200) {
        fetched.error = "the server answered " + std::to_string(response.statusCode);
    } else if (response.truncated) {
        fetched.error = "the configuration is larger than a configuration may be";
    } else {
        fetched.body = std::move(response.body);
        fetched.answered = true;
    }
    return fetched;
}

// Decides what a finished request means for the stored configuration and builds the response for
// listeners. The body handed out is the current text in each case, so after a failure the listener
// still receives the configuration that stays in force.
RemoteConfigService::ConfigResponse RemoteConfigService::Accept(const Fetched& fetched) {
    ConfigResponse response;
    response.headers = fetched.headers;
    if (fetched.nothingPublished) {
        // An answer all the same, with nothing in it: what was current stays.
        response.requestOrigin = ConfigOrigin::Remote;
        response.status = ConfigRequestStatus::Success;
        response.body = configJson_;
        return response;
    }
    std::string error = fetched.error;
    if (fetched.answered && !IsJsonObject(fetched.body)) error = "the answer is not a JSON object";
    if (!error.empty() || !fetched.answered) {
        engine::Log::Warning(kTag + std::string("No configuration from ") + Address() + ": " + error);
        // Tells the listener what it is left with: Cached when an earlier text is still held,
        // Default when there is none.
        response.requestOrigin = HasConfig() ? ConfigOrigin::Cached : ConfigOrigin::Default;
        response.status = ConfigRequestStatus::Failed;
        response.body = configJson_;
        return response;
    }
    // The old text must be saved before it is overwritten, as it is what RevertToPreviousConfig
    // returns to. One step is kept: after accepting A, B and C, only B can be restored.
    previousConfigJson_ = configJson_;
    configJson_ = fetched.body;
    fromCache_ = false;
    WriteCache();
    response.requestOrigin = ConfigOrigin::Remote;
    response.status = ConfigRequestStatus::Success;
    response.body = configJson_;
    return response;
}

bool RemoteConfigService::FetchConfigs() {
    const std::string address = Address();
    if (address.empty()) {
        engine::Log::Info(kTag + std::string("No remote configuration address: nothing is fetched."));
        return false;
    }
    // Address, environment id and client are copied into the coroutine, so setters called while
    // the request runs affect the next fetch and not this one.
    FetchInBackground(this, alive_, address, environmentId_, httpClient_).Forget();
    return true;
}

// Static, with the service as a plain pointer, because the service can be destroyed while the
// request runs. The shared flag outlives it: the destructor writes false into it, and the pointer
// may be used only after that flag has been read.
engine::Task<void> RemoteConfigService::FetchInBackground(RemoteConfigService* service, std::shared_ptr<bool> alive,
                                                          std::string address, std::string environmentId,
                                                          std::shared_ptr<engine::HttpClient> client) {
    // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
    std::function<Fetched()> request = [address, environmentId, client] {
        return Request(address, environmentId, client);
    };
    engine::Task<Fetched> fetching = engine::RunInBackground<Fetched>(request);
    Fetched fetched = co_await fetching;
    // A service reset while the request ran (tests) is gone: its answer goes nowhere.
    if (!*alive) co_return;
    ConfigResponse response = service->Accept(fetched);
    ActionExtensions::SafeInvoke(service->FetchCompleted, response);
}

RemoteConfigService::ConfigResponse RemoteConfigService::FetchConfigsNow() {
    return Accept(Request(Address(), environmentId_, httpClient_));
}

std::string RemoteConfigService::GetString(const std::string& key, const std::string& defaultValue) const {
    if (configJson_.empty()) return defaultValue;
    try {
        // The text is parsed anew on each call, so a caller that needs many values should not do
        // this every frame.
        auto json = engine::json::JsonParser::Parse(configJson_);
        const auto* value = json.Find(key);
        if (value && value->IsString()) return std::string(value->GetString());
    } catch (const std::exception&) {
        // Checked when fetched; nothing else writes the text.
    }
    return defaultValue;
}

// The previous text stays as it is, so a second call changes nothing more. If there was none
// before the refused answer, the current text becomes empty and WriteCache removes the file.
void RemoteConfigService::RevertToPreviousConfig() {
    configJson_ = previousConfigJson_;
    WriteCache();
}

void RemoteConfigService::WriteCache() const {
    std::error_code ec;
    // An empty text is stored as no file at all, which the next start takes as having no
    // configuration.
    if (configJson_.empty()) {
        std::filesystem::remove(CachePath(), ec);
        return;
    }
    // A failed write is only logged: the configuration in memory stays current for this run, and
    // just the copy for the next start is affected.
    try {
        engine::AtomicFile::Write(CachePath(), std::span(reinterpret_cast<const uint8_t*>(configJson_.data()),
                                                         configJson_.size()));
    } catch (const std::exception& e) {
        engine::Log::Warning(kTag + std::string("The configuration could not be kept: ") + e.what());
    }
}

}  // namespace plyfold
