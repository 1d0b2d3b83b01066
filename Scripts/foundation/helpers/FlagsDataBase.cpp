/*
 * Finds flag sprites by country code through an index of the "Flags" asset folder, which holds
 * paths only, so a sprite is loaded on request.
 */
#include "Scripts/foundation/helpers/FlagsDataBase.h"

#include <map>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Strings.h"

namespace Kestrane {
namespace {

struct FlagPaths {
    std::map<std::string, std::string, std::less<>> byCode;

    FlagPaths() {
        // The key is the file name without extension, in capitals; if two files share one, the
        // first listed stays.
        for (const std::string& path : Assets::List("Flags")) byCode.emplace(ToUpper(std::filesystem::path(path).stem().string()), path);
    }
};

}  // namespace

Asset<Sprite> FlagsDataBase::TryGetByCountry(std::string_view code) {
    const auto& paths = AppOwned<FlagPaths>().byCode;
    // The lookup is case-sensitive, so a lowercase code finds nothing.
    const auto flag = paths.find(code);
    return flag == paths.end() ? nullptr : Asset<Sprite>::Load(flag->second);
}

}  // namespace Kestrane
