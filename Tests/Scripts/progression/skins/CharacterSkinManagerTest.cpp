/*
 * Checks how CharacterSkinManager dresses a figure in a look and lays gear over it, and that the
 * shipped skins and gear fit the figure. The tests apply configs to one spawned model and read the
 * result from the mesh renderers of its slots. A hidden slot counts as showing no mesh. Looks must
 * load their meshes when put on and let them go when replaced. The last two tests walk through all
 * the shipped data, so new content is checked as well.
 */
#include "Scripts/progression/skins/CharacterSkinManager.h"

#include <set>

#include "Engine/render/RenderAssets.h"
#include "Scripts/progression/skins/SkinsDatabase.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct CharacterSkinManagerTest : GameTest {
    // Declared before the skins and spawned from the shipped figure template, so slot names such
    // as "torso" are those of the real model.
    CharacterSkinManager& model = Spawn<CharacterSkinManager>(R"({"use": "Templates/Characters/Figure"})");
    Asset<SkinConfig> ranger = Asset<SkinConfig>::Load("Config/Skins/Ranger"), scout = Asset<SkinConfig>::Load("Config/Skins/Scout");

    CharacterSkinManagerTest() {
        // One garment that covers several slots. The torso fits everybody, the pants have a mesh
        // for Male only, and the Eyebrows part names no mesh.
        Assets::AddFile("Overalls.json", R"({"Slot": "Torso", "parts": [
            {"slot": "Torso", "visualisation": {"holdersData": [{"ElementData": {"Mesh": "Cube"}}]}},
            {"slot": "Pants", "visualisation": {"holdersData": [{"Sex": "Male", "ElementData": {"Mesh": "Sphere"}}]}},
            {"slot": "Eyebrows"}]})");
    }

    MeshRenderer& RendererOf(std::string_view slot) const { return *model.Object().Find(slot)->GetComponent<MeshRenderer>(); }
    /// Null while the slot is hidden.
    const Mesh* Shown(std::string_view slot) const {
        return RendererOf(slot).Object().IsActiveSelf() ? RendererOf(slot).GetMesh().Get() : nullptr;
    }
    // The flash shows as emission, and its red channel is enough to tell it from none.
    bool Glows(std::string_view slot) const { return RendererOf(slot).properties.emission.r > 0; }
    static const Mesh* MeshAt(std::string_view path) { return Asset<Mesh>::Load(path).Get(); }
};

TEST_F(CharacterSkinManagerTest, GearOverSeveralSlotsFlashesOnAndComesOffAsOne) {
    model.Apply(*ranger);
    // The second argument asks for the flash. Other tests pass false to leave it out.
    model.Apply(*Asset<GearConfig>::Load("Overalls"), true);
    // Falls inside the flash, which has to be over after the further second below.
    RunSeconds(0.2);
    EXPECT_EQ(Shown("torso"), MeshAt("Cube"));
    EXPECT_EQ(Shown("pants"), MeshAt("Sphere"));
    EXPECT_TRUE(Glows("torso") && Glows("pants") && !Glows("hat"));

    RunSeconds(1);
    // Only Torso is named, the slot of the garment itself, yet the pants it brought along must go
    // back to the look as well.
    model.UnEquipGear(GearSlot::Torso);
    RunSeconds(0.2);
    EXPECT_EQ(Shown("torso"), MeshAt("Models/Characters/Skins/Ranger.glb#torso"));
    EXPECT_EQ(Shown("pants"), MeshAt("Models/Characters/Skins/Ranger.glb#pants"));
    EXPECT_TRUE(Glows("torso") && Glows("pants"));
    RunSeconds(1);
    EXPECT_FALSE(Glows("torso") || Glows("pants"));
}

TEST_F(CharacterSkinManagerTest, SlotsWithNothingToShowAreHiddenButTheWeaponNever) {
    model.Apply(*ranger);
    EXPECT_NE(Shown("beard"), nullptr);
    model.Apply(*scout);
    // Scout has no beard, so the one left over from Ranger must be hidden and not kept.
    EXPECT_EQ(Shown("beard"), nullptr);

    model.Apply(*Asset<GearConfig>::Load("Overalls"), false);
    EXPECT_EQ(Shown("torso"), MeshAt("Cube"));
    // The garment takes over the pants slot even where it has no mesh for this sex, so Scout's own
    // pants do not show through.
    EXPECT_EQ(Shown("pants"), nullptr) << "they are cut for men only";

    // Putting the look on again brings its own pants back.
    model.Apply(*scout);
    model.ClearGear(GearSlot::Weapon);
    EXPECT_EQ(Shown("pants"), MeshAt("Models/Characters/Skins/Scout.glb#pants"));
    EXPECT_NE(Shown("Weapon"), nullptr);
}

// Opponents wear every look in turn; one that holds its meshes for good would keep them all loaded.
TEST_F(CharacterSkinManagerTest, ALookHoldsItsMeshesOnlyWhileABodyWearsIt) {
    // Asks the cache itself, because loading the mesh to find out would put it there.
    const auto loaded = [](const std::string& path) {
        return std::ranges::count(AssetCache::Loaded(), std::pair<std::string, std::string>("Mesh", path)) > 0;
    };
    const std::string hat = "Models/Characters/Skins/Chef.glb#hat";
    const Asset<SkinConfig> chef = Asset<SkinConfig>::Load("Config/Skins/Chef");
    EXPECT_FALSE(loaded(hat)) << "read, and not worn";
    model.Apply(*chef);
    EXPECT_EQ(Shown("hat"), MeshAt(hat));

    model.Apply(*ranger);
    // The chef config is still held at this point, so the check below shows that the config alone
    // does not keep its meshes loaded.
    ReleaseUnusedMeshes();
    EXPECT_FALSE(loaded(hat)) << "taken off, and let go";
    model.Apply(*chef);
    EXPECT_EQ(Shown("hat"), MeshAt(hat)) << "and loaded again when it is worn again";
}

TEST_F(CharacterSkinManagerTest, ALookWhoseMeshIsMissingLeavesItsSlotBareAndSaysSo) {
    Assets::AddFile("Lost.json", R"({"Slot": "Hat", "parts": [
        {"slot": "Hat", "visualisation": {"holdersData": [{"ElementData": {"Mesh": "Models/Lost.glb#hat"}}]}}]})");
    model.Apply(*ranger);
    model.Apply(*Asset<GearConfig>::Load("Lost"), false);
    EXPECT_EQ(Shown("hat"), nullptr);
    // Only the path is looked for, which leaves the wording of the error free to change.
    EXPECT_NE(TakeErrors().find("Models/Lost"), std::string::npos);
    // One missing mesh must not stop the other slots from being dressed.
    EXPECT_NE(Shown("torso"), nullptr);
}

TEST_F(CharacterSkinManagerTest, TheShippedSkinsAreWholeAndInTheOrderOfTheirIds) {
    int position = 0;
    for (const auto& [id, skin] : SkinsDatabase::Data()) {
        // IDs must run 0, 1, 2 and so on without a gap, in the order of iteration.
        EXPECT_EQ(id, position++) << "the shop finds a card by its skin's ID";
        EXPECT_TRUE(skin->icon) << skin->name;
        // These two are the fallback for an unknown selection and the skin worn at first, so
        // neither may cost money or trophies.
        if (id == 0 || id == SkinData::DefaultId) {
            EXPECT_EQ(skin->price + skin->trophies, 0) << skin->name;
        }
        model.Apply(*skin->Template());
        // A look has to settle on one sex, because gear parts can be cut for only one.
        EXPECT_NE(model.CurrentSex(), Sex::Unisex) << skin->name;
        // These slots may not be bare in any look. Others, such as the beard, may be hidden.
        for (const char* slot : {"head", "torso", "hands", "pants", "shoes"}) EXPECT_NE(Shown(slot), nullptr) << skin->name << " " << slot;
    }
    // The position is now the number of skins, so this shows that the default ID is among them. It
    // also fails if the list is empty.
    EXPECT_GT(position, SkinData::DefaultId);
}

TEST_F(CharacterSkinManagerTest, TheShippedGearFitsBothSexesAndNoTwoSlotsDressTheSamePart) {
    // For each body part, the gear slots whose items dress it.
    std::map<GearSlot, std::set<GearSlot>> dressers;
    for (const std::string& path : Assets::List("Shop/Gear")) {
        const auto gear = Asset<GearConfig>::Load(path);
        for (const GearPart& part : gear->Parts()) {
            dressers[part.slot].insert(gear->Slot());
            // Ranger is male and Scout is not, so together they try the part on both cuts.
            for (const auto& skin : {ranger, scout}) {
                model.Apply(*skin);
                EXPECT_NE(model.ApplyPart(part), nullptr) << path;
            }
        }
    }
    EXPECT_EQ(dressers.size(), 6u);
    // If two gear slots dressed one part, two worn items would compete for the same renderer, and
    // taking one off would disturb the other.
    for (const auto& [part, slots] : dressers) EXPECT_EQ(slots.size(), 1u) << EnumName(part);
}

}  // namespace
}  // namespace Kestrane
