/*
 * Holds working copies of the recording's caller name, label and number for the recording editor.
 * `appear` loads them from the main screen, `reset` puts back the fixed starting values, and
 * `save` writes them back before asking the sheet to close through `dismissRequested`. A showing
 * counter, raised by both `appear` and `disappear`, lets a delayed focus step know whether its
 * showing still lasts. `fileLine` follows the main screen's recording through one signal link,
 * which is replaced whenever the presenter changes.
 */
#include "customaudioeditview.h"

#include "screens/main/audiopickerview.h"
#include "screens/main/contentview.h"

#include "callers/contactfields.h"
#include "callers/contactnamemanager.h"
#include "platform/runloop.h"
#include "screens/settings/contactfieldmessages.h"

CustomAudioEditView::CustomAudioEditView(QObject *parent)
    : QObject(parent)
{
}

void CustomAudioEditView::setPresenter(ContentView *presenter)
{
    // Only one link is kept: the link to the earlier presenter is cut before a new one is made.
    disconnect(m_connection);
    m_presenter = presenter;
    if (presenter) {
        m_connection = connect(presenter, &ContentView::customAudioChanged, this,
                               &CustomAudioEditView::fileLineChanged);
    }
    // `fileLine` depends on the presenter, so it is announced even when the new presenter is null.
    Q_EMIT fileLineChanged();
}

void CustomAudioEditView::setEditedCallerName(const QString &name)
{
    if (m_editedCallerName != name) {
        m_editedCallerName = name;
        Q_EMIT editedCallerNameChanged();
        // `canSave` reads both field messages, so each of their setters announces it.
        Q_EMIT canSaveChanged();
    }
}

void CustomAudioEditView::setEditedCallerNumber(const QString &number)
{
    if (m_editedCallerNumber != number) {
        m_editedCallerNumber = number;
        Q_EMIT editedCallerNumberChanged();
        Q_EMIT canSaveChanged();
    }
}

QString CustomAudioEditView::defaultCallerNumber() const
{
    return ContactNameManager::defaultCustomCallerNumber;
}

QString CustomAudioEditView::callerNameError() const
{
    return ContactFieldMessages::forName(m_editedCallerName);
}

QString CustomAudioEditView::callerNumberError() const
{
    return ContactFieldMessages::forNumber(m_editedCallerNumber);
}

void CustomAudioEditView::setEditedFileName(const QString &name)
{
    if (m_editedFileName != name) {
        m_editedFileName = name;
        Q_EMIT editedFileNameChanged();
    }
}

void CustomAudioEditView::setCallerNameFocused(bool focused)
{
    if (m_callerNameFocused != focused) {
        m_callerNameFocused = focused;
        // Both focus flags share the one `focusChanged` signal.
        Q_EMIT focusChanged();
    }
}

void CustomAudioEditView::setFileNameFocused(bool focused)
{
    if (m_fileNameFocused != focused) {
        m_fileNameFocused = focused;
        Q_EMIT focusChanged();
    }
}

QString CustomAudioEditView::fileLine() const
{
    const auto url = m_presenter ? m_presenter->customAudioURL() : std::nullopt;
    // A recording at ".../call.m4a" shows as "call.m4a"; with no presenter or no recording the
    // line reads "No file".
    return url ? url->fileName() : QStringLiteral("No file");
}

void CustomAudioEditView::appear()
{
    if (!m_presenter) {
        return;
    }
    // The setters raise their signals only for values that differ from the previous showing's.
    setEditedCallerName(m_presenter->customCallerName());
    setEditedFileName(m_presenter->customAudioName());
    setEditedCallerNumber(m_presenter->names().customCallerNumber().value_or(QString()));
    setCallerNameFocused(false);
    setFileNameFocused(false);
    // The number is taken by value, so a later `appear` or `disappear` makes this step do nothing.
    const quint64 showing = ++m_showings;
    QPointer<CustomAudioEditView> self(this);
    m_presenter->runLoop().postAfter(focusDelay, [self, showing] {
        if (self && self->m_showings == showing) {
            self->setCallerNameFocused(true);
        }
    });
}

void CustomAudioEditView::disappear()
{
    // A focus step still on its way belongs to this showing only.
    ++m_showings;
    // Both fields give up focus, so a closed sheet keeps no keyboard.
    setCallerNameFocused(false);
    setFileNameFocused(false);
}

void CustomAudioEditView::submitCallerName()
{
    setCallerNameFocused(false);
    // Return in the name field moves the typing on to the file name field.
    setFileNameFocused(true);
}

void CustomAudioEditView::reset()
{
    setEditedCallerName(resetCallerName);
    const auto url = m_presenter ? m_presenter->customAudioURL() : std::nullopt;
    // The label goes back to the recording's own name when there is a recording, and to the fixed
    // default otherwise.
    setEditedFileName(url ? AudioPickerView::nameOfFile(*url) : resetFileName);
    // An empty number stands for the default number, so clearing it restores that default.
    setEditedCallerNumber(QString());
}

void CustomAudioEditView::save()
{
    if (!canSave()) {
        return;
    }
    if (m_presenter) {
        // An empty field leaves the main screen's name as it was, rather than blanking it.
        if (!m_editedCallerName.isEmpty()) {
            m_presenter->setCustomCallerName(m_editedCallerName);
        }
        if (!m_editedFileName.isEmpty()) {
            m_presenter->setCustomAudioName(m_editedFileName);
        }
        const QString number = ContactFields::storedNumber(m_editedCallerNumber);
        // The number is written only when its stored form differs from what the store holds.
        if (number != m_presenter->names().customCallerNumber().value_or(QString())) {
            m_presenter->setCustomCallerNumber(number);
        }
    }
    // The request goes out even without a presenter, so the sheet still closes.
    Q_EMIT dismissRequested();
}
