#include "Engine/scene/Scenes.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

class Lone : public Component, public Counted<Lone> {};

class CountedTest : public EngineTest {
protected:
    CountedTest() { app.GetRegistry().Components<Lone>(); }

    /// The counted answer must be the searched one, whatever the scenes hold.
    static Lone* Found() {
        Lone* searched = FindInScenes<Lone>();
        EXPECT_EQ(FindCountedInScenes<Lone>(), searched);
        return searched;
    }
};

TEST_F(CountedTest, FindsWhatASearchOfTheScenesWouldFind) {
    EXPECT_EQ(Found(), nullptr);

    SceneObject& holder = Spawn(R"({"name": "holder", "children": [{"name": "lone", "Lone": {}}]})");
    Lone& first = *holder.GetComponentInChildren<Lone>();
    EXPECT_EQ(Found(), &first);

    first.SetEnabled(false);  // a disabled component is still found
    EXPECT_EQ(Found(), &first);
    first.SetEnabled(true);

    holder.SetActive(false);  // but not beneath an inactive object
    EXPECT_EQ(Found(), nullptr);

    // With two, the first in the scenes' order wins, whichever was made first.
    Lone& second = Spawn<Lone>(R"({"name": "second", "Lone": {}})");
    EXPECT_EQ(Found(), &second);
    holder.SetActive(true);
    EXPECT_EQ(Found(), &first);

    holder.Destroy();
    RunFrames();
    EXPECT_EQ(Counted<Lone>::Instances().size(), 1u);
    EXPECT_EQ(Found(), &second);
}

TEST_F(CountedTest, AnInstanceOutsideTheScenesIsNotFound) {
    const auto outside = std::make_unique<SceneObject>("outside");
    Lone& loose = outside->AddComponent<Lone>();
    EXPECT_EQ(Counted<Lone>::Instances().size(), 1u);
    EXPECT_EQ(&Counted<Lone>::Instances().front()->Self(), &loose);
    EXPECT_EQ(Found(), nullptr);
}

}  // namespace
}  // namespace Kestrane
