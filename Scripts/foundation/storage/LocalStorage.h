#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/core/DateTime.h"
#include "Engine/core/Event.h"
#include "Scripts/foundation/storage/SerializableDictionary.h"

namespace Kestrane {

/// The one door through which the game keeps state on the device. Every `Set` is saved; deletions wait for the next save.
/// Nothing is cached, and a missing key reads as the default.
class LocalStorage {
public:
    static constexpr std::string_view FirstInstallLocalKey = "first_install_local";
    static constexpr std::string_view AppLaunchCountKey = "app_launch_count";
    static constexpr std::string_view TotemOfferWindowEndUtcKey = "totem_offer_window_end_utc";  ///< The totem offer's, in Unix seconds.
    static constexpr std::string_view UnreadableSuffix = "_unreadable";

    static Event<>& OnClear();
    /// The launch count or the install day was written.
    static Event<>& OnInstallLaunchStateChanged();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    /// Only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetVector2(std::string_view key, Vec2 value);
    static Vec2 GetVector2(std::string_view key);
    static void SetVector3(std::string_view key, Vec3 value);
    static Vec3 GetVector3(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Deletes everything, saves and raises `OnClear`.
    static void Clear();

    /// Starts a countdown of whole seconds that also runs while the game is closed.
    static void SetTimer(std::string_view key, float seconds);
    /// Seconds left, never below 0.
    static float GetTimer(std::string_view key);
    /// Timers are polled with `GetTimer`: listeners are kept, but nothing raises them.
    static void AddTimerListener(std::string_view key, Owner owner, std::function<void()> callback);
    static void RemoveTimerListener(std::string_view key, const Owner& owner);

    template <class T>
    static void SetJson(std::string_view key, const T& record) {
        SetString(key, ToJson(record).Dump());
    }
    /// Nothing when no record is stored, or when it cannot be read and was therefore set aside.
    template <class T>
    static std::optional<T> GetJson(std::string_view key) {
        T record{};
        if (!ReadRecord(key, record)) return std::nullopt;
        return record;
    }
    /// Logs that a record cannot be read and moves its text to `key` + `UnreadableSuffix`, so that its owner starts anew and nothing
    /// is lost for good.
    static void SetAside(std::string_view key, std::string_view reason);

    template <class Key, class Value>
    static void SetDictionary(std::string_view key, const OrderedMap<Key, Value>& map) {
        SetJson(key, SerializableDictionary<Key, Value>(map));
    }
    /// A dictionary with unequal lists or a repeated key is logged and read as far as it goes.
    template <class Key, class Value>
    static std::optional<OrderedMap<Key, Value>> GetDictionary(std::string_view key) {
        const auto stored = GetJson<SerializableDictionary<Key, Value>>(key);
        if (!stored) return std::nullopt;
        OrderedMap<Key, Value> map = stored->ToDictionary();
        WarnIfIncomplete(key, stored->keys.size(), stored->values.size(), map.size());
        return map;
    }

    /// The number of battles finished, which unlocks most features.
    static int GetLevel();
    static void SetLevel(int battles);

    /// This launch included.
    static int AppLaunchCount() { return GetInt(AppLaunchCountKey); }
    static std::optional<DateTime> TryGetFirstInstallLocalDay();
    /// Counts this launch, and notes the day of the first. Runs once, at start-up.
    static void RecordAppLaunch();
    static void CheatSimulateNextDaySecondLaunch();
    static void NotifyInstallLaunchStateChanged() { OnInstallLaunchStateChanged()(); }

private:
    static bool ReadRecord(std::string_view key, FieldRef record);
    static void WarnIfIncomplete(std::string_view key, size_t keys, size_t values, size_t pairsRead);
};

}  // namespace Kestrane
