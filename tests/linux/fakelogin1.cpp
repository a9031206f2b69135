/*
 * Fakes logind's Inhibit on a given connection. Registration needs both the object path and the
 * service name. Each call is recorded and answered with the write end of a fresh pipe, and
 * heldInhibitors polls the kept read ends to count those still open elsewhere.
 */
#include "fakelogin1.h"

#include "manageradaptor.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");
} // namespace

FakeLogin1::FakeLogin1(const QDBusConnection &bus)
    : m_bus(bus)
{
    new ManagerAdaptor(this);
    m_registered = m_bus.registerObject(path, this) && m_bus.registerService(service);
}

FakeLogin1::~FakeLogin1()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
    // The read ends are owned here until the object dies; the write ends belong to whoever
    // received them.
    for (const int fd : std::as_const(m_readEnds)) {
        ::close(fd);
    }
}

int FakeLogin1::heldInhibitors() const
{
    int held = 0;
    for (const int fd : m_readEnds) {
        pollfd entry{fd, POLLIN, 0};
        // Nothing is ever written, so the read end only turns readable (hang-up) once every
        // write end is closed.
        if (::poll(&entry, 1, 0) == 0) {
            ++held;
        }
    }
    return held;
}

QDBusUnixFileDescriptor FakeLogin1::Inhibit(const QString &what, const QString &who,
                                            const QString &why, const QString &mode)
{
    requests.append(QStringList{what, who, why, mode}.join(QLatin1Char('|')));
    int ends[2];
    // On failure the request stays recorded and an invalid descriptor is returned, with no read
    // end kept for heldInhibitors to count.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return {};
    }
    m_readEnds.append(ends[0]);
    QDBusUnixFileDescriptor writeEnd;
    // giveFileDescriptor hands ends[1] over to writeEnd, so it is not closed here.
    writeEnd.giveFileDescriptor(ends[1]);
    return writeEnd;
}
