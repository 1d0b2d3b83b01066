/*
 * Checks the order in which components come to life, run and go, by having a component append each
 * call it receives to one shared string. The tests spawn objects from JSON, run frames and compare
 * what Take returns with the expected line; Take also empties the string, so a comparison covers
 * just the calls since the last one. Further tests cover what an installer serves, a scene held
 * back from starting, and poses under a new parent.
 */
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

std::string trace;

struct Beacon : Tracked {};

class Tracer : public Component {
public:
    Ref<Beacon> beacon;

    void Describe(Fields& fields) override { fields("order", _order)("hides", _hides); }
    int ExecutionOrder() const override { return _order; }
    void Inject(Container& services) override {
        services.Optional(beacon);
        Note("inject");
    }

private:
    void Note(const char* step) const { trace += Name() + "." + step + " "; }
    void OnCreate() override {
        Note("create");
        // This runs before the object's own OnEnable, which must then not be called.
        if (_hides) Object().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int _order = 0;
    bool _hides = false;
};

class BeaconInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindNew<Beacon>(); }
};

class LifeCycleTest : public EngineTest {
protected:
    LifeCycleTest() {
        app.GetRegistry().Components<Tracer, BeaconInstaller>();
        trace.clear();
    }
    static std::string Take() { return std::exchange(trace, {}); }
};

TEST_F(LifeCycleTest, RunsItsStepsInOrder) {
    const Ref<SceneObject> a = &Spawn(R"({"name": "a", "Tracer": {}, "children": [
        {"name": "b", "Tracer": {"order": -1}}, {"name": "off", "active": false, "Tracer": {}}]})");
    // Injection goes down the tree and reaches the inactive object too. Creation goes by order, so
    // b at -1 comes before a at 0, and each is enabled right after it is created.
    EXPECT_EQ(Take(), "a.inject b.inject off.inject b.create b.enable a.create a.enable ");
    app.RunFrame(0.021);
    EXPECT_EQ(Take(), "b.first a.first b.fixed a.fixed b.update a.update b.late a.late ");

    a->SetActive(false);
    RunFrames();
    a->SetActive(true);
    // Disabling goes from parent to child whatever the order, enabling goes by order again, and
    // the first-frame step is not repeated.
    EXPECT_EQ(Take(), "a.disable b.disable b.enable a.enable ");

    a->Destroy();
    // Destroy waits for the frame: the reference still holds, and a frame of no length runs the
    // updates, without a fixed step, before the object goes.
    EXPECT_TRUE(a);
    app.RunFrame(0);
    EXPECT_EQ(Take(), "b.update a.update b.late a.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, AnObjectThatHidesItselfOnCreationStillCreatesItsContents) {
    Spawn(R"({"name": "a", "Tracer": {"hides": true}, "children": [{"name": "b", "Tracer": {}}]})");
    RunFrames();
    EXPECT_EQ(Take(), "a.inject b.inject a.create b.create ");
}

TEST_F(LifeCycleTest, AnInstallerServesItsOwnBranchForAsLongAsItLives) {
    SceneObject& root =
        Spawn(R"({"BeaconInstaller": {}, "Tracer": {}, "children": [{"name": "own", "BeaconInstaller": {}, "Tracer": {}}]})");
    const Ref<Beacon> shared = root.GetComponent<Tracer>()->beacon;
    ASSERT_TRUE(shared);
    // An object spawned beneath root shares its beacon, the nearer installer on "own" gives
    // another, and an object outside gets none.
    EXPECT_EQ(Spawn<Tracer>(R"({"Tracer": {}})", &root).beacon, shared);
    EXPECT_NE(root.Find("own")->GetComponent<Tracer>()->beacon, shared);
    EXPECT_FALSE(Spawn<Tracer>(R"({"Tracer": {}})").beacon);
    root.Destroy();
    RunFrames();
    EXPECT_FALSE(shared);
}

TEST_F(LifeCycleTest, AHeldSceneComesToLifeOnlyWhenAllowed) {
    Assets::AddFile("Scenes/Held.json", R"({"Tracer": {}})");
    const auto load = Scenes::LoadAsync("Held", false);
    RunFrames(5);
    EXPECT_EQ(load->Progress(), SceneLoad::ReadyProgress);
    EXPECT_EQ(Take(), "");
    load->AllowActivation();
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(Take().starts_with("Held.inject Held.create Held.enable Held.first"));
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [3, 2, 3]})");
    child.SetParent(&parent);
    // The offset (2, 0, 0), turned back by 90 degrees about y, is (0, 0, 2), and the parent's
    // scale of 2 halves it to (0, 0, 1).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-5f);
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace Kestrane
