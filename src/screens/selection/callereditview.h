#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ContactNameManager;
class RunLoop;

// The editor of one built-in caller's own name and number. Nothing is stored until `save`, which
// refuses while either field holds what the store would refuse (the field's message says why);
// closing the sheet any other way leaves the stored name and number as they were.
class CallerEditView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CallerEditViewState)
    QML_UNCREATABLE("The caller selection sheet owns its caller editor")
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(int callerIndex READ callerIndex NOTIFY showingChanged)
    Q_PROPERTY(QString callerName READ callerName NOTIFY showingChanged)
    Q_PROPERTY(QString relationship READ relationship NOTIFY showingChanged)
    Q_PROPERTY(QString customName READ customName WRITE setCustomName NOTIFY customNameChanged)
    Q_PROPERTY(bool textFieldFocused READ textFieldFocused WRITE setTextFieldFocused NOTIFY
                   textFieldFocusedChanged)
    Q_PROPERTY(bool showsOriginal READ showsOriginal NOTIFY customNameChanged)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY customNameChanged)
    Q_PROPERTY(QString headerName READ headerName NOTIFY customNameChanged)
    Q_PROPERTY(QString headerOriginal READ headerOriginal NOTIFY customNameChanged)
    Q_PROPERTY(QString avatarInitial READ avatarInitial NOTIFY customNameChanged)
    Q_PROPERTY(
        QString customNumber READ customNumber WRITE setCustomNumber NOTIFY customNumberChanged)
    Q_PROPERTY(QString defaultNumber READ defaultNumber NOTIFY showingChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY customNameChanged)
    Q_PROPERTY(QString numberError READ numberError NOTIFY customNumberChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

public:
    // seconds between the sheet appearing and its field taking focus
    static constexpr double focusDelay = 0.3;

    explicit CallerEditView(QObject *parent = nullptr);

    // The store it edits and the loop of its focus step; nothing works before.
    void attach(ContactNameManager *names, RunLoop *runLoop);

    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] int callerIndex() const { return m_callerIndex; }
    [[nodiscard]] QString callerName() const;
    [[nodiscard]] QString relationship() const;
    [[nodiscard]] QString customName() const { return m_customName; }
    void setCustomName(const QString &name);
    [[nodiscard]] bool textFieldFocused() const { return m_textFieldFocused; }
    void setTextFieldFocused(bool focused);

    [[nodiscard]] bool showsOriginal() const;
    [[nodiscard]] bool showsClear() const { return !m_customName.isEmpty(); }
    // The header follows the typing: the typed name, else the built-in one.
    [[nodiscard]] QString headerName() const;
    // "({name})" while the typed name differs from the built-in one, else empty.
    [[nodiscard]] QString headerOriginal() const;
    [[nodiscard]] QString avatarInitial() const;

    // The number as typed; empty stands for the catalog's number, `defaultNumber`.
    [[nodiscard]] QString customNumber() const { return m_customNumber; }
    void setCustomNumber(const QString &number);
    [[nodiscard]] QString defaultNumber() const;
    // Why the field cannot be saved as it is; empty when it can.
    [[nodiscard]] QString nameError() const;
    [[nodiscard]] QString numberError() const;
    [[nodiscard]] bool canSave() const { return nameError().isEmpty() && numberError().isEmpty(); }

    // Shows the editor for a caller, starting from its stored name.
    void show(int index);
    Q_INVOKABLE void restoreOriginal();
    Q_INVOKABLE void clear() { setCustomName(QString()); }
    Q_INVOKABLE void submit() { setTextFieldFocused(false); }
    // Stores the name and number and closes; does nothing while `canSave` is false.
    Q_INVOKABLE void save();
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void showingChanged();
    void customNameChanged();
    void customNumberChanged();
    void canSaveChanged();
    void textFieldFocusedChanged();

private:
    QPointer<ContactNameManager> m_names;
    RunLoop *m_runLoop = nullptr;
    bool m_showing = false;
    int m_callerIndex = 0;
    QString m_customName;
    QString m_customNumber;
    bool m_textFieldFocused = false;
    // Counts showings, so a focus step meant for an earlier one does nothing.
    quint64 m_showings = 0;
};
