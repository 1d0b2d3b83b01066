/*
 * Checks how JSON templates become objects: includes with parameters, overrides and styles, shared
 * tuning assets, error messages, and the release of unused templates. The fixture registers the
 * types and adds virtual files, which the tests then include, load or instantiate by name. Lamp is
 * the subject, as it has a plain field, a colour, a reference to another lamp, an asset and an
 * event that can be wired from JSON.
 */
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

struct LampConfig : DataAsset {
    int watts = 0, volts = 0;
    void Describe(Fields& fields) override { fields("watts", watts)("volts", volts); }
};

struct NeonConfig : LampConfig {};

struct Lamp : Component {
    std::string label;
    Color color;
    int level = 0;
    Ref<Lamp> partner;
    Asset<LampConfig> config;
    Event<int> OnDimmed;

    void Describe(Fields& f) override {
        f("label", label)("color", color)("level", level)("partner", partner)("config", config)("OnDimmed", OnDimmed);
    }
    void DescribeActions(Actions& actions) override { actions("SetLevel", this, &Lamp::SetLevel); }
    void SetLevel(int value) { level = value; }
};

struct TemplateTest : EngineTest {
    TemplateTest() {
        app.GetRegistry().Components<Lamp>().DataAssets<NeonConfig>();
        Assets::AddFile("Styles/Sample.json", R"({"sampleRed": "#F00", "sampleBright": {"level": 9, "color": "@sampleRed"}})");
        // "${label} lamp" splices the parameter into a longer string, while "$level" stands for
        // the whole value. A null level counts as not given, so the style's value shows through.
        Assets::AddFile("Pair.json", R"json({"params": {"label": "plain", "level": null}, "children": [
            {"name": "Left", "Lamp": {"style": "sampleBright", "label": "${label} lamp", "level": "$level", "partner": "Right"}},
            {"name": "Right", "Lamp": {"OnDimmed": ["Left.SetLevel", "Right.SetActive(false)"]}}]})json");
    }
    static Lamp& LampAt(SceneObject& root, std::string_view path) { return *root.Find(path)->GetComponent<Lamp>(); }
};

TEST_F(TemplateTest, IncludesTakeParametersOverridesAndStylesAndKeepTheirOwnReferences) {
    SceneObject& root = Spawn(R"({"children": [
        {"use": "Pair", "name": "A"},
        {"use": "Pair", "name": "B", "with": {"label": "red", "level": 2}, "set": {"Left": {"Lamp": {"color": "#00F"}}}}]})");
    EXPECT_EQ(LampAt(root, "A/Left").label, "plain lamp");
    // No level was passed, so the style's 9 stands; B passes 2, which beats the style.
    EXPECT_EQ(LampAt(root, "A/Left").level, 9);
    EXPECT_EQ(LampAt(root, "A/Left").color, Color(1, 0, 0, 1));
    EXPECT_EQ(LampAt(root, "B/Left").label, "red lamp");
    EXPECT_EQ(LampAt(root, "B/Left").level, 2);
    EXPECT_EQ(LampAt(root, "B/Left").color, Color(0, 0, 1, 1));
    // "Right" is looked up within the include it was written in, so B's left lamp does not get A's
    // right one.
    EXPECT_EQ(LampAt(root, "B/Left").partner, &LampAt(root, "B/Right"));

    // "Left.SetLevel" names no argument and receives the event's 4, while "Right.SetActive(false)"
    // brings its own.
    LampAt(root, "B/Right").OnDimmed(4);
    EXPECT_EQ(LampAt(root, "B/Left").level, 4);
    EXPECT_FALSE(root.Find("B/Right")->IsActiveSelf());
}

TEST_F(TemplateTest, TuningAssetsAreSharedTypedAndCanBeReadWithoutAnInstance) {
    Assets::AddFile("Base.json", R"({"watts": 40, "volts": 230})");
    Assets::AddFile("Neon.json", R"({"use": "Base", "type": "NeonConfig", "watts": 5})");
    Assets::AddFile("Sign.json", R"({"Lamp": {"config": "Neon"}})");
    const auto sign = Prefab<Lamp>::Load("Sign");
    // Neon takes volts from Base and replaces watts. Asked for by its own type or through the base
    // type, it is the same object.
    EXPECT_EQ(sign->config.Get(), Asset<NeonConfig>::Load("Neon").Get());
    EXPECT_EQ(sign->config->watts, 5);
    EXPECT_EQ(sign->config->volts, 230);
    // Reading through the prefab has put no lamp in the scenes, not even an inactive one.
    EXPECT_EQ(FindInScenes<Lamp>(Inactive::Include), nullptr);
}

TEST_F(TemplateTest, AFaultNamesItsFileAndPlace) {
    // Each first string is spliced into the object "Desk" of Bad.json, and the second must end the
    // error's text. Faults in a style or an include name Desk alone; unknown components, fields,
    // assets and actions name the path from the root, Bad/Desk.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Lump": {})", "Bad.json: Bad/Desk: unknown component \"Lump\""},
        {R"("Lamp": {"colour": "#FFF"})", "Bad.json: Bad/Desk: Lamp: unknown field \"colour\""},
        {R"("Lamp": {"config": "Nowhere"})", "Bad.json: Bad/Desk: Lamp.config: unknown asset \"Nowhere\""},
        {R"("Lamp": {"partner": "Ghost"})", "Lamp is named \"Ghost\""},
        {R"("Lamp": {"OnDimmed": "Explode"})", "Bad.json: Bad/Desk: Lamp.OnDimmed: nothing answers to \"Explode\""},
        {R"("Lamp": {"style": "gaudy"})", "Bad.json: Desk: unknown style \"gaudy\""},
        {R"("use": "Pair", "with": {"size": 1})", "Bad.json: Desk: Pair.json: has no parameter \"size\""},
        {R"("use": "Pair", "set": {"Middle": {}})", "Bad.json: Desk: \"set\" finds no object \"Middle\""},
    };
    for (const auto& [members, message] : cases) {
        try {
            Template::FromJson(Json::Parse(fmt::format(R"({{"children": [{{"name": "Desk", {}}}]}})", members)), "Bad.json")->Instantiate();
            // Reached only if nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << members;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).ends_with(message)) << error.what();
        }
    }
}

struct Shelf : Component {
    Prefab<> item;
    void Describe(Fields& fields) override { fields("item", item); }
};

TEST_F(TemplateTest, AnUnusedTemplateIsLetGoWithWhatOnlyItHeld) {
    app.GetRegistry().Components<Shelf>();
    Assets::AddFile("Item.json", R"({"Lamp": {"label": "item"}})");
    Assets::AddFile("Shelf.json", R"({"Shelf": {"item": "Item"}})");
    Assets::AddFile("Lamps/Bulb.json", R"({"type": "NeonConfig", "watts": 40})");
    // Weak pointers watch the assets without counting as users, which would keep them from being
    // released.
    const std::weak_ptr<Template> shelf = Asset<Template>::Load("Shelf").Shared(), item = Asset<Template>::Load("Item").Shared();
    const std::weak_ptr<LampConfig> tuning = Asset<LampConfig>::Load("Lamps/Bulb").Shared();
    Asset<Template>::Load("Shelf")->Prototype();  // which holds the item's template
    SceneObject& made = Asset<Template>::Load("Shelf")->Instantiate();

    // Only the shelf's template goes in this round: its prototype goes with it, but the spawned
    // shelf still refers to the item. Once that is destroyed, the second round releases the item.
    EXPECT_EQ(AssetCache::ReleaseUnused({typeid(Template)}), 1);
    EXPECT_TRUE(shelf.expired());
    EXPECT_FALSE(item.expired()) << "the shelf in the scene still holds it";
    EXPECT_EQ(Asset<LampConfig>::Load("Lamps/Bulb").Get(), tuning.lock().get()) << "tuning is never let go";

    made.Destroy();
    RunFrames();
    EXPECT_EQ(AssetCache::ReleaseUnused({typeid(Template)}), 1);
    EXPECT_TRUE(item.expired());
    EXPECT_EQ(Asset<Template>::Load("Item")->Instantiate().GetComponent<Lamp>()->label, "item") << "and it loads again when asked for";
}

}  // namespace
}  // namespace Kestrane
