// Cuts the models listed in Config/Fractures.json into the chunk sets that breakable covers load. The build runs it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "Engine/scene/Application.h"
#include "Scripts/match/fracture/BakedChunks.h"
#include "Scripts/match/fracture/authoring/MeshConversion.h"
#include "Scripts/match/fracture/authoring/Shardwright.h"

namespace Kestrane {
namespace {

constexpr float VolumeTolerance = 0.02f;  ///< Fraction by which the chunks may differ from their model.

// One entry of the config: a set of cutting parameters and the models that are cut with it.
// Describe gives the JSON names of both fields.
struct Recipe {
    Asset<FractureParameters> parameters;
    std::vector<std::string> models;

    void Describe(Fields& fields) { fields("parameters", parameters)("models", models); }
};

void Bake(const std::string& model, const FractureParameters& parameters, const std::filesystem::path& folder) {
    const Asset<Mesh> mesh = Asset<Mesh>::Load(model);
    const ChunkSet set{Shardwright::CreateChunks(*mesh, parameters)};
    float volume = 0;
    for (const auto& chunk : set.chunks) volume += ToCutMesh(*chunk).SignedVolume();
    // The ratio ignores the sign that both volumes share. Chunks of 2.03 for a model of 2 are
    // 0.015 off and pass; 1.95 is 0.025 off and fails. The negated comparison also refuses NaN,
    // which a plain "greater than" would let through.
    if (!(std::abs(volume / ToCutMesh(*mesh).SignedVolume() - 1) <= VolumeTolerance))
        throw AssetError(model + ": its chunks do not add up to it; is the mesh closed?");

    // Keeps the model's own subfolders under the output folder. Models that differ only in their
    // extension would share one file.
    const std::filesystem::path file = (folder / model).replace_extension(".chunks");
    std::filesystem::create_directories(file.parent_path());
    // Flushed before the test, so that a failed write shows here as well as a failed open.
    if (!(std::ofstream(file, std::ios::binary) << set.Save() << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace Kestrane

int main(int argc, char** argv) try {
    using namespace Kestrane;

    std::filesystem::path assets, output;
    CLI::App options("Cuts breakable models into chunks");
    options.add_option("assets", assets, "The folder of source assets")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", output, "The folder of built assets")->required();
    CLI11_PARSE(options, argc, argv);

    Application app;
    Assets::AddFolder(assets);
    app.GetRegistry().DataAssets<VoronoiParameters, ClusteredParameters, SlicingParameters>();
    // The first model that fails ends the run with exit code 1; files written before it stay.
    for (const Recipe& recipe : FromJson<std::vector<Recipe>>(Assets::ReadJson("Config/Fractures"), JsonForm::Authored))
        for (const std::string& model : recipe.models) Bake(model, *recipe.parameters, output);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
