/*
 * A process-wide QML singleton holding the help screens' fixed texts. There are two ways to read
 * them. The static accessors return the raw tables of source-language C strings, grouped in small
 * structs, for C++ callers. The instance getters turn each table into QVariantList or QStringList
 * rows for the CONSTANT QML properties. `create` is the QML factory and `instance` the C++
 * accessor, and the private constructor leaves these as the only ways to get the object.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough because `create` only names these engine types in its signature.
class QJSEngine;
class QQmlEngine;

// The help screens' fixed content, made once on first use and shared. Texts are kept
// untranslated in the tables and translated (context "GuideContent") when QML reads them.
class GuideContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList quickTips READ quickTipRows CONSTANT)
    Q_PROPERTY(QVariantList scenarios READ scenarioRows CONSTANT)
    Q_PROPERTY(QVariantList triggers READ triggerRows CONSTANT)
    Q_PROPERTY(QVariantList howItWorks READ howItWorksRows CONSTANT)
    Q_PROPERTY(QVariantList actingTechniques READ actingTechniqueRows CONSTANT)
    Q_PROPERTY(QVariantList bodyLanguageTips READ bodyLanguageRows CONSTANT)
    Q_PROPERTY(QStringList emergencyLines READ emergencyLineTexts CONSTANT)
    Q_PROPERTY(QVariantList tutorialSteps READ tutorialStepRows CONSTANT)
    Q_PROPERTY(QStringList stealthBenefits READ stealthBenefitTexts CONSTANT)
    Q_PROPERTY(QVariantList useCases READ useCaseRows CONSTANT)
    Q_PROPERTY(QVariantList accessibilityFeatures READ accessibilityFeatureRows CONSTANT)

public:
    // Texts in the source language (UTF-8); `color` names a Theme role.
    using Text = const char *;
    // One quick-start tip card; its position in `quickTips()` is the index `TipsView::toggleCard`
    // opens and closes.
    struct QuickTip {
        Text icon, title, subtitle, detail, color;
    };
    struct Scenario {
        Text emoji, title, description;
    };
    // One way of starting a call without opening Calvento (a `SoundTriggerGridItem`).
    struct Trigger {
        Text icon, title, description;
    };
    // A technique card; its position in `actingTechniques()` is the index
    // `TipsView::selectTechnique` accepts.
    struct ActingTechnique {
        Text icon, title, description;
        // Step texts listed under the technique, as raw pointers like the other fields.
        QList<Text> steps;
    };
    struct BodyLanguageTip {
        Text icon, text;
    };
    struct TutorialStep {
        // Shown step number, held apart from the entry's position in the table.
        int number;
        Text title, description, icon;
    };
    struct InfoRow {
        Text icon, title, description;
    };

    // The QML engine calls this to get the shared object, which `instance` also returns.
    static GuideContent *create(QQmlEngine *, QJSEngine *);
    static GuideContent &instance();

    // These return references to tables that C++ code indexes and bounds-checks directly, as
    // TipsView does with the quick tips and techniques.
    [[nodiscard]] static const QList<QuickTip> &quickTips();
    [[nodiscard]] static const QList<Scenario> &scenarios();
    [[nodiscard]] static const QList<Trigger> &triggers();
    [[nodiscard]] static const QList<Text> &howItWorks();
    [[nodiscard]] static const QList<ActingTechnique> &actingTechniques();
    [[nodiscard]] static const QList<BodyLanguageTip> &bodyLanguageTips();
    [[nodiscard]] static const QList<Text> &emergencyLines();
    [[nodiscard]] static const QList<TutorialStep> &tutorialSteps();
    [[nodiscard]] static const QList<Text> &stealthBenefits();
    [[nodiscard]] static const QList<InfoRow> &useCases();
    [[nodiscard]] static const QList<InfoRow> &accessibilityFeatures();

    // Each call builds a new list from the tables; because the properties are CONSTANT, QML has no
    // signal that would make it read them again.
    [[nodiscard]] QVariantList quickTipRows() const;
    [[nodiscard]] QVariantList scenarioRows() const;
    [[nodiscard]] QVariantList triggerRows() const;
    [[nodiscard]] QVariantList howItWorksRows() const;
    [[nodiscard]] QVariantList actingTechniqueRows() const;
    [[nodiscard]] QVariantList bodyLanguageRows() const;
    [[nodiscard]] QStringList emergencyLineTexts() const;
    [[nodiscard]] QVariantList tutorialStepRows() const;
    [[nodiscard]] QStringList stealthBenefitTexts() const;
    [[nodiscard]] QVariantList useCaseRows() const;
    [[nodiscard]] QVariantList accessibilityFeatureRows() const;

private:
    // Private so the object comes only through `create` or `instance`.
    GuideContent() = default;
};
