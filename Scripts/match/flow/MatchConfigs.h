#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

class ShotClockConfig : public RemoteCsvEntry {
public:
    int turnLimit = -1;  ///< Seconds that the player has to shoot; 0 or less for no limit.

private:
    void DescribeValues(Fields& fields) override { fields("turnLimit", turnLimit, CsvColumn("turnLimit")); }
};

class FirstShooterRandomizationConfig : public RemoteCsvEntry {
public:
    bool isEnabled = true;  ///< On, a coin decides and the second shooter gets a golden round. Off, the player shoots first.

private:
    void DescribeValues(Fields& fields) override { fields("isEnabled", isEnabled, CsvColumn("isEnabled")); }
};

class WinStreakConfig : public RemoteJsonEntry<> {
public:
    bool resetNegativeStreakOnWin = false;  ///< A win ends a losing streak outright, instead of shortening it by one.

private:
    void DescribeValues(Fields& fields) override { fields("resetNegativeStreakOnWin", resetNegativeStreakOnWin); }
};

}  // namespace Kestrane
