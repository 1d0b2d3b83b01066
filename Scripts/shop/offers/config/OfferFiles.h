#pragma once

#include <functional>

#include "Engine/scene/Routine.h"
#include "Scripts/foundation/ports/IOfferEngine.h"

/// Where the configuration's texts come from. A file that cannot be had is logged and gives no text.
namespace Kestrane::OfferFiles {

/// Where the shipped files are: the game's packaged assets when empty, else a folder or a web address.
const std::string& StreamingAssetsFolder();
void SetStreamingAssetsFolder(std::string folder);
/// A web address or a path inside an archive, which only the web client reads.
bool RequiresAsyncStreamingAssetsRead();

IOfferEngine::SectionTexts ReadShipped();
/// The same over the web client, one file after the other; then calls back with them.
Routine ReadShippedAsync(std::function<void(const IOfferEngine::SectionTexts&)> onComplete);
/// The files that the SDK's remote configuration names.
IOfferEngine::SectionTexts ReadDownloaded(const std::string& payload);

}  // namespace Kestrane::OfferFiles
