#pragma once

#include "Scripts/foundation/ports/IOfferEngine.h"

/// Where the configuration's texts come from. A file that cannot be had is logged and gives no text.
namespace Kestrane::OfferFiles {

IOfferEngine::SectionTexts ReadShipped();
/// The files that the SDK's remote configuration names.
IOfferEngine::SectionTexts ReadDownloaded(const std::string& payload);

}  // namespace Kestrane::OfferFiles
