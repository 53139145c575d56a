/*
 * Holds the one process-wide HTTP client behind a mutex and builds the libcurl one when a caller
 * asks and none is installed.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/CurlHttpClient.h"

#include <mutex>

namespace engine {
namespace {

std::mutex& DefaultLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<HttpClient>& Installed() {
    static std::shared_ptr<HttpClient> client;
    return client;
}

}  // namespace

std::shared_ptr<HttpClient> HttpClient::Default() {
    std::lock_guard lock(DefaultLock());
    if (!Installed()) Installed() = std::make_shared<CurlHttpClient>();
    return Installed();
}

void HttpClient::SetDefault(std::shared_ptr<HttpClient> client) {
    std::lock_guard lock(DefaultLock());
    // Callers that already fetched the old client keep it alive through their own pointer.
    Installed() = std::move(client);
}

}  // namespace engine
