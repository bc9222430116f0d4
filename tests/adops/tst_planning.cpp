/*
 * Answers the start-time dialog from code and checks the planned times, the cleared publication
 * data, the folders and the list. script() sets f.host.runDialog, so it has to be called before
 * AdOperations::planStartTime(), which works on the selected rows and changes them only if the
 * dialog is accepted. A newly planned ad goes to folder -3 and keeps its former folder in
 * folderold. The fixed Clock outlives a single test and is therefore reset after each one.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/AdOperations.h"
#include "adops/StartTimePlanning.h"
#include "common/Clock.h"

#include <QDateTimeEdit>
#include <QSpinBox>
#include <QtTest>

// Start-time planning: the times of the ads, what is cleared, the folders
// and the list, and ads that are still online.
class TstPlanning : public QObject
{
    Q_OBJECT

    // Answers the dialog with the start and the minutes.
    static void script(AdOpsFixture &f, const QDateTime &start, int minutes, bool accept = true)
    {
        // Start and minutes are captured by copy, since the hook runs after script() has returned.
        // Setting the minutes from code also works when the box is disabled, as it is for a single
        // ad.
        f.host.runDialog = [=](QDialog *dialog) {
            auto *planning = qobject_cast<StartTimePlanning *>(dialog);
            planning->findChild<QDateTimeEdit *>(QStringLiteral("DateBox"))->setDateTime(start);
            planning->findChild<QSpinBox *>(QStringLiteral("MinutesBox"))->setValue(minutes);
            if (accept)
                planning->accept();
            else
                planning->reject();
            return planning->result();
        };
    }

private slots:
    // Qt Test calls this after each test function, failed ones included, so a fixed time does not
    // reach the next test.
    void cleanup() { Clock::reset(); }

    void dialogDefaults()
    {
        AdOpsFixture f;
        Clock::setFixed(QDateTime(QDate(2026, 12, 15), QTime(13, 20, 5)));
        // The clock has to be fixed before the dialog is built, as the default start comes from
        // it: 13:20:05 becomes the next full hour, 14:00. Minutes between ads matter only from two
        // ads on.
        StartTimePlanning one({ QStringLiteral("1") }, f.db.get());
        QVERIFY(!one.findChild<QSpinBox *>(QStringLiteral("MinutesBox"))->isEnabled());
        QCOMPARE(one.findChild<QDateTimeEdit *>(QStringLiteral("DateBox"))->dateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 0)));
        StartTimePlanning two({ QStringLiteral("1"), QStringLiteral("2") }, f.db.get());
        QVERIFY(two.findChild<QSpinBox *>(QStringLiteral("MinutesBox"))->isEnabled());
        QCOMPARE(two.findChild<QSpinBox *>(QStringLiteral("MinutesBox"))->value(), 15);
    }

    void timesFolderAndClearing()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int account = f.account(QStringLiteral("shpock"));
        const int a = f.ad({ { "folder", -8 }, { "itemid", "S_1" }, { "state", "DELETED" }, { "viewcount", 5 },
                             { "ebay_active", 1 }, { "account", 3 } });
        const int b = f.ad({ { "folder", -8 }, { "marktdeid", "9" } });
        const int c = f.ad({ { "folder", -8 } });
        f.platformRow(c, QStringLiteral("shpock"), account, QStringLiteral("sh1"));
        f.show(-8, { a, b, c });
        script(f, QDateTime(QDate(2026, 12, 20), QTime(10, 0)), 15);
        AdOperations ops(f.host);
        ops.planStartTime();
        // The time is start plus position times gap: positions 0, 1 and 2 with 15 minutes give
        // 10:00, 10:15 and 10:30.
        QCOMPARE(f.value(a, "planning"), QStringLiteral("2026-12-20 10:00:00"));
        QCOMPARE(f.value(b, "planning"), QStringLiteral("2026-12-20 10:15:00"));
        QCOMPARE(f.value(c, "planning"), QStringLiteral("2026-12-20 10:30:00"));
        QCOMPARE(f.value(a, "folder"), QStringLiteral("-3"));
        QCOMPARE(f.value(a, "folderold"), QStringLiteral("-8"));
        // Ids and view count of the old publication are cleared, but the chosen platform and
        // account stay, in the ad and in its platform row alike.
        QCOMPARE(f.value(a, "itemid"), QString());
        QCOMPARE(f.value(a, "viewcount"), QStringLiteral("0"));
        QCOMPARE(f.value(a, "ebay_active"), QStringLiteral("1"));
        QCOMPARE(f.value(a, "account"), QStringLiteral("3"));
        QCOMPARE(f.value(c, "ip_itemid", "ip_items_platforms", "ip_parentid"), QString());
        QCOMPARE(f.value(c, "ip_active", "ip_items_platforms", "ip_parentid"), QStringLiteral("1"));
        QCOMPARE(f.list->topLevelItemCount(), 0);
        QCOMPARE(f.counts.value(-3), 3);
        QCOMPARE(f.counts.value(-8), -3);
    }

    void replanKeepsFormerFolderAndRows()
    {
        AdOpsFixture f;
        const int ad = f.ad({ { "folder", -3 }, { "folderold", 12 }, { "planning", "2026-01-01 00:00:00" } });
        f.show(-3, { ad });
        script(f, QDateTime(QDate(2020, 1, 1), QTime(8, 30)), 0);
        AdOperations(f.host).planStartTime();
        QCOMPARE(f.value(ad, "planning"), QStringLiteral("2020-01-01 08:30:00"));
        // The ad is already in -3, so writing its current folder here would lose the 12. The start
        // in the past is taken as given.
        QCOMPARE(f.value(ad, "folderold"), QStringLiteral("12"));
        QCOMPARE(f.list->findRowById(QString::number(ad))->data(0, PlanningRole).toString(),
                 QStringLiteral("2020-01-01 08:30:00"));
        QVERIFY(f.counts.isEmpty());
    }

    void liveAdsKeepTheirIds()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int live = f.ad({ { "folder", -9 }, { "itemid", "S_7" }, { "state", "ACTIVE" } });
        f.show(-9, { live });
        script(f, QDateTime(QDate(2026, 12, 20), QTime(10, 0)), 0);
        AdOperations(f.host).planStartTime();
        // Clearing the id would cut an ad that is still online off from its publication, so it
        // stays untouched and a message box appears.
        QCOMPARE(f.value(live, "itemid"), QStringLiteral("S_7"));
        QCOMPARE(f.value(live, "folder"), QStringLiteral("-9"));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(f.list->findRowById(QString::number(live)));
        QVERIFY(f.counts.isEmpty());
    }

    void cancelChangesNothing()
    {
        AdOpsFixture f;
        const int ad = f.ad({ { "folder", -8 }, { "itemid", "S_1" } });
        f.show(-8, { ad });
        script(f, QDateTime(QDate(2026, 12, 20), QTime(10, 0)), 0, false);
        AdOperations(f.host).planStartTime();
        // Nothing may be cleared or moved before the dialog is accepted.
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("S_1"));
        QCOMPARE(f.list->topLevelItemCount(), 1);
    }
};

QTEST_MAIN(TstPlanning)
#include "tst_planning.moc"
