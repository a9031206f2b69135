#pragma once

#include "callereditview.h"
#include "customaudioeditview.h"

#include "screens/common/callerlistmodel.h"
#include "screens/main/contentview.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The sheet in which the user picks any built-in caller, finds one by search, renames callers
// and reaches the recording's editor. It owns nothing lasting: it writes the main screen's
// fields and the contact name store. QML makes one and hands it the main screen (`presenter`).
class CallerSelectionSheet : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CallerSelectionSheetState)
    Q_PROPERTY(ContentView *presenter READ presenter WRITE setPresenter NOTIFY presenterChanged)
    Q_PROPERTY(CallerEditView *callerEdit READ callerEdit CONSTANT)
    Q_PROPERTY(CustomAudioEditView *customAudioEdit READ customAudioEdit CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isSearchFocused READ isSearchFocused WRITE setSearchFocused NOTIFY
                   isSearchFocusedChanged)
    Q_PROPERTY(bool showingCustomAudioEdit READ showingCustomAudioEdit WRITE
                   setShowingCustomAudioEdit NOTIFY showingCustomAudioEditChanged)
    Q_PROPERTY(CallerListModel *callers READ callers NOTIFY presenterChanged)
    Q_PROPERTY(bool showsResultCount READ showsResultCount NOTIFY searchTextChanged)
    Q_PROPERTY(QString resultCountText READ resultCountText NOTIFY callersChanged)
    Q_PROPERTY(bool showsCustomAudioGear READ showsCustomAudioGear NOTIFY presenterStateChanged)

public:
    // seconds between a choice and the sheet closing, or the audio picker opening
    static constexpr double closeDelay = 0.3;

    explicit CallerSelectionSheet(QObject *parent = nullptr);
    explicit CallerSelectionSheet(ContentView &presenter, QObject *parent = nullptr);

    [[nodiscard]] ContentView *presenter() const { return m_presenter; }
    void setPresenter(ContentView *presenter);
    [[nodiscard]] CallerEditView *callerEdit() const { return m_callerEdit; }
    [[nodiscard]] CustomAudioEditView *customAudioEdit() const { return m_customAudioEdit; }

    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] bool isSearchFocused() const { return m_isSearchFocused; }
    void setSearchFocused(bool focused);
    [[nodiscard]] bool showingCustomAudioEdit() const { return m_showingCustomAudioEdit; }
    void setShowingCustomAudioEdit(bool showing);

    // Indices of the callers that `searchText` finds, in catalog order.
    [[nodiscard]] QList<int> filteredIndices() const;
    // The grid's cards: the callers found, the main screen's choice selected; null before a
    // presenter is given. A rename changes every card's key ("{index}-{version}").
    [[nodiscard]] CallerListModel *callers() const { return m_callers; }
    [[nodiscard]] bool showsResultCount() const { return !m_searchText.isEmpty(); }
    [[nodiscard]] QString resultCountText() const;
    [[nodiscard]] bool showsCustomAudioGear() const;

    // Told the index of each caller the user picks; the main screen's recent list by default.
    std::function<void(int)> onSelect;

    Q_INVOKABLE void clearSearch() { setSearchText(QString()); }
    Q_INVOKABLE void selectCaller(int index);
    Q_INVOKABLE void openAudioPicker();
    Q_INVOKABLE void editCaller(int index);
    Q_INVOKABLE void close();

    // Case-insensitive containment under the user's locale, `needle` taken as typed.
    [[nodiscard]] static bool matches(const QString &text, const QString &needle);

Q_SIGNALS:
    void presenterChanged();
    void presenterStateChanged();
    void searchTextChanged();
    void isSearchFocusedChanged();
    void showingCustomAudioEditChanged();
    void callersChanged();

private:
    void startFresh();
    void refilter();

    QPointer<ContentView> m_presenter;
    CallerEditView *m_callerEdit = nullptr;
    CustomAudioEditView *m_customAudioEdit = nullptr;
    CallerListModel *m_callers = nullptr;
    QString m_searchText;
    bool m_isSearchFocused = false;
    bool m_showingCustomAudioEdit = false;
    bool m_wasShowing = false;
    QList<QMetaObject::Connection> m_connections;
};
