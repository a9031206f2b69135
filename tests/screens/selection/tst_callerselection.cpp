/*
 * Drives the caller selection sheet, its caller editor and its recording editor directly, without
 * a window, on the fixture's virtual run loop. Each test builds a SelectionFixture, which owns a
 * sheet over the fixture's main screen and shows the selection, then acts through the sheet or the
 * editor views and checks what the screen, the name manager and the store hold. A stored name
 * reaches the sheet's cards only after runLoop.runPending() lets the queued version change
 * through, so tests run pending work before they read versions or cards. Delays such as the field
 * focus and the closing are crossed with runLoop.advance in seconds. Data-driven tests pair a
 * _data slot that adds rows with a slot that fetches each column by name.
 */
#include "screenfixture.h"

#include "callers/recentcallers.h"
#include "screens/selection/callereditview.h"
#include "screens/selection/callerselectionsheet.h"
#include "screens/selection/customaudioeditview.h"

#include <QSignalSpy>
#include <QTest>

using Names = QMap<QString, QString>;
using namespace Qt::StringLiterals;

namespace {

// The main screen with its caller selection sheet shown.
struct SelectionFixture : ScreenFixture {
    // Builds the sheet on the fixture's screen first and only then shows the selection, so the
    // sheet already exists when the screen starts showing it.
    SelectionFixture()
    {
        sheet = std::make_unique<CallerSelectionSheet>(screen());
        screen().setShowingCallerSelection(true);
    }

    // Reads the custom names from the store itself rather than through the name manager, so a test
    // sees exactly what was written; value_or turns a missing key into an empty byte array before
    // it is decoded. The map is keyed by caller index as text.
    [[nodiscard]] Names storedNames() const
    {
        return ContactNameManager::decode(
            store.data(ContactNameManager::customNamesKey).value_or(QByteArray()));
    }
    // Same as storedNames for the numbers key, which, as the data rows show, holds the caller
    // entries by index and the recording caller's number under the key "custom".
    [[nodiscard]] Names storedNumbers() const
    {
        return ContactNameManager::decode(
            store.data(ContactNameManager::customNumbersKey).value_or(QByteArray()));
    }

    // Owned by the fixture so that it lives exactly as long as the screen it was built on.
    std::unique_ptr<CallerSelectionSheet> sheet;
};

// A local file URL whose name holds two dots; the tests give it a label equal to its base name,
// while the editor's file line shows the whole file name with its extension.
const QUrl recording = QUrl::fromLocalFile(QStringLiteral("/home/user/Music/talk.final.mp3"));

// Expected validation messages, compared exactly with the editors' error properties, so any change
// of wording must be made here too.
const QString lettersMessage =
    QStringLiteral("Use only digits, spaces and - . ( ), with + at the start if needed.");
const QString digitsMessage = QStringLiteral("A phone number has at most 20 digits.");
const QString nameMessage = QStringLiteral("A name can have at most 100 characters.");
// One character outside the Basic Multilingual Plane, which a QString holds as two UTF-16 code
// units; the length rows use it to show how the name limit counts.
const QString emoji = QStringLiteral("\U0001F600");

} // namespace

// The caller selection sheet, the caller editor and the recording editor, on virtual time.
class TestCallerSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Search rows over the four built-in callers, indexes 0 to 3. customNames are names set
    // beforehand by caller index, found is the list of matching indexes in grid order, and
    // countLine is the result text expected whenever the search is not empty.
    void filtering_data()
    {
        QTest::addColumn<Names>("customNames");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<QString>("countLine");

        // An empty search keeps every caller and shows no count, so the empty countLine of this
        // row is never compared.
        QTest::newRow("empty search: every caller in order")
            << Names{} << QString() << QList<int>{0, 1, 2, 3} << QString();
        QTest::newRow("no match") << Names{} << "zzz" << QList<int>{} << "0 results";
        QTest::newRow("relationship, lower case")
            << Names{} << "fam" << QList<int>{0} << "1 result";
        QTest::newRow("relationship, upper case")
            << Names{} << "FAM" << QList<int>{0} << "1 result";
        QTest::newRow("relationship, mixed case")
            << Names{} << "fAm" << QList<int>{0} << "1 result";
        // A renamed caller is found both by its custom name and, in the next row, by its built-in
        // name, so both texts are searched.
        QTest::newRow("renamed caller by its own name")
            << Names{{u"1"_s, u"Sarah"_s}} << "sarah" << QList<int>{1} << "1 result";
        QTest::newRow("renamed caller by its built-in name")
            << Names{{u"1"_s, u"Sarah"_s}} << "Martin" << QList<int>{1} << "1 result";
        QTest::newRow("a location only one caller has")
            << Names{} << "medical" << QList<int>{1} << "1 result";
        // One search can match different fields of different callers: a name on one and a location
        // on another, giving two results in index order.
        QTest::newRow("a name and another's location")
            << Names{} << "OFFICE" << QList<int>{1, 2} << "2 results";
        // The search is matched as typed, blanks included: one space matches the callers whose
        // texts hold a space, while two spaces or a trailing blank match none, which shows the
        // text is never trimmed.
        QTest::newRow("a blank: texts holding one")
            << Names{} << " " << QList<int>{0, 1, 3} << "3 results";
        QTest::newRow("two blanks: none") << Names{} << "  " << QList<int>{} << "0 results";
        QTest::newRow("as typed: a trailing blank")
            << Names{} << "mom " << QList<int>{} << "0 results";
        // Case folding also covers accented letters: a search starting with a lowercase accented
        // letter matches a custom name that starts with its uppercase form.
        QTest::newRow("accented letters fold too")
            << Names{{u"2"_s, u"Élodie"_s}} << "éLO" << QList<int>{2} << "1 result";
    }

    void filtering()
    {
        QFETCH(Names, customNames);
        QFETCH(QString, search);
        QFETCH(QList<int>, found);
        QFETCH(QString, countLine);

        SelectionFixture f;
        // Custom names go through the name manager, with the caller index parsed from the map's
        // text key.
        for (auto it = customNames.cbegin(); it != customNames.cend(); ++it) {
            f.names.setCustomName(it.value(), it.key().toInt());
        }
        // Lets the queued version change reach the sheet before the search is set, in the same way
        // the rename test below waits for it.
        f.engine.runLoop.runPending();
        f.sheet->setSearchText(search);

        // The sheet's own index list and the card model must agree, both in content and in order.
        QCOMPARE(f.sheet->filteredIndices(), found);
        QCOMPARE(f.sheet->callers()->indexes(), found);
        // The count line is shown exactly when there is search text.
        QCOMPARE(f.sheet->showsResultCount(), !search.isEmpty());
        if (!search.isEmpty()) {
            QCOMPARE(f.sheet->resultCountText(), countLine);
        }
    }

    void cardsCarryTheDisplayNameAndARenameRebuildsThem()
    {
        SelectionFixture f;
        QSignalSpy changed(f.sheet.get(), &CallerSelectionSheet::callersChanged);
        // A search that matches nothing yet; after the rename the same search finds the renamed
        // caller, so the filter is redone against the new names rather than kept.
        f.sheet->setSearchText(QStringLiteral("who"));
        QCOMPARE(f.sheet->resultCountText(), QStringLiteral("0 results"));
        // Drops the signals caused by setting the search, so the spy counts only what the rename
        // causes.
        changed.clear();

        f.sheet->editCaller(1);
        f.sheet->callerEdit()->setCustomName(QStringLiteral("Dr. Who"));
        f.sheet->callerEdit()->save();
        // Saving closes the editor at once, before the store's queued version change reaches the
        // grid.
        QVERIFY(!f.sheet->callerEdit()->showing());
        // The store's version, and so the grid, move a main-queue turn after the write.
        QCOMPARE(changed.count(), 0);
        f.engine.runLoop.runPending();
        // Checked as at least one rather than an exact count of rebuilds.
        QVERIFY(changed.count() >= 1);

        QCOMPARE(f.sheet->resultCountText(), QStringLiteral("1 result"));
        const CallerListModel &cards = *f.sheet->callers();
        QCOMPARE(cards.indexes(), QList<int>{1});
        // Reads one role of the only card left in the filtered model, at row 0.
        const auto role = [&cards](CallerListModel::Role r) {
            return cards.data(cards.index(0), r);
        };
        QCOMPARE(role(CallerListModel::DisplayNameRole), QStringLiteral("Dr. Who"));
        // The initial is the first character of the display name, so it follows the rename rather
        // than the built-in name.
        QCOMPARE(role(CallerListModel::InitialRole), QStringLiteral("D"));
        QCOMPARE(role(CallerListModel::RelationshipRole), QStringLiteral("Doctor"));
        QCOMPARE(role(CallerListModel::LocationRole), QStringLiteral("Medical Office"));
        QCOMPARE(role(CallerListModel::KeyRole), QStringLiteral("1-1"));
    }

    void clearShowsEveryCallerAgain()
    {
        SelectionFixture f;
        f.sheet->setSearchText(QStringLiteral("f"));
        // Clearing after a one-letter search must restore the full list in order, not just empty
        // the text.
        f.sheet->clearSearch();
        QCOMPARE(f.sheet->searchText(), QString());
        QVERIFY(!f.sheet->showsResultCount());
        QCOMPARE(f.sheet->filteredIndices(), (QList<int>{0, 1, 2, 3}));
    }

    void choosingACallerSelectsItOnceAndClosesLater()
    {
        SelectionFixture f;
        QList<int> told;
        // Replaces the sheet's selection callback: it records each index it is given and forwards
        // it to the screen's recent callers, so the test can show the callback runs only once.
        f.sheet->onSelect = [&told, &f](int index) {
            told.append(index);
            f.screen().addRecentCaller(index);
        };
        // Focus is set first so the test can see that choosing a caller drops it.
        f.sheet->setSearchFocused(true);

        // The choice takes effect at once: the callback, the screen's selected caller and the card
        // model's highlight all change while the sheet is still up.
        f.sheet->selectCaller(2);
        QCOMPARE(told, QList<int>{2});
        QCOMPARE(f.screen().selectedCaller(), 2);
        QVERIFY(!f.sheet->isSearchFocused());
        QCOMPARE(f.sheet->callers()->selectedIndex(), 2);

        // The sheet closes 0.3 s of virtual time after the choice: still shown at 0.29, gone once
        // 0.01 more has passed.
        f.engine.runLoop.advance(0.29);
        QVERIFY(f.screen().showingCallerSelection());
        f.engine.runLoop.advance(0.01);
        QVERIFY(!f.screen().showingCallerSelection());
        // Closing does not call the callback a second time.
        QCOMPARE(told, QList<int>{2});
        QCOMPARE(RecentCallers(f.store).load(), QList<int>{2});
        // Choosing a caller starts no call.
        QVERIFY(f.engine.engine().pendingCalls().isEmpty());
    }

    void byDefaultAChoiceGoesToTheRecentCallers()
    {
        SelectionFixture f;
        // Without a custom onSelect, the sheet's own handling records the choice in the recent
        // callers and puts it first among the main screen's cards.
        f.sheet->selectCaller(3);
        f.engine.runLoop.advance(CallerSelectionSheet::closeDelay);
        QCOMPARE(RecentCallers(f.store).load(), QList<int>{3});
        QCOMPARE(f.screen().callerCardEntries().at(0).index, 3);
    }

    void theBannerHandsOverToTheAudioPicker()
    {
        SelectionFixture f;
        f.sheet->setSearchFocused(true);

        // Opening the picker hides the selection at once but shows the picker only after the 0.3 s
        // delay, so between the two neither sheet is shown.
        f.sheet->openAudioPicker();
        QVERIFY(!f.sheet->isSearchFocused());
        QVERIFY(!f.screen().showingCallerSelection());
        QVERIFY(!f.screen().showingAudioPicker());
        f.engine.runLoop.advance(0.29);
        QVERIFY(!f.screen().showingAudioPicker());
        f.engine.runLoop.advance(0.01);
        QVERIFY(f.screen().showingAudioPicker());
        // Handing over to the picker changes neither the custom-audio switch nor the selected
        // caller, which stays at caller 0.
        QVERIFY(!f.screen().useCustomAudio());
        QCOMPARE(f.screen().selectedCaller(), 0);
    }

    // The gear that edits the recording needs both an imported file and the switch on; either one
    // alone shows none.
    void theGearNeedsTheRecordingInUse_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<bool>("gear");

        QTest::newRow("nothing imported") << false << false << false;
        QTest::newRow("imported, not in use") << true << false << false;
        QTest::newRow("in use without a file") << false << true << false;
        QTest::newRow("in use with its file") << true << true << true;
    }

    void theGearNeedsTheRecordingInUse()
    {
        QFETCH(bool, imported);
        QFETCH(bool, inUse);
        QFETCH(bool, gear);

        SelectionFixture f;
        // Made before any setting changes, so it sees every presenter state change the row causes.
        QSignalSpy changed(f.sheet.get(), &CallerSelectionSheet::presenterStateChanged);
        if (imported) {
            f.screen().setCustomAudio(recording, QStringLiteral("talk.final"));
        }
        f.screen().setUseCustomAudio(inUse);
        QCOMPARE(f.sheet->showsCustomAudioGear(), gear);
        // The signal is sent whenever a row changed either setting; in the row with neither,
        // setUseCustomAudio(false) on a fresh screen sends nothing.
        QCOMPARE(changed.isEmpty(), !imported && !inUse);
    }

    void eachShowingStartsFresh()
    {
        SelectionFixture f;
        f.screen().setCustomAudio(recording, QStringLiteral("talk.final"));
        f.screen().setUseCustomAudio(true);
        f.sheet->setSearchText(QStringLiteral("mom"));
        f.sheet->setSearchFocused(true);
        // Search text, focus and the recording editor are all left set before closing.
        f.sheet->setShowingCustomAudioEdit(true);
        f.sheet->close();
        QVERIFY(!f.screen().showingCallerSelection());

        // Showing again starts from an empty search, no focus and no recording editor, whatever
        // the former showing left.
        f.screen().setShowingCallerSelection(true);
        QCOMPARE(f.sheet->searchText(), QString());
        QVERIFY(!f.sheet->isSearchFocused());
        QVERIFY(!f.sheet->showingCustomAudioEdit());
    }

    // Rows for caller 1: original is whether the restore-original button shows, clear whether the
    // clear button shows, header the name in the header, inParentheses the built-in name shown
    // beside it, and initial the avatar letter.
    void editorButtonsAndHeader_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("original");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("inParentheses");
        QTest::addColumn<QString>("initial");

        // With an empty field the header falls back to the built-in name and neither button shows.
        QTest::newRow("empty") << QString() << false << false << "Dr. Martin" << QString() << "D";
        // Typing the built-in name itself counts as no custom name for the original button and the
        // parenthesised name, but the clear button shows because the field is not empty.
        QTest::newRow("the built-in name")
            << "Dr. Martin" << false << true << "Dr. Martin" << QString() << "D";
        QTest::newRow("another name") << "Sarah" << true << true << "Sarah"
                                      << "(Dr. Martin)"
                                      << "S";
        // The comparison with the built-in name is case-sensitive: the same letters in another
        // case count as another name, and the initial keeps that case.
        QTest::newRow("the built-in name in other case")
            << "dr. martin" << true << true << "dr. martin"
            << "(Dr. Martin)"
            << "d";
        // Blanks are not trimmed: three spaces are a name of their own, and the initial is a
        // space.
        QTest::newRow("blanks") << "   " << true << true << "   "
                                << "(Dr. Martin)"
                                << " ";
        // The initial is the first character, not the first UTF-16 unit, so an emoji at the start
        // stays whole.
        QTest::newRow("an emoji first")
            << QStringLiteral("\U0001F600 Ana") << true << true << QStringLiteral("\U0001F600 Ana")
            << "(Dr. Martin)" << QStringLiteral("\U0001F600");
    }

    void editorButtonsAndHeader()
    {
        QFETCH(QString, typed);
        QFETCH(bool, original);
        QFETCH(bool, clear);
        QFETCH(QString, header);
        QFETCH(QString, inParentheses);
        QFETCH(QString, initial);

        SelectionFixture f;
        CallerEditView &edit = *f.sheet->callerEdit();
        f.sheet->editCaller(1);
        edit.setCustomName(typed);
        QCOMPARE(edit.showsOriginal(), original);
        QCOMPARE(edit.showsClear(), clear);
        QCOMPARE(edit.headerName(), header);
        QCOMPARE(edit.headerOriginal(), inParentheses);
        QCOMPARE(edit.avatarInitial(), initial);
    }

    void editorStartsFromTheStoredNameAndFocusesLater()
    {
        SelectionFixture f;
        CallerEditView &edit = *f.sheet->callerEdit();
        // Caller 0 has no stored name, so the field starts empty while the built-in name and
        // relationship are still shown.
        f.sheet->editCaller(0);
        QVERIFY(edit.showing());
        QCOMPARE(edit.callerIndex(), 0);
        QCOMPARE(edit.customName(), QString());
        QCOMPARE(edit.callerName(), QStringLiteral("Mom"));
        QCOMPARE(edit.relationship(), QStringLiteral("Family"));
        // The field takes focus 0.3 s after the editor opens: not yet at 0.29, focused after 0.01
        // more.
        f.engine.runLoop.advance(0.29);
        QVERIFY(!edit.textFieldFocused());
        f.engine.runLoop.advance(0.01);
        QVERIFY(edit.textFieldFocused());
        // Submitting the field drops its focus without closing the editor.
        edit.submit();
        QVERIFY(!edit.textFieldFocused());
        edit.dismiss();

        // The stored name is read each time the editor opens, so a name set since the last showing
        // fills the field.
        f.names.setCustomName(QStringLiteral("Maman"), 3);
        f.sheet->editCaller(3);
        QCOMPARE(edit.customName(), QStringLiteral("Maman"));
        // Closed before it settled: the late focus step does nothing.
        edit.dismiss();
        f.engine.runLoop.advance(1.0);
        QVERIFY(!edit.textFieldFocused());
    }

    // before is the stored names map, typed the text entered for caller 1, useOriginal whether
    // restoreOriginal runs before saving, and after the map expected in the store once the save
    // has gone through.
    void savingStoresTheNameAsTyped_data()
    {
        QTest::addColumn<Names>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("useOriginal");
        QTest::addColumn<Names>("after");

        QTest::newRow("a new name")
            << Names{} << "Dr. Who" << false << Names{{u"1"_s, u"Dr. Who"_s}};
        // Blanks are stored exactly as typed.
        QTest::newRow("blanks, unchanged")
            << Names{} << "   " << false << Names{{u"1"_s, u"   "_s}};
        // An empty name removes caller 1's entry and leaves the other callers' entries as they
        // were.
        QTest::newRow("empty removes the entry")
            << Names{{u"1"_s, u"Sarah"_s}, {u"2"_s, u"Boss"_s}} << QString() << false
            << Names{{u"2"_s, u"Boss"_s}};
        // Restoring the original replaces the typed text with the built-in name, which is then
        // stored as an entry of its own rather than removing the entry.
        QTest::newRow("the built-in name stays an entry")
            << Names{{u"1"_s, u"Sarah"_s}} << "ignored" << true << Names{{u"1"_s, u"Dr. Martin"_s}};
    }

    void savingStoresTheNameAsTyped()
    {
        QFETCH(Names, before);
        QFETCH(QString, typed);
        QFETCH(bool, useOriginal);
        QFETCH(Names, after);

        SelectionFixture f;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            f.names.setCustomName(it.value(), it.key().toInt());
        }
        f.engine.runLoop.runPending();
        // Read after the setup's writes have gone through, so only the save's own change is
        // counted.
        const qint64 version = f.names.version();
        CallerEditView &edit = *f.sheet->callerEdit();
        f.sheet->editCaller(1);
        edit.setCustomName(typed);
        if (useOriginal) {
            // restoreOriginal makes the field equal to the built-in name, so the original button
            // and the parenthesised name both disappear.
            edit.restoreOriginal();
            QVERIFY(!edit.showsOriginal());
            QCOMPARE(edit.headerOriginal(), QString());
        }
        edit.save();
        f.engine.runLoop.runPending();

        QCOMPARE(f.storedNames(), after);
        // Each save moves the version by exactly one, whether it writes, removes or writes the
        // built-in name.
        QCOMPARE(f.names.version(), version + 1);
        QVERIFY(!edit.showing());
        QVERIFY(!edit.textFieldFocused());
        // The screen's display name falls back to the built-in name when the entry is gone.
        QCOMPARE(f.screen().displayName(1), after.value(u"1"_s, u"Dr. Martin"_s));
    }

    // What the editor's save does with each name and number: stored, or refused with the
    // field's message while the sheet stays open.
    void callerEditorSaveRefusesWhatTheStoreWould_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("numberError");
        QTest::addColumn<Names>("names");
        QTest::addColumn<Names>("numbers");

        // The test stores a name and number for caller 1 and a recording caller number under
        // "custom"; numbersBefore is that starting map, which every refused row expects unchanged.
        const Names before{{u"1"_s, u"Sarah"_s}};
        const Names numbersBefore{{u"1"_s, u"0611"_s}, {u"custom"_s, u"0799"_s}};
        QTest::newRow("a new number")
            << u"Sarah"_s << u"+33 6 47 28 19 53"_s << QString() << QString() << before
            << Names{{u"1"_s, u"+33 6 47 28 19 53"_s}, {u"custom"_s, u"0799"_s}};
        // Blanks around a number are trimmed before it is stored, unlike blanks in names.
        QTest::newRow("kept without its blanks around")
            << u"Sarah"_s << u" 01 45 "_s << QString() << QString() << before
            << Names{{u"1"_s, u"01 45"_s}, {u"custom"_s, u"0799"_s}};
        // An empty number removes caller 1's entry, so the caller falls back to its default
        // number; the recording caller's entry stays.
        QTest::newRow("cleared: the default again")
            << u"Sarah"_s << QString() << QString() << QString() << before
            << Names{{u"custom"_s, u"0799"_s}};
        QTest::newRow("letters") << u"Dr. Who"_s << u"01 45 CALL"_s << QString() << lettersMessage
                                 << before << numbersBefore;
        // A plus is allowed only at the start, so one between digits gets the letters message.
        QTest::newRow("a plus inside")
            << u"Dr. Who"_s << u"01+45"_s << QString() << lettersMessage << before << numbersBefore;
        // The limit is 20 digits: 21 are refused, while the next row stores 20.
        QTest::newRow("21 digits") << u"Dr. Who"_s << QString(21, u'1') << QString()
                                   << digitsMessage << before << numbersBefore;
        QTest::newRow("20 digits")
            << u"Sarah"_s << QString(20, u'1') << QString() << QString() << before
            << Names{{u"1"_s, QString(20, u'1')}, {u"custom"_s, u"0799"_s}};
        QTest::newRow("a name of 100") << QString(100, u'n') << u"0611"_s << QString() << QString()
                                       << Names{{u"1"_s, QString(100, u'n')}} << numbersBefore;
        // 99 letters and an emoji are accepted while 100 and an emoji are refused, so the limit
        // counts the emoji's two UTF-16 units as one character.
        QTest::newRow("a name of 99 and an emoji")
            << QString(99, u'n') + emoji << u"0611"_s << QString() << QString()
            << Names{{u"1"_s, QString(99, u'n') + emoji}} << numbersBefore;
        // A refused name leaves both maps untouched, even though its number alone would be valid
        // and different.
        QTest::newRow("a name of 101") << QString(101, u'n') << u"0622"_s << nameMessage
                                       << QString() << before << numbersBefore;
        QTest::newRow("a name of 100 and an emoji")
            << QString(100, u'n') + emoji << u"0622"_s << nameMessage << QString() << before
            << numbersBefore;
        // Both fields report their own message at once.
        QTest::newRow("both wrong") << QString(101, u'n') << u"x"_s << nameMessage << lettersMessage
                                    << before << numbersBefore;
    }

    void callerEditorSaveRefusesWhatTheStoreWould()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, nameError);
        QFETCH(QString, numberError);
        QFETCH(Names, names);
        QFETCH(Names, numbers);

        SelectionFixture f;
        // Starting state shared by every row: a name and a number for caller 1, and a recording
        // caller number.
        f.names.setCustomName(u"Sarah"_s, 1);
        QVERIFY(f.names.setCustomNumber(u"0611"_s, 1));
        QVERIFY(f.names.setCustomCallerNumber(u"0799"_s));
        f.engine.runLoop.runPending();
        CallerEditView &edit = *f.sheet->callerEdit();
        f.sheet->editCaller(1);
        QCOMPARE(edit.customNumber(), u"0611"_s);
        // The default number is caller 1's own, used whenever the custom field is empty.
        QCOMPARE(edit.defaultNumber(), u"+33145678900"_s);
        // Made after the editor has loaded, so it sees only the edits of the row.
        QSignalSpy canSave(&edit, &CallerEditView::canSaveChanged);

        edit.setCustomName(name);
        edit.setCustomNumber(number);
        const bool valid = nameError.isEmpty() && numberError.isEmpty();
        QCOMPARE(edit.nameError(), nameError);
        QCOMPARE(edit.numberError(), numberError);
        QCOMPARE(edit.canSave(), valid);
        // The canSave property read through the meta-object must agree with the getter.
        QCOMPARE(edit.property("canSave").toBool(), valid);
        // Valid rows keep canSave true from start to end and still send the signal, so it is sent
        // on edits and not only when the value flips.
        QVERIFY(!canSave.isEmpty());
        edit.save();

        // A refused save keeps the editor open and writes nothing; the maps are read before
        // runPending, so a valid save writes the store at once.
        QCOMPARE(edit.showing(), !valid);
        QCOMPARE(f.storedNames(), names);
        QCOMPARE(f.storedNumbers(), numbers);
        f.engine.runLoop.runPending();
        // Resolves to the stored custom number or, without one, the caller's default.
        QCOMPARE(f.names.resolvePhoneNumber(Caller::defaultCallers().at(1), 1),
                 numbers.value(u"1"_s, u"+33145678900"_s));
        if (!valid) {
            // Put right, the same showing saves.
            edit.setCustomName(u"Dr. Who"_s);
            edit.setCustomNumber(u"01 45"_s);
            QVERIFY(edit.canSave());
            edit.save();
            QVERIFY(!edit.showing());
            QCOMPARE(f.storedNames(), (Names{{u"1"_s, u"Dr. Who"_s}}));
            QCOMPARE(f.storedNumbers().value(u"1"_s), u"01 45"_s);
        }
    }

    void callerEditorWritesAnUnchangedNumberNot()
    {
        SelectionFixture f;
        CallerEditView &edit = *f.sheet->callerEdit();
        f.sheet->editCaller(2);
        // Caller 2 starts with no custom number, so saving only a new name must not write one.
        QCOMPARE(edit.customNumber(), QString());
        edit.setCustomName(u"Boss"_s);
        edit.save();
        // One change, one announcement; the numbers' key is not made.
        f.engine.runLoop.runPending();
        // One change, so version 1.
        QCOMPARE(f.names.version(), 1);
        // The numbers key never existed, so it stays absent rather than being written empty.
        QCOMPARE(f.store.data(ContactNameManager::customNumbersKey), std::nullopt);
        f.screen().selectCaller(2);
        f.screen().activateCall();
        // The call started after the save carries the new name and the caller's default number.
        QCOMPARE(f.pendingCall().caller.name, u"Boss"_s);
        QCOMPARE(f.pendingCall().caller.phoneNumber, u"+33198765432"_s);

        // On the second save the stored name is written again along with the changed number, as
        // the version count after it shows.
        f.sheet->editCaller(2);
        edit.setCustomNumber(u"01 98 00 00 01"_s);
        edit.save();
        f.engine.runLoop.runPending();
        QCOMPARE(f.names.version(), 3); // the name again, and the number
        f.screen().activateCall();
        QCOMPARE(f.pendingCall().caller.phoneNumber, u"01 98 00 00 01"_s);
    }

    void closingTheEditorWithoutSavingStoresNothing()
    {
        SelectionFixture f;
        f.names.setCustomName(QStringLiteral("Sarah"), 1);
        f.engine.runLoop.runPending();
        const qint64 version = f.names.version();
        CallerEditView &edit = *f.sheet->callerEdit();
        f.sheet->editCaller(1);
        // clear empties the field, which hides the clear button, but nothing is written until a
        // save.
        edit.clear();
        QVERIFY(!edit.showsClear());
        edit.dismiss();
        // Dismissing and advancing well past any delay still stores nothing and leaves the version
        // as it was.
        f.engine.runLoop.advance(1.0);
        QCOMPARE(f.storedNames(), (Names{{u"1"_s, u"Sarah"_s}}));
        QCOMPARE(f.names.version(), version);
    }

    void recordingEditorStartsFromTheMainScreen()
    {
        SelectionFixture f;
        CustomAudioEditView &edit = *f.sheet->customAudioEdit();
        // Without an imported file the file line reads No file.
        QCOMPARE(edit.fileLine(), QStringLiteral("No file"));
        f.screen().setCustomAudio(recording, QStringLiteral("talk.final"));
        f.screen().setCustomCallerName(QStringLiteral("Lea"));
        f.screen().setUseCustomAudio(true);
        // The file line is the file name from the URL, extension included, not the label.
        QCOMPARE(edit.fileLine(), QStringLiteral("talk.final.mp3"));

        // Opening the editor copies the screen's caller name and label into its edit fields.
        f.sheet->setShowingCustomAudioEdit(true);
        QCOMPARE(edit.editedCallerName(), QStringLiteral("Lea"));
        QCOMPARE(edit.editedFileName(), QStringLiteral("talk.final"));
        // The caller name field takes focus 0.3 s after opening.
        f.engine.runLoop.advance(0.29);
        QVERIFY(!edit.callerNameFocused());
        f.engine.runLoop.advance(0.01);
        QVERIFY(edit.callerNameFocused());

        // Submitting the caller name moves focus on to the label field; submitting that one drops
        // focus.
        edit.submitCallerName();
        QVERIFY(!edit.callerNameFocused());
        QVERIFY(edit.fileNameFocused());
        edit.submitFileName();
        QVERIFY(!edit.fileNameFocused());
    }

    // fileName is what reset puts in the label field: the file's base name when a file is
    // imported, and a fixed default otherwise.
    void recordingEditorReset_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("with a file: its base name") << true << "talk.final";
        QTest::newRow("without a file") << false << "Custom Audio";
    }

    void recordingEditorReset()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, fileName);

        SelectionFixture f;
        if (withFile) {
            // The label differs from the file's base name, so the row shows that reset takes the
            // file's own name.
            f.screen().setCustomAudio(recording, QStringLiteral("My talk"));
        }
        const QString formerCaller = f.screen().customCallerName();
        const QString formerName = f.screen().customAudioName();
        CustomAudioEditView &edit = *f.sheet->customAudioEdit();
        f.sheet->setShowingCustomAudioEdit(true);
        edit.reset();
        // Reset puts the name of built-in caller 0 in the caller field, whatever the screen held.
        QCOMPARE(edit.editedCallerName(), QStringLiteral("Mom"));
        QCOMPARE(edit.editedFileName(), fileName);

        // Dragged away: nothing written back.
        f.sheet->setShowingCustomAudioEdit(false);
        // Reset changes only the edit fields; closing without saving leaves the screen's values as
        // they were.
        QCOMPARE(f.screen().customCallerName(), formerCaller);
        QCOMPARE(f.screen().customAudioName(), formerName);
    }

    // savingCaller and shownNumber are what the screen holds after the save; every refused row
    // expects the setup's caller name and number.
    void recordingEditorNumber_data()
    {
        QTest::addColumn<QString>("callerName");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("numberError");
        QTest::addColumn<QString>("savedCaller");
        QTest::addColumn<QString>("shownNumber");

        QTest::newRow("a number") << u"Boss"_s << u"06 47 28 19 53"_s << QString() << QString()
                                  << u"Boss"_s << u"06 47 28 19 53"_s;
        // An empty number falls back to the recording caller's default.
        QTest::newRow("cleared: the default")
            << u"Boss"_s << QString() << QString() << QString() << u"Boss"_s << u"+33647281953"_s;
        QTest::newRow("letters") << u"Boss"_s << u"boss's phone"_s << QString() << lettersMessage
                                 << u"Lea"_s << u"0799"_s;
        QTest::newRow("21 digits") << u"Boss"_s << QString(21, u'2') << QString() << digitsMessage
                                   << u"Lea"_s << u"0799"_s;
        QTest::newRow("a caller name of 100") << QString(100, u'b') << u"0799"_s << QString()
                                              << QString() << QString(100, u'b') << u"0799"_s;
        // The recording caller's name has the same 100-character limit as the caller editor,
        // counted the same way.
        QTest::newRow("a caller name of 101")
            << QString(101, u'b') << u"0799"_s << nameMessage << QString() << u"Lea"_s << u"0799"_s;
        QTest::newRow("a caller name of 100 and an emoji")
            << QString(100, u'b') + emoji << u"0799"_s << nameMessage << QString() << u"Lea"_s
            << u"0799"_s;
    }

    void recordingEditorNumber()
    {
        QFETCH(QString, callerName);
        QFETCH(QString, number);
        QFETCH(QString, nameError);
        QFETCH(QString, numberError);
        QFETCH(QString, savedCaller);
        QFETCH(QString, shownNumber);

        SelectionFixture f;
        f.screen().setCustomAudio(recording, QStringLiteral("talk.final"));
        f.screen().setCustomCallerName(QStringLiteral("Lea"));
        f.screen().setUseCustomAudio(true);
        // Setting the number returns whether it was accepted.
        QVERIFY(f.screen().setCustomCallerNumber(u"0799"_s));
        CustomAudioEditView &edit = *f.sheet->customAudioEdit();
        f.sheet->setShowingCustomAudioEdit(true);
        // The edit field starts from the stored number, with the default kept apart for when it is
        // empty.
        QCOMPARE(edit.editedCallerNumber(), u"0799"_s);
        QCOMPARE(edit.defaultCallerNumber(), u"+33647281953"_s);

        edit.setEditedCallerName(callerName);
        edit.setEditedCallerNumber(number);
        const bool valid = nameError.isEmpty() && numberError.isEmpty();
        QCOMPARE(edit.callerNameError(), nameError);
        QCOMPARE(edit.callerNumberError(), numberError);
        QCOMPARE(edit.canSave(), valid);
        edit.save();

        // A refused save leaves the editor open.
        QCOMPARE(f.sheet->showingCustomAudioEdit(), !valid);
        QCOMPARE(f.screen().customCallerName(), savedCaller);
        QCOMPARE(f.screen().customCallerNumber(), shownNumber);
        // A call started after the save uses the caller name and number the screen holds.
        f.screen().activateCall();
        QCOMPARE(f.pendingCall().caller.phoneNumber, shownNumber);
        QCOMPARE(f.pendingCall().caller.name, savedCaller);
    }

    void recordingEditorResetClearsTheNumber()
    {
        SelectionFixture f;
        QVERIFY(f.screen().setCustomCallerNumber(u"0799"_s));
        CustomAudioEditView &edit = *f.sheet->customAudioEdit();
        f.sheet->setShowingCustomAudioEdit(true);
        // A number with letters makes the editor refuse to save.
        edit.setEditedCallerNumber(u"x"_s);
        QVERIFY(!edit.canSave());
        // Reset empties the number, which is valid again.
        edit.reset();
        QCOMPARE(edit.editedCallerNumber(), QString());
        QVERIFY(edit.canSave());
        // Nothing written before "Save Changes".
        QCOMPARE(f.screen().customCallerNumber(), u"0799"_s);
        edit.save();
        // Saving the empty number leaves the screen with the default constant.
        QCOMPARE(f.screen().customCallerNumber(), ContactNameManager::defaultCustomCallerNumber);
    }

    // Empty fields keep the former values, while blanks count as typed text and replace them.
    void recordingEditorSave_data()
    {
        QTest::addColumn<QString>("callerName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("savedCaller");
        QTest::addColumn<QString>("savedName");

        QTest::newRow("both typed") << "Boss"
                                    << "Meeting"
                                    << "Boss"
                                    << "Meeting";
        QTest::newRow("empty caller keeps the former") << ""
                                                       << "Meeting"
                                                       << "Lea"
                                                       << "Meeting";
        QTest::newRow("empty label keeps the former") << "Boss"
                                                      << ""
                                                      << "Boss"
                                                      << "talk.final";
        QTest::newRow("both empty change nothing") << ""
                                                   << ""
                                                   << "Lea"
                                                   << "talk.final";
        QTest::newRow("blanks as typed") << " "
                                         << "  "
                                         << " "
                                         << "  ";
    }

    void recordingEditorSave()
    {
        QFETCH(QString, callerName);
        QFETCH(QString, fileName);
        QFETCH(QString, savedCaller);
        QFETCH(QString, savedName);

        SelectionFixture f;
        f.screen().setCustomAudio(recording, QStringLiteral("talk.final"));
        f.screen().setCustomCallerName(QStringLiteral("Lea"));
        f.screen().setUseCustomAudio(true);
        CustomAudioEditView &edit = *f.sheet->customAudioEdit();
        f.sheet->setShowingCustomAudioEdit(true);
        edit.setEditedCallerName(callerName);
        edit.setEditedFileName(fileName);
        edit.save();

        // Saving closes only the editor; the selection sheet stays up.
        QVERIFY(!f.sheet->showingCustomAudioEdit());
        QVERIFY(f.screen().showingCallerSelection());
        QCOMPARE(f.screen().customCallerName(), savedCaller);
        QCOMPARE(f.screen().customAudioName(), savedName);
        // Saving never touches the recording file itself.
        QCOMPARE(f.screen().customAudioURL(), std::optional<QUrl>(recording));
        // Closed before its focus step: the step does nothing.
        f.engine.runLoop.advance(1.0);
        QVERIFY(!edit.callerNameFocused());
    }
};

// Runs without a GUI application, as these tests show no window.
QTEST_GUILESS_MAIN(TestCallerSelection)
#include "tst_callerselection.moc"
