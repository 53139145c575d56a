#pragma once

#include "engine/platform/HttpClient.h"

#include <string>
#include <string_view>

namespace engine {

// The desktop's HTTP client, over libcurl. Only https addresses are fetched, redirects only to
// https ones (at most three), always with the certificate checked; the proxies named by the usual
// environment variables (https_proxy, no_proxy) are used. Connecting and the whole request each
// have their own time-out. Keeps no state between requests, so any thread may use it.
class CurlHttpClient : public HttpClient {
public:
    struct Options {
        // A PEM file of certificates trusted in place of the system's (tests with their own server).
        std::string caFile;
        std::string userAgent = "Plyfold";
    };

    CurlHttpClient() = default;
    explicit CurlHttpClient(Options options) : options_(std::move(options)) {}

    HttpResponse Get(const HttpRequest& request) override;

    // An https address without blanks or control characters.
    static bool IsAllowedAddress(std::string_view url);

private:
    Options options_;
};

}  // namespace engine
