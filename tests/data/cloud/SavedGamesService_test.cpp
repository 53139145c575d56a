/*
 * Checks two saved-game services through one interface, first with a shared contract run against
 * both, then with tests for what is special to each. A test signs in, opens a saved game by name,
 * and passes the returned handle to a read or a commit; a successful commit closes the game, so
 * the next read or write needs a new open. The helper client turns the callback calls into plain
 * return values. The desktop tests look at the files left on disk, while the fake's tests script
 * conflicts, failures and answer timing. The clock provider and the active platform service are
 * process-wide, so tests that set them also put them back.
 */
#include <gtest/gtest.h>

#include "data/cloud/DesktopSavedGamesService.h"
#include "data/cloud/FakeSavedGamesService.h"
#include "data/cloud/SavedGamesPlatform.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

using namespace plyfold;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Runs the service's calls and keeps what they answered (both services answer at once here).
struct Client {
    // Held by reference, so the service has to outlive the client.
    ISavedGamesService& service;

    // The callback writes to a local by reference, so it has to run before this returns; a later
    // answer would write to a dead stack variable. The starting InternalError makes a callback
    // that never ran look like a failure rather than a success. The other helpers work the same
    // way.
    SignInStatus SignIn() {
        SignInStatus got = SignInStatus::InternalError;
        service.Authenticate(SignInInteractivity::CanPromptAlways, [&](SignInStatus s) { got = s; });
        return got;
    }
    // The optional keeps two results apart: nullopt means the call gave no list at all, while an
    // engaged empty vector means there are no saved games.
    std::pair<SavedGameRequestStatus, std::optional<std::vector<SavedGameMetadataPtr>>> List() {
        std::pair<SavedGameRequestStatus, std::optional<std::vector<SavedGameMetadataPtr>>> got{
            SavedGameRequestStatus::InternalError, std::nullopt};
        service.FetchAllSavedGames(DataSource::ReadCacheOrNetwork, [&](auto status, const auto& games) {
            got = {status, games};
        });
        return got;
    }
    std::pair<SavedGameRequestStatus, SavedGameMetadataPtr> Open(const std::string& name) {
        std::pair<SavedGameRequestStatus, SavedGameMetadataPtr> got{SavedGameRequestStatus::InternalError, nullptr};
        service.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                    ConflictResolutionStrategy::UseMostRecentlySaved,
                                                    [&](auto status, const auto& game) { got = {status, game}; });
        return got;
    }
    std::pair<SavedGameRequestStatus, Bytes> Read(const SavedGameMetadataPtr& game) {
        std::pair<SavedGameRequestStatus, Bytes> got{SavedGameRequestStatus::InternalError, {}};
        service.ReadBinaryData(game, [&](auto status, const Bytes& data) { got = {status, data}; });
        return got;
    }
    // A description of nullopt is passed on as "no change", which differs from passing an empty
    // string.
    std::pair<SavedGameRequestStatus, SavedGameMetadataPtr> Commit(const SavedGameMetadataPtr& game, Bytes data,
                                                                   std::optional<std::string> description) {
        std::pair<SavedGameRequestStatus, SavedGameMetadataPtr> got{SavedGameRequestStatus::InternalError, nullptr};
        service.CommitUpdate(game, SavedGameMetadataUpdate{std::move(description)}, std::move(data),
                             [&](auto status, const auto& committed) { got = {status, committed}; });
        return got;
    }
};

// The behaviour both services share, run against each.
struct DesktopMaker {
    // The folder belongs to the maker, so it lasts as long as the maker does, beyond the call to
    // Make.
    testing_support::TempDir dir{"plyfold-cloud"};
    std::unique_ptr<ISavedGamesService> Make() { return std::make_unique<DesktopSavedGamesService>(dir.path()); }
};
struct FakeMaker {
    std::unique_ptr<ISavedGamesService> Make() { return std::make_unique<FakeSavedGamesService>(); }
};

// Test bodies reach the members through this-> because the base class depends on the template
// parameter, and an unqualified name would not be looked up there.
template <class Maker>
class SavedGamesServiceContract : public testing::Test {
protected:
    void SetUp() override {
        // Commits stamp the wall clock; a fixed one makes the stamps exact.
        engine::DateTime::SetUtcNowProvider([this] { return now.Ticks(); });
        service = maker.Make();
    }
    // The provider captures this fixture, so it has to be removed before the fixture dies;
    // otherwise the next clock read would go through a dangling pointer.
    void TearDown() override { engine::DateTime::SetUtcNowProvider(nullptr); }

    // The provider reads this on every call, so a test moves the clock by assigning to it. The 250
    // ms are there so that the equality checks also fail if a stamp loses its fraction of a
    // second.
    engine::DateTime now{2026, 3, 1, 10, 20, 30, 250, engine::DateTimeKind::Utc};
    Maker maker;
    // Declared after maker and so destroyed before it, which means the desktop service is gone
    // before its temporary folder is.
    std::unique_ptr<ISavedGamesService> service;
    engine::LogCapture log;
};

using Makers = testing::Types<DesktopMaker, FakeMaker>;
TYPED_TEST_SUITE(SavedGamesServiceContract, Makers);

TYPED_TEST(SavedGamesServiceContract, NothingAnswersBeforeTheSignIn) {
    Client client{*this->service};
    EXPECT_FALSE(this->service->IsAuthenticated());
    EXPECT_EQ(client.List().first, SavedGameRequestStatus::AuthenticationError);
    EXPECT_EQ(client.Open("TestSave.sav").first, SavedGameRequestStatus::AuthenticationError);

    EXPECT_EQ(client.SignIn(), SignInStatus::Success);
    EXPECT_TRUE(this->service->IsAuthenticated());
    this->service->SignOut();
    EXPECT_FALSE(this->service->IsAuthenticated());
}

TYPED_TEST(SavedGamesServiceContract, ACommittedSavedGameIsListedAndReadsBack) {
    Client client{*this->service};
    client.SignIn();
    auto [listed, none] = client.List();
    EXPECT_EQ(listed, SavedGameRequestStatus::Success);
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    // A new name opens empty and stays out of the listing until something is committed.
    auto [opened, game] = client.Open("TestSave.sav");
    ASSERT_EQ(opened, SavedGameRequestStatus::Success);
    EXPECT_TRUE(game->isOpen);
    // A game that was never committed carries the epoch as its stamp, so it counts as older than
    // any real save.
    EXPECT_EQ(game->lastModifiedTimestamp, engine::DateTime::UnixEpoch);
    // Reading a new game succeeds with zero bytes; callers cannot tell a new name from a failure
    // by an error status.
    EXPECT_EQ(client.Read(game), std::make_pair(SavedGameRequestStatus::Success, Bytes{}));
    EXPECT_TRUE(client.List().second->empty());

    auto [committed, closed] = client.Commit(game, BytesOf("encoded text"), "Saved at 03/01/2026 10:20");
    ASSERT_EQ(committed, SavedGameRequestStatus::Success);
    EXPECT_FALSE(closed->isOpen);
    EXPECT_EQ(closed->filename, "TestSave.sav");
    EXPECT_EQ(closed->description, "Saved at 03/01/2026 10:20");
    EXPECT_EQ(closed->lastModifiedTimestamp, this->now);

    auto list = client.List().second;
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->description, "Saved at 03/01/2026 10:20");
    EXPECT_EQ((*list)[0]->lastModifiedTimestamp, this->now);
    EXPECT_FALSE((*list)[0]->isOpen);

    auto reopened = client.Open("TestSave.sav").second;
    EXPECT_EQ(client.Read(reopened), std::make_pair(SavedGameRequestStatus::Success, BytesOf("encoded text")));

    // A commit without a new description keeps the old one.
    this->now = this->now.AddSeconds(60);
    // The clock now stands at 10:21:30.250, so the stamp has to follow the new commit even though
    // the description stays as it was.
    auto again = client.Commit(reopened, BytesOf("newer"), std::nullopt).second;
    EXPECT_EQ(again->description, "Saved at 03/01/2026 10:20");
    EXPECT_EQ(again->lastModifiedTimestamp, this->now);
}

// Covers both ways a handle goes out of date: a commit closes it, and a later open of the same
// name replaces it.
TYPED_TEST(SavedGamesServiceContract, ReadsAndCommitsNeedTheCurrentOpenHandle) {
    Client client{*this->service};
    client.SignIn();
    auto first = client.Open("TestSave.sav").second;
    auto closed = client.Commit(first, BytesOf("one"), "d").second;
    // The commit closed the saved game: neither the old handle nor the closed one may write.
    EXPECT_EQ(client.Commit(first, BytesOf("two"), "d").first, SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(client.Commit(closed, BytesOf("two"), "d").first, SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(client.Read(closed).first, SavedGameRequestStatus::BadInputError);

    // A second open makes the first one stale.
    auto a = client.Open("TestSave.sav").second;
    auto b = client.Open("TestSave.sav").second;
    EXPECT_EQ(client.Read(a).first, SavedGameRequestStatus::BadInputError);
    // Besides showing that the newest handle works, the content "one" proves that the refused
    // commits of "two" wrote nothing.
    EXPECT_EQ(client.Read(b), std::make_pair(SavedGameRequestStatus::Success, BytesOf("one")));
}

class DesktopSavedGamesTest : public testing::Test {
protected:
    testing_support::TempDir dir{"plyfold-cloud"};
    engine::LogCapture log;
};

// The inner scope destroys the first service before a second one is built on the same folder, so
// what the second one lists and reads can only have come from disk.
TEST_F(DesktopSavedGamesTest, TheCloudCopyOutlivesTheServiceAndIsReplacedWhole) {
    {
        DesktopSavedGamesService service(dir.path() / "cloud");
        Client client{service};
        client.SignIn();
        client.Commit(client.Open("TestSave.sav").second, BytesOf("first"), "Saved at one").second;
        client.Commit(client.Open("TestSave.sav").second, BytesOf("second"), "Saved at two").second;
    }
    // One file per saved game and no temporary leftovers.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path() / "cloud")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"TestSave.sav.savedgame"});

    DesktopSavedGamesService later(dir.path() / "cloud");
    Client client{later};
    client.SignIn();
    auto list = client.List().second;
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->description, "Saved at two");
    EXPECT_EQ(client.Read(client.Open("TestSave.sav").second).second, BytesOf("second"));
}

TEST_F(DesktopSavedGamesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    DesktopSavedGamesService service(dir.path() / "cloud");
    Client client{service};
    client.SignIn();
    // Covers the empty name, path separators of both kinds, a parent step, a leading dot, and a
    // length of 101, one above the longest accepted name.
    for (const std::string& name :
         std::vector<std::string>{"", "../TestSave.sav", "a/b", "..", ".hidden", "x\\y", std::string(101, 'a')}) {
        EXPECT_EQ(client.Open(name).first, SavedGameRequestStatus::BadInputError) << name;
    }
    EXPECT_EQ(client.Open(std::string(100, 'a')).first, SavedGameRequestStatus::Success);
    EXPECT_EQ(client.Open("Test-Save_1.sav~").first, SavedGameRequestStatus::Success);
    // This is where "../TestSave.sav" would have landed, one level above the cloud folder.
    EXPECT_FALSE(fs::exists(dir.path() / "TestSave.sav.savedgame"));
}

TEST_F(DesktopSavedGamesTest, ADamagedFileHidesOnlyItsOwnSavedGame) {
    DesktopSavedGamesService service(dir.path());
    Client client{service};
    client.SignIn();
    client.Commit(client.Open("TestSave.sav").second, BytesOf("good"), "Saved at one");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the listing reads the folder.
    std::ofstream(dir.path() / "Other.sav.savedgame") << "{ not json";
    std::ofstream(dir.path() / "unrelated.txt") << "ignored";

    auto [status, list] = client.List();
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->filename, "TestSave.sav");
    EXPECT_TRUE(log.Contains("Skipping saved game 'Other.sav'", engine::LogLevel::Warning));
    // A damaged file gives an error on open instead of passing for a new, empty saved game.
    EXPECT_EQ(client.Open("Other.sav").first, SavedGameRequestStatus::InternalError);
}

TEST_F(DesktopSavedGamesTest, ACommitThatCannotWriteFailsAndLeavesTheSavedGameOpen) {
    DesktopSavedGamesService service(dir.path());
    Client client{service};
    client.SignIn();
    auto game = client.Open("TestSave.sav").second;
    // Something that is not a saved game's file stands where the commit has to write.
    fs::create_directories(dir.path() / "TestSave.sav.savedgame" / "blocker");
    EXPECT_EQ(client.Commit(game, BytesOf("lost"), "Saved at one").first, SavedGameRequestStatus::InternalError);
    EXPECT_TRUE(log.Contains("Cannot commit saved game 'TestSave.sav'", engine::LogLevel::Warning));

    fs::remove_all(dir.path() / "TestSave.sav.savedgame");
    // The same handle is used again: a failed commit must not close it, so the caller can retry
    // without a new open.
    EXPECT_EQ(client.Commit(game, BytesOf("retried"), "Saved at two").first, SavedGameRequestStatus::Success);
    EXPECT_EQ(client.Read(client.Open("TestSave.sav").second).second, BytesOf("retried"));
}

// With a data folder of "x/Game", the default would be "x/Game-cloud": a sibling, not a subfolder.
TEST_F(DesktopSavedGamesTest, TheDefaultCloudSitsBesideTheDataFolder) {
    const fs::path data = engine::Platform::PersistentDataPath();
    const fs::path folder = DesktopSavedGamesService::DefaultFolder();
    EXPECT_EQ(folder.parent_path(), data.lexically_normal().parent_path());
    EXPECT_EQ(folder.filename().string(), data.filename().string() + "-cloud");

    // Without a factory the platform hands out the desktop service in the configured folder.
    SavedGamesPlatform::SetFactory({});
    SavedGamesClientConfiguration configuration;
    configuration.enableSavedGames = true;
    configuration.desktopFolder = dir.path();
    auto active = SavedGamesPlatform::Activate(configuration);
    auto* desktop = dynamic_cast<DesktopSavedGamesService*>(active.get());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->folder(), dir.path());
    EXPECT_EQ(SavedGamesPlatform::Active(), active);
    // Setting the factory also drops the active service, which keeps this one from reaching later
    // tests.
    SavedGamesPlatform::SetFactory({});
    EXPECT_EQ(SavedGamesPlatform::Active(), nullptr);
}

// Every test gets a new fake, so scripted answers and call counts do not carry over.
class FakeSavedGamesTest : public testing::Test {
protected:
    FakeSavedGamesService fake;
    Client client{fake};
};

TEST_F(FakeSavedGamesTest, OpenSettlesAConflictForTheMostRecentlySavedVersion) {
    const engine::DateTime older(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime newer = older.AddMinutes(5);
    struct Case {
        engine::DateTime here, other;
        std::string wins;
    };
    // The third case is a tie: with equal stamps the local version wins, so the other one has to
    // be strictly newer to replace it.
    for (const Case& c : {Case{older, newer, "other device"}, Case{newer, older, "this device"},
                          Case{older, older, "this device"}}) {
        // A new service per case keeps the count of resolved conflicts at exactly 1 each time.
        FakeSavedGamesService service;
        Client local{service};
        local.SignIn();
        service.Put("TestSave.sav", {BytesOf("this device"), "mine", c.here});
        service.PutConflicting("TestSave.sav", {BytesOf("other device"), "theirs", c.other});
        auto game = local.Open("TestSave.sav").second;
        EXPECT_EQ(local.Read(game).second, BytesOf(c.wins));
        EXPECT_EQ(game->lastModifiedTimestamp, std::max(c.here, c.other));
        EXPECT_EQ(service.ResolvedConflicts(), 1);
        // Opening settles the conflict in the store as well, so no conflicting version is left
        // behind.
        EXPECT_FALSE(service.Find("TestSave.sav")->conflicting.has_value());
    }
}

TEST_F(FakeSavedGamesTest, ScriptedFailuresAndTimingsApplyToTheNextCallsOfTheirStep) {
    fake.FailSignIn(SignInStatus::NetworkError);
    EXPECT_EQ(client.SignIn(), SignInStatus::NetworkError);
    EXPECT_FALSE(fake.IsAuthenticated());
    EXPECT_EQ(client.SignIn(), SignInStatus::Success);

    // The last argument is how many calls fail: two listings time out, and the third is free for
    // the next script.
    fake.Fail(FakeSavedGamesService::Step::List, SavedGameRequestStatus::TimeoutError, 2);
    EXPECT_EQ(client.List().first, SavedGameRequestStatus::TimeoutError);
    EXPECT_EQ(client.List().first, SavedGameRequestStatus::TimeoutError);
    fake.ListWithoutResult();
    auto bare = client.List();
    EXPECT_EQ(bare.first, SavedGameRequestStatus::Success);
    EXPECT_FALSE(bare.second.has_value());
    EXPECT_TRUE(client.List().second.has_value());
    // Failed calls count too: two timeouts, one without a result and one normal listing make 4.
    EXPECT_EQ(fake.Calls(FakeSavedGamesService::Step::List), 4);

    // A late commit writes nothing until it answers; a lost one never writes.
    auto game = client.Open("TestSave.sav").second;
    fake.Answer(FakeSavedGamesService::Step::Commit, FakeSavedGamesService::Timing::Late);
    std::optional<SavedGameRequestStatus> answered;
    // Called directly rather than through the client, whose local result would be gone by the time
    // a late answer arrives.
    fake.CommitUpdate(game, {"d"}, BytesOf("late"), [&](auto status, const auto&) { answered = status; });
    EXPECT_FALSE(answered.has_value());
    // Opening alone stores nothing, so the name cannot be found until the late commit is
    // delivered.
    EXPECT_EQ(fake.Find("TestSave.sav"), nullptr);
    EXPECT_EQ(fake.LateCount(), 1);
    EXPECT_EQ(fake.DeliverLate(), 1);
    EXPECT_EQ(answered, SavedGameRequestStatus::Success);
    EXPECT_EQ(fake.Find("TestSave.sav")->current.data, BytesOf("late"));

    // The delivered commit closed the previous handle, so a new open is needed here.
    game = client.Open("TestSave.sav").second;
    fake.Answer(FakeSavedGamesService::Step::Commit, FakeSavedGamesService::Timing::Never);
    // Cleared so that the Success left from the late commit cannot be mistaken for an answer to
    // the lost one.
    answered.reset();
    fake.CommitUpdate(game, {"d"}, BytesOf("lost"), [&](auto status, const auto&) { answered = status; });
    EXPECT_EQ(fake.DeliverLate(), 0);
    EXPECT_FALSE(answered.has_value());
    EXPECT_EQ(fake.LostCount(), 1);
    // The stored data is still that of the previous commit, so the lost one changed nothing.
    EXPECT_EQ(fake.Find("TestSave.sav")->current.data, BytesOf("late"));
}

}  // namespace
