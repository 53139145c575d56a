#pragma once

#include "economy/IHttpClient.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace plyfold {

// A minimal HTTP/1.0 GET over a plain TCP connection, for addresses of the form
// "http://host[:port][/path]". Every step (connecting, sending, reading) shares one time-out, so a
// probe without a network answers "not completed" within it. Anything that is not a well-formed
// answer counts as a failure. Thread-safe: it keeps no state between requests.
class DesktopHttpClient : public IHttpClient {
public:
    explicit DesktopHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(3));

    HttpResponse Get(const std::string& address, size_t maxBodyBytes) override;

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace plyfold
