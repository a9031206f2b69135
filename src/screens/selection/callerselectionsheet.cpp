/*
 * Drives the caller picking sheet for QML. It rebuilds its list model and its signal links
 * whenever the main screen (`presenter`) changes. The search text refilters the model directly,
 * and so does any contact rename. The sheet's settings go back to their starting state each time
 * the main screen turns the sheet from hidden to shown. It owns two editors, one for a built-in
 * caller and one for the recording. Choices are passed to the main screen, and the sheet closes
 * after `closeDelay` through its run loop.
 */
#include "callerselectionsheet.h"

#include "callereditview.h"
#include "customaudioeditview.h"

#include "callers/caller.h"
#include "callers/contactnamemanager.h"
#include "platform/runloop.h"
#include "screens/main/contentview.h"

#include <QLocale>

CallerSelectionSheet::CallerSelectionSheet(QObject *parent)
    : QObject(parent)
    , m_callerEdit(new CallerEditView(this))
    , m_customAudioEdit(new CustomAudioEditView(this))
{
    // The recording editor asks to close after a save; going through the setter lets `disappear`
    // cancel its pending focus step.
    connect(m_customAudioEdit, &CustomAudioEditView::dismissRequested, this,
            [this] { setShowingCustomAudioEdit(false); });
    connect(this, &CallerSelectionSheet::searchTextChanged, this, &CallerSelectionSheet::refilter);
}

CallerSelectionSheet::CallerSelectionSheet(ContentView &presenter, QObject *parent)
    : CallerSelectionSheet(parent)
{
    setPresenter(&presenter);
}

void CallerSelectionSheet::setPresenter(ContentView *presenter)
{
    if (m_presenter == presenter) {
        return;
    }
    // Links to an earlier presenter are cut first, so its signals no longer reach this sheet or
    // the old model.
    for (const auto &connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_presenter = presenter;
    // The old model is deleted before the new one is built on the new presenter's names; QML
    // learns of the new model through `presenterChanged`.
    delete m_callers;
    m_callers = presenter ? new CallerListModel(presenter->names(), this) : nullptr;
    // A null presenter detaches the caller editor too, so `show` then does nothing.
    m_callerEdit->attach(presenter ? &presenter->names() : nullptr,
                         presenter ? &presenter->runLoop() : nullptr);
    m_customAudioEdit->setPresenter(presenter);
    if (presenter) {
        const auto changed = [this] { Q_EMIT presenterStateChanged(); };
        m_connections = {
            connect(presenter, &ContentView::customAudioChanged, this, changed),
            // A rename may find or lose a caller.
            connect(&presenter->names(), &ContactNameManager::versionChanged, this,
                    &CallerSelectionSheet::refilter),
            connect(presenter, &ContentView::selectedCallerChanged, m_callers,
                    [this] { m_callers->setSelectedIndex(m_presenter->selectedCaller()); }),
            connect(presenter, &ContentView::sheetsChanged, this,
                    [this] {
                        const bool showing = m_presenter->showingCallerSelection();
                        // Only the change from hidden to shown starts fresh; further
                        // `sheetsChanged` signals while the sheet is open leave the search and the
                        // editors alone.
                        if (showing && !m_wasShowing) {
                            startFresh();
                        }
                        m_wasShowing = showing;
                    }),
        };
        // Taking the present state here keeps a sheet that is already open from counting as newly
        // shown.
        m_wasShowing = presenter->showingCallerSelection();
        // Each non-null presenter replaces `onSelect`, so a custom callback has to be set after
        // `setPresenter`.
        onSelect = [presenter = QPointer<ContentView>(presenter)](int index) {
            if (presenter) {
                presenter->addRecentCaller(index);
            }
        };
    }
    if (m_callers) {
        // A model exists only when a presenter was given, so `presenter` is non-null here.
        m_callers->setSelectedIndex(presenter->selectedCaller());
    }
    // This runs for a null presenter too, so `callersChanged` still fires.
    refilter();
    Q_EMIT presenterChanged();
    Q_EMIT presenterStateChanged();
}

void CallerSelectionSheet::startFresh()
{
    setSearchText(QString());
    setSearchFocused(false);
    setShowingCustomAudioEdit(false);
    m_callerEdit->dismiss();
}

void CallerSelectionSheet::setSearchText(const QString &text)
{
    if (m_searchText != text) {
        m_searchText = text;
        Q_EMIT searchTextChanged();
    }
}

void CallerSelectionSheet::setSearchFocused(bool focused)
{
    if (m_isSearchFocused != focused) {
        m_isSearchFocused = focused;
        Q_EMIT isSearchFocusedChanged();
    }
}

void CallerSelectionSheet::setShowingCustomAudioEdit(bool showing)
{
    if (m_showingCustomAudioEdit == showing) {
        return;
    }
    m_showingCustomAudioEdit = showing;
    if (showing) {
        m_customAudioEdit->appear();
    } else {
        m_customAudioEdit->disappear();
    }
    Q_EMIT showingCustomAudioEditChanged();
}

bool CallerSelectionSheet::matches(const QString &text, const QString &needle)
{
    // A default-made QLocale is the application's default locale, used for both sides.
    const QLocale locale;
    return locale.toLower(text).contains(locale.toLower(needle));
}

QList<int> CallerSelectionSheet::filteredIndices() const
{
    const QList<Caller> &callers = Caller::defaultCallers();
    QList<int> found;
    for (int i = 0; i < callers.size(); ++i) {
        const Caller &caller = callers.at(i);
        // A caller is found by its shown name and also by its built-in name, relationship and
        // location. So after renaming "Anna" to "Boss", "ann" still finds her.
        const QString displayName = m_presenter ? m_presenter->displayName(i) : caller.name;
        if (m_searchText.isEmpty() || matches(displayName, m_searchText) ||
            matches(caller.name, m_searchText) || matches(caller.relationship, m_searchText) ||
            (caller.location && matches(*caller.location, m_searchText))) {
            found.append(i);
        }
    }
    return found;
}

void CallerSelectionSheet::refilter()
{
    if (m_callers) {
        m_callers->setIndexes(filteredIndices());
    }
    Q_EMIT callersChanged();
}

QString CallerSelectionSheet::resultCountText() const
{
    // The filter runs again on each read rather than being cached.
    const qsizetype count = filteredIndices().size();
    // Counts of 0 and of 2 or more use the plural, as in "0 results".
    return count == 1 ? QStringLiteral("1 result") : QStringLiteral("%1 results").arg(count);
}

bool CallerSelectionSheet::showsCustomAudioGear() const
{
    return m_presenter && m_presenter->useCustomAudio() &&
           m_presenter->customAudioURL().has_value();
}

void CallerSelectionSheet::selectCaller(int index)
{
    // Without a presenter, or with an index outside the catalog, nothing is chosen and the sheet
    // stays open.
    if (!m_presenter || index < 0 || index >= Caller::defaultCallers().size()) {
        return;
    }
    setSearchFocused(false);
    m_presenter->setSelectedCaller(index);
    if (onSelect) {
        onSelect(index);
    }
    // The highlight shows briefly before the sheet goes.
    QPointer<ContentView> presenter(m_presenter);
    // The close waits `closeDelay`; the QPointer skips it if the main screen is gone by then.
    m_presenter->runLoop().postAfter(closeDelay, [presenter] {
        if (presenter) {
            presenter->setShowingCallerSelection(false);
        }
    });
}

void CallerSelectionSheet::openAudioPicker()
{
    if (!m_presenter) {
        return;
    }
    setSearchFocused(false);
    // This sheet is told to close at once, and the picker opens `closeDelay` later.
    m_presenter->setShowingCallerSelection(false);
    // The picker opens once this sheet is gone.
    QPointer<ContentView> presenter(m_presenter);
    m_presenter->runLoop().postAfter(closeDelay, [presenter] {
        if (presenter) {
            presenter->setShowingAudioPicker(true);
        }
    });
}

void CallerSelectionSheet::editCaller(int index)
{
    // The editor checks the index and its own attachment itself.
    m_callerEdit->show(index);
}

void CallerSelectionSheet::close()
{
    if (m_presenter) {
        // With no presenter there is no sheet state to change, so this does nothing.
        m_presenter->setShowingCallerSelection(false);
    }
}
