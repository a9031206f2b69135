#include "linuxdevice.h"

#include <QFile>
#include <QSysInfo>

namespace {

// The first readable, non-empty text among the files the kernel offers for the machine's name:
// firmware tables on PCs and laptops, the device tree on phones and boards.
QString machineName()
{
    const char *const sources[] = {"/sys/devices/virtual/dmi/id/product_name",
                                   "/proc/device-tree/model"};
    for (const char *source : sources) {
        QFile file(QString::fromLatin1(source));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The device tree ends its text with a NUL.
        QString name = QString::fromUtf8(file.read(256)).remove(QChar(u'\0')).trimmed();
        if (!name.isEmpty()) {
            return name;
        }
    }
    return {};
}

} // namespace

QString LinuxDevice::systemName() const
{
    return QSysInfo::prettyProductName();
}

QString LinuxDevice::systemVersion() const
{
    const QString version = QSysInfo::productVersion();
    return version == QStringLiteral("unknown") ? QSysInfo::kernelVersion() : version;
}

QString LinuxDevice::model() const
{
    const QString name = machineName();
    return name.isEmpty() ? QSysInfo::currentCpuArchitecture() : name;
}
