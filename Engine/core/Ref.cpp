/*
 * Holds the out-of-line parts of the life record that handles share with their target.
 */
#include "Engine/core/Ref.h"

#include <stdexcept>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"

namespace Kestrane {

// Starts with one holder, `_self`; the last Owner to go frees it.
Tracked::Tracked() { _self._life = new Owner::Life; }

void Owner::Free(Life* life) { delete life; }

Owner Owner::App() {
    struct AppLifetime : Tracked {};
    return AppOwned<AppLifetime>();
}

void Detail::ThrowEmptyRef(const std::type_info& type) { throw std::logic_error("use of an empty reference to " + TypeName(type)); }

}  // namespace Kestrane
