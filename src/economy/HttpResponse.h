#pragma once

#include <string>

namespace plyfold {

// The answer to one GET request.
struct HttpResponse {
    // False when the request or the read failed (no connection, time-out, a malformed answer).
    bool completed = false;
    int statusCode = 0;
    // The start of the body, as much as was asked for.
    std::string body;
};

}  // namespace plyfold
