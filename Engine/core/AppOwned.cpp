/*
 * Keeps one process-wide list of release functions, which a dying `AppScope` runs from the last
 * registered to the first.
 */
#include "Engine/core/AppOwned.h"

#include <vector>

namespace Kestrane {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void Detail::AtAppShutdown(void (*release)()) { Releases().push_back(release); }

AppScope::~AppScope() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Taken off before it runs, so that a release may register another, which the loop then
        // reaches too.
        Releases().pop_back();
        release();
    }
}

}  // namespace Kestrane
