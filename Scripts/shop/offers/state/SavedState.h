// What the offer engine's stored records share. Their times are Unix seconds and their days local dates.
#pragma once

#include <limits>

#include "Engine/core/DateTime.h"
#include "Engine/core/Fields.h"

namespace Kestrane {

namespace Detail {
bool LoadOfferState(FieldRef state, std::string_view key, std::string_view failure);
/// A failure is logged after `failure`, and the record lives on in memory.
void SaveOfferState(FieldRef state, std::string_view key, std::string_view failure);
/// "X.LoadState: failed to load state." becomes "X.SaveState: failed to save state.".
std::string SaveFailureOf(std::string_view loadFailure);
}  // namespace Detail

/// A record that is read from the store once, when it is made. One that cannot be read is logged and starts empty.
template <class T>
class SavedState {
public:
    /// `failure` opens the message about an unreadable record.
    SavedState(std::string_view key, std::string_view failure) : _key(key), _saveFailure(Detail::SaveFailureOf(failure)) {
        if (!Detail::LoadOfferState(_state, key, failure)) _state = {};
    }

    T& operator*() { return _state; }
    const T& operator*() const { return _state; }
    T* operator->() { return &_state; }
    const T* operator->() const { return &_state; }
    void Save() { Detail::SaveOfferState(_state, _key, _saveFailure); }

private:
    std::string _key, _saveFailure;
    T _state{};
};

template <class Value>
using SavedMap = SavedState<OrderedMap<std::string, Value>>;

struct OfferDayKey {
    static std::string Today() { return WallClock::Today().ToString("yyyy-MM-dd"); }
};

// A stored number can be anything, so arithmetic on one must not overflow.

inline void CountOne(int& count) { count += count < std::numeric_limits<int>::max(); }
inline int64_t SecondsSince(int64_t timestamp) { return WallClock::UnixSeconds() - DateTime::FromUnixSeconds(timestamp).ToUnixSeconds(); }

}  // namespace Kestrane
