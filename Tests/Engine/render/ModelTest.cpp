/*
 * Loads models and checks their winding, their skinning and the errors that broken files raise,
 * then checks recolouring and PNG coding on data made in memory. The model tests go through the
 * asset loader, which reports failure by throwing AssetError, while the bitmap decoder returns an
 * empty result instead.
 */
#include "Engine/render/Model.h"

#include "Engine/render/SkinnedMeshRenderer.h"
#include "Engine/render/gl/Bitmap.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

using ModelTest = EngineTest;

// Adds up the signed volumes of the tetrahedra that the triangles span with the origin. For a
// closed mesh the sum is its volume wherever the origin lies, positive when the corners run
// counterclockwise seen from outside. The index count must be a multiple of three.
float SignedVolume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, TrianglesFaceOutwards) {
    for (const char* path : {"Cube", "Sphere", "Models/Props/Barrel"}) EXPECT_GT(SignedVolume(*Asset<Mesh>::Load(path)), 0) << path;
}

TEST_F(ModelTest, ASkinnedPartFollowsItsBone) {
    SceneObject& character = Spawn(R"({"use": "Models/Characters/Character.glb", "position": [3, 0, 0]})");
    EXPECT_GT(character.Find("RightShoulder")->Position().x, 3);
    const auto& head = *character.Find("head")->GetComponent<SkinnedMeshRenderer>();
    // The character stands at x 3, yet the baked centre must equal the modelled one: Bake leaves
    // out the object's own place, while WorldBounds below includes it.
    const Vec3 modelled = head.GetMesh()->LocalBounds().center;
    EXPECT_LT(glm::distance(head.Bake()->LocalBounds().center, modelled), 1e-3f);

    SceneObject& bone = *character.Find("Chest");
    bone.SetPosition(bone.Position() + Vec3(0, 0, 9));
    EXPECT_LT(glm::distance(head.Bake()->LocalBounds().center, modelled + Vec3(0, 0, 9)), 1e-3f);
    EXPECT_TRUE(head.WorldBounds().Contains(modelled + Vec3(3, 0, 9)));
}

TEST_F(ModelTest, ABrokenFileIsNamed) {
    const std::string whole = Assets::ReadFile("Models/Props/Barrel.glb");
    std::string wrongIndex = whole;
    // The replacement is as long as the 12 characters it replaces, so the lengths stored in the
    // binary file still hold and the index alone is wrong. Were the text not found, replace would
    // throw.
    wrongIndex.replace(wrongIndex.find("\"POSITION\":0"), 12, "\"POSITION\":3");
    Assets::AddFile("Cut.glb", whole.substr(0, whole.size() / 2));
    Assets::AddFile("Text.glb", "not a model");
    Assets::AddFile("WrongIndex.glb", wrongIndex);
    for (const std::string path : {"Cut.glb", "Text.glb", "WrongIndex.glb", "Missing.glb", "Models/Props/Barrel.glb#Lid"}) {
        try {
            Asset<Mesh>::Load(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

TEST(MeshTest, APaletteRepaintsAColourAndItsShades) {
    Mesh mesh;
    mesh.vertices = {{.color = {200, 40, 40, 255}}, {.color = {150, 30, 30, 255}}, {.color = {40, 200, 40, 255}}};
    // The swap turns 200, 40, 40 into 0, 0, 200. The second vertex is the same red at three
    // quarters, 150, 30, 30, and so becomes three quarters of the blue, 0, 0, 150; the green one
    // matches nothing and stays.
    const PaletteSwap swap{*Color::FromHex("#C82828"), *Color::FromHex("#0000C8")};
    const auto painted = mesh.Recolored({&swap, 1});
    EXPECT_EQ(painted->vertices[0].color, PackedColor(0, 0, 200, 255));
    EXPECT_EQ(painted->vertices[1].color, PackedColor(0, 0, 150, 255));
    EXPECT_EQ(painted->vertices[2].color, mesh.vertices[2].color);
}

TEST(BitmapTest, SurvivesAPngAndRefusesACutOne) {
    Bitmap bitmap(3, 2);
    // Four bytes for each of six pixels make 24 different values up to 230, so none wraps.
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = uint8_t(i * 10);
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, bitmap.pixels);
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes end before the picture data is
    // whole.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Bitmap::Decode(""));
}

}  // namespace
}  // namespace Kestrane
