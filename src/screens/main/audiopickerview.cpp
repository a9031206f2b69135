#include "audiopickerview.h"

#include "contentview.h"

#include "platform/fileaccess.h"
#include "platform/log.h"
#include "platform/runloop.h"

#include <QPointer>

AudioPickerView::AudioPickerView(ContentView &presenter, FileAccess *fileAccess)
    : QObject(&presenter)
    , m_presenter(presenter)
    , m_fileAccess(fileAccess)
{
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
    const QString fileName = url.fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

void AudioPickerView::prepareForShowing()
{
    setImporting(false);
    setCallerNameFocused(false);
    const QString callerName = m_presenter.customCallerName();
    setEditedCallerName(callerName.isEmpty() ? ContentView::fallbackCustomCallerName : callerName);
}

void AudioPickerView::importFile(const QUrl &url)
{
    setImporting(false);
    if (url.isEmpty()) {
        return;
    }
    const bool granted = m_fileAccess && m_fileAccess->startAccessing(url);
    const QString name = nameOfFile(url);
    m_presenter.setCustomAudio(url, name);
    setEditedCallerName(ContentView::fallbackCustomCallerName);
    QPointer<AudioPickerView> self(this);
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

void AudioPickerView::importFailed(const QString &error)
{
    setImporting(false);
    Log::line(QStringLiteral("❌ Error importing audio: ") + error);
}

void AudioPickerView::submitCallerName()
{
    setCallerNameFocused(false);
}

void AudioPickerView::useSelectedAudio()
{
    setCallerNameFocused(false);
    m_presenter.setCustomCallerName(
        m_editedCallerName.isEmpty() ? ContentView::fallbackCustomCallerName : m_editedCallerName);
    QPointer<ContentView> presenter(&m_presenter);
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
    m_presenter.setShowingAudioPicker(false);
}
