#pragma once

#include "economy/HttpResponse.h"

#include <cstddef>
#include <string>

namespace plyfold {

// A plain HTTP client for one blocking GET, used by the store's connectivity probe. Get may run on
// a worker thread and must give up on its own after a short time.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Reads at most maxBodyBytes of the body.
    virtual HttpResponse Get(const std::string& address, size_t maxBodyBytes) = 0;
};

}  // namespace plyfold
