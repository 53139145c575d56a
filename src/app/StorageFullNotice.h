#pragma once

#include "engine/tasks/Task.h"

namespace plyfold {

// Tells the player in words that the device's storage is full, so the game cannot keep their
// progress (or prepare its content) until they free some space: a caution message instead of the
// system's text, and once per run: a save that fails every few seconds must not bury the game
// under the same message.
class StorageFullNotice {
public:
    static constexpr const char* MessageKey = "msg_storage_full";

    // Shows the message unless this run has shown it. Without a popup layer to show it on, the
    // run does not count it as shown, and the next call tries again.
    static void Tell();
    // Shows the message now, whether shown before or not, and completes once it has closed (at
    // once without a popup layer): start-up asks the player to free space before it tries again.
    static engine::Task<void> TellAndWait();
    // The message has been shown in this run.
    static bool Told();
    static void ResetForTests();
};

}  // namespace plyfold
