/*
 * Keeps numbers, text, vectors, timers and JSON records in the platform's preferences. Compound
 * values are broken into plain entries under suffixed keys or turned into text, and pass through
 * the basic setters, which save at once. Events and timer listeners live in an app-owned struct
 * outside the store, so clearing the store leaves subscriptions in place. A record that fails to
 * parse is moved to another key, which frees its own for a new one.
 */
#include "Scripts/foundation/storage/LocalStorage.h"

#include <map>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Preferences.h"

namespace Kestrane {
namespace {

constexpr std::string_view LevelKey = "_lvl";
constexpr std::string_view DayPattern = "yyyy-MM-dd";

struct StorageEvents {
    Event<> onClear;
    Event<> onInstallLaunchStateChanged;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Event<>, std::less<>> timers;
};

std::string Suffixed(std::string_view key, std::string_view suffix) { return std::string(key).append(suffix); }

}  // namespace

Event<>& LocalStorage::OnClear() { return AppOwned<StorageEvents>().onClear; }
Event<>& LocalStorage::OnInstallLaunchStateChanged() { return AppOwned<StorageEvents>().onInstallLaunchStateChanged; }

void LocalStorage::SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void LocalStorage::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Save();
}

void LocalStorage::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

int LocalStorage::GetInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }
float LocalStorage::GetFloat(std::string_view key, float defaultValue) { return Preferences::GetFloat(key, defaultValue); }
std::string LocalStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

// Stored as two entries, so HasKey and DeleteKey with the bare key do not reach them.
void LocalStorage::SetVector2(std::string_view key, Vec2 value) {
    SetFloat(Suffixed(key, "_x"), value.x);
    SetFloat(Suffixed(key, "_y"), value.y);
}

// Shares its first two entries with SetVector2, so GetVector2 on the same key reads x and y.
void LocalStorage::SetVector3(std::string_view key, Vec3 value) {
    SetVector2(key, Vec2(value));
    SetFloat(Suffixed(key, "_z"), value.z);
}

Vec2 LocalStorage::GetVector2(std::string_view key) { return {GetFloat(Suffixed(key, "_x")), GetFloat(Suffixed(key, "_y"))}; }
Vec3 LocalStorage::GetVector3(std::string_view key) { return {GetVector2(key), GetFloat(Suffixed(key, "_z"))}; }

bool LocalStorage::HasKey(std::string_view key) { return Preferences::HasKey(key); }
void LocalStorage::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }
void LocalStorage::DeleteAll() { Preferences::DeleteAll(); }

void LocalStorage::Clear() {
    DeleteAll();
    Preferences::Save();
    // Raised after the save, so listeners find the store already empty and anything they write is
    // kept.
    OnClear()();
}

void LocalStorage::SetTimer(std::string_view key, float seconds) {
    // Stores the end, not the time left: 90.7 seconds ends 90 seconds from now. It is kept as text
    // because a float near today's Unix time moves in steps of 128 seconds.
    SetString(Suffixed(key, "_timer"), ToString(WallClock::UtcNow().AddSeconds(std::trunc(seconds)).ToUnixSeconds()));
}

float LocalStorage::GetTimer(std::string_view key) {
    const int64_t now = WallClock::UnixSeconds();
    // Text that is not a number falls back to now and reads as a finished timer.
    const int64_t end = ParseInt64(GetString(Suffixed(key, "_timer"))).value_or(now);
    return end > now ? static_cast<float>(end - now) : 0;
}

void LocalStorage::AddTimerListener(std::string_view key, Owner owner, std::function<void()> callback) {
    // The first listener for a key creates its event.
    AppOwned<StorageEvents>().timers[std::string(key)].Subscribe(std::move(owner), std::move(callback));
}

void LocalStorage::RemoveTimerListener(std::string_view key, const Owner& owner) {
    auto& timers = AppOwned<StorageEvents>().timers;
    // Uses find, because indexing would create an event for a key that has no listeners.
    if (const auto listeners = timers.find(key); listeners != timers.end()) listeners->second.Unsubscribe(owner);
}

bool LocalStorage::ReadRecord(std::string_view key, FieldRef record) {
    const std::string text = GetString(key);
    if (text.empty()) {
        // Written records are never empty, so an empty one was damaged; its owner starts anew as without one.
        if (HasKey(key)) Log::Warning(Format("[LocalStorage] The record '{0}' is empty and starts anew.", key));
        return false;
    }
    try {
        const Json json = Json::Parse(text);
        Populate(record, json, JsonForm::Stored);
        // A stored JSON null counts as no record, yet is not set aside.
        return !json.IsNull();
    } catch (const std::runtime_error& error) {
        SetAside(key, error.what());
        return false;
    }
}

void LocalStorage::SetAside(std::string_view key, std::string_view reason) {
    const std::string copyKey = Suffixed(key, UnreadableSuffix);
    Log::Error(
        Format("[LocalStorage] The record '{0}' cannot be read and starts anew; its text is kept as '{1}'. {2}", key, copyKey, reason));
    // The text must be read before its key is deleted. The save inside SetString then writes out
    // both the deletion and the copy, and a later unreadable record under the same key replaces
    // this copy.
    const std::string text = GetString(key);
    DeleteKey(key);
    SetString(copyKey, text);
}

void LocalStorage::WarnIfIncomplete(std::string_view key, size_t keys, size_t values, size_t pairsRead) {
    // Three keys and two values that yield two pairs are reported, and so are three of each that
    // yield two because a key repeats.
    if (pairsRead == keys && pairsRead == values) return;
    Log::Warning(
        Format("[LocalStorage] The dictionary '{0}' has {1} keys and {2} values; {3} pairs were read.", key, keys, values, pairsRead));
}

int LocalStorage::GetLevel() { return GetInt(LevelKey); }
void LocalStorage::SetLevel(int battles) { SetInt(LevelKey, battles); }

std::optional<DateTime> LocalStorage::TryGetFirstInstallLocalDay() {
    return DateTime::ParseExact(GetString(FirstInstallLocalKey), DayPattern);
}

void LocalStorage::RecordAppLaunch() {
    // Worked out before the day is written, since from then on the key exists and the count would
    // not start at 1.
    const bool first = !HasKey(FirstInstallLocalKey);
    const bool unreadable = !first && !TryGetFirstInstallLocalDay();
    if (unreadable) {
        Log::Warning(
            Format("[LocalStorage] The install day '{0}' cannot be read, so today is taken instead.", GetString(FirstInstallLocalKey)));
    }
    if (first || unreadable) SetString(FirstInstallLocalKey, WallClock::Today().ToString(DayPattern));
    // An unreadable day is replaced but the count goes on. Adding 1.0 makes the sum a double, so
    // the largest int saturates instead of overflowing.
    SetInt(AppLaunchCountKey, first ? 1 : SaturateToInt(AppLaunchCount() + 1.0));
    // Comes after both writes, so listeners see a matching day and count.
    NotifyInstallLaunchStateChanged();
}

void LocalStorage::CheatSimulateNextDaySecondLaunch() {
    // This deletion is written out by the save in the SetString that follows.
    DeleteKey(TotemOfferWindowEndUtcKey);
    SetString(FirstInstallLocalKey, WallClock::Today().AddDays(-1).ToString(DayPattern));
    SetInt(AppLaunchCountKey, 2);
    NotifyInstallLaunchStateChanged();
}

}  // namespace Kestrane
