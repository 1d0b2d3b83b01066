/*
 * Fetches the section texts from one of three sources: shipped files read directly, shipped files
 * read through HttpRequest, or downloaded files whose paths a remote payload lists. Each source
 * fills a SectionTexts in the order of FileNames and leaves a section without text when its file
 * cannot be had, which OfferConfiguration takes as a reason to keep the old content. The folder is
 * shared state: it decides the paths and the way of reading, so it has to be set before a shipped
 * read starts.
 */
#include "Scripts/shop/offers/config/OfferFiles.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/HttpRequest.h"
#include "Scripts/shop/offers/config/OfferConfiguration.h"

namespace Kestrane::OfferFiles {
namespace {

// The member of the payload's root object that holds the file paths.
constexpr std::string_view Feature = "fileConfig_offers";

// Applies to each request, not to the whole run over the sections.
constexpr float RequestTimeout = 30;

// The one copy of the folder, handed out by reference so that the setter can write through it.
std::string& Folder() { return AppOwned<std::string>(); }

// For offersystem_shop an empty folder gives qvk/offers/offersystem_shop.json, and both "data" and
// "data/" give data/qvk/offers/offersystem_shop.json.
std::string ShippedPath(std::string_view name) {
    const std::string relative = Format("qvk/offers/{0}.json", name);
    if (Folder().empty()) return relative;
    return Folder().ends_with('/') ? Folder() + relative : Folder() + "/" + relative;
}

std::optional<std::string> ReadDataFromStreamingAssets(const std::string& path) {
    if (RequiresAsyncStreamingAssetsRead()) {
        Log::Error(
            "OfferConfiguration.ReadDataFromStreamingAssets: synchronous reads are not supported for this path. Use the "
            "asynchronous StreamingAssets load path instead. path=" +
            path);
        return {};
    }
    try {
        // The path already contains the folder. An empty folder means a relative path, which only
        // the packaged assets can resolve.
        if (Folder().empty()) return Assets::ReadFile(path);
        return Files::Read(path);
    } catch (const std::exception& error) {
        // An exception ends here as a section without text, so the remaining files are still read.
        Log::Error(Format("OfferConfiguration.ReadDataFromStreamingAssets: failed to read {0}. {1}", path, error.what()));
        return {};
    }
}

std::optional<std::string> ReadConfigurationFile(std::string_view name) {
    const std::string path = ShippedPath(name);
    auto text = ReadDataFromStreamingAssets(path);
    if (!text) Log::Warning("OfferConfiguration.ReadConfigurationFile: missing file: " + path);
    return text;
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
        // Caught below, so a root of the wrong type ends in the same warning as text that is not
        // JSON.
        if (!root.IsObject()) throw JsonError(Format("expected an object, found {0}", root.KindName()));
        const Json& files = root[Feature];
        if (files.IsObject()) {
            Log::Info(step + Format("found files-section payload in OnRemoteConfigReadyEvent for feature {0}.", Feature));
            // Returned as a copy, since root is gone when the function ends.
            return files;
        }
        // Having no overrides is an ordinary case and only noted; any other type that is not an
        // object gets a warning.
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
    // A blank path means that no override was named, so there is no warning about a missing file.
    if (IsBlank(path)) return {};
    auto text = Files::Read(path);
    if (!text) Log::Warning("OfferConfiguration.ReadRemoteConfigurationFile: missing downloaded remote file: " + path);
    return text;
}

std::optional<std::string> ReadRemoteSection(const Json& files, std::string_view name) {
    const std::string member = Format("fileConfig_{0}.json", name);
    // A value that is not a text becomes an empty path and so counts as no override. For
    // offersystem_shop the member is fileConfig_offersystem_shop.json.
    const std::string path = files[member].IsString() ? files[member].AsString() : "";
    // A downloaded file that is blank is treated like a missing one.
    if (auto text = ReadRemoteConfigurationFile(path); text && !IsBlank(*text)) {
        Log::Info(Format("OfferManager.ReadRemoteSection: using files-section override from downloaded file {0} at {1}.", member, path));
        return text;
    }
    Log::Info(Format("OfferManager.ReadRemoteSection: no files-section override found for file {0}.", member));
    return {};
}

}  // namespace

const std::string& StreamingAssetsFolder() { return Folder(); }

void SetStreamingAssetsFolder(std::string folder) { Folder() = std::move(folder); }

// An empty folder contains neither mark, so packaged assets are read directly.
bool RequiresAsyncStreamingAssetsRead() { return Contains(Folder(), "jar:file") || Contains(Folder(), "://"); }

// The callback is taken by value so that it lives in the coroutine while it waits between frames;
// a reference could outlast its target.
Routine ReadShippedAsync(std::function<void(const IOfferEngine::SectionTexts&)> onComplete) {
    IOfferEngine::SectionTexts texts;
    for (size_t section = 0; section < texts.size(); ++section) {
        const std::string path = ShippedPath(OfferConfiguration::FileNames[section]);
        Log::Info("OfferConfiguration.ReadStreamingAssetsFileAsync: trying to read file: " + path);
        {
            // Polled once a frame, so the game goes on meanwhile. The request is destroyed before
            // the next one is made.
            HttpRequest request(path, RequestTimeout);
            while (!request.Poll()) co_await NextFrame{};
            if (request.Succeeded()) {
                texts[section] = request.Body();
            } else {
                Log::Warning(
                    Format("OfferConfiguration.ReadStreamingAssetsFileAsync: failed to read file: {0}. {1}", path, request.Error()));
            }
        }
        if (!texts[section]) Log::Warning("OfferConfiguration.ReadConfigurationFileAsync: missing file: " + path);
    }
    // Called once at the end, even when no file could be read. The texts belong to the coroutine,
    // so a receiver has to copy what it wants to keep.
    onComplete(texts);
}

IOfferEngine::SectionTexts ReadShipped() {
    IOfferEngine::SectionTexts texts;
    std::ranges::transform(OfferConfiguration::FileNames, texts.begin(), ReadConfigurationFile);
    return texts;
}

// A payload without usable paths gives sections that are all without text, and an update with
// those changes nothing.
IOfferEngine::SectionTexts ReadDownloaded(const std::string& payload) {
    IOfferEngine::SectionTexts texts;
    const Json files = ReadRemoteFilesFeature(payload);
    if (files.IsNull()) return texts;
    std::ranges::transform(OfferConfiguration::FileNames, texts.begin(),
                           [&](std::string_view name) { return ReadRemoteSection(files, name); });
    return texts;
}

}  // namespace Kestrane::OfferFiles
