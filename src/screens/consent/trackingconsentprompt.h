#pragma once

#include "platform/linux/consent/consentprompt.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The question whether usage may be counted, as the window asks it: while `open` is true the
// window shows a dialog with `title`, `message` and the two answers, and calls `allow` or `deny`.
class TrackingConsentPrompt : public QObject, public ConsentPrompt
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the one prompt")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString allowText READ allowText CONSTANT)
    Q_PROPERTY(QString denyText READ denyText CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] bool isOpen() const { return !m_waiting.isEmpty(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString allowText() const;
    [[nodiscard]] QString denyText() const;

    // Opens the question; a question asked while one is open gets the same answer.
    void ask(std::function<void(bool allowed)> answer) override;

    Q_INVOKABLE void allow() { answer(true); }
    // Also what closing the dialog without choosing means: no consent was given.
    Q_INVOKABLE void deny() { answer(false); }

Q_SIGNALS:
    void openChanged();

private:
    void answer(bool allowed);

    QList<std::function<void(bool)>> m_waiting;
};
