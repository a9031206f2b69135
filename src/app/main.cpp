#include "callers/caller.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Until the window exists, the program shows what the engine knows and says so.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("calvento"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CALVENTO_VERSION));

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.contains(QStringLiteral("--version"))) {
        std::printf("calvento %s\n", CALVENTO_VERSION);
        return 0;
    }

    std::printf("Calvento %s: the call engine is built; the window comes in a later version.\n",
                CALVENTO_VERSION);
    std::printf("Built-in callers:\n");
    const auto &callers = Caller::defaultCallers();
    for (qsizetype i = 0; i < callers.size(); ++i) {
        std::printf("  %lld  %-15s %-14s %s\n", static_cast<long long>(i),
                    qPrintable(callers[i].name), qPrintable(callers[i].phoneNumber),
                    qPrintable(callers[i].relationship));
    }
    return 0;
}
