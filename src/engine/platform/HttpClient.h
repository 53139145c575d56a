#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One GET request.
struct HttpRequest {
    std::string url;
    // At most this much of the body is kept; the rest is not read.
    size_t maxBodyBytes = 1 << 20;
    double connectTimeoutSeconds = 5;
    // The whole request, connection included.
    double timeoutSeconds = 10;
    HttpHeaders headers;
};

// The answer to one request.
struct HttpResponse {
    // False when no answer came (no connection, a time-out, a refused address, a bad certificate).
    bool completed = false;
    int statusCode = 0;
    // The start of the body, at most the request's maxBodyBytes.
    std::string body;
    // The body was longer than maxBodyBytes and was cut there.
    bool truncated = false;
    // The answer's headers in the order sent, names in lower case.
    HttpHeaders headers{};
    // Why the request did not complete; empty when it did.
    std::string error{};
};

// The device's HTTP client for the few requests the game makes (the store's connectivity probe,
// the network reachability, the remote configuration). Get blocks until the answer or a time-out
// and may be called from any thread, so callers run it off the main thread. The default client is
// the platform's (libcurl on the desktop); tests and other platforms install their own.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual HttpResponse Get(const HttpRequest& request) = 0;

    static std::shared_ptr<HttpClient> Default();
    // None restores the platform's client.
    static void SetDefault(std::shared_ptr<HttpClient> client);
};

}  // namespace engine
