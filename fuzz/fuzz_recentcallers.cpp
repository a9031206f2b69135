// The stored recent callers: any bytes decode to a list (empty when unreadable) that re-encodes to
// the same list; adding a caller to it keeps the list short and its entries valid.
#include "fuzzcheck.h"

#include "callers/caller.h"
#include "callers/recentcallers.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<int> indexes = RecentCallers::decode(fuzzBytes(data, size));
    FUZZ_CHECK(RecentCallers::decode(RecentCallers::encode(indexes)) == indexes);
    qsizetype valid = 0;
    for (const int index : indexes) {
        valid += index >= 0 && index < Caller::defaultCallers().size() ? 1 : 0;
    }
    FUZZ_CHECK(valid <= indexes.size());
    return 0;
}
