#pragma once

#include "data/cloud/ISavedGamesService.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace plyfold {

// The saved-games service of desktop builds: a local player who is always signed in, and a
// "cloud" that is a folder of its own beside the data folder, so a pushed save survives deleting
// the data folder and can be pulled back. Each saved game is one file, "<name>.savedgame", holding
// its description, its modification time and its data; commits replace that file as one step, so
// the data and its description never disagree on disk.
//
// Only one device writes this cloud, so there are never two versions to settle: an open just
// hands out the current one. Calls answer at once on the calling thread.
class DesktopSavedGamesService final : public ISavedGamesService {
public:
    // Suffix of the files that hold saved games.
    static constexpr const char* kFileSuffix = ".savedgame";

    explicit DesktopSavedGamesService(std::filesystem::path folder);

    // "<data folder name>-cloud" beside the app's persistent data folder.
    static std::filesystem::path DefaultFolder();
    // The platform's rule for saved-game names: 1 to 100 of the characters A-Z a-z 0-9 - . _ ~,
    // not starting with a dot. Anything else could name a path outside the folder.
    static bool IsValidFilename(const std::string& filename);

    const std::filesystem::path& folder() const { return folder_; }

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
    struct StoredGame {
        std::string description;
        int64_t lastModifiedUnixMs = 0;
        std::vector<uint8_t> data;
    };

    std::filesystem::path PathOf(const std::string& filename) const;
    // None when there is no file; throws when the file cannot be read or is not a saved game.
    std::optional<StoredGame> ReadStored(const std::string& filename) const;
    void WriteStored(const std::string& filename, const StoredGame& game) const;
    // The handle is the current open of its saved game.
    bool IsCurrentOpen(const SavedGameMetadataPtr& game) const;

    std::filesystem::path folder_;
    bool authenticated_ = false;
    uint64_t nextOpenToken_ = 1;
    // Saved-game name to the token of its current open.
    std::map<std::string, uint64_t> openTokens_;
};

}  // namespace plyfold
