#pragma once

#include "economy/IHttpClient.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace commerce_test {

// A connectivity probe target that answers as the test says; the probe calls it from a worker
// thread.
class FakeHttpClient : public plyfold::IHttpClient {
public:
    void Answer(plyfold::HttpResponse response) {
        std::lock_guard lock(mutex_);
        response_ = std::move(response);
    }
    void Online() { Answer({true, 200, "<html>"}); }
    void Offline() { Answer({}); }

    plyfold::HttpResponse Get(const std::string& address, size_t maxBodyBytes) override {
        std::lock_guard lock(mutex_);
        addresses_.push_back(address);
        plyfold::HttpResponse response = response_;
        if (response.body.size() > maxBodyBytes) response.body.resize(maxBodyBytes);
        return response;
    }
    std::vector<std::string> addresses() const {
        std::lock_guard lock(mutex_);
        return addresses_;
    }

private:
    mutable std::mutex mutex_;
    plyfold::HttpResponse response_{true, 200, "<html>"};
    std::vector<std::string> addresses_;
};

}  // namespace commerce_test
