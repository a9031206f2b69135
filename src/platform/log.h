#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

// Diagnostic lines: one line per event on standard output. Tests replace the sink to assert the
// exact lines; the sink is guarded because the analytics queue logs from its own thread.
class Log
{
public:
    using Sink = std::function<void(const QString &line)>;

    static void line(const QString &text);

    // Replaces the sink; an empty sink restores standard output. Returns the previous sink.
    static Sink setSink(Sink sink);

    // Shortest text that reads back as the same double, with at least one fractional digit
    // (30 -> "30.0"), switching to exponent form for very large and very small magnitudes.
    [[nodiscard]] static QString number(double value);
    // Upper-case hyphenated form, no braces.
    [[nodiscard]] static QString uuid(const QUuid &id);
    // UTC, "2026-12-12 23:59:07 +0000".
    [[nodiscard]] static QString date(const QDateTime &when);
};

// Collects every line logged while it lives; restores the previous sink when destroyed.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] QStringList lines() const;
    // Returns the lines captured so far and starts afresh.
    QStringList take();
    void clear();

private:
    struct State;
    std::shared_ptr<State> m_state;
    Log::Sink m_previous;
};
