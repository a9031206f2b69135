#pragma once

#include "platform/recordingcheck.h"

#include <QObject>
#include <QThreadPool>

// RecordingCheck on FFmpeg's demuxers (the library the player decodes with): the file is opened
// and its streams probed on a worker thread, never the main one.
class MediaRecordingCheck final : public QObject, public RecordingCheck
{
    Q_OBJECT

public:
    explicit MediaRecordingCheck(QObject *parent = nullptr);
    // Waits for a probe still running; each reads a bounded amount of the file.
    ~MediaRecordingCheck() override;

    void check(const QUrl &url, Answer answer) override;

    // What the file at `path` holds; blocking, for any thread but the main one. Anything but a
    // regular file is not opened at all (a FIFO would never answer).
    [[nodiscard]] static Findings examine(const QString &path);

private:
    QThreadPool m_pool;
};
