#pragma once

// The fake saved-games service installed as the platform's client for a test.

#include "data/cloud/FakeSavedGamesService.h"
#include "data/cloud/SavedGamesPlatform.h"

#include <memory>
#include <string_view>
#include <vector>

namespace cloud_test {

inline std::vector<uint8_t> BytesOf(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// While it lives, every game-services client made is this fake.
class InstalledFake {
public:
    InstalledFake() : fake_(std::make_shared<plyfold::FakeSavedGamesService>()) {
        auto fake = fake_;
        plyfold::SavedGamesPlatform::SetFactory([fake](const plyfold::SavedGamesClientConfiguration& configuration) {
            // The cloud save asks for saved games; a client without them would answer nothing.
            EXPECT_TRUE(configuration.enableSavedGames);
            return fake;
        });
    }
    ~InstalledFake() { plyfold::SavedGamesPlatform::SetFactory({}); }
    InstalledFake(const InstalledFake&) = delete;
    InstalledFake& operator=(const InstalledFake&) = delete;

    plyfold::FakeSavedGamesService& operator*() const { return *fake_; }
    plyfold::FakeSavedGamesService* operator->() const { return fake_.get(); }

private:
    std::shared_ptr<plyfold::FakeSavedGamesService> fake_;
};

}  // namespace cloud_test
