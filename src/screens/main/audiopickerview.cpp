/*
 * Drives the custom-audio sheet. A chosen file passes through the optional RecordingCheck and is
 * then stored on the ContentView presenter under its file name, after which the caller-name field
 * is focused. "Use" writes the edited name back and, after a short delay, switches the main screen
 * to the recording and closes the sheet. The view is a child of the presenter and reads the audio
 * straight from it, so it only relays the presenter's `customAudioChanged`.
 */
#include "audiopickerview.h"

#include "contentview.h"
#include "recordingname.h"

#include "platform/fileaccess.h"
#include "platform/log.h"
#include "platform/recordingcheck.h"
#include "platform/runloop.h"

#include <QPointer>

AudioPickerView::AudioPickerView(ContentView &presenter, FileAccess *fileAccess,
                                 RecordingCheck *recordingCheck)
    : QObject(&presenter)
    , m_presenter(presenter)
    , m_fileAccess(fileAccess)
    , m_recordingCheck(recordingCheck)
{
    // Every presenter custom-audio change, including name and number edits, re-announces
    // `hasAudio`, `audioName` and `subtitle`.
    connect(&presenter, &ContentView::customAudioChanged, this, &AudioPickerView::audioChanged);
}

bool AudioPickerView::hasAudio() const
{
    return m_presenter.customAudioURL().has_value();
}

QString AudioPickerView::audioName() const
{
    return m_presenter.customAudioName();
}

QString AudioPickerView::subtitle() const
{
    return hasAudio() ? tr("Configure your custom audio call")
                      : tr("Import your own audio for a more realistic call");
}

void AudioPickerView::setEditedCallerName(const QString &name)
{
    if (m_editedCallerName != name) {
        m_editedCallerName = name;
        Q_EMIT editedCallerNameChanged();
    }
}

void AudioPickerView::setImporting(bool importing)
{
    if (m_isImporting != importing) {
        m_isImporting = importing;
        Q_EMIT isImportingChanged();
    }
}

void AudioPickerView::setCallerNameFocused(bool focused)
{
    if (m_isCallerNameFocused != focused) {
        m_isCallerNameFocused = focused;
        Q_EMIT isCallerNameFocusedChanged();
    }
}

QStringList AudioPickerView::nameFilters()
{
    return {
        tr("Audio files (*.mp3 *.m4a *.wav *.aac *.flac *.ogg *.oga *.opus *.aif *.aiff)"),
        tr("MP3 audio (*.mp3)"),
        tr("MPEG-4 audio (*.m4a)"),
        tr("WAV audio (*.wav)"),
    };
}

QString AudioPickerView::nameOfFile(const QUrl &url)
{
    return recordingNameOf(url);
}

void AudioPickerView::prepareForShowing()
{
    // Clears what an earlier showing left behind: the importing flag, the error and the focus.
    setImporting(false);
    setImportError({});
    setCallerNameFocused(false);
    const QString callerName = m_presenter.customCallerName();
    // An empty stored name shows the fallback caller name instead of a blank field.
    setEditedCallerName(callerName.isEmpty() ? ContentView::fallbackCustomCallerName : callerName);
}

void AudioPickerView::importFile(const QUrl &url)
{
    // The importer has answered, even when cancelled with an empty URL, so the busy flag goes off
    // first.
    setImporting(false);
    if (url.isEmpty()) {
        return;
    }
    setImportError({});
    // Each pick gets a new number. If file A (number 1) is still being checked when file B (number
    // 2) is picked, A's late answer sees 1 ≠ 2 and is dropped.
    const quint64 number = ++m_checkNumber;
    RecordingCheck *check = m_recordingCheck;
    if (!check) {
        // With no check configured, the file is taken at once.
        accept(url);
        return;
    }
    QPointer<AudioPickerView> self(this);
    // The URL is captured by value, and the QPointer lets the answer be dropped if the sheet is
    // gone.
    check->check(url, [self, url, number](const std::optional<QString> &refusal) {
        if (!self || number != self->m_checkNumber) {
            return;
        }
        if (refusal) {
            self->importFailed(*refusal);
        } else {
            self->accept(url);
        }
    });
}

void AudioPickerView::accept(const QUrl &url)
{
    // Access is stopped only when it was granted, so each `startAccessing` is paired with one
    // `stopAccessing`.
    const bool granted = m_fileAccess && m_fileAccess->startAccessing(url);
    const QString name = nameOfFile(url);
    m_presenter.setCustomAudio(url, name);
    // A new recording resets the field to the fallback name and discards whatever was typed
    // before.
    setEditedCallerName(ContentView::fallbackCustomCallerName);
    QPointer<AudioPickerView> self(this);
    // After 0.2 s the field takes focus, unless the view has been destroyed by then.
    m_presenter.runLoop().postAfter(focusDelay, [self] {
        if (self) {
            self->setCallerNameFocused(true);
        }
    });
    Log::line(QStringLiteral("✅ Audio file imported: ") + name);
    if (granted) {
        m_fileAccess->stopAccessing(url);
    }
}

void AudioPickerView::setImportError(const QString &error)
{
    if (m_importError != error) {
        m_importError = error;
        Q_EMIT importErrorChanged();
    }
}

void AudioPickerView::importFailed(const QString &error)
{
    setImporting(false);
    setImportError(error);
    Log::line(QStringLiteral("❌ Error importing audio: ") + error);
}

void AudioPickerView::submitCallerName()
{
    setCallerNameFocused(false);
}

void AudioPickerView::useSelectedAudio()
{
    setCallerNameFocused(false);
    // An empty field is saved as the fallback name.
    m_presenter.setCustomCallerName(
        m_editedCallerName.isEmpty() ? ContentView::fallbackCustomCallerName : m_editedCallerName);
    // The delayed step checks the presenter rather than this view, because the presenter is what
    // it changes.
    QPointer<ContentView> presenter(&m_presenter);
    // After 0.1 s the main screen switches to the recording and the sheet closes.
    m_presenter.runLoop().postAfter(useDelay, [presenter] {
        if (presenter) {
            presenter->setUseCustomAudio(true);
            presenter->setShowingAudioPicker(false);
        }
    });
}

void AudioPickerView::close()
{
    setCallerNameFocused(false);
    // Closing does not write the edited name back; only `useSelectedAudio` does.
    m_presenter.setShowingAudioPicker(false);
}
