// The remote switches of the bot; their files are in Config/Bots.
#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

/// Chooses the cover search: by masks when both are on, nearby spots first when only `isEnabled` is, otherwise cover by cover.
class BotHidingConfig : public RemoteJsonEntry<> {
public:
    bool isEnabled = true;
    bool UseFasterAlgorithm = true;

protected:
    void DescribeValues(Fields& fields) override { fields("isEnabled", isEnabled)("UseFasterAlgorithm", UseFasterAlgorithm); }
};

/// How long a panicking bot runs before it picks another direction.
class PanicModeConfig : public RemoteJsonEntry<> {
public:
    float runDurationMin = 0.5f;  ///< Seconds.
    float runDurationMax = 1;     ///< Seconds.

protected:
    void DescribeValues(Fields& fields) override { fields("runDurationMin", runDurationMin)("runDurationMax", runDurationMax); }
};

/// On, the bot guesses near a hidden player and needs its preset's pixels to notice one. Off, it may aim straight at a hidden
/// player, and one pixel is enough.
class WallHackConfig : public RemoteJsonEntry<> {
public:
    bool isEnabled = true;

protected:
    void DescribeValues(Fields& fields) override { fields("isEnabled", isEnabled); }
};

/// On, barrels that are gone are forgotten before the bot decides whether to go for one.
class BotBarrelShootingFixConfig : public RemoteJsonEntry<> {
public:
    bool isEnabled = true;

protected:
    void DescribeValues(Fields& fields) override { fields("isEnabled", isEnabled); }
};

/// On, the bot leads a moving target.
class BotAimForwardConfig : public RemoteCsvEntry {
public:
    bool isEnabled = true;

protected:
    void DescribeValues(Fields& fields) override { fields("isEnabled", isEnabled, CsvColumn("isEnabled")); }
};

}  // namespace Kestrane
