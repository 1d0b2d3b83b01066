/*
 * Checks that a country's longitude and latitude become the right marker position on the world
 * map, by computing the same projection beside the code. Each case builds a map with a pool of one
 * marker, adds France and reads where the marker was put.
 */
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/match/search/SearchUI.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using WorldMapTest = GameTest;

TEST_F(WorldMapTest, AMarkerLiesWhereItsCountryIsOnAMapOfTheGivenSizeOrOfThePicturesOwn) {
    // A map size of zero stands for the picture's own rectangle, 1000 by 500. The markers' holder
    // is 400 by 100, so measuring that instead would fail both cases.
    for (const auto& [mapSize, world] : {std::pair{"[0, 0]", Vec2(1000, 500)}, {"[2000, 600]", Vec2(2000, 600)}}) {
        SceneObject& root = Spawn(fmt::format(R"({{"Canvas": {{}}, "PoolInstaller": {{}}, "children": [{{
            "name": "Map", "RectTransform": {{"size": [1000, 500]}}, "Image": {{}}, "CountryCentroidProvider": {{}},
            "WorldMapUI": {{"mapImage": ".", "markersHolder": "Markers", "centroidProvider": ".", "mapSize": {},
                           "markerPool": {{"PooledAmount": 1, "Template": {{"name": "Marker", "RectTransform": {{"size": 10}}, "Image": {{}}}}}}}},
            "children": [{{"name": "Markers", "RectTransform": {{"size": [400, 100]}}}}]}}]}})",
                                              mapSize));
        SceneObject& map = *root.Find("Map");
        const CountryCentroid& france = *map.GetComponent<CountryCentroidProvider>()->TryGetCountry("FR");
        map.GetComponent<WorldMapUI>()->AddCountryMarker("FR", 0, false);
        const std::vector<Image*> markers = map.Find("Markers")->GetComponentsInChildren<Image>(Inactive::Include);
        ASSERT_EQ(markers.size(), 1u) << mapSize;
        // Fractions of the map, counted from its centre: latitude 46.6 gives 43.4 / 180 - 0.5,
        // about -0.26, or some -129 on a height of 500.
        const Vec2 expected = (Vec2((france.Longitude + 180) / 360, (90 - france.Latitude) / 180) - 0.5f) * world;
        const Vec2 placed = markers[0]->Rectangle().AnchoredPosition();
        EXPECT_NEAR(placed.x, expected.x, 0.01f) << mapSize;
        EXPECT_NEAR(placed.y, expected.y, 0.01f) << mapSize;
        root.Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Kestrane
