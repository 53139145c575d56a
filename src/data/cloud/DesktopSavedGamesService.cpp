/*
 * Keeps saved games as JSON files in one folder and answers the saved-games requests from them.
 * Opening a name yields a handle with a fresh token; reading and committing accept only the handle
 * whose token is the latest for that name, and a successful commit ends that open. Requests other
 * than signing in fail with AuthenticationError until Authenticate has run. Memory holds only the
 * sign-in flag and the tokens, so contents are read from disk again for each request.
 */
#include "data/cloud/DesktopSavedGamesService.h"

#include "engine/codec/Base64.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

namespace plyfold {

namespace {

// The stored form of one saved game.
struct SavedGameFile {
    // Repeats the name the file is stored under, which lets ReadStored notice a file that was
    // copied or renamed.
    std::string filename;
    std::string description;
    int64_t lastModified = 0;  // Unix milliseconds
    std::string data;          // Base64

    template <class V>
    void Fields(V& v) {
        // The quoted names are the ones in files already on disk, so changing one breaks with
        // saved games written earlier, while the members can be renamed freely.
        v.Field("filename", filename);
        v.Field("description", description);
        v.Field("lastModified", lastModified);
        v.Field("data", data);
    }
};

SavedGameMetadataPtr MakeMetadata(const std::string& filename, const std::string& description, int64_t unixMs,
                                  uint64_t openToken) {
    auto game = std::make_shared<SavedGameMetadata>();
    game->filename = filename;
    game->description = description;
    game->lastModifiedTimestamp = engine::DateTime::FromUnixTimeMilliseconds(unixMs);
    // Token 0 marks metadata that is only informative, as in a listing or after a commit. Real
    // tokens start at 1, so the two cannot be confused.
    game->isOpen = openToken != 0;
    game->openToken = openToken;
    return game;
}

void Warn(const std::string& what, const std::exception& error) {
    engine::Log::Warning("[DesktopSavedGames] " + what + ": " + error.what());
}

}  // namespace

DesktopSavedGamesService::DesktopSavedGamesService(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path DesktopSavedGamesService::DefaultFolder() {
    std::filesystem::path data = engine::Platform::PersistentDataPath().lexically_normal();
    // A trailing separator leaves an empty last component. For "/home/x/data/" this step gives
    // "/home/x/data" and the result is "/home/x/data-cloud"; without it the result would be
    // "/home/x/data/-cloud", inside the very folder the cloud must survive.
    if (data.filename().empty()) data = data.parent_path();
    return data.parent_path() / (data.filename().string() + "-cloud");
}

bool DesktopSavedGamesService::IsValidFilename(const std::string& filename) {
    // Refusing a leading dot also rules out "." and "..". The character ranges below are spelled
    // out so that the answer does not depend on the locale, and they leave out path separators and
    // the colon.
    if (filename.empty() || filename.size() > 100 || filename.front() == '.') return false;
    return std::all_of(filename.begin(), filename.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~';
    });
}

std::filesystem::path DesktopSavedGamesService::PathOf(const std::string& filename) const {
    return folder_ / (filename + kFileSuffix);
}

std::optional<DesktopSavedGamesService::StoredGame> DesktopSavedGamesService::ReadStored(
    const std::string& filename) const {
    const std::filesystem::path path = PathOf(filename);
    std::error_code ec;
    // A missing file is an ordinary case, a name not committed yet, and is told apart from a
    // damaged one, which throws.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::IOException("cannot open '" + path.string() + "'");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw engine::IOException("cannot read '" + path.string() + "'");
    auto file = engine::json::Deserialize<SavedGameFile>(text);
    // On a file system that ignores case, asking for "Slot1" would find "slot1.savedgame"; the
    // name inside differs, so this throws instead of handing out another game's data.
    if (file.filename != filename) throw engine::FormatException("'" + path.string() + "' holds another saved game");
    auto data = engine::Base64::Decode(file.data);
    if (!data) throw engine::FormatException("'" + path.string() + "' holds data that is not Base64");
    return StoredGame{file.description, file.lastModified, std::move(*data)};
}

void DesktopSavedGamesService::WriteStored(const std::string& filename, const StoredGame& game) const {
    // The folder comes into being with the first commit; if it exists, this does nothing.
    std::filesystem::create_directories(folder_);
    SavedGameFile file{filename, game.description, game.lastModifiedUnixMs, engine::Base64::Encode(game.data)};
    const std::string text = engine::json::Serialize(file);
    engine::AtomicFile::Write(PathOf(filename),
                              std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Opening "a" twice gives, say, tokens 1 and 2: the first handle is refused from then on and the
// second works until it is committed. Null handles and closed metadata are refused as well.
bool DesktopSavedGamesService::IsCurrentOpen(const SavedGameMetadataPtr& game) const {
    if (!game || !game->isOpen) return false;
    auto it = openTokens_.find(game->filename);
    return it != openTokens_.end() && it->second == game->openToken;
}

void DesktopSavedGamesService::Authenticate(SignInInteractivity, SignInCallback callback) {
    // Set before the callback, so the callback can start requests right away.
    authenticated_ = true;
    if (callback) callback(SignInStatus::Success);
}

void DesktopSavedGamesService::FetchAllSavedGames(DataSource, FetchCallback callback) {
    if (!callback) return;
    if (!authenticated_) {
        callback(SavedGameRequestStatus::AuthenticationError, std::nullopt);
        return;
    }
    std::vector<SavedGameMetadataPtr> games;
    std::error_code ec;
    // Before the first commit there is no folder, and the answer is Success with an empty list.
    if (std::filesystem::is_directory(folder_, ec)) {
        std::vector<std::string> names;
        const std::string suffix = kFileSuffix;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
            const std::string name = entry.path().filename().string();
            // "slot1.savedgame" has 15 characters, 10 of them the suffix, which leaves "slot1". A
            // file called just ".savedgame" is skipped, as its name would be empty.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            names.push_back(name.substr(0, name.size() - suffix.size()));
        }
        if (ec) {
            engine::Log::Warning("[DesktopSavedGames] Cannot list '" + folder_.string() + "': " + ec.message());
            callback(SavedGameRequestStatus::InternalError, std::nullopt);
            return;
        }
        // Directory order is unspecified; sorting gives the same list for the same files.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            // Keeps out of the list any name that an open would refuse as bad input.
            if (!IsValidFilename(name)) continue;
            try {
                if (auto stored = ReadStored(name))
                    games.push_back(MakeMetadata(name, stored->description, stored->lastModifiedUnixMs, 0));
            } catch (const std::exception& error) {
                // One damaged file hides that saved game only.
                Warn("Skipping saved game '" + name + "'", error);
            }
        }
    }
    callback(SavedGameRequestStatus::Success, games);
}

void DesktopSavedGamesService::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                                   ConflictResolutionStrategy, OpenCallback callback) {
    if (!callback) return;
    if (!authenticated_) {
        callback(SavedGameRequestStatus::AuthenticationError, nullptr);
        return;
    }
    if (!IsValidFilename(filename)) {
        callback(SavedGameRequestStatus::BadInputError, nullptr);
        return;
    }
    std::optional<StoredGame> stored;
    try {
        // Read before a token is given out, so an open that fails leaves an earlier handle to the
        // same name usable.
        stored = ReadStored(filename);
    } catch (const std::exception& error) {
        Warn("Cannot open saved game '" + filename + "'", error);
        callback(SavedGameRequestStatus::InternalError, nullptr);
        return;
    }
    const uint64_t token = nextOpenToken_++;
    // Replaces the token of any earlier open of this name. Nothing is written to disk: a new name
    // just gets an empty description and time 0, the start of 1970, until its first commit.
    openTokens_[filename] = token;
    callback(SavedGameRequestStatus::Success, stored ? MakeMetadata(filename, stored->description,
                                                                    stored->lastModifiedUnixMs, token)
                                                     : MakeMetadata(filename, "", 0, token));
}

void DesktopSavedGamesService::ReadBinaryData(const SavedGameMetadataPtr& game, ReadCallback callback) {
    if (!callback) return;
    if (!authenticated_) {
        callback(SavedGameRequestStatus::AuthenticationError, {});
        return;
    }
    if (!IsCurrentOpen(game)) {
        callback(SavedGameRequestStatus::BadInputError, {});
        return;
    }
    std::optional<StoredGame> stored;
    try {
        // The handle carries no data, so this reads the file as it is now.
        stored = ReadStored(game->filename);
    } catch (const std::exception& error) {
        Warn("Cannot read saved game '" + game->filename + "'", error);
        callback(SavedGameRequestStatus::InternalError, {});
        return;
    }
    // A saved game opened but never committed has no data yet.
    callback(SavedGameRequestStatus::Success, stored ? stored->data : std::vector<uint8_t>{});
}

void DesktopSavedGamesService::CommitUpdate(const SavedGameMetadataPtr& game, const SavedGameMetadataUpdate& update,
                                            std::vector<uint8_t> data, CommitCallback callback) {
    // A commit is carried out even without a callback, unlike the requests above, which have no
    // effect worth having when nobody listens.
    auto answer = [&callback](SavedGameRequestStatus status, const SavedGameMetadataPtr& committed) {
        if (callback) callback(status, committed);
    };
    if (!authenticated_) return answer(SavedGameRequestStatus::AuthenticationError, nullptr);
    if (!IsCurrentOpen(game)) return answer(SavedGameRequestStatus::BadInputError, nullptr);
    StoredGame stored;
    // Without a new description the one in the handle is kept, since the whole file is rewritten.
    stored.description = update.description.value_or(game->description);
    stored.lastModifiedUnixMs = engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
    stored.data = std::move(data);
    try {
        WriteStored(game->filename, stored);
    } catch (const std::exception& error) {
        // The saved game stays open, so the caller may commit again.
        Warn("Cannot commit saved game '" + game->filename + "'", error);
        return answer(SavedGameRequestStatus::InternalError, nullptr);
    }
    // Only a successful write uses up the handle. The token goes before the answer, so if the
    // callback opens the same name again, its new token is not erased.
    openTokens_.erase(game->filename);
    answer(SavedGameRequestStatus::Success,
           MakeMetadata(game->filename, stored.description, stored.lastModifiedUnixMs, 0));
}

}  // namespace plyfold
