#include "Scripts/match/weapons/Ammo.h"

#include <gtest/gtest.h>

namespace Kestrane {
namespace {

/// Reloads and shoots it empty: "S" for each special round and "n" for each normal one.
std::string Empty(Ammo& ammo) {
    std::string rounds;
    ammo.Reload();
    for (auto round = ammo.Shoot(); round != Ammo::Round::None; round = ammo.Shoot()) rounds += round == Ammo::Round::Special ? "S" : "n";
    return rounds;
}

TEST(Ammo, SpecialRoundsComeFirstAndExtrasAddToThem) {
    Ammo ammo;
    EXPECT_EQ(Empty(ammo), "nnn");
    ammo.SetSpecialRounds(2);
    EXPECT_EQ(Empty(ammo), "SSn");
    ammo.SetSpecialRounds(5);
    ammo.SetExtraBullets(1);
    ammo.EnableGoldenBullet();
    EXPECT_EQ(Empty(ammo), "SSSSSnn");
}

TEST(Ammo, TheGoldenRoundLastsUntilAMagazineIsShotEmpty) {
    Ammo ammo;
    ammo.EnableGoldenBullet();
    ammo.Reload();
    ammo.Shoot();
    ammo.Clear();
    EXPECT_EQ(Empty(ammo), "nnnn");
    EXPECT_EQ(Empty(ammo), "nnn");
}

}  // namespace
}  // namespace Kestrane
