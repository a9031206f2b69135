#pragma once

#include "screens/main/contentview.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The editor of the recording's caller name, number and label. It writes the main screen's two
// names on `save` only, and never empties them: an empty field keeps the former value. An empty
// number field puts the default number back. `save` refuses while a field holds what would be
// refused (the field's message says why).
class CustomAudioEditView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomAudioEditViewState)
    QML_UNCREATABLE("The caller selection sheet owns its recording editor")
    Q_PROPERTY(QString editedCallerName READ editedCallerName WRITE setEditedCallerName NOTIFY
                   editedCallerNameChanged)
    Q_PROPERTY(QString editedFileName READ editedFileName WRITE setEditedFileName NOTIFY
                   editedFileNameChanged)
    Q_PROPERTY(bool callerNameFocused READ callerNameFocused WRITE setCallerNameFocused NOTIFY
                   focusChanged)
    Q_PROPERTY(
        bool fileNameFocused READ fileNameFocused WRITE setFileNameFocused NOTIFY focusChanged)
    Q_PROPERTY(QString fileLine READ fileLine NOTIFY fileLineChanged)
    Q_PROPERTY(QString editedCallerNumber READ editedCallerNumber WRITE setEditedCallerNumber NOTIFY
                   editedCallerNumberChanged)
    Q_PROPERTY(QString defaultCallerNumber READ defaultCallerNumber CONSTANT)
    Q_PROPERTY(QString callerNameError READ callerNameError NOTIFY editedCallerNameChanged)
    Q_PROPERTY(QString callerNumberError READ callerNumberError NOTIFY editedCallerNumberChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

public:
    // seconds between the sheet appearing and the caller name field taking focus
    static constexpr double focusDelay = 0.3;
    static inline const QString resetCallerName = QStringLiteral("Mom");
    static inline const QString resetFileName = QStringLiteral("Custom Audio");

    explicit CustomAudioEditView(QObject *parent = nullptr);

    void setPresenter(ContentView *presenter);

    [[nodiscard]] QString editedCallerName() const { return m_editedCallerName; }
    void setEditedCallerName(const QString &name);
    [[nodiscard]] QString editedFileName() const { return m_editedFileName; }
    void setEditedFileName(const QString &name);
    [[nodiscard]] bool callerNameFocused() const { return m_callerNameFocused; }
    void setCallerNameFocused(bool focused);
    [[nodiscard]] bool fileNameFocused() const { return m_fileNameFocused; }
    void setFileNameFocused(bool focused);
    // The recording's file name with its extension, or "No file".
    [[nodiscard]] QString fileLine() const;
    // As typed; empty stands for `defaultCallerNumber`.
    [[nodiscard]] QString editedCallerNumber() const { return m_editedCallerNumber; }
    void setEditedCallerNumber(const QString &number);
    [[nodiscard]] QString defaultCallerNumber() const;
    // Why the field cannot be saved as it is; empty when it can.
    [[nodiscard]] QString callerNameError() const;
    [[nodiscard]] QString callerNumberError() const;
    [[nodiscard]] bool canSave() const
    {
        return callerNameError().isEmpty() && callerNumberError().isEmpty();
    }

    // Each showing starts from the main screen's names.
    void appear();
    void disappear();
    Q_INVOKABLE void submitCallerName();
    Q_INVOKABLE void submitFileName() { setFileNameFocused(false); }
    Q_INVOKABLE void reset();
    // Writes the names and number back; the sheet then closes. Nothing while `canSave` is false.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void editedCallerNameChanged();
    void editedFileNameChanged();
    void focusChanged();
    void fileLineChanged();
    void editedCallerNumberChanged();
    void canSaveChanged();
    void dismissRequested();

private:
    QPointer<ContentView> m_presenter;
    QString m_editedCallerName;
    QString m_editedFileName;
    QString m_editedCallerNumber;
    bool m_callerNameFocused = false;
    bool m_fileNameFocused = false;
    quint64 m_showings = 0;
    QMetaObject::Connection m_connection;
};
