#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/GearTypes.h"

namespace Kestrane {

/// The money that levelling up from each level costs, before its factor.
class GearPriceByLevelConfig : public RemoteJsonEntry<std::vector<int>> {
public:
    /// Levels beyond the list pay its last price.
    int GetPrice(int level) const;

private:
    void DescribeValues(Fields& fields) override { fields("Prices", _prices); }
    bool Validate(const std::vector<int>& prices, std::vector<std::string>& problems) override;
    void ApplyPayload(const std::vector<int>& prices) override;

    std::vector<int> _prices;
};

struct GearPriceFactorEntry {
    GearSlot Slot = GearSlot::Eyebrows;
    GearRarity Rarity = GearRarity::Common;
    float Factor = 0;

    void Describe(Fields& fields) { fields("Slot", Slot)("Rarity", Rarity)("Factor", Factor); }
};

/// What level prices are multiplied by, for each slot and rarity.
class GearPriceFactorConfig : public RemoteJsonEntry<std::vector<GearPriceFactorEntry>> {
public:
    /// The last entry for the pair; without one, an error and 1.
    float GetFactor(GearSlot slot, GearRarity rarity) const;

private:
    using Entries = std::vector<GearPriceFactorEntry>;

    void DescribeValues(Fields& fields) override { fields("Entries", _entries); }
    bool Validate(const Entries& entries, std::vector<std::string>& problems) override;
    void ApplyPayload(const Entries& entries) override;

    Entries _entries;
};

}  // namespace Kestrane
