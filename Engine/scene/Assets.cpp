/*
 * Keeps a catalogue of file names, each leading to a file on disk or to content in memory, and a
 * cache of what was loaded from them. A request is resolved to a catalogued name, read as JSON,
 * merged with the bases it names under "use", filled in from the styles, and then written into an
 * asset or record. Data assets stay in the cache, by type and path, until nothing else holds them
 * and their type is released.
 */
#include "Engine/scene/Assets.h"

#include <cxxabi.h>

#include <fstream>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Engine/core/Memory.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Registry.h"
#include "Engine/scene/Styles.h"

namespace Kestrane {
namespace {

constexpr int MaxUseDepth = 16;

struct Catalogue {
    struct File {
        std::filesystem::path disk;  ///< Empty for a file in memory.
        std::string content;
    };

    // Sorted, which the prefix searches with `lower_bound` rely on; `std::less<>` lets a
    // `string_view` be looked up without building a string.
    std::map<std::string, File, std::less<>> files;
};

struct LoadedAssets {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> slots;
};

// Tries the exact name, then each extension in the order given. With no extensions given, the
// first name in sorted order that continues with a dot will do: "ui/logo" finds "ui/logo.json"
// before "ui/logo.png".
std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const auto& files = AppOwned<Catalogue>().files;
    if (files.contains(path)) return std::string(path);
    for (const std::string_view extension : extensions) {
        if (std::string name = std::string(path).append(extension); files.contains(name)) return name;
    }
    // The dot keeps "door" from finding "doorway.png".
    const std::string stem = std::string(path) + '.';
    const auto any = files.lower_bound(stem);
    if (extensions.size() == 0 && any != files.end() && any->first.starts_with(stem)) return any->first;
    return std::nullopt;
}

const Catalogue::File& FileAt(std::string_view path) { return AppOwned<Catalogue>().files.at(Assets::Resolve(path)); }

/// Runs a step of loading a file, putting the file's name in front of what goes wrong.
template <class Step>
auto InFile(std::string_view path, Step step) {
    try {
        return step();
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

Json WithBase(Json json, int depth) {
    if (!json.Find("use")) return json;
    // Depth counts from 0, so 17 links are followed and a file at depth 17 that still has a "use"
    // fails, even if the chain is no circle.
    if (depth > MaxUseDepth) throw JsonError("\"use\" goes round in a circle");
    // The base is completed with its own bases first, then this file's fields are merged into it.
    // "use" is taken out before that, so the result does not carry it.
    Json base = WithBase(Assets::ReadJson(json["use"].AsString()), depth + 1);
    json.Erase("use");
    base.Merge(json);
    return base;
}

/// Makes the kind of asset that the "type" member names, and takes that member out. A "type" that names no registered class is an
/// ordinary field.
std::shared_ptr<DataAsset> MakeTyped(Json& json, AssetCache::DataFactory fallback) {
    const Json& type = json["type"];
    if (const auto factory = type.IsString() ? AppOwned<Registry>().FindDataAsset(type.AsString()) : nullptr) {
        // `type` refers into `json` and must not be read after this; the factory was fetched
        // beforehand.
        json.Erase("type");
        return factory();
    }
    if (auto asset = fallback()) return asset;
    throw JsonError(fmt::format("unknown asset type {}", type.Dump()));
}

std::string ReadableName(std::type_index type) {
    // The demangled name is allocated with malloc, hence `std::free`. Where demangling fails it is
    // null, and the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return ReplaceAll(name ? name.get() : type.name(), "Kestrane::", "");
}

}  // namespace

void Assets::AddFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Joining with "" ends the folder in a slash, so that the cut takes it off too:
    // "data/ui/a.json" under "data" becomes "ui/a.json".
    const size_t prefix = (folder / "").generic_string().size();
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, ignored)) {
        // A file replaces one already catalogued under the same name, so folders added later win.
        if (entry.is_regular_file()) AppOwned<Catalogue>().files[entry.path().generic_string().substr(prefix)] = {entry.path(), {}};
    }
}

void Assets::AddFile(std::string path, std::string content) { AppOwned<Catalogue>().files[std::move(path)] = {{}, std::move(content)}; }

bool Assets::Exists(std::string_view path) { return FindFile(path, {}).has_value(); }

std::string Assets::Resolve(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (auto found = FindFile(path, extensions)) return std::move(*found);
    throw AssetError(fmt::format("unknown asset \"{}\"", path));
}

std::filesystem::path Assets::DiskPath(std::string_view path) { return FileAt(path).disk; }

std::string Assets::ReadFile(std::string_view path) {
    const Catalogue::File& file = FileAt(path);
    if (file.disk.empty()) return file.content;
    // Opened at its end, so that `tellg` gives the size. A file that does not open gets size 0 and
    // then fails at `seekg`, while an empty file reads as an empty string.
    std::ifstream stream(file.disk, std::ios::binary | std::ios::ate);
    std::string content(stream ? size_t(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(content.data(), std::ssize(content))) throw AssetError(fmt::format("{}: cannot be read", path));
    return content;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    const auto& files = AppOwned<Catalogue>().files;
    // The slash keeps "ui" from listing "uikit/a.json". An empty folder lists the whole catalogue.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::vector<std::string> paths;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

Json Assets::ReadJson(std::string_view path) {
    const std::string file = Resolve(path, {".json"});
    return InFile(file, [&] { return Json::Parse(ReadFile(file)); });
}

Json Assets::ReadData(std::string_view path) {
    return InFile(path, [&] {
        Json json = WithBase(ReadJson(path), 0);
        // After the merge, so that values that came from a base are filled in as well.
        Styles::FillValues(json);
        return json;
    });
}

// Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0, so the whole path is the name.
std::string DataAsset::Name() const { return _path.substr(_path.rfind('/') + 1); }

// "a/b" and "a/b.json" share a slot. Asking makes an empty one if there is none, and the reference
// outlasts the adding of other slots, until its own is erased.
std::shared_ptr<void>& AssetCache::Slot(const std::type_info& type, std::string_view path) {
    if (path.ends_with(".json")) path.remove_suffix(5);
    return AppOwned<LoadedAssets>().slots[{type, std::string(path)}];
}

int AssetCache::ReleaseUnused(std::initializer_list<std::type_index> types) {
    auto& slots = AppOwned<LoadedAssets>().slots;
    int released = 0;
    for (bool more = true; more;) {
        // Dropped outside the loop: a template that goes takes its prototype's objects with it, which may ask the cache for more.
        std::vector<std::shared_ptr<void>> unused;
        for (auto slot = slots.begin(); slot != slots.end();) {
            // A count of 1 means that the cache alone holds it. Slots left empty count 0 and stay.
            const bool alone = slot->second.use_count() == 1 && std::ranges::find(types, slot->first.first) != types.end();
            if (alone) unused.push_back(std::move(slot->second));
            slot = alone ? slots.erase(slot) : std::next(slot);
        }
        released += int(unused.size());
        // Another round, since what was dropped may have held others: a texture held by the cache
        // and a template counts 2 now, and 1 once `unused` has gone.
        more = !unused.empty();
    }
    Memory::GiveBackFreed();
    return released;
}

std::vector<std::pair<std::string, std::string>> AssetCache::Loaded() {
    std::vector<std::pair<std::string, std::string>> loaded;
    for (const auto& [key, asset] : AppOwned<LoadedAssets>().slots) {
        if (asset) loaded.emplace_back(ReadableName(key.first), key.second);
    }
    return loaded;
}

std::shared_ptr<DataAsset> AssetCache::LoadData(std::string_view path, DataFactory fallback) {
    std::shared_ptr<void>& slot = Slot(typeid(DataAsset), path);
    // The cast back from void holds because the slot is filled from a `DataAsset` pointer,
    // whatever class the asset is.
    if (slot) return std::static_pointer_cast<DataAsset>(slot);
    const std::string file = Assets::Resolve(path, {".json"});
    return InFile(file, [&] {
        Json json = Assets::ReadData(file);
        const auto asset = MakeTyped(json, fallback);
        asset->_path = file.substr(0, file.rfind('.'));
        Populate(*asset, json, JsonForm::Authored);
        // Filled after `Populate`, so that a file that fails there is tried again on the next
        // request, and before `OnLoaded`, which can then already find this asset in the cache.
        slot = asset;
        asset->OnLoaded();
        return asset;
    });
}

// For data written inside other data: it may name a base and a type as a file does, but gets no
// path and no slot, so each call makes a new asset.
std::shared_ptr<DataAsset> AssetCache::ReadData(Json json, JsonReader& reader, DataFactory fallback) {
    json = WithBase(std::move(json), 0);
    Styles::FillValues(json);
    const auto asset = MakeTyped(json, fallback);
    RecordRef(*asset).Read(json, reader);
    asset->OnLoaded();
    return asset;
}

void AssetCache::LoadRecord(FieldRef record, std::string_view path) {
    const std::string file = Assets::Resolve(path, {".json"});
    InFile(file, [&] { Populate(record, Assets::ReadData(file), JsonForm::Authored); });
}

void AssetCache::ThrowWrongType(std::string_view path, const std::type_info& type) {
    throw AssetError(fmt::format("{}: is no {} (does it name its \"type\", and is that registered?)", path, TypeName(type)));
}

}  // namespace Kestrane
