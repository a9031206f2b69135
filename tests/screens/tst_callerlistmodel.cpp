/*
 * Tests CallerListModel, the list model over the fixture's name store that exposes each caller
 * through named roles. The role helper looks each role up by its name, as a QML delegate would.
 * The tests cover the default rows, a rename reaching every row only after the store's deferred
 * notice is run, setIndexes filtering and ordering the rows, and selection changes signalling just
 * the rows they touch.
 */
#include "screenfixture.h"

#include "screens/common/callerlistmodel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QVariant role(const CallerListModel &model, int row, const char *name)
{
    // roleNames maps role numbers to names, so key() finds the number for a name. For an unknown
    // name, QHash::key returns 0, which is Qt::DisplayRole.
    return model.data(model.index(row), model.roleNames().key(name));
}

} // namespace

// The callers as a list model: what the caller row and the selection grid read.
class TestCallerListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsEveryBuiltInCallerByDefault()
    {
        ScreenFixture f;
        CallerListModel model(f.names);
        // By default there is one row for each of the four built-in callers, in index order.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(role(model, 0, "callerIndex"), QVariant(0));
        QCOMPARE(role(model, 0, "name"), QVariant(QStringLiteral("Mom")));
        QCOMPARE(role(model, 0, "displayName"), QVariant(QStringLiteral("Mom")));
        QCOMPARE(role(model, 0, "initial"), QVariant(QStringLiteral("M")));
        QCOMPARE(role(model, 0, "relationship"), QVariant(QStringLiteral("Family")));
        QCOMPARE(role(model, 0, "categorySymbol"), QVariant(QStringLiteral("house.fill")));
        QCOMPARE(role(model, 0, "location"), QVariant(QStringLiteral("Paris, France")));
        QCOMPARE(role(model, 0, "phoneNumber"), QVariant(QStringLiteral("+33612345678")));
        QCOMPARE(role(model, 0, "avatarImageName"), QVariant(QStringLiteral("avatar_mom")));
        QCOMPARE(role(model, 0, "isSelected"), QVariant(false));
        // The key joins the caller index and a second number. The rename test shows that second
        // number going from 0 to 1 on every row.
        QCOMPARE(role(model, 0, "key"), QVariant(QStringLiteral("0-0")));
        QCOMPARE(role(model, 3, "name"), QVariant(QStringLiteral("Home Emergency")));
        QCOMPARE(role(model, 3, "categorySymbol"),
                 QVariant(QStringLiteral("exclamationmark.triangle.fill")));
    }

    void renamingRefreshesTheNamesOfEveryRow()
    {
        ScreenFixture f;
        CallerListModel model(f.names);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        f.names.setCustomName(QStringLiteral("Élodie"), 1);
        QVERIFY(changes.isEmpty()); // the store announces a main-queue turn later
        // Running the queued main-loop work delivers the store's notice to the model.
        f.engine.runLoop.runPending();

        QCOMPARE(changes.size(), 1);
        // One dataChanged signal spans rows 0 to 3, so a single rename refreshes all four rows and
        // not only the renamed one.
        QCOMPARE(changes.first().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changes.first().at(1).value<QModelIndex>().row(), 3);
        QCOMPARE(role(model, 1, "displayName"), QVariant(QStringLiteral("Élodie")));
        // name keeps the built-in "Dr. Martin" while displayName and initial follow the custom
        // name, here "É".
        QCOMPARE(role(model, 1, "name"), QVariant(QStringLiteral("Dr. Martin")));
        QCOMPARE(role(model, 1, "initial"), QVariant(QStringLiteral("É")));
        QCOMPARE(role(model, 1, "key"), QVariant(QStringLiteral("1-1")));
        QCOMPARE(role(model, 0, "key"), QVariant(QStringLiteral("0-1")));
    }

    void indexesChooseAndOrderTheRows_data()
    {
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("two, repeated") << QList<int>{1, 1} << QList<int>{1, 1};
        QTest::newRow("reordered") << QList<int>{3, 2} << QList<int>{3, 2};
        // Indexes outside the built-in range, here 7 and -1, are dropped, while the first row
        // shows that repeats are kept.
        QTest::newRow("unknown skipped") << QList<int>{7, -1, 2} << QList<int>{2};
        QTest::newRow("none") << QList<int>{} << QList<int>{};
    }

    void indexesChooseAndOrderTheRows()
    {
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, shown);
        ScreenFixture f;
        CallerListModel model(f.names);
        QSignalSpy counts(&model, &CallerListModel::countChanged);
        model.setIndexes(given);
        QCOMPARE(model.indexes(), shown);
        QCOMPARE(model.rowCount(), shown.size());
        // Each setIndexes call emits countChanged once. In every row the count differs from the
        // default of 4.
        QCOMPARE(counts.size(), 1);
        for (int row = 0; row < shown.size(); ++row) {
            QCOMPARE(role(model, row, "callerIndex").toInt(), shown.at(row));
        }
    }

    void selectionRedrawsOnlyTheRowsItTouches()
    {
        ScreenFixture f;
        CallerListModel model(f.names);
        // Caller 2 is selected before the spy starts, so only the move to caller 0 is recorded.
        model.setSelectedIndex(2);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setSelectedIndex(0);
        // The move gives two single-row signals, the new row first and then the old one, instead
        // of one range covering rows 0 to 2.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changes.at(1).at(0).value<QModelIndex>().row(), 2);
        QCOMPARE(role(model, 0, "isSelected"), QVariant(true));
        QCOMPARE(role(model, 2, "isSelected"), QVariant(false));
    }
};

QTEST_GUILESS_MAIN(TestCallerListModel)
#include "tst_callerlistmodel.moc"
