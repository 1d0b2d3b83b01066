#pragma once

#include <algorithm>
#include <vector>

#include "Engine/core/AppOwned.h"

namespace Kestrane {

/// The enabled components of one kind, in the order in which they were enabled. Each adds and removes itself.
template <class T>
class EnabledList {
public:
    static const std::vector<T*>& All() { return AppOwned<EnabledList>()._members; }
    static void Add(T* member) { AppOwned<EnabledList>()._members.push_back(member); }
    static void Remove(T* member) {
        if (auto* list = FindAppOwned<EnabledList>()) std::erase(list->_members, member);
    }

private:
    std::vector<T*> _members;
};

}  // namespace Kestrane
