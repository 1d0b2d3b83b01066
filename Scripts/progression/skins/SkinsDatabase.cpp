/*
 * Loads the skins of one folder into an ordered catalogue and answers which is selected, current
 * or next for an opponent. Each catalogued skin's selection event is forwarded to one shared
 * event, so listeners need not know the single skins. The catalogue and the pool of undrawn skins
 * are shared by all callers.
 */
#include "Scripts/progression/skins/SkinsDatabase.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/Strings.h"

namespace Kestrane {
namespace {

constexpr std::string_view SkinsFolder = "Shop/Skins";

// Compares as a number, so "Skin 2" comes before "Skin 12", which sorting by text would reverse. A
// name without one throws out of the catalogue's constructor.
int OrderNumber(const Asset<SkinData>& skin) {
    const std::string name = skin->Name();
    const auto pieces = Split(name, ' ');
    const std::optional<int> number = pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
    if (!number) throw AssetError(skin->Path() + ": a skin's file name needs a number after its first space");
    return *number;
}

struct SkinCatalogue : Tracked {
    OrderedMap<int, Asset<SkinData>> skins;
    std::vector<Asset<SkinData>> undrawn;
    Event<Asset<SkinConfig>> onSelected;

    SkinCatalogue() {
        std::vector<Asset<SkinData>> found;
        for (const std::string& path : Assets::List(SkinsFolder)) found.push_back(Asset<SkinData>::Load(path));
        std::ranges::stable_sort(found, {}, OrderNumber);
        for (const Asset<SkinData>& skin : found) Add(skin);
    }

    void Add(const Asset<SkinData>& skin) {
        // A skin whose ID is taken is left out and not subscribed to, so selecting it does not
        // raise the shared event.
        if (!skins.TryAdd(skin->id, skin)) return Log::Error(Format("{0}: skin ID {1} is already taken", skin->Path(), skin->id));
        skin->OnSelected.Subscribe(this, [this](const Asset<SkinConfig>& config) { onSelected(config); });
    }
};

}  // namespace

Event<Asset<SkinConfig>>& SkinsDatabase::OnSelected() { return AppOwned<SkinCatalogue>().onSelected; }

const OrderedMap<int, Asset<SkinData>>& SkinsDatabase::Data() { return AppOwned<SkinCatalogue>().skins; }

int SkinsDatabase::GetSelected() {
    const int stored = SkinData::GetSelected();
    return Data().Contains(stored) ? stored : 0;
}

Asset<SkinConfig> SkinsDatabase::GetCurrent() { return Data().GetOr(GetSelected(), {})->Template(); }

Asset<SkinData> SkinsDatabase::GetRandom() {
    std::vector<Asset<SkinData>>& undrawn = AppOwned<SkinCatalogue>().undrawn;
    // Refilled once the pool is empty: with three skins, draws one to three all differ, and the
    // fourth may be any of them, even the third again.
    if (undrawn.empty()) {
        for (const auto& [id, skin] : Data()) undrawn.push_back(skin);
    }
    Asset<SkinData> drawn = Random::Pick(undrawn);
    std::erase(undrawn, drawn);
    return drawn;
}

}  // namespace Kestrane
