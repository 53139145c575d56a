/*
 * Answers saved-games requests from memory, with failures and timing scripted beforehand. A
 * request first passes TakeFailure, which counts it and takes the next scripted failure for its
 * step, then Schedule, which runs its answer now, holds it for DeliverLate or drops it. The real
 * work sits inside the answer, so a late commit changes the stored games only on delivery and a
 * lost one never does. As handles, opens give out tokens that reads and commits check.
 */
#include "data/cloud/FakeSavedGamesService.h"

#include <memory>
#include <utility>

namespace plyfold {

void FakeSavedGamesService::FailSignIn(SignInStatus status, int times) {
    // Each entry serves one request: after a call with times 2 the next two sign-ins take this
    // status and the third succeeds. The status is stored as an int because one queue type holds
    // both sign-in and request statuses.
    for (int i = 0; i < times; ++i) failures_[Step::SignIn].push_back({static_cast<int>(status), false});
}

void FakeSavedGamesService::Fail(Step step, SavedGameRequestStatus status, int times) {
    for (int i = 0; i < times; ++i) failures_[step].push_back({static_cast<int>(status), false});
}

void FakeSavedGamesService::ListWithoutResult(int times) {
    // Only the flag matters here; FetchAllSavedGames tests it first and never reads the 0 as a
    // status.
    for (int i = 0; i < times; ++i) failures_[Step::List].push_back({0, true});
}

void FakeSavedGamesService::Answer(Step step, Timing timing, int times) {
    // Timings queue separately from failures, so both can apply to one request, for instance a
    // failure that arrives late.
    for (int i = 0; i < times; ++i) timings_[step].push_back(timing);
}

int FakeSavedGamesService::DeliverLate() {
    std::vector<std::function<void()>> due;
    // Emptied before the answers run, because an answer may start a request that is itself late.
    // That one waits for the next DeliverLate and is not in the returned count.
    due.swap(late_);
    for (auto& answer : due) answer();
    return static_cast<int>(due.size());
}

int FakeSavedGamesService::Calls(Step step) const {
    auto it = calls_.find(step);
    // The count is raised in TakeFailure, so it includes requests that failed or were never
    // answered.
    return it == calls_.end() ? 0 : it->second;
}

void FakeSavedGamesService::Put(const std::string& filename, Version version) {
    // Creates the game if needed and leaves a waiting conflicting version in place.
    games_[filename].current = std::move(version);
}

void FakeSavedGamesService::PutConflicting(const std::string& filename, Version version) {
    games_[filename].conflicting = std::move(version);
}

const FakeSavedGamesService::StoredGame* FakeSavedGamesService::Find(const std::string& filename) const {
    auto it = games_.find(filename);
    return it == games_.end() ? nullptr : &it->second;
}

std::optional<FakeSavedGamesService::Failure> FakeSavedGamesService::TakeFailure(Step step) {
    // Runs when the request is made, not when it is answered, so scripted failures go to requests
    // in the order they were made even if answers are held back.
    ++calls_[step];
    auto& queue = failures_[step];
    if (queue.empty()) return std::nullopt;
    Failure failure = queue.front();
    queue.pop_front();
    return failure;
}

void FakeSavedGamesService::Schedule(Step step, std::function<void()> answer) {
    Timing timing = Timing::Now;
    auto& queue = timings_[step];
    // With no timing scripted for the step, the answer runs before the request returns.
    if (!queue.empty()) {
        timing = queue.front();
        queue.pop_front();
    }
    switch (timing) {
        case Timing::Now: answer(); break;
        case Timing::Late: late_.push_back(std::move(answer)); break;
        // The answer is discarded without running, so the caller's callback is never called; only
        // this counter shows it.
        case Timing::Never: ++lost_; break;
    }
}

SavedGameMetadataPtr FakeSavedGamesService::Metadata(const std::string& filename, const Version& version,
                                                     uint64_t openToken) const {
    auto game = std::make_shared<SavedGameMetadata>();
    game->filename = filename;
    game->description = version.description;
    game->lastModifiedTimestamp = version.modified;
    game->isOpen = openToken != 0;
    game->openToken = openToken;
    return game;
}

bool FakeSavedGamesService::IsCurrentOpen(const SavedGameMetadataPtr& game) const {
    if (!game || !game->isOpen) return false;
    auto it = openTokens_.find(game->filename);
    return it != openTokens_.end() && it->second == game->openToken;
}

// A set time makes commit times predictable, which matters because the newer version wins a
// conflict.
engine::DateTime FakeSavedGamesService::Now() const { return now_ ? *now_ : engine::DateTime::UtcNow(); }

void FakeSavedGamesService::Authenticate(SignInInteractivity, SignInCallback callback) {
    auto failure = TakeFailure(Step::SignIn);
    Schedule(Step::SignIn, [this, failure, callback = std::move(callback)] {
        const auto status = failure ? static_cast<SignInStatus>(failure->status) : SignInStatus::Success;
        // A failed attempt does not undo an earlier sign-in.
        if (status == SignInStatus::Success) authenticated_ = true;
        if (callback) callback(status);
    });
}

void FakeSavedGamesService::FetchAllSavedGames(DataSource, FetchCallback callback) {
    auto failure = TakeFailure(Step::List);
    Schedule(Step::List, [this, failure, callback = std::move(callback)] {
        if (!callback) return;
        if (failure && failure->withoutList) return callback(SavedGameRequestStatus::Success, std::nullopt);
        if (failure) return callback(static_cast<SavedGameRequestStatus>(failure->status), std::nullopt);
        // Sign-in is checked on delivery: a list requested while signed out but answered late
        // succeeds if a sign-in completed in between.
        if (!authenticated_) return callback(SavedGameRequestStatus::AuthenticationError, std::nullopt);
        std::vector<SavedGameMetadataPtr> list;
        for (const auto& entry : games_) list.push_back(Metadata(entry.first, entry.second.current, 0));
        callback(SavedGameRequestStatus::Success, list);
    });
}

void FakeSavedGamesService::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                                ConflictResolutionStrategy, OpenCallback callback) {
    auto failure = TakeFailure(Step::Open);
    Schedule(Step::Open, [this, failure, filename, callback = std::move(callback)] {
        if (!callback) return;
        // Returns before a token is issued, so a handle from an earlier open stays current.
        if (failure) return callback(static_cast<SavedGameRequestStatus>(failure->status), nullptr);
        if (!authenticated_) return callback(SavedGameRequestStatus::AuthenticationError, nullptr);
        // A name that was never committed opens as a new, empty saved game, which only a commit
        // puts into the cloud.
        Version opened;
        if (auto it = games_.find(filename); it != games_.end()) {
            StoredGame& game = it->second;
            // Settling changes the stored game itself: the losing version is gone and the next
            // open sees no conflict. If the current version is from 10:00 and the other from
            // 10:05, the latter replaces it; the counter rises whichever wins.
            if (game.conflicting) {
                // The most recently saved version wins; on a tie the one already there stays.
                if (game.conflicting->modified > game.current.modified) game.current = std::move(*game.conflicting);
                game.conflicting.reset();
                ++resolvedConflicts_;
            }
            opened = game.current;
        }
        const uint64_t token = nextOpenToken_++;
        openTokens_[filename] = token;
        callback(SavedGameRequestStatus::Success, Metadata(filename, opened, token));
    });
}

void FakeSavedGamesService::ReadBinaryData(const SavedGameMetadataPtr& game, ReadCallback callback) {
    auto failure = TakeFailure(Step::Read);
    Schedule(Step::Read, [this, failure, game, callback = std::move(callback)] {
        if (!callback) return;
        if (failure) return callback(static_cast<SavedGameRequestStatus>(failure->status), {});
        if (!authenticated_) return callback(SavedGameRequestStatus::AuthenticationError, {});
        // Also checked on delivery, so a late read is refused if its name was opened again or
        // committed meanwhile.
        if (!IsCurrentOpen(game)) return callback(SavedGameRequestStatus::BadInputError, {});
        auto it = games_.find(game->filename);
        // A name missing here was opened but never committed, which counts as success with no
        // data.
        callback(SavedGameRequestStatus::Success, it == games_.end() ? std::vector<uint8_t>{} : it->second.current.data);
    });
}

void FakeSavedGamesService::CommitUpdate(const SavedGameMetadataPtr& game, const SavedGameMetadataUpdate& update,
                                         std::vector<uint8_t> data, CommitCallback callback) {
    auto failure = TakeFailure(Step::Commit);
    Schedule(Step::Commit, [this, failure, game, update, data = std::move(data), callback = std::move(callback)] {
        auto answer = [&callback](SavedGameRequestStatus status, const SavedGameMetadataPtr& committed) {
            if (callback) callback(status, committed);
        };
        if (failure) return answer(static_cast<SavedGameRequestStatus>(failure->status), nullptr);
        if (!authenticated_) return answer(SavedGameRequestStatus::AuthenticationError, nullptr);
        if (!IsCurrentOpen(game)) return answer(SavedGameRequestStatus::BadInputError, nullptr);
        // Indexing creates the entry, and this is how a newly opened name first enters the store.
        Version& version = games_[game->filename].current;
        version.data = data;
        // Without a new description the stored one stays.
        if (update.description) version.description = *update.description;
        version.modified = Now();
        // Uses up the handle before answering, so an open made inside the callback keeps its
        // token.
        openTokens_.erase(game->filename);
        answer(SavedGameRequestStatus::Success, Metadata(game->filename, version, 0));
    });
}

}  // namespace plyfold
