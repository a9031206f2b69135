/*
 * Keeps a working copy of one built-in caller's custom name and number while the edit sheet shows,
 * and writes to the contact name store only from `save`. `attach` must come first: without a store
 * and a run loop, `show` returns at once. `show` loads the stored values, raises every change
 * signal together and posts a delayed focus step. The header properties are all worked out from
 * the typed name and the catalog entry at `m_callerIndex`, and `canSave` from the two field
 * messages.
 */
#include "callereditview.h"

#include "callers/caller.h"
#include "callers/contactfields.h"
#include "callers/contactnamemanager.h"
#include "platform/runloop.h"
#include "screens/common/callerlistmodel.h"
#include "screens/settings/contactfieldmessages.h"

CallerEditView::CallerEditView(QObject *parent)
    : QObject(parent)
{
}

void CallerEditView::attach(ContactNameManager *names, RunLoop *runLoop)
{
    m_names = names;
    m_runLoop = runLoop;
}

QString CallerEditView::callerName() const
{
    // `m_callerIndex` only changes in `show`, after its range check; before any showing it is 0.
    return Caller::defaultCallers().at(m_callerIndex).name;
}

QString CallerEditView::relationship() const
{
    return Caller::defaultCallers().at(m_callerIndex).relationship;
}

void CallerEditView::setCustomName(const QString &name)
{
    if (m_customName != name) {
        m_customName = name;
        Q_EMIT customNameChanged();
        // `canSave` reads both fields' messages, so each field's setter announces it as well.
        Q_EMIT canSaveChanged();
    }
}

void CallerEditView::setCustomNumber(const QString &number)
{
    if (m_customNumber != number) {
        m_customNumber = number;
        Q_EMIT customNumberChanged();
        Q_EMIT canSaveChanged();
    }
}

QString CallerEditView::defaultNumber() const
{
    return Caller::defaultCallers().at(m_callerIndex).phoneNumber;
}

QString CallerEditView::nameError() const
{
    return ContactFieldMessages::forName(m_customName);
}

QString CallerEditView::numberError() const
{
    return ContactFieldMessages::forNumber(m_customNumber);
}

void CallerEditView::setTextFieldFocused(bool focused)
{
    if (m_textFieldFocused != focused) {
        m_textFieldFocused = focused;
        Q_EMIT textFieldFocusedChanged();
    }
}

bool CallerEditView::showsOriginal() const
{
    // With a built-in "Anna", typing "Anna" or nothing gives false, and typing "Annie" gives true.
    return !m_customName.isEmpty() && m_customName != callerName();
}

QString CallerEditView::headerName() const
{
    return m_customName.isEmpty() ? callerName() : m_customName;
}

QString CallerEditView::headerOriginal() const
{
    return showsOriginal() ? QStringLiteral("(%1)").arg(callerName()) : QString();
}

QString CallerEditView::avatarInitial() const
{
    return CallerListModel::initialOf(headerName());
}

void CallerEditView::show(int index)
{
    // A missing store or loop, or an index outside the catalog, leaves the editor as it was and
    // not showing.
    if (!m_names || !m_runLoop || index < 0 || index >= Caller::defaultCallers().size()) {
        return;
    }
    m_callerIndex = index;
    // The fields are set directly, not through their setters, and the signals below announce them
    // all at once.
    m_textFieldFocused = false;
    m_customName = m_names->customNameForIndex(index).value_or(QString());
    m_customNumber = m_names->customNumberForIndex(index).value_or(QString());
    m_showing = true;
    // Each showing gets its own number; the focus step carries it by value.
    const quint64 showing = ++m_showings;
    Q_EMIT showingChanged();
    Q_EMIT customNameChanged();
    Q_EMIT customNumberChanged();
    Q_EMIT canSaveChanged();
    Q_EMIT textFieldFocusedChanged();
    // Once the sheet has settled.
    QPointer<CallerEditView> self(this);
    // The QPointer lets the step notice that the editor is gone. The number check drops a step
    // from an earlier showing once the sheet has been closed and opened again within `focusDelay`.
    m_runLoop->postAfter(focusDelay, [self, showing] {
        if (self && self->m_showing && self->m_showings == showing) {
            self->setTextFieldFocused(true);
        }
    });
}

void CallerEditView::restoreOriginal()
{
    setCustomName(callerName());
}

void CallerEditView::save()
{
    // Focus drops even when the save is refused, so the keyboard goes away and the field's message
    // shows.
    setTextFieldFocused(false);
    if (!canSave()) {
        return;
    }
    if (m_names) {
        // As typed: a name of blanks is a name.
        m_names->setCustomName(m_customName.isEmpty() ? std::nullopt
                                                      : std::optional<QString>(m_customName),
                               m_callerIndex);
        // Only a changed number is written: each write is one more change to announce.
        const QString number = ContactFields::storedNumber(m_customNumber);
        // The number is compared in stored form against the stored value, with empty standing for
        // the catalog number on both sides.
        if (number != m_names->customNumberForIndex(m_callerIndex).value_or(QString())) {
            m_names->setCustomNumber(number, m_callerIndex);
        }
    }
    // The sheet closes only after a save that passes `canSave`; a refused save keeps it open.
    dismiss();
}

void CallerEditView::dismiss()
{
    // Focus drops even when the editor is already hidden.
    setTextFieldFocused(false);
    if (m_showing) {
        m_showing = false;
        Q_EMIT showingChanged();
    }
}
