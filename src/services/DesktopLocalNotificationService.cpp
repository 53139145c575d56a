/*
 * Keeps the notification schedule in memory, fires what is due and writes changes back to a JSON
 * file. Public methods that use the schedule call Load first, which reads the file once per path;
 * changes only set dirty_. Update drives the rest: at most once per clock second it takes out due
 * entries and delivers them, and on each call it lets Save write a changed schedule. Times are
 * kept as UTC text and parsed again for each comparison.
 */
#include "services/DesktopLocalNotificationService.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/NotificationDisplay.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

namespace plyfold {
namespace {

constexpr const char* kTag = "[Notifications] ";

std::string UtcText(engine::DateTime time) { return time.ToUniversalTime().ToString("o"); }

// The result is marked UTC whatever kind the parser gave it, so that it compares correctly with
// UtcNow. Unreadable text gives none, and both callers then drop the entry.
std::optional<engine::DateTime> ParseUtc(const std::string& text) {
    std::optional<engine::DateTime> time = engine::DateTime::TryParse(text);
    if (time) time = engine::DateTime::SpecifyKind(time->ToUniversalTime(), engine::DateTimeKind::Utc);
    return time;
}

// A repeating notification's next time after `now` (once, however long the game stood still).
void MoveOn(DesktopNotificationSchedule::Entry& entry, engine::DateTime fire, engine::DateTime now) {
    // Needs a positive step and a `now` that is not before `fire`; callers check both. With fire
    // 10:00:00, a step of 60 and now 10:02:30, behind is 150 / 60 + 1 = 3 and the next time is
    // 10:03:00. The + 1 puts it after `now` even when both are equal.
    const int64_t step = entry.repeatSeconds;
    const int64_t behind = (now - fire).Ticks() / engine::TimeSpan::TicksPerSecond / step + 1;
    entry.fireTime = UtcText(fire.AddSeconds(static_cast<double>(behind * step)));
}

}  // namespace

DesktopLocalNotificationService::DesktopLocalNotificationService(std::filesystem::path file,
                                                                 std::shared_ptr<engine::NotificationDisplay> display)
    : file_(std::move(file)), display_(std::move(display)) {}

DesktopLocalNotificationService::~DesktopLocalNotificationService() { Save(); }

void DesktopLocalNotificationService::Load() {
    // A change of the data folder (another player's folder, a test's) is another schedule.
    const std::filesystem::path path = file_.empty() ? engine::Platform::PersistentDataPath() / FileName : file_;
    if (loaded_ && path == loadedFrom_) return;
    loaded_ = true;
    // Set before the file is opened, so Save knows its target even when no file exists yet.
    loadedFrom_ = path;
    schedule_ = {};
    dirty_ = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        engine::json::Populate(text, schedule_);
    } catch (const std::exception& e) {
        engine::Log::Warning(kTag + std::string("The schedule is unreadable and starts empty: ") + e.what());
        // Populate may have filled a part before it threw; this clears such leftovers.
        schedule_ = {};
    }
    // What came due while the game was not running could not be shown; repeating ones move on.
    lastCheckedSecond_ = 0;
    const engine::DateTime now = engine::DateTime::UtcNow();
    std::erase_if(schedule_.scheduled, [&](DesktopNotificationSchedule::Entry& entry) {
        std::optional<engine::DateTime> fire = ParseUtc(entry.fireTime);
        if (!fire) return true;
        // Returning false keeps an entry and true drops it. Dropping alone does not set dirty_,
        // since a later load would drop the same entry again.
        if (*fire > now) return false;
        if (entry.repeatSeconds <= 0) return true;
        MoveOn(entry, *fire, now);
        dirty_ = true;
        return false;
    });
}

const DesktopNotificationSchedule& DesktopLocalNotificationService::schedule() {
    Load();
    return schedule_;
}

void DesktopLocalNotificationService::RegisterChannel(const Channel& channel) {
    Load();
    DesktopNotificationSchedule::Channel stored{channel.id, channel.name, channel.description,
                                                static_cast<int32_t>(channel.importance)};
    // A channel with a known id is replaced in its place, so registering the same channels at each
    // start does not pile them up.
    auto same = std::find_if(schedule_.channels.begin(), schedule_.channels.end(),
                             [&](const auto& c) { return c.id == channel.id; });
    if (same != schedule_.channels.end())
        *same = std::move(stored);
    else
        schedule_.channels.push_back(std::move(stored));
    dirty_ = true;
}

int DesktopLocalNotificationService::SendNotification(const Notification& notification,
                                                      const std::string& channelId) {
    Load();
    DesktopNotificationSchedule::Entry entry;
    // The counter is stored with the schedule, and cancelling does not reset it, so ids go on from
    // run to run.
    entry.id = schedule_.nextId++;
    entry.channelId = channelId;
    entry.title = notification.title;
    entry.text = notification.text;
    entry.smallIcon = notification.smallIcon;
    entry.fireTime = UtcText(notification.fireTime);
    // An interval under one second would come out as 0, which means "once", so it is raised to 1:
    // half a second repeats each second.
    if (notification.repeatInterval)
        entry.repeatSeconds = std::max<int64_t>(1, notification.repeatInterval->Ticks() / engine::TimeSpan::TicksPerSecond);
    schedule_.scheduled.push_back(std::move(entry));
    dirty_ = true;
    // The local entry has been moved from, so the id is read from the stored one.
    return schedule_.scheduled.back().id;
}

LocalNotificationService::Status DesktopLocalNotificationService::CheckScheduledNotificationStatus(int id) {
    Load();
    // Scheduled entries are searched first: a repeating notification that has already fired is in
    // both lists and counts as scheduled. An id pushed out of the delivered list becomes Unknown.
    for (const auto& entry : schedule_.scheduled)
        if (entry.id == id) return Status::Scheduled;
    if (std::find(schedule_.delivered.begin(), schedule_.delivered.end(), id) != schedule_.delivered.end())
        return Status::Delivered;
    return Status::Unknown;
}

void DesktopLocalNotificationService::CancelAllNotifications() {
    Load();
    schedule_.scheduled.clear();
    schedule_.delivered.clear();
    dirty_ = true;
}

void DesktopLocalNotificationService::Deliver(const DesktopNotificationSchedule::Entry& entry) {
    // Recorded before the background test, so a notification that is not shown still counts as
    // delivered. Beyond DeliveredKept ids the oldest goes; a repeating one takes a place each time
    // it fires.
    schedule_.delivered.push_back(entry.id);
    if (schedule_.delivered.size() > DeliveredKept) schedule_.delivered.erase(schedule_.delivered.begin());
    if (!background_) return;
    std::shared_ptr<engine::NotificationDisplay> display = display_ ? display_ : engine::NotificationDisplay::Default();
    display->Show({entry.title, entry.text, entry.smallIcon, entry.channelId});
}

void DesktopLocalNotificationService::Update() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const int64_t second = now.Ticks() / engine::TimeSpan::TicksPerSecond;
    // Fire times are parsed at most once per second, however often Update is called.
    if (second != lastCheckedSecond_) {
        lastCheckedSecond_ = second;
        Load();
        // Due entries are copied and delivered only after the sweep, with the list already up to
        // date. An entry with an unreadable time is dropped without being delivered.
        std::vector<DesktopNotificationSchedule::Entry> due;
        std::erase_if(schedule_.scheduled, [&](DesktopNotificationSchedule::Entry& entry) {
            std::optional<engine::DateTime> fire = ParseUtc(entry.fireTime);
            if (fire && *fire > now) return false;
            if (fire) due.push_back(entry);
            dirty_ = true;
            if (!fire || entry.repeatSeconds <= 0) return true;
            MoveOn(entry, *fire, now);
            return false;
        });
        for (const auto& entry : due) Deliver(entry);
    }
    Save();
}

void DesktopLocalNotificationService::Save() {
    if (!dirty_ || loadedFrom_.empty()) return;
    // Cleared before the write, so a failing write is logged once and not at each Update; the next
    // change tries again.
    dirty_ = false;
    const std::string text = engine::json::Serialize(schedule_);
    try {
        engine::AtomicFile::Write(loadedFrom_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        engine::Log::Warning(kTag + std::string("The schedule could not be written: ") + e.what());
    }
}

}  // namespace plyfold
