/*
 * Replaces configuration files with variants from the resources folder. The variants are indexed
 * by file name, ignoring case, and the selection for a file is kept in LocalStorage. Selecting
 * stores a name and no more: ApplyToEntries writes the variant's text to the remote entries, and
 * ApplyOffers passes it to the offer engine. Initialize arranges the latter for when the engine is
 * ready and after the remote configuration arrives, while ApplyAndNotify does both at once.
 */
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"

#include <map>

#include "Engine/core/Format.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr std::string_view UnprefixedVariant = "Override";
constexpr std::string_view SelectionKeyPrefix = "RemoteConfigOverride_";
constexpr std::string_view OverridesFolder = "RemoteConfigOverrides";
constexpr std::string_view VariantSeparator = "__";
// The position of a name is its section's index in SectionTexts, so the order matters. Letter case
// does not, because the lookup ignores it.
constexpr std::array<std::string_view, IOfferEngine::SectionCount> OfferFileNames = {
    "offerSystem_offers", "offerSystem_popupsAndTriggers", "offersystem_shop", "offerSystem_homeButton", "offerSystem_uiExtension"};

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

struct ShippedVariants {
    /// File name, then variant name, then the variant's resource path.
    std::map<std::string, std::map<std::string, std::string>, LessIgnoreCase> files;

    ShippedVariants() {
        for (const std::string& path : Assets::List(OverridesFolder)) {
            const std::string name = Stem(path);
            const size_t separator = name.find(VariantSeparator);
            // The first separator splits the name: low__shop gives variant low of file shop, and
            // a__b__c gives variant a of file b__c.
            if (separator != std::string::npos && separator > 0) {
                files[name.substr(separator + VariantSeparator.size())][name.substr(0, separator)] = path;
            } else {
                // Without a variant in front, leading underscores are dropped: both shop and
                // __shop become the variant Override of file shop. The min keeps substr in range
                // for a name made of underscores alone.
                files[name.substr(std::min(name.find_first_not_of('_'), name.size()))][std::string(UnprefixedVariant)] = path;
            }
        }
    }
};

const auto& VariantFiles() { return AppOwned<ShippedVariants>().files; }

// Lower-casing gives Shop and shop the same stored key, to match the index, which treats them as
// one file.
std::string SelectionKey(std::string_view fileName) { return std::string(SelectionKeyPrefix) + ToLower(fileName); }

std::optional<std::string> GetSelectedText(std::string_view fileName) {
    const auto file = VariantFiles().find(fileName);
    if (file == VariantFiles().end()) return std::nullopt;
    // A stored name that is no longer among the variants counts as no selection. So does an empty
    // one, since the index holds no empty variant names.
    const auto variant = file->second.find(RemoteConfigOverrides::GetSelectedVariant(fileName));
    if (variant == file->second.end()) return std::nullopt;
    return Assets::ReadFile(variant->second);
}

void ApplyOffers() {
    const Ref<IOfferEngine> offers = IOfferEngine::Find();
    // Nothing is lost when the engine is not ready yet: the WhenReady hook set in Initialize calls
    // this again.
    if (!offers || !offers->IsReady()) return;
    IOfferEngine::SectionTexts texts;
    std::ranges::transform(OfferFileNames, texts.begin(), GetSelectedText);
    // With no variant selected for any section, the engine is left alone and keeps the
    // configuration it has.
    if (texts != IOfferEngine::SectionTexts{}) offers->UpdateConfiguration(texts);
}

/// A frame late, so that it comes after the offer engine has taken the downloaded files.
Routine ApplyOffersNextFrame() {
    co_await NextFrame{};
    ApplyOffers();
}

}  // namespace

void RemoteConfigOverrides::Initialize() {
    if (const Ref<IOfferEngine> offers = IOfferEngine::Find()) offers->WhenReady(Owner::App(), ApplyOffers);
    QVKAnalytics::OnRemoteConfigReadyEvent().Subscribe(Owner::App(), [] { StartRoutine(Owner::App(), ApplyOffersNextFrame()); });
}

std::vector<std::string> RemoteConfigOverrides::FileNames() {
    std::vector<std::string> names;
    for (const auto& [name, variants] : VariantFiles()) names.push_back(name);
    return names;
}

std::vector<std::string> RemoteConfigOverrides::GetVariants(std::string_view fileName) {
    std::vector<std::string> names;
    if (const auto file = VariantFiles().find(fileName); file != VariantFiles().end()) {
        for (const auto& [name, path] : file->second) names.push_back(name);
    }
    return names;
}

std::string RemoteConfigOverrides::GetSelectedVariant(std::string_view fileName) { return LocalStorage::GetString(SelectionKey(fileName)); }

void RemoteConfigOverrides::SelectVariant(std::string_view fileName, std::string_view variant) {
    LocalStorage::SetString(SelectionKey(fileName), variant);
}

void RemoteConfigOverrides::ClearAll() {
    // Storing an empty name is how a selection is removed. Values already applied stay in the
    // entries.
    for (const std::string& name : FileNames()) SelectVariant(name, "");
}

void RemoteConfigOverrides::ApplyToEntries() {
    std::map<std::string, RemoteFile, LessIgnoreCase> files;
    for (const auto& entry : RemoteConfigController::Entries()) {
        // Entries name their file with its extension and variants are indexed without: tuning.csv
        // is looked up as tuning.
        const std::string file = Stem(entry->remoteFileName);
        try {
            // Entries that share a file share one RemoteFile, so its text is parsed once;
            // try_emplace ignores the text when the file is already there.
            if (const auto text = GetSelectedText(file)) entry->Apply(files.try_emplace(file, *text).first->second);
        } catch (const std::exception& error) {
            Log::Error(Format("[RCC] Override '{0}' failed to apply to {1}: {2}", file, entry->Name(), error.what()));
        }
    }
}

void RemoteConfigOverrides::ApplyAndNotify() {
    ApplyToEntries();
    ApplyOffers();
    // Comes last so that listeners read the new values.
    RemoteConfigController::NotifyApplied();
}

}  // namespace Kestrane
