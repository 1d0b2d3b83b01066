#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

class AdsConfig : public RemoteCsvEntry {
public:
    bool isInterstitialEnabled = true;
    int minBattleIndexInters = 5;  ///< Interstitials start once this many battles are finished.

private:
    void DescribeValues(Fields& fields) override {
        fields("isInterstitialEnabled", isInterstitialEnabled, CsvColumn("isInterstitialEnabled"));
        fields("minBattleIndexInters", minBattleIndexInters, CsvColumn("minBattleIndexInters"));
    }
};

}  // namespace Kestrane
