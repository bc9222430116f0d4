/*
 * Checks that merging gathers the publications of several ads in one main ad, and that a refused
 * merge changes nothing. Each test builds its own AdOpsFixture, writes ads and platform rows
 * through it and calls the code under test. MergeAds is driven either directly, by calling
 * accept() on a dialog, or through AdOperations::merge(), which works on the selected list rows
 * and runs its dialog through f.host.runDialog. That hook has to be set before merge() is called.
 * MessageBoxRecorder keeps the message texts, so that refusals can be compared.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/AdOperations.h"
#include "adops/MergeAds.h"
#include "db/AdHold.h"

#include <QComboBox>
#include <QtTest>

// Merging ads: conflicts on every platform, the labels of the main-ad
// choice, what moves into the main ad, and the list and counts after it.
class TstMerge : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the columns of two ads, a platform row type for each, and the platform
    // conflict() has to name. An empty type means that no platform row is written.
    void conflicts_data()
    {
        QTest::addColumn<QVariantMap>("first");
        QTest::addColumn<QVariantMap>("second");
        QTest::addColumn<QString>("rowType1");
        QTest::addColumn<QString>("rowType2");
        QTest::addColumn<QString>("platform");
        // ebay_active is not given, so both ads are on eBay Kleinanzeigen as well by the fixture's
        // default. Of the two conflicts, markt.de is the one expected.
        QTest::newRow("markt.de") << QVariantMap{ { "marktde_active", 1 } } << QVariantMap{ { "marktde_active", 1 } }
                                  << QString() << QString() << "markt.de";
        QTest::newRow("eBay Kleinanzeigen") << QVariantMap{ { "ebay_active", 1 } } << QVariantMap{ { "ebay_active", 1 } }
                                            << QString() << QString() << "kleinanzeigen";
        // New ads are on eBay Kleinanzeigen unless told otherwise.
        const QVariantMap offEbay{ { "ebay_active", 0 } };
        QTest::newRow("Quoka") << QVariantMap{ { "ebay_active", 0 }, { "quoka_active", 1 } }
                               << QVariantMap{ { "ebay_active", 0 }, { "quoka_active", 1 } } << QString() << QString()
                               << "Quoka";
        // Types are compared without regard to case, and the answer has the spelling of the second
        // ad's row: Shpock and shpock give shpock.
        QTest::newRow("shpock in any case") << offEbay << offEbay << "Shpock" << "shpock" << "shpock";
        QTest::newRow("any other platform type") << offEbay << offEbay << "kleinanzeigen.at" << "kleinanzeigen.at"
                                                 << "kleinanzeigen.at";
        // Four platforms, none used twice: the first ad has eBay and shpock, the second markt.de
        // and willhaben.at. An empty string means no conflict.
        QTest::newRow("different platforms") << QVariantMap{ { "ebay_active", 1 } }
                                             << QVariantMap{ { "ebay_active", 0 }, { "marktde_active", 1 } } << "shpock"
                                             << "willhaben.at" << QString();
    }
    void conflicts()
    {
        QFETCH(QVariantMap, first);
        QFETCH(QVariantMap, second);
        QFETCH(QString, rowType1);
        QFETCH(QString, rowType2);
        QFETCH(QString, platform);
        AdOpsFixture f;
        const int a = f.ad(first);
        const int b = f.ad(second);
        if (!rowType1.isEmpty())
            f.platformRow(a, rowType1, 1, QStringLiteral("1"));
        if (!rowType2.isEmpty())
            f.platformRow(b, rowType2, 1, QStringLiteral("2"));
        // Starts as true, so the check below fails unless conflict() itself sets it to false for
        // ads that exist.
        bool missing = true;
        QCOMPARE(MergeAds::conflict(f.db.get(), { QString::number(a), QString::number(b) }, &missing), platform);
        QVERIFY(!missing);
    }

    // A conflict does not need two ads: one ad with the same platform twice is enough, and the
    // later row's spelling comes back.
    void oneAdWithTwoRowsOfATypeConflicts()
    {
        AdOpsFixture f;
        const int a = f.ad({});
        // One row per ad and stored type: two rows differ in letter case only.
        f.platformRow(a, QStringLiteral("shpock"), 1, QStringLiteral("1"));
        f.platformRow(a, QStringLiteral("Shpock"), 1, QStringLiteral("2"));
        bool missing = false;
        QCOMPARE(MergeAds::conflict(f.db.get(), { QString::number(a) }, &missing), QStringLiteral("Shpock"));
    }

    void labels()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("ek"));
        const int shpock = f.account(QStringLiteral("shpock"), QStringLiteral("sp"));
        const int a = f.ad({ { "title", "Sofa" }, { "ebay_active", 1 }, { "account", ebay } });
        f.platformRow(a, QStringLiteral("shpock"), shpock, QStringLiteral("s1"));
        // No account is set, so the brackets stay empty although the ad is on eBay Kleinanzeigen
        // by default.
        const int b = f.ad({ { "title", "Tisch" } });
        MergeAds dialog({ QString::number(a), QString::number(b) }, nullptr, f.db.get());
        QComboBox *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("(eK: ek, sh: sp) Sofa"));
        QCOMPARE(combo->itemText(1), QStringLiteral("() Tisch"));
        // The entries keep the order of the ids passed in and the first is preselected. Each
        // carries its ad id as text, which is what findData() needs in the tests below.
        QCOMPARE(combo->currentData().toString(), QString::number(a));
    }

    // Zweit gives its markt.de data and its willhaben.at row to Haupt and is deleted. Ohne has
    // nothing to give and stays.
    void mergeMovesPublicationsInOneGo()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int markt = f.account(QStringLiteral("markt.de"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        // All three lie in the active folder's sub-folder 7, which the list shows.
        const int main = f.ad({ { "folder", -9 }, { "folderactive", 7 }, { "title", "Haupt" }, { "ebay_active", 1 },
                                { "itemid", "S_1" } });
        // Haupt already has a willhaben.at row. It has to go when the other ad's row comes in, or
        // the ad would have two rows of one type.
        const int mainRow = f.platformRow(main, QStringLiteral("willhaben.at"), willhaben, QStringLiteral("old"), 0);
        const int other = f.ad({ { "folder", -9 }, { "folderactive", 7 }, { "title", "Zweit" }, { "ebay_active", 0 },
                                 { "marktde_active", 1 },
                                 { "account_marktde", markt }, { "marktdeid", "55" }, { "marktdestate", "ACTIVE" },
                                 { "marktdecatid", "c9" } });
        const int otherRow = f.platformRow(other, QStringLiteral("willhaben.at"), willhaben, QStringLiteral("w2"));
        const int idle = f.ad({ { "folder", -9 }, { "folderactive", 7 }, { "title", "Ohne" }, { "ebay_active", 0 } });
        f.state.currentActiveFolder = 7;
        f.show(-9, { main, other, idle }, -9);
        // Takes the place of showing the dialog. accept() does the merging and can still end as
        // Rejected, so the hook returns result() and not a fixed value.
        f.host.runDialog = [main](QDialog *dialog) {
            // The user picks the main ad.
            QComboBox *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox"));
            combo->setCurrentIndex(combo->findData(QString::number(main)));
            dialog->accept();
            return dialog->result();
        };
        AdOperations(f.host).merge();
        QCOMPARE(f.value(main, "marktdeid"), QStringLiteral("55"));
        QCOMPARE(f.value(main, "marktdecatid"), QStringLiteral("c9"));
        QCOMPARE(f.value(main, "account_marktde"), QString::number(markt));
        QCOMPARE(f.value(main, "itemid"), QStringLiteral("S_1"));
        QCOMPARE(f.value(main, "title"), QStringLiteral("Haupt"));
        // The row is moved, not copied: the same ip_id now has the main ad as its parent, and
        // Haupt's former row is gone.
        QCOMPARE(f.value(otherRow, "ip_parentid", "ip_items_platforms", "ip_id"), QString::number(main));
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_id = %1").arg(mainRow)), 0);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(other)), 0);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(idle)), 1);
        QVERIFY(!f.list->findRowById(QString::number(other)));
        QVERIFY(f.list->findRowById(QString::number(idle)));
        QCOMPARE(f.list->findRowById(QString::number(main))->data(0, MarktdeIdRole).toString(), QStringLiteral("55"));
        // The change is booked on sub-folder 7, where the ads lie, and is -1 because only Zweit
        // disappeared.
        QCOMPARE(f.counts.value(7), -1);
    }

    // A main ad a check holds keeps its platform rows: the other ad's row is
    // not moved into it, nothing is merged, and the seller reads why.
    void heldMainAdIsLeftAloneAndTold()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int main = f.ad({ { "title", "Haupt" }, { "ebay_active", 0 }, { "is_edit", AdHold::kBeingChecked } });
        const int mainRow = f.platformRow(main, QStringLiteral("willhaben.at"), willhaben, QStringLiteral("old"), 0);
        const int other = f.ad({ { "title", "Zweit" }, { "ebay_active", 0 } });
        const int otherRow = f.platformRow(other, QStringLiteral("willhaben.at"), willhaben, QStringLiteral("w2"));
        MergeAds dialog({ QString::number(main), QString::number(other) }, nullptr, f.db.get());
        QComboBox *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(combo->findData(QString::number(main)));
        dialog.accept();
        // Although accept() was called, the dialog ends as Rejected and mergedIds stays empty, so
        // a caller can tell that nothing was merged.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.mergedIds.isEmpty());
        QCOMPARE(f.value(mainRow, "ip_parentid", "ip_items_platforms", "ip_id"), QString::number(main));
        QCOMPARE(f.value(otherRow, "ip_parentid", "ip_items_platforms", "ip_id"), QString::number(other));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(other)), 1);
        QVERIFY2(boxes.last().text.contains(AdHold::leftAloneMessage(1)), qPrintable(boxes.last().text));
    }

    void vanishedMainAdWritesNothing()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int main = f.ad({ { "title", "Haupt" } });
        const int other = f.ad({ { "marktde_active", 1 }, { "marktdeid", "55" } });
        MergeAds dialog({ QString::number(main), QString::number(other) }, nullptr, f.db.get());
        // The ad is deleted after the dialog was built, so accept() has to look for it again. It
        // is the preselected first entry, which is why no choice is made here.
        f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(main));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.mergedIds.isEmpty());
        // Deleting the other ad would lose its markt.de id 55, as no main ad is left to take it.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(other)), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Die Hauptanzeige ist nicht mehr vorhanden"));
    }

    // The conflict is looked for before the dialog is run, so the hook must not be reached, and
    // the message names the shared platform.
    void conflictOpensNoDialog()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int a = f.ad({ { "folder", -9 }, { "marktde_active", 1 } });
        const int b = f.ad({ { "folder", -9 }, { "marktde_active", 1 } });
        f.show(-9, { a, b });
        bool opened = false;
        f.host.runDialog = [&](QDialog *) {
            opened = true;
            return 0;
        };
        AdOperations(f.host).merge();
        QVERIFY(!opened);
        QCOMPARE(boxes.last().text, QStringLiteral("Mehrere Anzeigen sind bereits einem markt.de Konto zugeordnet"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(TstMerge)
#include "tst_merge.moc"
