/*
 * Routes diagnostic lines to one process-wide sink, which falls back to standard output, and
 * formats doubles, UUIDs and dates for those lines. The sink and its mutex are function-local
 * statics, so both exist from their first use on any thread. line and setSink take the same mutex.
 * LogCapture installs a sink that appends to a shared list until it is destroyed.
 */
#include "log.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

QMutex &sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

Log::Sink &currentSink()
{
    static Log::Sink sink;
    return sink;
}

void writeToStandardOutput(const QString &text)
{
    // The newline is appended first so each line goes out in a single fwrite, and the flush makes
    // it visible at once.
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

// Magnitudes outside [1e-4, 1e16) print with an exponent, as most shortest-form printers do.
constexpr int smallestPlainExponent = -4;
constexpr int firstExponentialExponent = 16;

} // namespace

void Log::line(const QString &text)
{
    // The sink runs with the mutex held, so a sink must not call line or setSink itself, and lines
    // from different threads never interleave.
    QMutexLocker lock(&sinkMutex());
    if (currentSink()) {
        currentSink()(text);
    } else {
        writeToStandardOutput(text);
    }
}

Log::Sink Log::setSink(Sink sink)
{
    QMutexLocker lock(&sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

QString Log::number(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    }
    if (value == 0.0) {
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    }

    char buffer[64];
    // Without a precision, scientific to_chars gives the shortest digits that read back as the
    // same double: 30 becomes "3e+01" and 0.00125 becomes "1.25e-03".
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);

    // scientific is "[-]d[.ddd]e±XX": split into sign, significant digits and exponent.
    const bool negative = scientific.front() == '-';
    const size_t ePos = scientific.find('e');
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.') {
            digits.push_back(scientific[i]);
        }
    }
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    std::string out = negative ? "-" : "";
    // 1e20 gives digits "1" and exponent 20, so "1e+20"; 1.5e-7 gives "1.5e-07", with the exponent
    // padded to two digits.
    if (exponent < smallestPlainExponent || exponent >= firstExponentialExponent) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.' + digits.substr(1);
        }
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        // 0.00125 has exponent -3, so the result is "0." plus two zeros plus "125".
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<size_t>(exponent) + 1;
        // 30 has digits "3" and two integer digits, so one zero and ".0" are added, giving "30.0";
        // 12.5 instead splits "125" into "12.5".
        if (digits.size() <= integerDigits) {
            out += digits + std::string(integerDigits - digits.size(), '0') + ".0";
        } else {
            out += digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
        }
    }
    return QString::fromStdString(out);
}

QString Log::uuid(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString Log::date(const QDateTime &when)
{
    return when.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral(" +0000");
}

struct LogCapture::State {
    QMutex mutex;
    QStringList lines;
};

LogCapture::LogCapture()
    : m_state(std::make_shared<State>())
{
    // The lambda keeps its own reference to the state, so the list stays valid as long as the
    // installed sink exists. Captures nest: each destructor restores the sink it replaced, so they
    // must end in reverse order of creation.
    m_previous = Log::setSink([state = m_state](const QString &text) {
        QMutexLocker lock(&state->mutex);
        state->lines.append(text);
    });
}

LogCapture::~LogCapture()
{
    Log::setSink(std::move(m_previous));
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->lines;
}

QStringList LogCapture::take()
{
    QMutexLocker lock(&m_state->mutex);
    return std::exchange(m_state->lines, {});
}

void LogCapture::clear()
{
    take();
}
