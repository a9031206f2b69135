// The name shown for an imported recording, from the file's URL: never a path, always a prefix of
// the file's name, and never empty for a file that has a name. The input is tried as a URL and as
// a local path.
#include "fuzzcheck.h"

#include "screens/main/recordingname.h"

namespace {

void check(const QUrl &url)
{
    const QString name = recordingNameOf(url);
    const QString fileName = url.fileName();
    FUZZ_CHECK(!name.contains(QLatin1Char('/')));
    FUZZ_CHECK(fileName.startsWith(name));
    FUZZ_CHECK(fileName.isEmpty() == name.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    check(QUrl(text));
    check(QUrl(text, QUrl::StrictMode));
    check(QUrl::fromLocalFile(text));
    return 0;
}
