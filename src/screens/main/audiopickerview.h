#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ContentView;
class FileAccess;
class RecordingCheck;

// The sheet that imports the user's own recording and names its caller. It writes back to the
// main screen; importing alone does not switch the screen to the recording.
class AudioPickerView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AudioPickerViewState)
    QML_UNCREATABLE("The main screen owns its audio picker")
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY audioChanged)
    Q_PROPERTY(QString audioName READ audioName NOTIFY audioChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY audioChanged)
    Q_PROPERTY(QString editedCallerName READ editedCallerName WRITE setEditedCallerName NOTIFY
                   editedCallerNameChanged)
    Q_PROPERTY(bool isImporting READ isImporting WRITE setImporting NOTIFY isImportingChanged)
    Q_PROPERTY(bool isCallerNameFocused READ isCallerNameFocused WRITE setCallerNameFocused NOTIFY
                   isCallerNameFocusedChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    // Why the last file chosen was not imported ("" when it was, or when none was refused).
    Q_PROPERTY(QString importError READ importError NOTIFY importErrorChanged)

public:
    // seconds before the keyboard comes up on the name field after an import
    static constexpr double focusDelay = 0.2;
    // seconds before the screen switches to the recording and the sheet closes
    static constexpr double useDelay = 0.1;

    // `fileAccess` may be null: plain files need no access grant.
    // `recordingCheck` may be null: files are then taken unchecked.
    AudioPickerView(ContentView &presenter, FileAccess *fileAccess,
                    RecordingCheck *recordingCheck = nullptr);

    [[nodiscard]] bool hasAudio() const;
    [[nodiscard]] QString audioName() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString editedCallerName() const { return m_editedCallerName; }
    void setEditedCallerName(const QString &name);
    [[nodiscard]] bool isImporting() const { return m_isImporting; }
    void setImporting(bool importing);
    [[nodiscard]] bool isCallerNameFocused() const { return m_isCallerNameFocused; }
    [[nodiscard]] QString importError() const { return m_importError; }
    void setCallerNameFocused(bool focused);
    // The file dialog's filters: audio in general, then mp3, m4a and wav.
    [[nodiscard]] static QStringList nameFilters();
    // The file's last path component without its extension.
    [[nodiscard]] static QString nameOfFile(const QUrl &url);

    // Each showing starts with the main screen's caller name in the field.
    void prepareForShowing();
    // The file importer's outcomes. A chosen file is first looked at by the shared
    // RecordingCheck, off the main thread, and imported only once it passes.
    Q_INVOKABLE void importFile(const QUrl &url);
    Q_INVOKABLE void importFailed(const QString &error);
    Q_INVOKABLE void submitCallerName();
    Q_INVOKABLE void useSelectedAudio();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void audioChanged();
    void editedCallerNameChanged();
    void isImportingChanged();
    void isCallerNameFocusedChanged();
    void importErrorChanged();

private:
    void accept(const QUrl &url);
    void setImportError(const QString &error);

    ContentView &m_presenter;
    FileAccess *m_fileAccess;
    RecordingCheck *m_recordingCheck;
    QString m_editedCallerName;
    bool m_isImporting = false;
    bool m_isCallerNameFocused = false;
    QString m_importError;
    // Only the answer about the latest file chosen counts.
    quint64 m_checkNumber = 0;
};
