/*
 * Tests applying one set of changes to several ads at once, against SQLite and MySQL/MariaDB. One
 * group of tests drives an AddItem window made with several ids: it changes fields, queues the
 * answer to the confirmation question, calls accept() and then reads messages, ad rows, platform
 * rows and history back from the database. The other group goes through plusFive(), which runs
 * BulkItemEdit without a window in batches of two, to reach what happens at and between batches.
 * An answer has to be queued before accept(), because the question is asked and the changes are
 * written inside that one call. init() pins the clock, and cleanup() releases it together with the
 * one application property a test sets.
 */
#include "AnswerDropRelay.h"
#include "EditorFixture.h"
#include "LockedSessionKiller.h"
#include "SaveHelpers.h"

#include "categories/Categories.h"
#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/MySqlSettings.h"
#include "editor/AddItem.h"
#include "editor/BulkItemEdit.h"
#include "editor/PictureWidget.h"
#include "ui_AddItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using namespace SaveHelpers;

// The bulk edit: what the user changed goes into every selected ad, in one
// transaction, after one confirmation.
class TestBulkEdit : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls these two around every test function and again for every data row, so a test can
    // rely on the fixed time and need not restore it.
    void init();
    void cleanup();

    // QTest takes a slot ending in _data as the source of rows for the slot of the same name
    // without the ending; it is not run as a test of its own.
    void changesEveryAdOnce_data();
    void changesEveryAdOnce();
    void updateMarksFollowEachAdsChange_data();
    void updateMarksFollowEachAdsChange();
    void unusablePriceStopsBeforeAnyAd_data();
    void unusablePriceStopsBeforeAnyAd();
    void failureRollsBackAndNamesTheAd_data();
    void failureRollsBackAndNamesTheAd();
    void noToTheQuestionWritesNothing();
    void nothingChangedStillNotesTheEdit();
    void contactRemovalAndTexts();
    void emptyPickerCategoryKeepsEachAdsCategory();
    void laterPicturesMarkTheUpload();
    void vanishedAdsAreSkippedAndNamed();
    void heldAdsAreLeftAlone();
    void bulkModeIsAFlag();
    void failureInALaterBatchNamesTheAd_data();
    void failureInALaterBatchNamesTheAd();
    void adRemovedBetweenBatchesIsSkipped_data();
    void adRemovedBetweenBatchesIsSkipped();
    void cancelChangesNothing();
    void adSelectedTwiceIsEditedOnce();
    void batchesGoInTheOrderOfTheIds_data();
    void batchesGoInTheOrderOfTheIds();
    void lostCommitAnswerIsLookedUp_data();
    void lostCommitAnswerIsLookedUp();
    void lostSessionBlamesNoAd();
    void noChangeEntriesFit();

private:
    // Sends real key events, which replace whatever the field holds. Handles QLineEdit alone: any
    // other widget is left untouched without a failure.
    static void type(QWidget *field, const QString &text);
    // Turns numeric ids into the list of strings the AddItem constructor takes as its selection,
    // in the order given.
    static QStringList selection(const QList<int> &ids);
    // Five ads with the prices 10, 20 ... 50 (titles "Anzeige 1" ...), one
    // with an active shpock row.
    static QList<qint64> addFive(EditorFixture &f);
    // "+5" on the ads, two ads a batch.
    static BulkItemEdit::Result plusFive(Dbfunc *db, const QList<qint64> &ids,
                                        std::function<bool(int, int)> progress = {});
};

void TestBulkEdit::init()
{
    // Copied pictures get this time as a prefix, so 7 March 2024, 14:05:09 turns up in the
    // expected names as 20240307140509_.
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
}

void TestBulkEdit::cleanup()
{
    Clock::reset();
    // laterPicturesMarkTheUpload() sets this on the application object, which outlives the test;
    // an invalid QVariant removes the property so that later editors are built without it.
    qApp->setProperty("ebaymaxlegth", QVariant());
}

// As the user types: the field takes the changed mark.
QStringList TestBulkEdit::selection(const QList<int> &ids)
{
    QStringList selected;
    for (int id : ids)
        selected << QString::number(id);
    return selected;
}

void TestBulkEdit::type(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        // With everything selected, the first key replaces the old text instead of adding to it.
        line->selectAll();
        QTest::keyClicks(line, text);
        // An empty text produces no key clicks at all, so the selected content has to be removed
        // with the Delete key.
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
    }
}

void TestBulkEdit::changesEveryAdOnce_data()
{
    // Adds the data rows that run the test once per database engine; the body takes its fixture
    // from KV_EDITOR_FIXTURE accordingly.
    DbTestEngine::addRows();
}

void TestBulkEdit::changesEveryAdOnce()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    // The ads differ where the edit could go wrong: the second is not active on eBay, and the
    // third has a price that does not divide evenly and a marker that must be overwritten.
    const QList<int> ids = { f.addItem({ { "price", 10 }, { "ebay_active", 1 } }),
                             f.addItem({ { "price", 20 }, { "ebay_active", 0 } }),
                             f.addItem({ { "price", 25 }, { "ebay_active", 1 }, { "marker", 3 } }) };
    f.addPlatformRow(ids[0], QStringLiteral("shpock"), { { "ip_active", 1 }, { "ip_account", 4 } });
    AddItem editor(db, 4, nullptr, selection(ids), false);
    editor.ui->Marker->setCurrentIndex(editor.ui->Marker->findData(1));
    type(editor.ui->price, QStringLiteral("+10%"));
    // The picture lies outside the ad image folder, so saving has to copy it there under a new
    // name: time prefix, then the old name without its blank.
    const QString picture = writePicture(f.env.dataDir() + QStringLiteral("camera/Neu Bild.jpg"));
    editor.pictureSlots[0]->picturePath = picture;
    // The path was assigned directly and not through a user action, so the slot is marked as
    // changed by hand.
    editor.pictureSlots[0]->markChanged();
    // Without a queued answer the question counts as answered no, and accept() would write
    // nothing.
    f.messages.answerNext(true);
    editor.accept();

    QCOMPARE(f.messages.count(), 1);
    QCOMPARE(f.messages.last().type, MessageBoxRequest::Question);
    QCOMPARE(f.messages.last().title, QStringLiteral("Gebündelt bearbeiten"));
    // The wording is compared whole, so the order of the lines is part of what is checked: marker,
    // price, picture. The picture already appears under the name it will be stored with.
    QCOMPARE(f.messages.last().text, QStringLiteral("Die folgenden Änderungen werden durchgeführt:\n\n"
                                                    "Markierung: Rot\nPreisänderung: +10%\n"
                                                    "Bild 1 auf: 20240307140509_NeuBild.jpg\n\nWeitermachen?"));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // Ten percent on 10, 20 and 25 gives 11, 22 and 27.5; the last is stored as 28, as prices are
    // whole amounts and the half is rounded up.
    const int prices[] = { 11, 22, 28 };
    for (int i = 0; i < 3; ++i) {
        const QVariantMap row = item(db, ids[i]);
        QCOMPARE(row.value("price").toInt(), prices[i]);
        QCOMPARE(row.value("marker").toInt(), 1);
        QCOMPARE(row.value("image").toString(), QStringLiteral("20240307140509_NeuBild.jpg"));
        // The second ad was created with ebay_active 0, so its changed content asks for no eBay
        // upload.
        QCOMPARE(row.value("do_update_ebay").toInt(), i == 1 ? 0 : 1);
        // The new marker leaves no entry of its own. The note about the bulk edit comes after the
        // entries for the single fields.
        QCOMPARE(history(db, ids[i]),
                 QStringList({ "Preis wurde geändert", "image wurde geändert", "wurde gebündelt geändert" }));
        // Every ad has its shpock and willhaben.at rows afterwards; a new
        // one is inactive and marked.
        const QVariantMap willhaben = platformRow(db, ids[i], QStringLiteral("willhaben.at"));
        QCOMPARE(willhaben.value("ip_active").toInt(), 0);
        QCOMPARE(willhaben.value("ip_do_update").toInt(), 1);
        // Inactive new rows leave the ad's upload mark alone (schema
        // trigger); the first ad's active row set it when it was made.
        QCOMPARE(row.value("do_update").toInt(), i == 0 ? 1 : 0);
    }
    // The active shpock row was marked because the ad's content changed.
    QCOMPARE(platformRow(db, ids[0], QStringLiteral("shpock")).value("ip_do_update").toInt(), 1);
    // Three ads refer to the picture, yet the folder holds one file: it is copied once per edit
    // and not once per ad.
    QCOMPARE(files(db->adImagesPath()), QStringList({ "20240307140509_NeuBild.jpg" }));
}

void TestBulkEdit::updateMarksFollowEachAdsChange_data()
{
    DbTestEngine::addRows();
}

// Whole-number changes only: each ad's marks are those of its own
// platforms, and an ad the change leaves as it was gets none.
void TestBulkEdit::updateMarksFollowEachAdsChange()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    // Two flags in changing combinations, with the third ad active on both platforms but priced at
    // 0, where a percentage has no effect.
    const QList<int> ids = { f.addItem({ { "price", 10 }, { "ebay_active", 1 }, { "marktde_active", 0 } }),
                             f.addItem({ { "price", 20 }, { "ebay_active", 0 }, { "marktde_active", 1 } }),
                             f.addItem({ { "price", 0 }, { "ebay_active", 1 }, { "marktde_active", 1 } }),
                             f.addItem({ { "price", 30 }, { "ebay_active", 1 }, { "marktde_active", 1 } }) };
    AddItem editor(db, 4, nullptr, selection(ids), false);
    editor.ui->Marker->setCurrentIndex(editor.ui->Marker->findData(1));
    type(editor.ui->price, QStringLiteral("+10%"));
    f.messages.answerNext(true);
    editor.accept();

    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const int prices[] = { 11, 22, 0, 33 };
    // Ad by ad: the first is active on eBay alone, the second on markt.de alone, the fourth on
    // both. The third stays at 0 + 10% = 0, and although its marker is changed too, that alone
    // marks no upload.
    const int ebay[] = { 1, 0, 0, 1 };
    const int marktde[] = { 0, 1, 0, 1 };
    for (int i = 0; i < ids.size(); ++i) {
        const QVariantMap row = item(db, ids[i]);
        QCOMPARE(row.value("price").toInt(), prices[i]);
        QCOMPARE(row.value("marker").toInt(), 1);
        QCOMPARE(row.value("do_update_ebay").toInt(), ebay[i]);
        QCOMPARE(row.value("do_update_marktde").toInt(), marktde[i]);
        // For the third ad the price entry is missing, since history records a price only when its
        // value really differs, while the bulk note is written regardless.
        QCOMPARE(history(db, ids[i]), i == 2 ? QStringList({ "wurde gebündelt geändert" })
                                             : QStringList({ "Preis wurde geändert", "wurde gebündelt geändert" }));
    }
}

void TestBulkEdit::unusablePriceStopsBeforeAnyAd_data()
{
    // Each text is typed into the price field; none of them is a whole amount or a usable
    // adjustment. "12,50" is refused because of its decimals.
    QTest::addColumn<QString>("price");
    QTest::newRow("sign and percent") << "+%";
    QTest::newRow("letters") << "-abc";
    QTest::newRow("cents") << "12,50";
    QTest::newRow("emptied") << "";
}

void TestBulkEdit::unusablePriceStopsBeforeAnyAd()
{
    QFETCH(QString, price);
    EditorFixture f;
    f.addAllAccounts();
    const int a = f.addItem({ { "price", 10 } }), b = f.addItem({ { "price", 20 } });
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    // A valid change beside the bad price: it must not be written on its own either.
    editor.ui->Marker->setCurrentIndex(1);
    // Typing a digit first makes sure the field counts as changed. Otherwise the "emptied" row
    // would only clear a field and might pass for one nobody touched.
    type(editor.ui->price, QStringLiteral("1"));
    type(editor.ui->price, price);
    QVERIFY(editor.ui->price->accessibleDescription() == QLatin1String("modified"));
    // The signal must stay away as long as the ads are not saved, which is checked below together
    // with the unchanged rows.
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    editor.accept();
    // The single message is the complaint about the price; the confirmation question is not
    // reached.
    QCOMPARE(f.messages.count(), 1);
    QCOMPARE(f.messages.last().type, MessageBoxRequest::Message);
    QCOMPARE(f.messages.last().text,
             QStringLiteral("Bitte als Preis einen vollen Betrag oder eine Preisanpassung wie +5, -3 oder -10% angeben"));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(item(f.db.get(), a).value("price").toInt(), 10);
    // whatwedo holds the history, and an empty table shows that not even the note about the bulk
    // edit was written.
    QCOMPARE(count(f.db.get(), QStringLiteral("whatwedo")), 0);
}

void TestBulkEdit::failureRollsBackAndNamesTheAd_data()
{
    DbTestEngine::addRows();
}

void TestBulkEdit::failureRollsBackAndNamesTheAd()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    const int a = f.addItem({ { "title", "Erste" }, { "price", 10 } });
    const int b = f.addItem({ { "title", "Zweite" }, { "price", 20 } });
    const int c = f.addItem({ { "title", "Dritte" }, { "price", 30 } });
    // The condition limits the refusal to the middle ad, so there is one ad on either side of it
    // that has to come out unchanged as well.
    QVERIFY(refuse(db, QStringLiteral("UPDATE"), QStringLiteral("items"), QStringLiteral("old.id = %1").arg(b)));
    AddItem editor(db, 4, nullptr, { QString::number(a), QString::number(b), QString::number(c) }, false);
    type(editor.ui->price, QStringLiteral("+5"));
    editor.accept(); // no question: defaultAnswer is no, so answer yes
    QCOMPARE(f.messages.count(), 1); // the question, answered no by default
    f.messages.answerNext(true);
    editor.accept();
    // The counter runs on: the first question, the second question and then the error message.
    QCOMPARE(f.messages.count(), 3);
    QCOMPARE(f.messages.last().kind, 2);
    // The rest of the text is the engine's own wording and differs between databases, so the
    // comparison stops where it begins.
    QVERIFY2(f.messages.last().text.startsWith(
                 QStringLiteral("Die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde "
                                "geändert. Die Datenbank hat die Änderung der Anzeige Zweite (%1) abgelehnt.\n\n"
                                "Meldung der Datenbank: ")
                     .arg(b)),
             qPrintable(f.messages.last().text));
    QVERIFY(editor.result() != int(QDialog::Accepted));
    QCOMPARE(item(db, a).value("price").toInt(), 10);
    QCOMPARE(count(db, QStringLiteral("whatwedo")), 0);
    // The shpock and willhaben.at rows that a bulk edit adds to the ads are part of the same
    // transaction and have to disappear with it.
    QCOMPARE(count(db, QStringLiteral("ip_items_platforms")), 0);

    // Trying again once the cause is gone applies +5 exactly once.
    QVERIFY(allow(db, QStringLiteral("UPDATE"), QStringLiteral("items")));
    f.messages.answerNext(true);
    // The same window is used again without retyping: the field still holds the formula "+5",
    // which is applied to the stored prices, so 10 becomes 15.
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(item(db, a).value("price").toInt(), 15);
    QCOMPARE(item(db, b).value("price").toInt(), 25);
    QCOMPARE(item(db, c).value("price").toInt(), 35);
}

void TestBulkEdit::noToTheQuestionWritesNothing()
{
    EditorFixture f;
    f.addAllAccounts();
    const int a = f.addItem({}), b = f.addItem({});
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    type(editor.ui->title, QStringLiteral("Neu"));
    // A picture from outside the image folder, which a yes would copy there.
    editor.pictureSlots[1]->picturePath = writePicture(f.env.dataDir() + QStringLiteral("camera/x.jpg"));
    editor.pictureSlots[1]->markChanged();
    f.messages.answerNext(false);
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    editor.accept();
    QCOMPARE(f.messages.count(), 1);
    QCOMPARE(removed.count(), 0);
    // "Fahrrad" is the title addItem() gives an ad when the test names none.
    QCOMPARE(item(f.db.get(), a).value("title").toString(), QStringLiteral("Fahrrad"));
    QCOMPARE(count(f.db.get(), QStringLiteral("whatwedo")), 0);
    // The folder is still empty: pictures may be copied only after the question has been answered
    // with yes, or a refused edit would leave stray files behind.
    QCOMPARE(files(f.db->adImagesPath()), QStringList());
}

void TestBulkEdit::nothingChangedStillNotesTheEdit()
{
    EditorFixture f;
    f.addAllAccounts();
    // The first ad carries a thumbnail and a category, to show which stored values an edit without
    // changes clears and which it keeps.
    const int a = f.addItem({ { "image_thumb", "thumb_x.jpg" }, { "categoryid", "161" } }), b = f.addItem({});
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    editor.accept();
    // With nothing to list there is no question, so the edit goes ahead although no answer was
    // queued.
    QCOMPARE(f.messages.count(), 0);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const QVariantMap row = item(f.db.get(), a);
    // The stored thumbnail name is dropped by a bulk edit even when no picture was changed.
    QCOMPARE(row.value("image_thumb").toString(), QString());
    QCOMPARE(row.value("categoryid").toString(), QStringLiteral("161"));
    QCOMPARE(history(f.db.get(), a), QStringList({ "wurde gebündelt geändert" }));
    // Two ads with two rows each, shpock and willhaben.at; neither ad had a platform row before.
    QCOMPARE(count(f.db.get(), QStringLiteral("ip_items_platforms")), 4);
}

void TestBulkEdit::contactRemovalAndTexts()
{
    EditorFixture f;
    const int ebay = f.addAllAccounts();
    const int a = f.addItem({ { "myname", "Max" }, { "postalcode", "12345" }, { "adtype", 1 } });
    const int b = f.addItem({ { "myname", "Eva" } });
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    // The contact is switched on while its fields are left empty. The edit takes that as removing
    // the address, and both name and postal code are emptied.
    editor.ui->showContact->setChecked(true);
    editor.ui->account->setCurrentIndex(editor.ui->account->findData(ebay));
    // Entry 0 stands for "no change" in the bulk editor, so the list is shifted by one: index 1 is
    // stored as adtype 0.
    editor.ui->adtype->setCurrentIndex(1); // "Ich biete an"
    // An unchecked box is an instruction here and not an untouched field: the question lists the
    // platform as being switched off.
    editor.ui->ebay_active->setCheckState(Qt::Unchecked);
    editor.ui->DisableAutoExtend->setCheckState(Qt::Checked);
    // The surrounding blanks must be gone both in the question and in the stored value.
    type(editor.ui->sku, QStringLiteral(" S-1 "));
    f.messages.answerNext(true);
    editor.accept();
    QCOMPARE(f.messages.shown.first().text,
             QStringLiteral("Die folgenden Änderungen werden durchgeführt:\n\nDer Anzeigentyp: Ich biete an\n"
                            "Das eBay Kleinanzeigen Konto auf Kl ändern\nAdresse wird entfernt\nDie SKU auf S-1\n"
                            "Die automatische Verlängerung deaktivieren\n"
                            "Die Plattform eBay Kleinanzeigen deaktivieren\n\nWeitermachen?"));
    for (int id : { a, b }) {
        const QVariantMap row = item(f.db.get(), id);
        QCOMPARE(row.value("myname").toString(), QString());
        QCOMPARE(row.value("postalcode").toString(), QString());
        QCOMPARE(row.value("adtype").toInt(), 0);
        QCOMPARE(row.value("sku").toString(), QStringLiteral("S-1"));
        QCOMPARE(row.value("disableextend").toInt(), 1);
        QCOMPARE(row.value("ebay_active").toInt(), 0);
        QCOMPARE(row.value("account").toInt(), ebay);
    }
    // Account, SKU, automatic extension and platform switch were changed too, but have no history
    // entries of their own. The first ad had adtype 1, a name and a postal code, so all three
    // count as changed.
    QCOMPARE(history(f.db.get(), a), QStringList({ "Angebotstyp wurde geändert", "Kontaktname wurde geändert",
                                                   "Postleitzahl wurde geändert", "wurde gebündelt geändert" }));
}

void TestBulkEdit::emptyPickerCategoryKeepsEachAdsCategory()
{
    EditorFixture f;
    f.addAllAccounts();
    const int a = f.addItem({ { "categoryid", "161" }, { "category", "Fahrräder" } });
    const int b = f.addItem({ { "categoryid", "200" } });
    f.addPlatformRow(a, QStringLiteral("shpock"), { { "ip_catid", "S1" } });
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    // The platform pages are opened before their category pickers are used; the check that follows
    // turns a missing picker into a failed test instead of a null pointer access.
    editor.ui->tabWidget->setCurrentWidget(editor.ui->ebayKlPage);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabShpock);
    QVERIFY(editor.ebayCategories && editor.shpockCategories);
    // A category that still has sub-categories is selected: no id.
    editor.ebayCategories->setCategoryId(QString());
    editor.shpockCategories->setCategoryId(QString());
    editor.accept();
    // Also proves that no question was asked: it would have been answered no by default, and the
    // window would not have been accepted.
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // An empty id from the picker means "leave as it is". Writing it through would wipe the
    // categories of all the selected ads, which here differ from each other.
    QCOMPARE(item(f.db.get(), a).value("categoryid").toString(), QStringLiteral("161"));
    QCOMPARE(item(f.db.get(), a).value("category").toString(), QStringLiteral("Fahrräder"));
    QCOMPARE(item(f.db.get(), b).value("categoryid").toString(), QStringLiteral("200"));
    QCOMPARE(platformRow(f.db.get(), a, QStringLiteral("shpock")).value("ip_catid").toString(), QStringLiteral("S1"));
}

void TestBulkEdit::laterPicturesMarkTheUpload()
{
    EditorFixture f;
    // Has to be set before the editor is built, because the number of picture slots, 40 here, is
    // already fixed when the constructor returns.
    qApp->setProperty("ebaymaxlegth", 200);
    f.addAllAccounts();
    const int a = f.addItem({ { "ebay_active", 1 } }), b = f.addItem({ { "ebay_active", 1 } });
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    QCOMPARE(editor.pictureSlots.size(), 40);
    // Slots count from 0 and columns from 1, so index 24 is "Bild 25" and column image25. This
    // file already lies in the image folder and therefore keeps its plain name, without a time
    // prefix.
    editor.pictureSlots[24]->picturePath = writePicture(f.db->adImagesPath() + QStringLiteral("p25.jpg"));
    editor.pictureSlots[24]->markChanged();
    f.messages.answerNext(true);
    editor.accept();
    QCOMPARE(f.messages.shown.first().text,
             QStringLiteral("Die folgenden Änderungen werden durchgeführt:\n\nBild 25 auf: p25.jpg\n\nWeitermachen?"));
    for (int id : { a, b }) {
        QCOMPARE(item(f.db.get(), id).value("image25").toString(), QStringLiteral("p25.jpg"));
        // Pictures far behind the first one have to ask for an upload just as the first does.
        QCOMPARE(item(f.db.get(), id).value("do_update_ebay").toInt(), 1);
        QCOMPARE(history(f.db.get(), id), QStringList({ "image25 wurde geändert", "wurde gebündelt geändert" }));
    }
}

void TestBulkEdit::vanishedAdsAreSkippedAndNamed()
{
    EditorFixture f;
    f.addAllAccounts();
    const int a = f.addItem({}), b = f.addItem({});
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    // Deleted after the window was opened, so the editor's selection still contains the id when it
    // saves.
    QVERIFY(f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(b)));
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(f.messages.last().text,
             QStringLiteral("Diese Anzeigen gibt es nicht mehr, sie wurden übersprungen: %1").arg(b));
    // The remaining ad is edited normally; a missing one does not make the whole edit fail.
    QCOMPARE(history(f.db.get(), a), QStringList({ "wurde gebündelt geändert" }));
    QCOMPARE(history(f.db.get(), b), QStringList());
    // A platform row for the deleted id would be an orphan, as there is no ad left for it to
    // belong to.
    QVERIFY(platformRow(f.db.get(), b, QStringLiteral("shpock")).isEmpty());
}

// An ad a publishing run holds (here with an earlier platform's error)
// takes none of the changes and is named in the message; the others do.
void TestBulkEdit::heldAdsAreLeftAlone()
{
    EditorFixture f;
    const QList<qint64> ids = addFive(f);
    // The hold is written straight into the row, together with an error text, so the ad must count
    // as held even though lasterror is filled.
    QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = -2, is_edit = %1, lasterror = 'markt.de: abgelehnt' "
                                         "WHERE id = %2")
                              .arg(AdHold::kPublishing)
                              .arg(ids.at(2))));
    const BulkItemEdit::Result result = plusFive(f.db.get(), ids);
    // A held ad is reported in its own list and does not count as a failure.
    QVERIFY(result.saved);
    QCOMPARE(result.held, QList<qint64>{ ids.at(2) });
    QCOMPARE(item(f.db.get(), int(ids.at(2))).value("price").toInt(), 30);
    // In batches of two by id the third and fourth ad go together, so this shows that the held ad
    // does not keep its neighbour from being changed.
    QCOMPARE(item(f.db.get(), int(ids.at(3))).value("price").toInt(), 45);
    QCOMPARE(history(f.db.get(), int(ids.at(2))), QStringList());
}

// Whether the window or its band is shown does not decide the mode.
void TestBulkEdit::bulkModeIsAFlag()
{
    EditorFixture f;
    f.addAllAccounts();
    const int a = f.addItem({}), b = f.addItem({});
    AddItem bulk(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    QVERIFY(bulk.bulkMode);
    // Hiding the band must not switch off the "modified" marks that bulk mode puts on edited
    // fields.
    bulk.ui->bundleFrame->hide();
    type(bulk.ui->title, QStringLiteral("x"));
    QCOMPARE(bulk.ui->title->accessibleDescription(), QStringLiteral("modified"));

    // One id in the selection gives the ordinary editor, and showing the band by hand must not
    // turn it into a bulk edit.
    AddItem one(f.db.get(), 4, nullptr, { QString::number(a) }, false);
    QVERIFY(!one.bulkMode);
    one.ui->bundleFrame->show();
    type(one.ui->title, QStringLiteral("x"));
    QCOMPARE(one.ui->title->accessibleDescription(), QString());
}

// Returns the ids in the order the ads were created; callers rely on this when they derive title
// and price from the index.
QList<qint64> TestBulkEdit::addFive(EditorFixture &f)
{
    f.addAllAccounts();
    QList<qint64> ids;
    for (int i = 1; i <= 5; ++i)
        ids << f.addItem({ { "title", QStringLiteral("Anzeige %1").arg(i) }, { "price", 10 * i } });
    // This row belongs to the third ad. It is the one platform row that exists before an edit,
    // which the row counts in the tests have to include.
    f.addPlatformRow(int(ids[2]), QStringLiteral("shpock"), { { "ip_active", 1 }, { "ip_account", 4 } });
    return ids;
}

// Calls BulkItemEdit directly, without window or question. A fresh object is made for each call,
// so a second run carries nothing over from a failed first one.
BulkItemEdit::Result TestBulkEdit::plusFive(Dbfunc *db, const QList<qint64> &ids, std::function<bool(int, int)> progress)
{
    BulkItemEdit edit(db);
    edit.setPrice(QStringLiteral("price"), PriceFormula::parse(QStringLiteral("+5")));
    // Five ads are thus split 2, 2 and 1, which puts batch borders where the tests can reach them.
    edit.setBatchSize(2);
    // Callers that leave the argument out pass an empty function, so a run has to work without any
    // progress callback.
    edit.setProgress(std::move(progress));
    return edit.run(ids);
}

// A statement failing for the fourth ad (the second of the second batch):
// everything rolled back, that ad named; once the cause is gone every ad
// takes the change exactly once, with the history of an unbatched edit.
void TestBulkEdit::failureInALaterBatchNamesTheAd_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("table");
    // An SQL condition with a placeholder, which the test fills with the id of the ad that is to
    // fail.
    QTest::addColumn<QString>("condition");
    // Two engines times three places of failure make six rows. An UPDATE can be recognised by the
    // old row, while an INSERT has none, so those conditions look at the new one.
    for (const char *engine : { "sqlite", "mysql" }) {
        const QString e = QLatin1String(engine);
        QTest::newRow(qPrintable(e + QStringLiteral(" items row"))) << e << "UPDATE" << "items" << "old.id = %1";
        QTest::newRow(qPrintable(e + QStringLiteral(" history"))) << e << "INSERT" << "whatwedo" << "new.dbid = %1";
        QTest::newRow(qPrintable(e + QStringLiteral(" platform row")))
            << e << "INSERT" << "ip_items_platforms" << "new.ip_parentid = %1";
    }
}

void TestBulkEdit::failureInALaterBatchNamesTheAd()
{
    KV_EDITOR_FIXTURE(f);
    QFETCH(QString, when);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    Dbfunc *db = f.db.get();
    const QList<qint64> ids = addFive(f);
    // Index 3 is the fourth ad, so the first batch has been written by the time the refusal comes.
    QVERIFY(refuse(db, when, table, condition.arg(ids[3])));

    const BulkItemEdit::Result failed = plusFive(db, ids);
    QVERIFY(!failed.saved);
    QCOMPARE(failed.failedId, ids[3]);
    QCOMPARE(failed.failedTitle, QStringLiteral("Anzeige 4"));
    // "Festplatte voll" is the text the refused statement reports; it has to reach the caller and
    // not be lost in the rollback.
    QVERIFY2(failed.error.contains(QStringLiteral("Festplatte voll")), qPrintable(failed.error));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(item(db, int(ids[i])).value("price").toInt(), 10 * (i + 1));
    QCOMPARE(count(db, QStringLiteral("whatwedo")), 0);
    // The one row left is the shpock row from addFive(); those the edit had added are rolled back.
    QCOMPARE(count(db, QStringLiteral("ip_items_platforms")), 1);

    QVERIFY(allow(db, when, table));
    const BulkItemEdit::Result saved = plusFive(db, ids);
    QVERIFY(saved.saved);
    for (int i = 0; i < 5; ++i) {
        // A remainder of the failed run would show here: the first ad has to be at 15, not at 20.
        QCOMPARE(item(db, int(ids[i])).value("price").toInt(), 10 * (i + 1) + 5);
        QCOMPARE(history(db, int(ids[i])), QStringList({ "Preis wurde geändert", "wurde gebündelt geändert" }));
        QCOMPARE(platformRow(db, int(ids[i]), QStringLiteral("willhaben.at")).value("ip_do_update").toInt(), 1);
    }
    // The active row was marked because its ad's content changed.
    QCOMPARE(platformRow(db, int(ids[2]), QStringLiteral("shpock")).value("ip_do_update").toInt(), 1);
}

void TestBulkEdit::adRemovedBetweenBatchesIsSkipped_data()
{
    DbTestEngine::addRows();
}

// An ad deleted while an earlier batch is written is skipped and named;
// the progress still counts every ad.
void TestBulkEdit::adRemovedBetweenBatchesIsSkipped()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    const QList<qint64> ids = addFive(f);
    QList<int> progress;
    // Called after each ad with the number done so far, on the connection that is writing, so the
    // delete below happens inside the edit's own transaction.
    const BulkItemEdit::Result result = plusFive(db, ids, [&](int done, int total) {
        progress << done;
        // Two done means that the first batch is complete, and the fourth ad belongs to the
        // second.
        if (done == 2)
            db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(ids[3]));
        return total == 5;
    });
    QVERIFY(result.saved);
    QCOMPARE(result.vanished, QList<qint64>({ ids[3] }));
    // The count does not stall at the missing ad: 4 is reported although nothing was written for
    // it, so a progress bar still reaches its end.
    QCOMPARE(progress, QList<int>({ 1, 2, 3, 4, 5 }));
    // Index 3 is left out, being the deleted ad.
    for (int i : { 0, 1, 2, 4 }) {
        QCOMPARE(item(db, int(ids[i])).value("price").toInt(), 10 * (i + 1) + 5);
        QCOMPARE(history(db, int(ids[i])), QStringList({ "Preis wurde geändert", "wurde gebündelt geändert" }));
    }
    QCOMPARE(history(db, int(ids[3])), QStringList());
    QVERIFY(platformRow(db, int(ids[3]), QStringLiteral("shpock")).isEmpty());
}

// "Abbrechen" in the progress window, clicked once it shows (the save
// lasts: every price write reads a large table first): the edit is one
// change, nothing of it stays, and the seller reads so.
void TestBulkEdit::cancelChangesNothing()
{
    EditorFixture f;
    f.addAllAccounts();
    QStringList selected;
    QList<int> ids;
    // Enough ads for the save to last until the progress window appears and can be clicked.
    for (int i = 0; i < 450; ++i) {
        ids << f.addItem({ { "price", 100 } });
        selected << QString::number(ids.last());
    }
    QSqlQuery query(f.db->database);
    QVERIFY(query.exec("CREATE TABLE slow (x INTEGER)"));
    QVERIFY(query.exec("INSERT INTO slow (x) SELECT id FROM items"));
    // Each pass doubles the table: 450 rows become 450 x 256 = 115,200 after eight.
    for (int i = 0; i < 8; ++i)
        QVERIFY(query.exec("INSERT INTO slow (x) SELECT x FROM slow"));
    // The trigger runs before each price write. The table has no index and the condition needs the
    // value of x, so all rows are read every time, which slows the save without changing any data.
    QVERIFY(query.exec("CREATE TRIGGER slow_write BEFORE UPDATE OF price ON items BEGIN SELECT count(*) FROM slow "
                       "WHERE x % 7 = 3; END"));
    AddItem editor(f.db.get(), 4, nullptr, selected, false);
    type(editor.ui->price, QStringLiteral("+20%"));
    f.messages.answerNext(true);
    bool clicked = false;
    QTimer seller;
    // accept() does not return until the edit is over, so this fires only if the save keeps
    // processing events. The test therefore also covers that the window stays responsive.
    connect(&seller, &QTimer::timeout, [&clicked] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!clicked && progress && progress->isVisible()) {
                progress->findChild<QPushButton *>()->click();
                // Set from wasCanceled() and not simply to true, so a click without effect is
                // tried again at the next tick and does not pass for a working button.
                clicked = progress->wasCanceled();
            }
        }
    });
    // Must be running before accept(), which blocks this function until the edit has ended.
    seller.start(5);
    editor.accept();
    QVERIFY2(clicked, "no progress with a working Abbrechen");
    QVERIFY(editor.result() != int(QDialog::Accepted));
    QCOMPARE(f.messages.last().text, QStringLiteral("Abgebrochen: keine der ausgewählten Anzeigen wurde geändert."));
    // Samples from the start, from further back and from the end of the selection, so that a part
    // already written would be noticed.
    for (int id : { ids.first(), ids.at(300), ids.last() }) {
        QCOMPARE(item(f.db.get(), id).value("price").toInt(), 100);
        QCOMPARE(history(f.db.get(), id), QStringList());
    }
}

void TestBulkEdit::adSelectedTwiceIsEditedOnce()
{
    EditorFixture f;
    const QList<qint64> ids = addFive(f);
    // The repeated id is not adjacent and, with two ads a batch, would land in a second batch.
    // Edited twice, the ad would go from 10 to 15 and then to 20.
    QVERIFY(plusFive(f.db.get(), { ids[0], ids[1], ids[0] }).saved);
    QCOMPARE(item(f.db.get(), int(ids[0])).value("price").toInt(), 15);
    QCOMPARE(history(f.db.get(), int(ids[0])), QStringList({ "Preis wurde geändert", "wurde gebündelt geändert" }));
    // Two rows for each of the two edited ads, plus the shpock row that addFive() gave the third.
    QCOMPARE(count(f.db.get(), QStringLiteral("ip_items_platforms")), 5);
}

void TestBulkEdit::lostCommitAnswerIsLookedUp_data()
{
    QTest::addColumn<bool>("serverAway");   // for the look-up right after
    QTest::addColumn<bool>("reached");      // the COMMIT reached the server
    QTest::newRow("looked up at once") << false << true;
    QTest::newRow("OK again") << true << true;
    QTest::newRow("COMMIT never reached the server") << false << false;
}

// "+20 %" on three ads; the answer to the edit's COMMIT is lost on the way
// back, the server stored it. The editor looks it up: found, the edit is
// done. When it cannot look yet, the seller reads that the outcome is
// unknown and the window stays; OK (and "Ja") again looks first and never
// applies the percentage a second time. A COMMIT that never reached the
// server is looked up as not stored, and OK again writes it once.
void TestBulkEdit::lostCommitAnswerIsLookedUp()
{
    QFETCH(bool, serverAway);
    QFETCH(bool, reached);
    KV_REQUIRE_MARIADB();
    // The engine is named here because the data columns describe the loss of the COMMIT and not
    // the database.
    EditorFixture f(QStringLiteral("mysql"));
    QVERIFY2(f.env.isValid() && f.db && f.db->lastError.isEmpty(), "could not prepare the test database");
    f.addAllAccounts();
    const QList<int> ids = { f.addItem({ { "price", 100 } }), f.addItem({ { "price", 200 } }),
                             f.addItem({ { "price", 50 } }) };
    // Stands between the editor's connection and the server, whereas f.db stays connected directly
    // and can read what was really stored.
    AnswerDropRelay relay(f.env.mysqlSettings().port);
    QVERIFY(relay.port() > 0);
    // Declared after the relay and before the editor: destruction runs in reverse, so the window
    // goes first, then its connection and last the relay beneath it.
    const std::unique_ptr<Dbfunc> relayed = relayedConnection(f, relay);
    Dbfunc &db = *relayed;
    QVERIFY2(db.isOpen(), qPrintable(db.lastError));

    QStringList selected;
    for (int id : ids)
        selected << QString::number(id);
    AddItem editor(&db, 4, nullptr, selected, false);
    type(editor.ui->price, QStringLiteral("+20%"));
    f.messages.answerNext(true);
    if (!reached) {
        // The server rolled back: looked up, nothing stood, the window
        // stays; OK again writes the change once.
        relay.withholdNextCommit();
        editor.accept();
        // Makes sure the loss really took place; otherwise the checks that follow would describe
        // an ordinary save.
        QCOMPARE(relay.dropped(), 1);
        QVERIFY(editor.result() != int(QDialog::Accepted));
        QVERIFY2(f.messages.last().text.contains(QStringLiteral("nachgesehen: die Änderungen wurden nicht gespeichert")),
                 qPrintable(f.messages.last().text));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(history(f.db.get(), ids[i]), QStringList());
        // The second OK asks the question again, so it needs an answer of its own.
        f.messages.answerNext(true);
        editor.accept();
    }
    // acceptWithCommitLost() calls accept() itself. Where the COMMIT never arrived, accept() has
    // already run above, so a ready-made result is used that satisfies the common check below.
    const LostCommit lost =
        reached ? acceptWithCommitLost(editor, relay, serverAway, f.messages) : LostCommit{ true, false, 0, {} };
    QVERIFY(lost.dropped);
    if (serverAway) {
        // The server has stored the change at this point, so the text must call the outcome
        // unknown and announce the look-up, but must not say that nothing was saved.
        QVERIFY2(lost.text.contains(QStringLiteral("ist unbekannt")) && lost.text.contains(QStringLiteral("zuerst nach"))
                     && !lost.text.contains(QStringLiteral("nicht gespeichert")),
                 qPrintable(lost.text));
        QVERIFY(lost.stayed);
    }
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // One application gives 100 to 120, 200 to 240 and 50 to 60. A second one would show as 144,
    // 288 and 72.
    const int prices[] = { 120, 240, 60 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(item(f.db.get(), ids[i]).value("price").toInt(), prices[i]);
        // A single price entry per ad confirms the same from the history.
        QCOMPARE(history(f.db.get(), ids[i]), QStringList({ "Preis wurde geändert", "wurde gebündelt geändert" }));
    }
    // Covers all messages of the run and not just the last: whenever the COMMIT reached the
    // server, none of them may claim that the changes were not saved.
    for (const auto &m : f.messages.shown)
        QVERIFY2(!reached || !m.text.contains(QStringLiteral("nicht gespeichert")), qPrintable(m.text));
}

// A list sorted by title hands the ads over in no order of their ids. The
// batches still go by id, so the rows they make and log follow the ads'
// order in the tables (for the server, pages written one after another).
void TestBulkEdit::batchesGoInTheOrderOfTheIds_data()
{
    DbTestEngine::addRows();
}

void TestBulkEdit::batchesGoInTheOrderOfTheIds()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    QList<qint64> ids;
    for (int i = 0; i < 7; ++i)
        ids << f.addItem({ { "price", 10 + i } });
    // Taken in this order the first batch would be the sixth and the second ad; by id it is the
    // first and the second.
    const QList<qint64> asListed{ ids[5], ids[1], ids[6], ids[3], ids[0], ids[4], ids[2] };
    const BulkItemEdit::Result result = plusFive(db, asListed);
    QVERIFY2(result.saved, qPrintable(result.error));
    // Collects the "ad" column in the order the query returns it, so each query has to name its id
    // column that way and do its own sorting.
    const auto inOrder = [db](const QString &sql) {
        QList<qint64> made;
        for (const QVariantMap &row : db->selectRows(sql))
            made << row.value(QStringLiteral("ad")).toLongLong();
        return made;
    };
    // Sorted by the table's own key, the rows show the order in which they were inserted, which
    // has to match the ascending ids.
    QCOMPARE(inOrder(QStringLiteral("SELECT ip_parentid AS ad FROM ip_items_platforms WHERE ip_platformtype = "
                                    "'shpock' ORDER BY ip_id")),
             ids);
    // Narrowed to the price entries, so that each ad appears once and the list can be compared
    // directly.
    QCOMPARE(inOrder(QStringLiteral("SELECT dbid AS ad FROM whatwedo WHERE infotext = 'Preis wurde geändert' "
                                    "ORDER BY id")),
             ids);
    // Ad i started at 10 + i, so the changes also have to be matched to the right ads after
    // sorting.
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(item(db, int(ids[i])).value("price").toInt(), 15 + i);
}

// The session is lost half-way (the update waits for a row lock of the
// second ad and is killed): the edit failed as a whole, and no ad is named
// as if its own statement had been refused.
void TestBulkEdit::lostSessionBlamesNoAd()
{
    KV_REQUIRE_MARIADB();
    EditorFixture f(QStringLiteral("mysql"));
    QVERIFY2(f.env.isValid() && f.db && f.db->lastError.isEmpty(), "could not prepare the test database");
    f.addAllAccounts();
    const QList<int> ids = { f.addItem({ { "title", "Erste" }, { "price", 10 } }),
                             f.addItem({ { "title", "Zweite" }, { "price", 20 } }),
                             f.addItem({ { "title", "Dritte" }, { "price", 30 } }) };
    AddItem editor(f.db.get(), 4, nullptr,
                   { QString::number(ids[0]), QString::number(ids[1]), QString::number(ids[2]) }, false);
    type(editor.ui->price, QStringLiteral("+5"));
    f.messages.answerNext(true);
    {
        // Locks the second ad's row so that the edit has to wait there. The connection id is read
        // through f.db itself, because that is the session the edit runs in and the one to be
        // ended.
        LockedSessionKiller killer(f.db->database,
                                   QStringLiteral("SELECT id FROM items WHERE id=%1 FOR UPDATE").arg(ids[1]),
                                   f.db->selectValue(QStringLiteral("SELECT CONNECTION_ID()")));
        // Without the lock in place the edit would simply succeed and the test would prove
        // nothing.
        QVERIFY(killer.isHolding());
        editor.accept();
    }
    QVERIFY(editor.result() != int(QDialog::Accepted));
    const QString text = f.messages.last().text;
    QVERIFY2(text.startsWith(QStringLiteral("Die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen "
                                            "wurde geändert.")),
             qPrintable(text));
    // None of the three titles may appear, not even that of the ad whose update was waiting.
    for (const char *title : { "Erste", "Zweite", "Dritte" })
        QVERIFY2(!text.contains(QLatin1String(title)), qPrintable(text));
    // Read through the same Dbfunc whose session was ended, so it has to be usable again after the
    // loss.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(item(f.db.get(), ids[i]).value("price").toInt(), 10 * (i + 1));
}

// The bulk editor's "no change" entries are shown whole.
void TestBulkEdit::noChangeEntriesFit()
{
    EditorFixture f;
    f.addAllAccounts();
    const int a = f.addItem({}), b = f.addItem({});
    AddItem editor(f.db.get(), 4, nullptr, { QString::number(a), QString::number(b) }, false);
    // Widths can be judged only in a window that has been shown and laid out.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Names of the boxes that were measured. A set, because a box outside the tabs is visible on
    // each of them and is met repeatedly.
    QSet<QString> checked;
    // A failed QVERIFY2 returns from the lambda only: QTest records the failure, but the loops
    // below carry on.
    const auto checkShown = [&] {
        for (QComboBox *box : editor.findChildren<QComboBox *>()) {
            // Boxes on hidden pages are passed over and get their turn when their tab is opened. A
            // box without a "no change" entry in first place is not part of this test.
            if (!box->isVisible() || box->count() == 0 || !box->itemText(0).contains(QStringLiteral("Änderung")))
                continue;
            checked << box->objectName();
            // Wide enough for the longest entry, as the box itself asks.
            QVERIFY2(box->width() >= box->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(box->objectName())
                                    .arg(box->width())
                                    .arg(box->sizeHint().width())));
        }
    };
    checkShown();
    // findChildren() searches all levels, so tab widgets nested inside other pages are stepped
    // through as well.
    for (QTabWidget *tabs : editor.findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets the newly opened page be laid out before its boxes are measured.
            QCoreApplication::processEvents();
            checkShown();
        }
    }
    // Guards against passing without having measured anything, for instance if the entries were
    // worded differently and the filter skipped them all.
    QVERIFY2(checked.contains(QStringLiteral("adtype")) && checked.size() >= 3,
             qPrintable(QStringList(checked.values()).join(QLatin1Char(' '))));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBulkEdit)
#include "tst_bulkedit.moc"
