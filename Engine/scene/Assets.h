#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/core/Fields.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

/// A missing or malformed file under Assets/. The message names the file and the place in it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The packaged files, by resource path: a path below Assets/, with or without its extension.
namespace Assets {

void AddFolder(const std::filesystem::path& folder);  ///< Later folders hide files of earlier ones.
void AddFile(std::string path, std::string content);  ///< A file that exists only in memory.

bool Exists(std::string_view path);
/// The path with its extension: as given when that file exists, else with the first of `extensions` (or, with none, any) that does.
std::string Resolve(std::string_view path, std::initializer_list<std::string_view> extensions = {});
std::string ReadFile(std::string_view path);
std::filesystem::path DiskPath(std::string_view path);  ///< For libraries that open files themselves.
/// Every file below a folder, with extensions, sorted.
std::vector<std::string> List(std::string_view folder);

/// The file as it stands; ".json" may be left off.
Json ReadJson(std::string_view path);
/// The file laid over the one that its "use" member names, with styles filled in.
Json ReadData(std::string_view path);

}  // namespace Assets

/// Base of tuning assets: records that are loaded once from a JSON file and shared. A file's "type" member picks a registered subclass.
class DataAsset : public Tracked {
public:
    virtual void Describe(Fields&) {}
    const std::string& Path() const { return _path; }  ///< Empty for one written inline or made in code.
    std::string Name() const;                          ///< The last part of the path.

protected:
    virtual void OnLoaded() {}

private:
    friend struct AssetCache;

    std::string _path;
};

/// Loads each asset once for the running application. Used through `Asset<T>`.
struct AssetCache {
    using DataFactory = std::shared_ptr<DataAsset> (*)();

    static std::shared_ptr<void>& Slot(const std::type_info& type, std::string_view path);
    /// Forgets the loaded assets of these types that nothing else holds, then those that only they held, and gives the freed memory
    /// back; each is loaded again when next asked for. Only for types that are read from their file alone. Answers how many went.
    static int ReleaseUnused(std::initializer_list<std::type_index> types);
    /// Every loaded asset: its type's name and its path.
    static std::vector<std::pair<std::string, std::string>> Loaded();
    static std::shared_ptr<DataAsset> LoadData(std::string_view path, DataFactory fallback);
    static std::shared_ptr<DataAsset> ReadData(Json json, JsonReader& reader, DataFactory fallback);
    static void LoadRecord(FieldRef record, std::string_view path);
    [[noreturn]] static void ThrowWrongType(std::string_view path, const std::type_info& type);
};

/// A shared asset; in JSON its resource path or, for a described record, the record itself. T is one of:
///  - a `DataAsset`, or any other described record, read from a JSON file;
///  - a class with `static std::shared_ptr<T> Load(const std::string& path)`, which throws `AssetError`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> value) : _value(std::move(value)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Asset(const Asset<U>& other) : _value(other.Shared()) {}

    static Asset Load(std::string_view path);  ///< Throws `AssetError`.
    static Asset TryLoad(std::string_view path) { return Assets::Exists(path) ? Load(path) : Asset{}; }

    T* Get() const { return _value.get(); }
    const std::shared_ptr<T>& Shared() const { return _value; }
    T& operator*() const {
        if (!_value) [[unlikely]]
            Detail::ThrowEmptyRef(typeid(T*));
        return *_value;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _value != nullptr; }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> _value;
};

namespace Detail {

template <class T>
concept LoadsItself = requires(const std::string& path) {
    { T::Load(path) } -> std::convertible_to<std::shared_ptr<T>>;
};

template <class T>
std::shared_ptr<DataAsset> MakeData() {
    if constexpr (std::is_default_constructible_v<T>) {
        return std::make_shared<T>();
    } else {
        return nullptr;
    }
}

template <class T>
std::shared_ptr<T> CastData(const std::shared_ptr<DataAsset>& data) {
    auto cast = std::dynamic_pointer_cast<T>(data);
    if (!cast) AssetCache::ThrowWrongType(data->Path(), typeid(T));
    return cast;
}

}  // namespace Detail

template <class T>
Asset<T> Asset<T>::Load(std::string_view path) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        return Detail::CastData<T>(AssetCache::LoadData(path, &Detail::MakeData<T>));
    } else {
        std::shared_ptr<void>& slot = AssetCache::Slot(typeid(T), path);
        if (slot) return std::static_pointer_cast<T>(slot);
        std::shared_ptr<T> loaded;
        if constexpr (Detail::LoadsItself<T>) {
            loaded = T::Load(std::string(path));
        } else {
            loaded = std::make_shared<T>();
            AssetCache::LoadRecord(*loaded, path);
        }
        slot = loaded;
        return loaded;
    }
}

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, JsonReader& reader) {
        if (json.IsNull() || json == Json("")) {
            asset = {};
        } else if (!json.IsObject()) {
            asset = Asset<T>::Load(json.AsString());
        } else if constexpr (std::is_base_of_v<DataAsset, T>) {
            asset = Detail::CastData<T>(AssetCache::ReadData(json, reader, &Detail::MakeData<T>));
        } else if constexpr (Described<T> && std::is_default_constructible_v<T>) {
            asset = std::make_shared<T>();
            RecordRef(*asset).Read(json, reader);
        } else {
            throw JsonError("expected a resource path");
        }
    }
};

}  // namespace Kestrane
