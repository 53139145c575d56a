/*
 * Keeps the consent answers in a map that mirrors a JSON file in the data folder. Reading or
 * setting an answer takes the lock and has LoadLocked fill the map if it does not yet belong to
 * the current path. A change is then written out in full by WriteLocked before the lock is
 * released.
 */
#include "services/PrivacyAPI.h"

#include "engine/core/Log.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonWriter.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <fstream>
#include <iterator>
#include <span>

namespace plyfold {

namespace {

// Anything but Yes becomes "No". Unknown must therefore stay out of the map: SetConsentState
// erases the key instead, and LoadLocked stores only the two answers.
const char* StateText(PrivacyAPI::ConsentState state) {
    return state == PrivacyAPI::ConsentState::Yes ? "Yes" : "No";
}

}  // namespace

PrivacyAPI& PrivacyAPI::Instance() {
    static PrivacyAPI instance;
    return instance;
}

std::filesystem::path PrivacyAPI::FilePath() { return engine::Platform::PersistentDataPath() / FileName; }

PrivacyAPI::ConsentState PrivacyAPI::GetConsentState(const std::string& key) {
    PrivacyAPI& self = Instance();
    std::lock_guard lock(self.mutex_);
    self.LoadLocked();
    // Looked up with find because operator[] would insert the key as Unknown, and the next write
    // would record it as "No".
    auto found = self.states_.find(key);
    return found == self.states_.end() ? ConsentState::Unknown : found->second;
}

void PrivacyAPI::SetConsentState(const std::string& key, ConsentState state) {
    PrivacyAPI& self = Instance();
    std::lock_guard lock(self.mutex_);
    // Needed before a change as well: WriteLocked replaces the whole file from the map, so the
    // other keys' answers must be in it first.
    self.LoadLocked();
    if (state == ConsentState::Unknown) {
        self.states_.erase(key);
    } else {
        self.states_[key] = state;
    }
    engine::Log::Info(std::string("[PrivacyAPI] Consent ") + key + ": " + engine::Enum::GetName(state));
    self.WriteLocked();
}

void PrivacyAPI::Reload() {
    PrivacyAPI& self = Instance();
    std::lock_guard lock(self.mutex_);
    self.loaded_ = false;
    self.states_.clear();
}

// The caller holds mutex_.
void PrivacyAPI::LoadLocked() {
    const std::filesystem::path path = FilePath();
    if (loaded_ && path == loadedFrom_) return;
    // Set before the file is read, so a missing or unreadable file counts as loaded and empty and
    // is not tried again until Reload or a change of path.
    loaded_ = true;
    loadedFrom_ = path;
    // Answers read from a former data folder must not carry over to the new one.
    states_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        engine::json::JsonValue json = engine::json::JsonParser::Parse(text);
        if (!json.IsObject()) throw std::runtime_error("not a JSON object");
        for (const auto& member : json.Members()) {
            // Only the two answers count; any other value leaves the key unanswered.
            if (!member.value.IsString()) continue;
            if (member.value.GetString() == "Yes") states_[std::string(member.Name())] = ConsentState::Yes;
            if (member.value.GetString() == "No") states_[std::string(member.Name())] = ConsentState::No;
        }
    } catch (const std::exception& e) {
        // Nothing is answered then: the player is asked again rather than assumed to agree.
        engine::Log::Warning("[PrivacyAPI] " + path.string() + " is unreadable, every consent is unknown: " + e.what());
        // Also drops the answers taken in before the exception, so a file counts as a whole or not
        // at all.
        states_.clear();
    }
}

void PrivacyAPI::WriteLocked() const {
    engine::json::JsonWriter writer(engine::json::JsonFormatting::Indented);
    writer.StartObject();
    for (const auto& [key, state] : states_) {
        writer.Key(key);
        writer.String(StateText(state));
    }
    writer.EndObject();
    const std::string text = writer.TakeText();
    try {
        // Writes to the path the map was loaded for, which LoadLocked has just matched with the
        // current one.
        engine::AtomicFile::Write(loadedFrom_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[PrivacyAPI] The consent choices could not be written: ") + e.what());
    }
}

}  // namespace plyfold
