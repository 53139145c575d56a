#pragma once

#include "data/cloud/ISavedGamesService.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// An in-memory saved-games service for tests, scripted step by step: every step can fail with a
// status of its own choosing, a listing can come back without a list, and an answer can come now,
// late (held until DeliverLate) or never (the request is lost). A held or lost call does nothing
// until it answers: its effect (a commit's write, a resolved conflict) happens with its answer.
//
// A saved game may hold a second version, as if another device had committed it meanwhile; an
// open settles the two by its conflict rule.
class FakeSavedGamesService final : public ISavedGamesService {
public:
    enum class Step { SignIn, List, Open, Read, Commit };
    enum class Timing { Now, Late, Never };

    struct Version {
        std::vector<uint8_t> data;
        std::string description;
        engine::DateTime modified = engine::DateTime::UnixEpoch;
    };
    struct StoredGame {
        Version current;
        // A version from another device that no open has settled yet.
        std::optional<Version> conflicting;
    };

    // Scripting. Each call of a step takes the next scripted failure and the next scripted timing
    // of that step, if any; unscripted calls succeed at once.
    void FailSignIn(SignInStatus status = SignInStatus::Canceled, int times = 1);
    void Fail(Step step, SavedGameRequestStatus status = SavedGameRequestStatus::InternalError, int times = 1);
    // The listing answers success without a list.
    void ListWithoutResult(int times = 1);
    void Answer(Step step, Timing timing, int times = 1);

    // Runs the answers held so far, in call order; answers held while they run wait for the next
    // call. Returns how many ran.
    int DeliverLate();
    int LateCount() const { return static_cast<int>(late_.size()); }
    int LostCount() const { return lost_; }
    int Calls(Step step) const;

    // The cloud's content.
    void Put(const std::string& filename, Version version);
    void PutConflicting(const std::string& filename, Version version);
    const StoredGame* Find(const std::string& filename) const;
    int ResolvedConflicts() const { return resolvedConflicts_; }

    // The time that commits stamp: the engine's wall clock unless set.
    void SetNow(engine::DateTime utc) { now_ = utc; }

    void Authenticate(SignInInteractivity interactivity, SignInCallback callback) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOut() override { authenticated_ = false; }
    void FetchAllSavedGames(DataSource source, FetchCallback callback) override;
    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadataPtr& game, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadataPtr& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> data,
                      CommitCallback callback) override;

private:
    struct Failure {
        int status = 0;
        bool withoutList = false;
    };
    // Counts the call and takes its scripted failure, if any.
    std::optional<Failure> TakeFailure(Step step);
    // Runs the answer now, holds it or drops it, by the step's next scripted timing.
    void Schedule(Step step, std::function<void()> answer);
    SavedGameMetadataPtr Metadata(const std::string& filename, const Version& version, uint64_t openToken) const;
    bool IsCurrentOpen(const SavedGameMetadataPtr& game) const;
    engine::DateTime Now() const;

    bool authenticated_ = false;
    std::map<Step, std::deque<Failure>> failures_;
    std::map<Step, std::deque<Timing>> timings_;
    std::map<Step, int> calls_;
    std::vector<std::function<void()>> late_;
    int lost_ = 0;
    std::map<std::string, StoredGame> games_;
    std::map<std::string, uint64_t> openTokens_;
    uint64_t nextOpenToken_ = 1;
    int resolvedConflicts_ = 0;
    std::optional<engine::DateTime> now_;
};

}  // namespace plyfold
