// The stored usage-log buffer: any bytes either decode to events that re-encode to the same
// events, or are refused as a whole.
#include "fuzzcheck.h"

#include "analytics/analyticsmanager.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto events = AnalyticsManager::decode(fuzzBytes(data, size));
    if (!events) {
        return 0;
    }
    const QByteArray encoded = AnalyticsManager::encode(*events);
    const auto again = AnalyticsManager::decode(encoded);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(AnalyticsManager::encode(*again) == encoded);
    return 0;
}
