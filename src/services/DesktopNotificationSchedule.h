/*
 * Plain data that the notification service fills from its file, changes in memory and writes back
 * whole. Each struct lists its members in a Fields template, which hands a visitor the name and a
 * reference to the member.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold {

// The stored form of the desktop's local-notification schedule ("notifications.json").
struct DesktopNotificationSchedule {
    // The id is the key: the service keeps one channel per id and overwrites the rest when it is
    // registered again.
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int32_t importance = 3;

        // The names given here are those of the stored form, so renaming one cuts it off from
        // files already written.
        template <class V>
        void Fields(V& v) {
            v.Field("id", id);
            v.Field("name", name);
            v.Field("description", description);
            v.Field("importance", importance);
        }
    };

    // A repeating entry stays in the list with a later fireTime; one that fires once is removed
    // when due.
    struct Entry {
        int32_t id = 0;
        std::string channelId;
        std::string title;
        std::string text;
        std::string smallIcon;
        // UTC, round-trip text ("2026-01-01T16:00:00.0000000Z").
        std::string fireTime;
        // 0: once.
        int64_t repeatSeconds = 0;

        template <class V>
        void Fields(V& v) {
            v.Field("id", id);
            v.Field("channelId", channelId);
            v.Field("title", title);
            v.Field("text", text);
            v.Field("smallIcon", smallIcon);
            v.Field("fireTime", fireTime);
            v.Field("repeatSeconds", repeatSeconds);
        }
    };

    // The id the next notification gets; it must stay above those already given out, or status
    // lookups would mix them up.
    int32_t nextId = 1;
    std::vector<Channel> channels;
    std::vector<Entry> scheduled;
    // Ids of the last notifications that fired, for their status.
    std::vector<int32_t> delivered;

    template <class V>
    void Fields(V& v) {
        v.Field("nextId", nextId);
        v.Field("channels", channels);
        v.Field("scheduled", scheduled);
        v.Field("delivered", delivered);
    }
};

}  // namespace plyfold
