#pragma once

#include <string>

namespace engine {

// The player-preferences store: small named values (ints, floats, strings) kept in the file
// "playerprefs" in the persistent data folder. Values are read on first use and written by Save
// (and on quit by the host); writes go through a temporary file, so a kill never leaves half a file.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Forgets what was read, so that the next access reads the file of the current data folder.
    static void Reload();
};

}  // namespace engine
