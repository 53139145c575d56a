/*
 * Keeps named ints, floats and strings in an ordered map in memory and stores them as lines of
 * text. Reads, sets and single deletions take the store's mutex and load the file first if that
 * has not happened yet. Changes stay in memory until Save writes the whole map at once, so Reload
 * loses whatever was not saved.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <variant>

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::mutex mutex;
    // True once the map, not the file, holds the current values; also the case after DeleteAll or
    // when there was no file.
    bool loaded = false;
    OrderedMap<std::string, Value> values;
};

Store& S() {
    static Store s;
    return s;
}

// Built anew for each load and save, so it follows a change of the data folder.
std::string FilePath() { return (Platform::PersistentDataPath() / "playerprefs").string(); }

// One entry per line: kind, key and value separated by tabs, with tab, newline and backslash
// escaped.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// Undoes Escape in one pass from the left, so an escaped backslash followed by a plain t stays a
// backslash and a t, and does not become a tab. A single backslash at the very end is kept.
std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The caller holds the store's mutex.
void LoadLocked(Store& s) {
    if (s.loaded) return;
    // Set before reading, so a missing file is not looked for again at each access.
    s.loaded = true;
    s.values.clear();
    std::ifstream in(FilePath());
    std::string line;
    while (std::getline(in, line)) {
        // Escaping leaves no raw tab in a key, so the first two tabs are the separators: in "i",
        // tab, "coins", tab, "42" they stand at 1 and 7. Lines with fewer are skipped.
        size_t a = line.find('\t');
        size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        std::string kind = line.substr(0, a);
        std::string key = Unescape(std::string_view(line).substr(a + 1, b - a - 1));
        std::string text = Unescape(std::string_view(line).substr(b + 1));
        if (kind == "i") {
            int v = 0;
            // A number that does not parse or does not fit an int drops the entry, and reads then
            // give the caller's default.
            if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc()) s.values.Set(key, v);
        } else if (kind == "f") {
            float v = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc()) s.values.Set(key, v);
        } else if (kind == "s") {
            s.values.Set(key, text);
        }
    }
}

// The stored type must match exactly: a key written by SetInt and read by GetFloat gives the
// fallback, with no conversion.
template <class T>
T Get(const std::string& key, T fallback) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    LoadLocked(s);
    const Value* v = s.values.find(key);
    if (!v) return fallback;
    if (const T* t = std::get_if<T>(v)) return *t;
    return fallback;
}

void Set(const std::string& key, Value value) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    LoadLocked(s);
    s.values.Set(key, std::move(value));
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int d) { return Get<int>(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Get<float>(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return Get<std::string>(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int v) { Set(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { Set(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { Set(key, v); }

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    LoadLocked(s);
    return s.values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    LoadLocked(s);
    s.values.Remove(key);
}

void PlayerPrefs::DeleteAll() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Marked as loaded without reading, else the next access would bring the old values back from
    // the file. The file itself keeps them until Save.
    s.loaded = true;
    s.values.clear();
}

void PlayerPrefs::Save() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Without this, a Save before any other access would replace the file with an empty one.
    LoadLocked(s);
    std::ostringstream out;
    for (auto& [key, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) out << "i\t" << Escape(key) << '\t' << *i << '\n';
        else if (auto* f = std::get_if<float>(&v)) {
            char buf[32];
            // Writes the shortest text that reads back as the same float, whatever the locale
            // (0.1f becomes 0.1). It adds no terminating zero, so the length comes from r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out << "f\t" << Escape(key) << '\t' << std::string_view(buf, static_cast<size_t>(r.ptr - buf)) << '\n';
        } else out << "s\t" << Escape(key) << '\t' << Escape(std::get<std::string>(v)) << '\n';
    }
    std::string text = out.str();
    try {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        AtomicFile::Write(FilePath(), bytes);
    } catch (const std::exception& e) {
        // The values stay in memory, so a later Save can try again.
        Log::Error(std::string("[PlayerPrefs] Save failed: ") + e.what());
    }
}

// Call it after changing the data folder; otherwise the old folder's values stay in use and the
// next Save writes them to the new one.
void PlayerPrefs::Reload() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.values.clear();
}

}  // namespace engine
