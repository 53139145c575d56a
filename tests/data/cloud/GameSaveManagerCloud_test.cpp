/*
 * Runs whole transfers of a save record between the save manager, the main save file and a
 * scripted cloud service. A push lists, opens and commits, then stores the copy's time in the
 * local record and file; a forced pull lists, opens and reads, then leaves the record waiting
 * until it is applied. An automatic transfer compares the two copies and either pushes or meets a
 * conflict, which the caller's choice settles. Records are told apart by a marked player name, and
 * the tests check the manager's record, the file and the cloud copy separately, because a failed
 * transfer must leave them as they were.
 */
#include "data/save/SaveTestSupport.h"

#include "CloudTestSupport.h"
#include "app/SceneLoadingManager.h"
#include "data/Extensions.h"
#include "data/FileIO.h"
#include "data/cloud/CloudSaveManager.h"
#include "engine/codec/NrbfStream.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <optional>
#include <string>
#include <vector>

using plyfold::CloudSaveManager;
using plyfold::CloudSaveResultArgs;
using plyfold::CloudSyncDirection;
using plyfold::FakeSavedGamesService;
using plyfold::GameSave;
using plyfold::GameSaveManager;
using Errors = CloudSaveManager::CloudSaveErrors;
using Step = FakeSavedGamesService::Step;
using Timing = FakeSavedGamesService::Timing;
using cloud_test::BytesOf;
using save_test::MarkedRecord;

namespace {

// The two times differ, so a record's cloudSaveTime shows whether it came from the prepared cloud
// copy or from a push made during the test.
const engine::DateTime kCloudTime(2026, 2, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime kPushTime(2026, 2, 3, 9, 30, 0, 0, engine::DateTimeKind::Utc);

// Gives seconds since the Unix epoch, the form in which records and save infos keep their times.
double Seconds(engine::DateTime utc) { return (utc - engine::DateTime::UnixEpoch).TotalSeconds(); }

class GameSaveManagerCloudTest : public save_test::SaveManagerTest {
protected:
    void SetUp() override {
        // The base sets up first; the manager it provides is then given a known local record in
        // place of its own.
        SaveManagerTest::SetUp();
        fake->SetNow(kPushTime);
        Manager().gameSave = MarkedRecord("local");
    }
    // Runs a transfer; none when the callback was not called (yet).
    std::optional<CloudSaveResultArgs> Transfer(CloudSyncDirection direction, bool onConflictPush = true,
                                                int retries = 3) {
        // The callback writes to this local, so the helper fits answers that come at once or
        // never. The test with late answers keeps its own result variable instead.
        std::optional<CloudSaveResultArgs> got;
        Manager().TransferCloudSave(direction, onConflictPush, [&got](const CloudSaveResultArgs& r) { got = r; },
                                    retries);
        return got;
    }
    // Uses the manager's own handler, so a prepared cloud copy has the same encoding as an
    // uploaded one.
    std::string Encoded(const GameSave& record) { return Manager().saveFileHandler.SerializeSaveFile(record); }
    // A cloud copy holding the record.
    void PutCloud(const GameSave& record, engine::DateTime modified = kCloudTime) {
        // Putting a save under the same name again replaces the earlier copy, which several tests
        // use to change the cloud between transfers.
        fake->Put("TestSave.sav", {BytesOf(Encoded(record)), "Saved at cloud", modified});
    }
    std::shared_ptr<GameSave> CloudRecord() { return CloudRecord(*fake); }
    std::shared_ptr<GameSave> CloudRecord(const FakeSavedGamesService& service) {
        const auto* game = service.Find("TestSave.sav");
        if (!game) return nullptr;
        return Manager().saveFileHandler.DeserializeSaveFile(
            std::string(game->current.data.begin(), game->current.data.end()));
    }
    std::shared_ptr<GameSave> MainFileRecord() {
        // Reads the file through a separate handler, so the check sees what is really on disk and
        // not the record the manager holds in memory.
        plyfold::SaveFileHandler<GameSave> handler;
        handler.set_saveFilePath(dir.path().string() + "/");
        return handler.ReadSaveFile("TestSave.sav");
    }
    static std::string Mark(const std::shared_ptr<GameSave>& record) {
        return record ? record->playerData.playerName : "<none>";
    }

    // Constructed before SetUp runs, which already sets its clock.
    cloud_test::InstalledFake fake;
};

TEST_F(GameSaveManagerCloudTest, AnUploadLinksTheRecordAndTheCloudCopyHoldsItsEncodedText) {
    auto result = Transfer(CloudSyncDirection::FORCE_PUSH);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->result);
    EXPECT_EQ(result->msg, Errors::NONE);

    const auto& record = Manager().gameSave;
    EXPECT_TRUE(record->cloudSaveData.isLinkedToCloud);
    EXPECT_EQ(record->cloudSaveData.cloudSaveID.size(), 36u);
    // The time is the one the service gave the committed copy, so it equals the fake's clock.
    EXPECT_EQ(record->cloudSaveData.cloudSaveTime, Seconds(kPushTime));

    // The copy is the encoded text as the save files carry it, without their stream framing, of
    // the record as it went up (linked, before it learnt the copy's time).
    GameSave sent = *record;
    // The uploaded text cannot contain the copy's time, as the service sets it only at the commit.
    // Clearing it here recreates the record as it was encoded.
    sent.cloudSaveData.cloudSaveTime = 0;
    const auto* game = fake->Find("TestSave.sav");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->current.data, BytesOf(Encoded(sent)));
    EXPECT_EQ(game->current.description, CloudSaveManager::SaveDescription());
    // Checks the copy from the other side as well: decoded, it must be the plain JSON of the
    // record. The comparison above alone would not notice a change in the encoding, since both
    // sides use it.
    EXPECT_EQ(plyfold::Extensions::GetDecrypted(std::string(game->current.data.begin(), game->current.data.end())),
              engine::json::Serialize(sent, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings()));

    // The main file now holds the linked record with the copy's time.
    auto stored = MainFileRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->cloudSaveData.cloudSaveID, record->cloudSaveData.cloudSaveID);
    EXPECT_EQ(stored->cloudSaveData.cloudSaveTime, Seconds(kPushTime));
    EXPECT_TRUE(log.Contains("[CloudSave] Force Push"));
    EXPECT_TRUE(log.Contains("[CloudSave] Wrote to cloud - TestSave.sav on "));
    EXPECT_TRUE(log.Contains("[CloudSave] Sync complete."));

    // A second upload keeps the id and replaces the copy.
    const std::string id = record->cloudSaveData.cloudSaveID;
    record->playerData.playerName = "later";
    // Moves the service's clock on, so the second copy is dated an hour after the first.
    fake->SetNow(kPushTime.AddHours(1));
    EXPECT_TRUE(Transfer(CloudSyncDirection::FORCE_PUSH)->result);
    EXPECT_EQ(Manager().gameSave->cloudSaveData.cloudSaveID, id);
    EXPECT_EQ(Mark(CloudRecord()), "later");
    EXPECT_EQ(CloudRecord()->cloudSaveData.cloudSaveID, id);
    EXPECT_EQ(fake->Calls(Step::SignIn), 1);  // signed in once for the run
}

TEST_F(GameSaveManagerCloudTest, AFailedUploadLeavesTheRecordAndTheMainFileAsTheyWere) {
    // Four failures match one first attempt plus the three retries that Transfer allows by
    // default. With three, the last attempt would succeed.
    fake->Fail(Step::Commit, plyfold::SavedGameRequestStatus::InternalError, 4);
    auto result = Transfer(CloudSyncDirection::FORCE_PUSH);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->result);
    EXPECT_EQ(result->msg, Errors::WRITE_FAILED);
    EXPECT_EQ(fake->Calls(Step::Commit), 4);
    // The record that goes up is already marked as linked. When no upload succeeds, the local
    // record must not keep that link, or it would claim a cloud copy that was never written.
    EXPECT_FALSE(Manager().gameSave->cloudSaveData.isLinkedToCloud);
    EXPECT_TRUE(Manager().gameSave->cloudSaveData.cloudSaveID.empty());
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
    // One error line is written per failed attempt, the last one included.
    EXPECT_EQ(log.Count("[CloudSave] Sync Error: WRITE_FAILED - Failed to write remote save.", engine::LogLevel::Error),
              4u);
}

// Every step of the service failing: how often the transfer tries, and what it reports. Each
// failure is scripted `failures` times; a transfer with 3 retries makes at most 4 attempts, and a
// failed sign-in ends it at once.
TEST_F(GameSaveManagerCloudTest, EachFailingStepIsRetriedAndReportedWithItsError) {
    struct Case {
        std::string name;
        CloudSyncDirection direction;
        Step step;
        bool withoutList;  // the listing answers without a list
        int failures;
        bool result;
        Errors msg;
        // A push lists the saves first as well, so this count works for both directions. It is 0
        // for the failed sign-in, which never gets as far as a listing.
        int attempts;  // listings made
    };
    // Worked through: "read once" fails three times and succeeds at the fourth attempt, giving
    // four listings, while "read always" uses up the same four attempts on failures. "push open"
    // fails twice and succeeds at the third.
    const std::vector<Case> cases{
        {"sign-in", CloudSyncDirection::FORCE_PULL, Step::SignIn, false, 1, false, Errors::AUTHENTICATION_FAILED, 0},
        {"list once", CloudSyncDirection::FORCE_PULL, Step::List, false, 1, true, Errors::NONE, 2},
        {"list always", CloudSyncDirection::FORCE_PULL, Step::List, false, 4, false, Errors::FETCH_FAILED, 4},
        {"list without list", CloudSyncDirection::FORCE_PULL, Step::List, true, 3, true, Errors::NONE, 4},
        {"open once", CloudSyncDirection::FORCE_PULL, Step::Open, false, 1, true, Errors::NONE, 2},
        {"open always", CloudSyncDirection::FORCE_PULL, Step::Open, false, 4, false, Errors::LOAD_FAILED, 4},
        {"read once", CloudSyncDirection::FORCE_PULL, Step::Read, false, 3, true, Errors::NONE, 4},
        {"read always", CloudSyncDirection::FORCE_PULL, Step::Read, false, 4, false, Errors::LOAD_FAILED, 4},
        {"push open", CloudSyncDirection::FORCE_PUSH, Step::Open, false, 2, true, Errors::NONE, 3},
        {"push commit", CloudSyncDirection::FORCE_PUSH, Step::Commit, false, 4, false, Errors::WRITE_FAILED, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the fixture's fake, with call counts starting from 0 for each case.
        // Its destructor clears the factory, so later code in this test cannot rely on the
        // fixture's fake being installed.
        cloud_test::InstalledFake service;
        service->SetNow(kPushTime);
        Reload().gameSave = MarkedRecord("local");
        service->Put("TestSave.sav", {BytesOf(Encoded(*MarkedRecord("cloud"))), "Saved at cloud", kCloudTime});
        // Chooses the way to fail: a refused sign-in, a listing that answers without a list, or a
        // step that ends with an error status.
        if (c.step == Step::SignIn) service->FailSignIn(plyfold::SignInStatus::InternalError, c.failures);
        else if (c.withoutList) service->ListWithoutResult(c.failures);
        else service->Fail(c.step, plyfold::SavedGameRequestStatus::TimeoutError, c.failures);
        // Each case starts signed out, as a fresh main scene does.
        if (CloudSaveManager::Exists()) CloudSaveManager::Instance()->Destroy();
        log.Clear();

        auto result = Transfer(c.direction);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->result, c.result);
        EXPECT_EQ(result->msg, c.msg);
        EXPECT_EQ(service->Calls(Step::List), c.attempts);
        EXPECT_EQ(service->Calls(Step::SignIn), 1);
        // The line is logged for each failed attempt, even when no retry follows. "open once"
        // therefore gives 1, "list always" gives 4, and a failed sign-in gives 1 because the
        // transfer ends there.
        const size_t errors = static_cast<size_t>(c.result ? c.failures : c.msg == Errors::AUTHENTICATION_FAILED ? 1 : 4);
        EXPECT_EQ(log.Count("[CloudSave] Retrying...", engine::LogLevel::Error), errors);
        // A pull is judged by the record that waits, a push by the copy in the cloud. After a
        // failed push the cloud must still hold its old record.
        if (c.direction == CloudSyncDirection::FORCE_PULL)
            EXPECT_EQ(Mark(Manager().fetchedGameSave()), c.result ? "cloud" : "<none>");
        else
            EXPECT_EQ(Mark(CloudRecord(*service)), c.result ? "local" : "cloud");
    }
}

// Asking again cannot make a cloud copy appear, and "no cloud save" is what the player is told.
TEST_F(GameSaveManagerCloudTest, ADownloadWithoutACloudCopyReportsNoCloudSaveAtTheFirstAttempt) {
    auto result = Transfer(CloudSyncDirection::FORCE_PULL);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->result);
    EXPECT_EQ(result->msg, Errors::NO_CLOUD_SAVE);
    // A count of exactly 1, although three retries were allowed, shows that a missing copy ends
    // the transfer at once.
    EXPECT_EQ(log.Count("[CloudSave] Force pull failed - no save"), 1u);
    EXPECT_EQ(log.Count("[CloudSave] Sync Error: NO_CLOUD_SAVE - There is no cloud save.", engine::LogLevel::Error), 1u);
    EXPECT_EQ(Manager().fetchedGameSave(), nullptr);
    EXPECT_EQ(Mark(Manager().gameSave), "local");
}

TEST_F(GameSaveManagerCloudTest, ADownloadWaitsForTheOkThenReplacesTheRecordAndTheMainFile) {
    PutCloud(*MarkedRecord("cloud"));
    auto result = Transfer(CloudSyncDirection::FORCE_PULL);
    ASSERT_TRUE(result.has_value() && result->result);
    EXPECT_TRUE(log.Contains("[CloudSave] Force Pull"));

    // Until the player accepts, the pulled record only waits.
    const auto& pulled = Manager().fetchedGameSave();
    EXPECT_EQ(Mark(pulled), "cloud");
    // The time comes from the service's data about the copy, not from the decoded text.
    EXPECT_EQ(pulled->cloudSaveData.cloudSaveTime, Seconds(kCloudTime));
    EXPECT_EQ(Mark(Manager().gameSave), "local");
    EXPECT_FALSE(std::filesystem::exists(MainPath()));

    // A second pull replaces the waiting record.
    PutCloud(*MarkedRecord("newer cloud"), kCloudTime.AddHours(1));
    EXPECT_TRUE(Transfer(CloudSyncDirection::FORCE_PULL)->result);
    EXPECT_EQ(Mark(Manager().fetchedGameSave()), "newer cloud");

    // Applying moves the waiting record into place: it becomes the current record, goes to the
    // main file, and nothing waits afterwards.
    Manager().ApplyFetchedGameSave();
    EXPECT_EQ(Mark(Manager().gameSave), "newer cloud");
    EXPECT_EQ(Manager().gameSave->cloudSaveData.cloudSaveTime, Seconds(kCloudTime.AddHours(1)));
    EXPECT_EQ(Manager().fetchedGameSave(), nullptr);
    EXPECT_EQ(Mark(MainFileRecord()), "newer cloud");
    // A currency amount far beyond 64 bits must come through the encoding, the cloud and the file
    // without losing a digit.
    EXPECT_EQ((*MainFileRecord()->currency.find("COIN"))->Value(),
              engine::BigInteger::Parse("1000000000000000000000000000000"));

    // Nothing waits any more: applying again changes nothing.
    Manager().gameSave->playerData.playerName = "played on";
    Manager().ApplyFetchedGameSave();
    EXPECT_EQ(Mark(Manager().gameSave), "played on");
}

// Tweens that write through their own accessors have no scene object to die with; one left running
// into the reload would write into managers that are gone.
TEST_F(GameSaveManagerCloudTest, ApplyingAPulledRecordEndsEveryTweenBeforeTheMainSceneReloads) {
    // One tween below is bound to this object and the other to nothing. Both kinds must end, so a
    // cleanup that only follows scene objects would fail here.
    auto* holder = engine::GameObject::Create("Holder");
    float free = 0, held = 0;
    bool applied = false;
    int writesAfterApply = 0;
    // Counts writes only once applying has begun; the ordinary steps before that are expected.
    auto count = [&] {
        if (applied) ++writesAfterApply;
    };
    engine::Tweens::To<float>([&] { return free; }, [&](float v) { free = v; count(); }, 1.0f, 10.0);
    engine::Tweens::To<float>(engine::TweenTarget(holder), [&] { return held; }, [&](float v) { held = v; count(); },
                              1.0f, 10.0);
    // Lets the tweens advance, so that free is above 0 when they are killed and the last two
    // checks can tell a stopped tween from one that never started.
    Frame();
    auto& tweens = engine::TweenManager::Current();
    ASSERT_EQ(tweens.ActiveCount(), 2u);

    // Nothing pulled: nothing applied, and the tweens play on.
    Manager().ApplyFetchedGameSave();
    EXPECT_EQ(tweens.ActiveCount(), 2u);

    PutCloud(*MarkedRecord("cloud"));
    ASSERT_TRUE(Transfer(CloudSyncDirection::FORCE_PULL)->result);
    // Set before the call and not after it, so a write made while the record is being applied is
    // counted too.
    applied = true;
    Manager().ApplyFetchedGameSave();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(plyfold::SceneLoadingManager::Instance()->sceneName(), "MainScene");
    EXPECT_TRUE(plyfold::SceneLoadingManager::sceneUnloading) << "the reload is under way";
    // Gives a surviving tween several frames in which it could still write.
    Frames(5);
    EXPECT_EQ(writesAfterApply, 0);
    EXPECT_GT(free, 0.0f);
    // The tween runs to 1 over a length of 10, and few frames have passed. A value of exactly 1
    // would mean that the kill had jumped to the end.
    EXPECT_LT(free, 1.0f) << "killed where it stood, not completed";
}

// A cloud copy that holds no record would decode to a new, empty record; taking it would wipe the
// player's progress, so it fails like a copy that cannot be read, and the copy that waits stays.
TEST_F(GameSaveManagerCloudTest, ACloudCopyWithoutARecordIsAFailedLoad) {
    // A good record is pulled first, so the loop can show that a failed pull does not push it out.
    PutCloud(*MarkedRecord("waiting"));
    ASSERT_TRUE(Transfer(CloudSyncDirection::FORCE_PULL)->result);
    const std::vector<std::pair<std::string, std::string>> copies{
        {"empty", ""},
        {"white space", " \r\n\t "},
        {"null", "null"},
        {"encoded null", plyfold::Extensions::GetEncrypted("null")},
        {"encoded empty", plyfold::Extensions::GetEncrypted("")},
        {"invalid JSON", plyfold::Extensions::GetEncrypted("{\"isNewSave\":")},
        {"not a record", "[1,2,3]"},
    };
    for (const auto& [name, text] : copies) {
        SCOPED_TRACE(name);
        fake->Put("TestSave.sav", {BytesOf(text), "Saved at cloud", kCloudTime});
        for (CloudSyncDirection direction : {CloudSyncDirection::FORCE_PULL, CloudSyncDirection::AUTO}) {
            // Choosing the cloud's side makes the automatic case the dangerous one: a copy decoded
            // to an empty record would replace the local one. With 0 retries there is a single
            // attempt.
            auto result = Transfer(direction, false, 0);
            ASSERT_TRUE(result.has_value());
            EXPECT_FALSE(result->result);
            EXPECT_EQ(result->msg, Errors::LOAD_FAILED);
        }
        // Checked after both directions have run: the waiting record, the current record, its link
        // and the main file are untouched.
        EXPECT_EQ(Mark(Manager().fetchedGameSave()), "waiting");
        EXPECT_EQ(Mark(Manager().gameSave), "local");
        EXPECT_FALSE(Manager().gameSave->cloudSaveData.isLinkedToCloud);
        EXPECT_FALSE(std::filesystem::exists(MainPath()));
    }
}

TEST_F(GameSaveManagerCloudTest, ADownloadTakesTheMostRecentOfTwoConflictingVersions) {
    // The conflicting version is one minute newer in the first round and one minute older in the
    // second, so a rule that simply preferred one side would fail in one of them.
    for (bool otherIsNewer : {true, false}) {
        PutCloud(*MarkedRecord("this device"), kCloudTime);
        fake->PutConflicting("TestSave.sav", {BytesOf(Encoded(*MarkedRecord("other device"))), "Saved at other",
                                              otherIsNewer ? kCloudTime.AddMinutes(1) : kCloudTime.AddMinutes(-1)});
        // The listing still describes the version that was there before the open settled it.
        ASSERT_TRUE(Transfer(CloudSyncDirection::FORCE_PULL)->result);
        EXPECT_EQ(Mark(Manager().fetchedGameSave()), otherIsNewer ? "other device" : "this device");
    }
    // One conflict was settled in each round.
    EXPECT_EQ(fake->ResolvedConflicts(), 2);
}

TEST_F(GameSaveManagerCloudTest, AnAnswerThatNeverComesLeavesEverythingAsItWas) {
    // Each round loses the answer of one step. The steps before it answer normally, so the
    // transfer stops at a different point each time.
    for (Step step : {Step::SignIn, Step::List, Step::Open, Step::Read}) {
        SCOPED_TRACE(static_cast<int>(step));
        PutCloud(*MarkedRecord("cloud"));
        fake->Answer(step, Timing::Never);
        EXPECT_FALSE(Transfer(CloudSyncDirection::FORCE_PULL).has_value());
        EXPECT_EQ(Manager().fetchedGameSave(), nullptr);
    }
    fake->Answer(Step::Commit, Timing::Never);
    EXPECT_FALSE(Transfer(CloudSyncDirection::FORCE_PUSH).has_value());
    EXPECT_EQ(Mark(CloudRecord()), "cloud");
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
    // Four answers were lost in the loop and one at the commit, which shows that each transfer
    // really got as far as the step it was meant to stop at.
    EXPECT_EQ(fake->LostCount(), 5);

    // The next transfer is not held up by the lost ones.
    EXPECT_TRUE(Transfer(CloudSyncDirection::FORCE_PUSH)->result);
    EXPECT_EQ(Mark(CloudRecord()), "local");
}

TEST_F(GameSaveManagerCloudTest, ALateAnswerFinishesTheTransferWhenItComes) {
    PutCloud(*MarkedRecord("cloud"));
    fake->Answer(Step::List, Timing::Late);
    fake->Answer(Step::Read, Timing::Late);
    std::optional<CloudSaveResultArgs> got;
    // Called directly with a result that lives to the end of the test, because the callback runs
    // long after this call has returned.
    Manager().TransferCloudSave(CloudSyncDirection::FORCE_PULL, true, [&got](const auto& r) { got = r; }, 3);
    EXPECT_EQ(fake->DeliverLate(), 1);  // the listing; the read is asked for now
    EXPECT_FALSE(got.has_value());
    // Frames alone bring no answer; a late one comes only when the test delivers it. The transfer
    // must wait without giving up or reporting anything.
    Frames(3);
    EXPECT_FALSE(got.has_value());
    EXPECT_EQ(fake->DeliverLate(), 1);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->result);
    EXPECT_EQ(Mark(Manager().fetchedGameSave()), "cloud");
}

// AUTO: what the comparison of the two copies decides.
TEST_F(GameSaveManagerCloudTest, AutoPushesWhenTheCopyIsUnchangedAndOffersAConflictOtherwise) {
    // The three flags set how the local record relates to the cloud copy. The other two fields
    // give the log line for the decision and whether a conflict must be offered.
    struct Case {
        std::string name;
        bool linked;
        bool sameId;
        bool sameTime;
        std::string line;
        bool conflict;
    };
    const std::vector<Case> cases{
        {"unchanged", true, true, true, "[CloudSave] Remote save unchanged. Writing remote save.", false},
        {"never linked", false, true, true, "CloudSave] New save - require human intervention.", true},
        {"other id", true, false, true, "[CloudSave] SaveID mismatch - require human intervention.", true},
        {"other time", true, true, false, "[CloudSave] Timestamp mismatch - require human intervention.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto local = MarkedRecord("local");
        // The fields are the link flag, the id and the time of the copy last synchronised. A push
        // without asking needs the flag to be set, the id to match the remote record and the time
        // to match the copy's modification date.
        local->cloudSaveData = {c.linked, "9b2f5c3e-0000-4000-8000-000000000001", Seconds(kCloudTime)};
        auto remote = MarkedRecord("cloud");
        // The remote record's own time is 0 in every case, even the unchanged one, so the
        // comparison must use the modification date and not this field.
        remote->cloudSaveData = {true, c.sameId ? local->cloudSaveData.cloudSaveID : "another", 0};
        Manager().gameSave = local;
        // A difference of one second is enough to count as changed.
        PutCloud(*remote, c.sameTime ? kCloudTime : kCloudTime.AddSeconds(1));
        // The first case writes the main file, while the conflict cases expect none.
        std::filesystem::remove(MainPath());
        log.Clear();

        std::shared_ptr<plyfold::CloudSaveConflictContext> offered;
        std::optional<Errors> error;
        // Called below the level of TransferCloudSave, which settles a conflict itself. Here the
        // conflict reaches the callback and nothing has been decided yet.
        Manager().SyncWithCloud(CloudSyncDirection::AUTO,
                                [&](const auto& conflict, Errors e, const std::string&) {
                                    offered = conflict;
                                    error = e;
                                });
        // A conflict is not an error: the error is NONE in both outcomes, and only the context
        // passed along tells them apart.
        EXPECT_EQ(error, Errors::NONE);
        EXPECT_TRUE(log.Contains("[CloudSave] Existing Cloud Save"));
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(offered != nullptr, c.conflict);
        if (offered) {
            // Compares pointers: the offer refers to the manager's own record, not to a copy of
            // it.
            EXPECT_EQ(offered->LocalSave, local);
            EXPECT_EQ(Mark(offered->RemoteSave), "cloud");
            EXPECT_EQ(offered->RemoteSaveInfo.name, "TestSave.sav");
            EXPECT_EQ(offered->RemoteSaveInfo.modificationDate, Seconds(c.sameTime ? kCloudTime : kCloudTime.AddSeconds(1)));
            EXPECT_EQ(Mark(CloudRecord()), "cloud");
            EXPECT_FALSE(std::filesystem::exists(MainPath()));
        } else {
            EXPECT_TRUE(log.Contains("[CloudSave] Autoresolution: Overwrite Remote"));
            EXPECT_EQ(Mark(CloudRecord()), "local");
            // The local time moves from the old copy's date to that of the new upload. Otherwise
            // the next comparison would find a mismatch.
            EXPECT_EQ(Manager().gameSave->cloudSaveData.cloudSaveTime, Seconds(kPushTime));
            EXPECT_EQ(Mark(MainFileRecord()), "local");
        }
    }
}

TEST_F(GameSaveManagerCloudTest, AutoSettlesAConflictByTheCallersChoice) {
    // Without a cloud copy the record simply goes up.
    auto first = Transfer(CloudSyncDirection::AUTO);
    ASSERT_TRUE(first.has_value() && first->result);
    EXPECT_TRUE(log.Contains("[CloudSave] No cloud save."));
    EXPECT_EQ(Mark(CloudRecord()), "local");

    // An unlinked record meets a cloud copy: pushing overwrites the copy...
    Manager().gameSave = MarkedRecord("fresh install");
    PutCloud(*MarkedRecord("cloud"));
    // The local record has no link, so the transfer meets a conflict; true settles it in favour of
    // the local side.
    auto pushed = Transfer(CloudSyncDirection::AUTO, true);
    ASSERT_TRUE(pushed.has_value() && pushed->result);
    EXPECT_TRUE(log.Contains("[CloudSave] Cloud save overwritten."));
    EXPECT_EQ(Mark(CloudRecord()), "fresh install");
    EXPECT_TRUE(Manager().gameSave->cloudSaveData.isLinkedToCloud);
    EXPECT_EQ(Mark(MainFileRecord()), "fresh install");
    // The file carries the time of the new copy, so it was written after the upload had succeeded.
    EXPECT_EQ(MainFileRecord()->cloudSaveData.cloudSaveTime, Seconds(kPushTime));

    // ...and taking the cloud's replaces the local record through the main file, without a reload.
    Manager().gameSave = MarkedRecord("second install");
    PutCloud(*MarkedRecord("cloud"));
    log.Clear();
    auto taken = Transfer(CloudSyncDirection::AUTO, false);
    ASSERT_TRUE(taken.has_value() && taken->result);
    EXPECT_TRUE(log.Contains("[CloudSave] Overwiting local save."));
    EXPECT_TRUE(log.Contains("[CloudSave] Local save overwritten."));
    EXPECT_FALSE(log.Contains("MainScene"));
    EXPECT_EQ(Mark(Manager().gameSave), "cloud");
    // The record takes the date of the copy it came from, which lets a later automatic transfer
    // recognise that copy as unchanged.
    EXPECT_EQ(Manager().gameSave->cloudSaveData.cloudSaveTime, Seconds(kCloudTime));
    EXPECT_EQ(Mark(MainFileRecord()), "cloud");
}

TEST_F(GameSaveManagerCloudTest, AConflictWhoseUploadFailsReportsFalseAndKeepsTheLocalLink) {
    PutCloud(*MarkedRecord("cloud"));
    // Only one commit fails, and three retries are allowed, yet the cloud keeps its old copy: the
    // upload that settles a conflict is not repeated as a forced push would be.
    fake->Fail(Step::Commit);
    auto result = Transfer(CloudSyncDirection::AUTO, true);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->result);
    // The comparison itself ended without an error, so msg stays NONE. A caller has to look at
    // result to learn that the upload failed.
    EXPECT_EQ(result->msg, Errors::NONE);
    EXPECT_TRUE(log.Contains("[CloudSave] Cloud save overwrite failed."));
    EXPECT_FALSE(Manager().gameSave->cloudSaveData.isLinkedToCloud);
    EXPECT_EQ(Mark(CloudRecord()), "cloud");
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
}

}  // namespace
