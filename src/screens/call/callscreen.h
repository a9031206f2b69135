#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the incoming-call window shows, and the user's requests from it. The window only lays
// this out; LinuxCallProvider decides what each request does.
class CallScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call provider")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString callerName READ callerName NOTIFY callerChanged)
    Q_PROPERTY(QString numberText READ numberText NOTIFY callerChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY callerChanged)
    Q_PROPERTY(QString relationship READ relationship NOTIFY callerChanged)
    Q_PROPERTY(QString categorySymbol READ categorySymbol NOTIFY callerChanged)
    Q_PROPERTY(QColor avatarStart READ avatarStart NOTIFY callerChanged)
    Q_PROPERTY(QColor avatarEnd READ avatarEnd NOTIFY callerChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationTextChanged)
    Q_PROPERTY(bool isMuted READ isMuted NOTIFY isMutedChanged)
    Q_PROPERTY(bool isSpeakerOn READ isSpeakerOn NOTIFY isSpeakerOnChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY isDiscreetChanged)
    // The image of the app's icon for "image://calvento/": "AppIcon", or "AppIconAlt" while the
    // discreet icon is chosen.
    Q_PROPERTY(QString iconName READ iconName NOTIFY isDiscreetChanged)
    // Whether the call on screen was answered: an ended call keeps the controls it had.
    Q_PROPERTY(bool wasAnswered READ wasAnswered NOTIFY phaseChanged)
    Q_PROPERTY(bool isDiscreet READ isDiscreet NOTIFY isDiscreetChanged)
    // The ready replies "Message" offers.
    Q_PROPERTY(QStringList replies READ replies CONSTANT)

public:
    enum class Phase { Idle, Ringing, Active, Ended };
    Q_ENUM(Phase)

    explicit CallScreen(QObject *parent = nullptr);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] QString callerName() const { return m_callerName; }
    [[nodiscard]] QString numberText() const { return m_numberText; }
    [[nodiscard]] QString initial() const;
    [[nodiscard]] QString relationship() const { return m_relationship; }
    // A symbol name of the screens' symbol table.
    [[nodiscard]] QString categorySymbol() const { return m_categorySymbol; }
    [[nodiscard]] QColor avatarStart() const { return m_avatarStart; }
    [[nodiscard]] QColor avatarEnd() const { return m_avatarEnd; }
    [[nodiscard]] QString durationText() const { return m_durationText; }
    [[nodiscard]] bool isMuted() const { return m_isMuted; }
    [[nodiscard]] bool isSpeakerOn() const { return m_isSpeakerOn; }
    [[nodiscard]] QString appName() const;
    [[nodiscard]] QString iconName() const;
    // While the discreet icon is chosen the window names no app: "Phone" and that icon.
    [[nodiscard]] bool isDiscreet() const { return m_isDiscreet; }
    void setDiscreet(bool discreet);
    [[nodiscard]] bool wasAnswered() const { return m_wasAnswered; }
    [[nodiscard]] QStringList replies() const;

    // `relationship` chooses the avatar's colours from the relationship style table.
    void showCaller(const QString &name, const QString &phoneNumber, const QString &relationship);
    void setPhase(Phase phase);
    void setDurationSeconds(qint64 seconds);
    void setMuted(bool muted);
    void setSpeakerOn(bool on);

    // "+33612345678" -> "+33 6 12 34 56 78"; numbers of unknown shape are left as given.
    [[nodiscard]] static QString formatPhoneNumber(const QString &number);
    // mm:ss below an hour, h:mm:ss from then on.
    [[nodiscard]] static QString formatDuration(qint64 seconds);

    Q_INVOKABLE void answer() { Q_EMIT answerRequested(); }
    Q_INVOKABLE void decline() { Q_EMIT declineRequested(); }
    Q_INVOKABLE void hangUp() { Q_EMIT hangUpRequested(); }
    // Declines; the same call comes again later.
    Q_INVOKABLE void remindMe() { Q_EMIT remindRequested(); }
    // Declines with the reply of `replies` at `index`; nothing for an index out of range.
    Q_INVOKABLE void sendMessage(int index);
    Q_INVOKABLE void toggleMute() { Q_EMIT muteToggleRequested(); }
    Q_INVOKABLE void toggleSpeaker() { Q_EMIT speakerToggleRequested(); }
    // The window's close button: declines a ringing call, hangs up an answered one.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void phaseChanged();
    void callerChanged();
    void durationTextChanged();
    void isMutedChanged();
    void isSpeakerOnChanged();
    void isDiscreetChanged();

    void answerRequested();
    void declineRequested();
    void hangUpRequested();
    void remindRequested();
    void messageRequested(const QString &reply);
    void muteToggleRequested();
    void speakerToggleRequested();

private:
    Phase m_phase = Phase::Idle;
    bool m_wasAnswered = false;
    QString m_callerName;
    QString m_numberText;
    QString m_relationship;
    QString m_categorySymbol;
    QColor m_avatarStart;
    QColor m_avatarEnd;
    QString m_durationText;
    bool m_isMuted = false;
    bool m_isSpeakerOn = false;
    bool m_isDiscreet = false;
};
