/*
 * Drives the cloud save manager against a scripted saved-games service and checks what reaches its
 * callbacks, its state flags and the log. The fixture's helpers call the manager and hand back
 * what the callback received, or nothing if it has not run. Tests script the failures and timing
 * of coming service steps on the fake beforehand, then go through the order the manager expects:
 * sign in, list, then load, while writing needs the sign-in alone. State builds up within a test,
 * since the manager remembers listed and written saves.
 */
#include "support/EngineFixture.h"

#include "CloudTestSupport.h"
#include "data/cloud/CloudSaveManager.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <vector>

using plyfold::CloudSaveManager;
using plyfold::FakeSavedGamesService;
using Errors = CloudSaveManager::CloudSaveErrors;
using Info = CloudSaveManager::CloudSaveInfo;
using Step = FakeSavedGamesService::Step;
using Timing = FakeSavedGamesService::Timing;
using cloud_test::BytesOf;

namespace {

// Holds the arguments of a sign-in callback, so a test can check them after the callback has
// returned.
struct Ready {
    Errors error;
    std::string message;
};
struct Fetched {
    std::optional<std::vector<Info>> saves;
    Errors error;
    std::string message;
};

std::vector<std::string> NamesOf(const std::vector<Info>& saves) {
    std::vector<std::string> names;
    for (const Info& save : saves) names.push_back(save.name);
    return names;
}

class CloudSaveManagerTest : public testing_support::EngineTest {
protected:
    CloudSaveManager& Cloud() { return *CloudSaveManager::Instance(); }

    // Empty when the callback has not run by the time Init returns. The callback writes to a local
    // of this function, so the helper suits answers that come at once; tests with late answers
    // call Init themselves with variables that live until the delivery.
    std::optional<Ready> SignIn() {
        std::optional<Ready> got;
        Cloud().Init([&](Errors error, const std::string& message) { got = Ready{error, message}; });
        return got;
    }
    std::optional<Fetched> Fetch() {
        std::optional<Fetched> got;
        Cloud().FetchSaves([&](const auto& saves, Errors error, const std::string& message) {
            got = Fetched{saves, error, message};
        });
        return got;
    }
    // The outer optional: whether the callback ran.
    std::optional<std::optional<std::vector<uint8_t>>> Load(const std::string& name) {
        std::optional<std::optional<std::vector<uint8_t>>> got;
        // The name alone is enough: the manager finds the saved game by it among those it already
        // knows from a listing or a write.
        Info info;
        info.name = name;
        Cloud().LoadSave(info, [&](const auto& data) { got = data; });
        return got;
    }
    std::optional<std::optional<Info>> Write(const std::string& name, std::string_view text) {
        // The outer optional tells whether the callback ran, the inner one whether the write
        // succeeded.
        std::optional<std::optional<Info>> got;
        Cloud().WriteSave(name, text, [&](const auto& written) { got = written; });
        return got;
    }

    // As a member it is installed before a test body first asks for the manager, so the client the
    // manager gets is the fake.
    cloud_test::InstalledFake fake;
};

TEST_F(CloudSaveManagerTest, SignInSetsReadyOrErrorForTheRestOfTheRun) {
    // Scripts a single failure, so the second sign-in below goes through on the same manager.
    fake->FailSignIn(plyfold::SignInStatus::Canceled);
    auto failed = SignIn();
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->error, Errors::AUTHENTICATION_FAILED);
    EXPECT_EQ(failed->message, "Authentication with the game service failed.");
    EXPECT_TRUE(Cloud().HasError());
    EXPECT_FALSE(Cloud().IsReady());
    EXPECT_FALSE(Cloud().IsLoggedIn());
    EXPECT_TRUE(log.Contains("[CloudSave] Init"));
    EXPECT_TRUE(log.Contains("Canceled"));

    auto signedIn = SignIn();
    ASSERT_TRUE(signedIn.has_value());
    EXPECT_EQ(signedIn->error, Errors::NONE);
    EXPECT_EQ(signedIn->message, "");
    EXPECT_TRUE(Cloud().IsReady());
    EXPECT_TRUE(Cloud().HasError());  // never cleared
    EXPECT_TRUE(Cloud().IsLoggedIn());

    Cloud().SignOut();
    EXPECT_FALSE(Cloud().IsLoggedIn());
    EXPECT_TRUE(Cloud().IsReady());  // no signed-out state
}

TEST_F(CloudSaveManagerTest, TwoSignInsStartedTogetherEachTellTheirOwnCallback) {
    // Holds back the answers of two sign-ins. Only the first of them is scripted to fail, so the
    // two callbacks must be told different results.
    fake->Answer(Step::SignIn, Timing::Late, 2);
    fake->FailSignIn(plyfold::SignInStatus::NetworkError);
    std::vector<std::pair<int, Errors>> told;
    Cloud().Init([&](Errors error, const std::string&) { told.push_back({1, error}); });
    Cloud().Init([&](Errors error, const std::string&) { told.push_back({2, error}); });
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(fake->DeliverLate(), 2);
    // The pairs show both the order of delivery and that neither callback received the other's
    // result.
    EXPECT_EQ(told, (std::vector<std::pair<int, Errors>>{{1, Errors::AUTHENTICATION_FAILED}, {2, Errors::NONE}}));
    EXPECT_TRUE(Cloud().IsReady());
}

TEST_F(CloudSaveManagerTest, ListingsAddUpAndFailuresKeepWhatIsKnown) {
    SignIn();
    // One day after the Unix epoch, which makes the expected modificationDate 24 * 60 * 60 = 86400
    // seconds.
    const engine::DateTime day2(1970, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    fake->Put("B", {BytesOf("b"), "Saved at b", day2});
    fake->Put("C", {BytesOf("c"), "Saved at c", day2});
    auto first = Fetch();
    ASSERT_TRUE(first->saves.has_value());
    EXPECT_EQ(NamesOf(*first->saves), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ((*first->saves)[0].description, "Saved at b");
    EXPECT_EQ((*first->saves)[0].modificationDate, 86400.0);
    EXPECT_FALSE((*first->saves)[0].deviceName.has_value());

    // A later listing of A and B still passes C, which it lacks.
    fake->Put("A", {BytesOf("a"), "Saved at a", day2});
    // The two failures are used up in turn: the next listing fails by its status, the one after
    // answers without a list. They share an error code but carry different messages. The third
    // listing then succeeds.
    fake->Fail(Step::List);
    fake->ListWithoutResult();
    auto failed = Fetch();
    EXPECT_FALSE(failed->saves.has_value());
    EXPECT_EQ(failed->error, Errors::FETCH_FAILED);
    EXPECT_EQ(failed->message, "Fetching all saved games failed.");
    auto bare = Fetch();
    EXPECT_FALSE(bare->saves.has_value());
    EXPECT_EQ(bare->error, Errors::FETCH_FAILED);
    EXPECT_EQ(bare->message, "Failed to fetch saves games.");
    EXPECT_TRUE(log.Contains("[CloudSave] Fetch failed"));

    auto second = Fetch();
    EXPECT_EQ(second->error, Errors::NONE);
    // Saves already known keep their place and a new one goes to the end, so A comes last although
    // it sorts first by name.
    EXPECT_EQ(NamesOf(*second->saves), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_TRUE(log.Contains("[CloudSave] OnFetchGameSaveAndroid"));
    EXPECT_TRUE(log.Contains("[CloudSave] Fetch complete"));
}

TEST_F(CloudSaveManagerTest, ReadingAndWritingWaitForTheSignInAndReadingForAListing) {
    fake->Put("TestSave.sav", {BytesOf("cloud"), "Saved at x", engine::DateTime::UnixEpoch});
    // Before the sign-in the callback does not run at all; the refusal shows only in the log. A
    // caller that waits for an answer here gets none.
    EXPECT_FALSE(Load("TestSave.sav").has_value());
    EXPECT_FALSE(Write("TestSave.sav", "text").has_value());
    EXPECT_EQ(log.Count("[CloudSave] CloudSaveManager not ready."), 2u);
    EXPECT_EQ(fake->Calls(Step::Open), 0);

    SignIn();
    // Once signed in, an unknown name does call back, with no data. The manager asks for a listing
    // first even though the service already holds the file.
    auto unknown = Load("TestSave.sav");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_FALSE(unknown->has_value());
    EXPECT_TRUE(log.Contains("[CloudSave] Please call FetchSaves() first.", engine::LogLevel::Error));

    Fetch();
    auto loaded = Load("TestSave.sav");
    ASSERT_TRUE(loaded.has_value() && loaded->has_value());
    EXPECT_EQ(**loaded, BytesOf("cloud"));
    EXPECT_TRUE(log.Contains("[CloudSave] Loading TestSave.sav"));
    EXPECT_TRUE(log.Contains("[CloudSave] LoadSave"));
    // The open handle is kept: a second read needs no new open.
    Load("TestSave.sav");
    EXPECT_EQ(fake->Calls(Step::Open), 1);
    EXPECT_EQ(fake->Calls(Step::Read), 2);
}

TEST_F(CloudSaveManagerTest, AFailedOpenOrReadGivesNoData) {
    SignIn();
    fake->Put("TestSave.sav", {BytesOf("cloud"), "d", engine::DateTime::UnixEpoch});
    Fetch();
    // Each step fails once. In the second round the open succeeds and the read fails, so both ways
    // of getting no data are covered.
    for (Step step : {Step::Open, Step::Read}) {
        fake->Fail(step, plyfold::SavedGameRequestStatus::TimeoutError);
        auto got = Load("TestSave.sav");
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->has_value());
    }
}

TEST_F(CloudSaveManagerTest, WriteOpensByNameAndCommitsTheTextWithItsDescription) {
    SignIn();
    // The service's clock gives the written save its modificationDate, here 86400 seconds. The
    // description does not use it; it is made from DateTime::Now, as checked further down.
    fake->SetNow(engine::DateTime(1970, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    const std::string description = CloudSaveManager::SaveDescription();
    auto written = Write("TestSave.sav", "Base64 text");
    ASSERT_TRUE(written.has_value() && written->has_value());
    EXPECT_EQ((*written)->name, "TestSave.sav");
    EXPECT_EQ((*written)->description, description);
    EXPECT_EQ((*written)->modificationDate, 86400.0);
    EXPECT_FALSE((*written)->deviceName.has_value());
    EXPECT_TRUE(log.Contains("[CloudSave] WriteSave TestSave.sav"));
    EXPECT_EQ(fake->Find("TestSave.sav")->current.data, BytesOf("Base64 text"));
    EXPECT_EQ(fake->Find("TestSave.sav")->current.description, description);

    // "Saved at " + the local short date and time.
    const engine::DateTime now = engine::DateTime::Now();
    EXPECT_EQ(description, "Saved at " + now.ToString("MM/dd/yyyy") + " " + now.ToString("HH:mm"));

    // The written saved game is known now: it reads without a listing.
    EXPECT_EQ(**Load("TestSave.sav"), BytesOf("Base64 text"));
}

TEST_F(CloudSaveManagerTest, AFailedOpenOrCommitGivesNoDescription) {
    SignIn();
    // The second round opens the save and fails only at the commit. No saved game may appear from
    // an open alone, which the nullptr check after the loop confirms.
    for (Step step : {Step::Open, Step::Commit}) {
        fake->Fail(step);
        auto got = Write("TestSave.sav", "text");
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->has_value());
    }
    EXPECT_EQ(fake->Find("TestSave.sav"), nullptr);

    // Bytes go up unchanged.
    std::optional<std::optional<Info>> got;
    // Uses the overload for bytes. The values 0 and 255 would show it if the data were cut at a
    // zero or treated as text.
    Cloud().WriteSave("Bytes.sav", std::vector<uint8_t>{0, 1, 255}, [&](const auto& written) { got = written; });
    ASSERT_TRUE(got.has_value() && got->has_value());
    EXPECT_EQ(fake->Find("Bytes.sav")->current.data, (std::vector<uint8_t>{0, 1, 255}));
}

TEST_F(CloudSaveManagerTest, AnswersAfterTheManagersSceneIsGoneAreDropped) {
    fake->Answer(Step::SignIn, Timing::Late);
    bool told = false;
    Cloud().Init([&](Errors, const std::string&) { told = true; });
    engine::Ref<CloudSaveManager> manager(CloudSaveManager::Instance());
    manager->Destroy();
    // The service still delivers its one answer. Dropping it is up to the manager's side, which
    // logs a warning and leaves the callback alone.
    EXPECT_EQ(fake->DeliverLate(), 1);
    EXPECT_FALSE(told);
    EXPECT_TRUE(log.Contains("answered after the manager was gone", engine::LogLevel::Warning));
    // A new manager starts signed out.
    EXPECT_FALSE(Cloud().IsReady());
}

}  // namespace
