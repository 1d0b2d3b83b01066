#include "Scripts/shop/offers/config/OfferFiles.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"
#include "Scripts/shop/offers/config/OfferConfiguration.h"

namespace Kestrane::OfferFiles {
namespace {

constexpr std::string_view Feature = "fileConfig_offers";

std::optional<std::string> ReadConfigurationFile(std::string_view name) {
    const std::string path = Format("qvk/offers/{0}.json", name);
    try {
        return Assets::ReadFile(path);
    } catch (const std::runtime_error&) {
        Log::Warning("OfferConfiguration.ReadConfigurationFile: missing file: " + path);
        return {};
    }
}

/// An object of paths by file name, or null.
Json ReadRemoteFilesFeature(const std::string& payload) {
    const std::string step = "OfferManager.ReadRemoteFilesFeature: ";
    if (IsBlank(payload)) {
        Log::Info(step + "remote config payload is null or empty.");
        return {};
    }
    try {
        const Json root = Json::Parse(payload);
        const Json& files = root[Feature];
        if (files.IsObject()) {
            Log::Info(step + Format("found files-section payload in OnRemoteConfigReadyEvent for feature {0}.", Feature));
            return files;
        }
        if (files.IsNull()) {
            Log::Info(step + Format("no files-section payload found in OnRemoteConfigReadyEvent for feature {0}.", Feature));
        } else {
            Log::Warning(step + Format("unsupported files-section payload type {0} for feature {1}.", files.KindName(), Feature));
        }
    } catch (const JsonError& error) {
        Log::Warning(step + "failed to parse OnRemoteConfigReadyEvent payload. " + error.what());
    }
    return {};
}

std::optional<std::string> ReadRemoteConfigurationFile(const std::string& path) {
    if (IsBlank(path)) return {};
    auto text = Files::Read(path);
    if (!text) Log::Warning("OfferConfiguration.ReadRemoteConfigurationFile: missing downloaded remote file: " + path);
    return text;
}

std::optional<std::string> ReadRemoteSection(const Json& files, std::string_view name) {
    const std::string member = Format("fileConfig_{0}.json", name);
    const std::string path = files[member].IsString() ? files[member].AsString() : "";
    if (auto text = ReadRemoteConfigurationFile(path); text && !IsBlank(*text)) {
        Log::Info(Format("OfferManager.ReadRemoteSection: using files-section override from downloaded file {0} at {1}.", member, path));
        return text;
    }
    Log::Info(Format("OfferManager.ReadRemoteSection: no files-section override found for file {0}.", member));
    return {};
}

}  // namespace

IOfferEngine::SectionTexts ReadShipped() {
    IOfferEngine::SectionTexts texts;
    std::ranges::transform(OfferConfiguration::FileNames, texts.begin(), ReadConfigurationFile);
    return texts;
}

IOfferEngine::SectionTexts ReadDownloaded(const std::string& payload) {
    IOfferEngine::SectionTexts texts;
    const Json files = ReadRemoteFilesFeature(payload);
    if (files.IsNull()) return texts;
    std::ranges::transform(OfferConfiguration::FileNames, texts.begin(),
                           [&](std::string_view name) { return ReadRemoteSection(files, name); });
    return texts;
}

}  // namespace Kestrane::OfferFiles
