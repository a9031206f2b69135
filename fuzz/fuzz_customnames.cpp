// The stored custom caller names: whatever the preferences file holds decodes without harm, and
// what decodes re-encodes to the same names.
#include "fuzzcheck.h"

#include "callers/contactnamemanager.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QMap<QString, QString> names = ContactNameManager::decode(fuzzBytes(data, size));
    FUZZ_CHECK(ContactNameManager::decode(ContactNameManager::encode(names)) == names);
    return 0;
}
