#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

/// A remote entry whose fields are those of the record `Values`. A payload sets the members that it mentions, all or none of them.
template <Described Values>
class RemoteValues : public RemoteJsonEntry<>, public Values {
public:
    using RemoteEntry::Describe;

private:
    void DescribeValues(Fields& fields) final { Values::Describe(fields); }

    bool ApplyJson(const Json& section) final {
        Values updated = *this;
        JsonReader reader{.form = JsonForm::Remote, .renewRecords = true};
        RecordRef(updated).Read(section, reader);
        static_cast<Values&>(*this) = std::move(updated);
        return true;
    }
};

}  // namespace Kestrane
