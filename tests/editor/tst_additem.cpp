/*
 * Drives the ad editor dialog through Qt Test, with a database fixture behind it and fakes in
 * place of the network. A test typically stores accounts, ads and folders first, then constructs
 * an AddItem from a folder number, a list of ad ids and a template flag, operates its widgets and
 * compares the resulting state. The length of the id list selects the mode: none opens a new ad,
 * one edits that ad, several start a bulk edit. Rows must be stored before the editor is built,
 * because much of what is checked is read during construction. The fixture also collects the
 * messages the editor shows, so tests compare their number, kind and text instead of facing real
 * message boxes.
 */
#include "AccountsOutOfReach.h"
#include "BusyWait.h"
#include "EditorFixture.h"
#include "FakeHttpServer.h"
#include "FakeRelay.h"
#include "UrlRecorder.h"

#include "categories/Categories.h"
#include "editor/AddItem.h"
#include "editor/PictureWidget.h"
#include "ui_AddItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Reads the captions in display order, so one comparison checks which pages exist and how they are
// arranged; a removed page is simply absent from the list.
QStringList tabTexts(QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Collects the visible texts only. Values stored behind the entries, such as account ids or
// shipping codes, have to be checked separately through itemData() or currentData().
QStringList entries(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The editor takes ad ids as strings while the fixture returns them as integers; this converts a
// single one.
QString ids(int id)
{
    return QString::number(id);
}

} // namespace

// Qt Test calls the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row, and init() runs ahead of each
// of those runs.
class TestAddItem : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formHasElevenPagesWithTheirTexts();
    void pagesOfPlatformsWithoutAccountAreRemoved();
    void accountsGoToTheirPlatformBox();
    void windowTitleFollowsTheMode_data();
    void windowTitleFollowsTheMode();
    void saleFormShowsSaleTexts();
    void vanishedAdEndsTheEditor();
    void unreadAccountsEndTheEditor_data();
    void unreadAccountsEndTheEditor();
    void loadsOneAd();
    void onlinePlatformsAreLocked();
    void newAdTakesFolderPresets();
    void bulkEditStartsAtNoChange();
    void freeCaptionsAreStoredWhenRenamed();
    void windowSizeIsRemembered();

    void titleLimitFollowsThePlatforms_data();
    void titleLimitFollowsThePlatforms();
    void uncheckingMarktDeCutsTheTitle();
    void willhabenTurnsWantedAdIntoOffer();

    void bulkEditMarksWhatTheUserTouches();
    void countersAndTextTools();
    void textShortcutsExpandOnEnter();
    void platformSwitchesLockAccountsAndTrees();
    void quokaAccountPresetsShipping();
    void contactSwitch();

    void postalCodeFromCache();
    void postalCodeFromLookupIsCached();
    void postalCodeThroughTheRelay();
    void postalCodeAnswerForAnOldTextIsDropped();
    void closingWhileLookupWaitsIsSafe();
    void deletingWhileLookupWaitsIsSafe();
    void closingWhileACategoryFileDownloadsIsSafe();

    void historyIsReadOnceNewestFirst();
    void historyOfManyAdsInChunks_data();
    void historyOfManyAdsInChunks();
    void pickersCarryCategoriesOver();
    void pickersFollowTheLock();
    void marktDeCategoryWithoutPriceLocksPrice();

    void picturesFromTheAdRow();
    void missingPicturesAreListed();
    void pictureButtons();
    void savingAllPicturesKeepsExistingFiles();
    void helpOpensTheOnlineHelp();

private:
    // Holds the database and the recorded messages of the running test. Tests that choose their
    // own database engine reset it first and build another fixture.
    std::unique_ptr<EditorFixture> f;
};

// Gives each test run a fresh fixture and empty settings, so no test depends on what an earlier
// one left behind.
void TestAddItem::init()
{
    // The old fixture is destroyed before the next is built. With the assignment alone,
    // make_unique would construct the new one first and two fixtures would exist side by side for
    // a moment.
    f.reset();
    f = std::make_unique<EditorFixture>();
    // Settings are stored outside the fixture and would survive its replacement, so values saved
    // by one test could otherwise turn up in the next.
    QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).clear();
}

void TestAddItem::formHasElevenPagesWithTheirTexts()
{
    // A platform page stays only if the platform has an account, so all accounts are needed to see
    // the full set of eleven pages.
    f->addAllAccounts();
    const int id = f->addItem({});
    AddItem editor(f->db.get(), -10, nullptr, { ids(id) }, false);
    Ui::AddItem *ui = editor.ui;
    QCOMPARE(tabTexts(ui->tabWidget),
             QStringList({ "Grunddaten", "Bilder", "eBay Kl.", "markt.de", "Quoka", "gebraucht", "shpock", "Locanto",
                           "willhaben", "Optional", "Verlauf" }));
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QCOMPARE(entries(ui->adtype), QStringList({ "Ich biete an", "Ich suche nach" }));
    QCOMPARE(entries(ui->ShipOptionQuoka), QStringList({ "Nur Abholung", "Nur Versand", "Versand und Abholung" }));
    QCOMPARE(ui->ShpockTitle->maxLength(), 45);
    QCOMPARE(ui->postalcode->maxLength(), 5);
    QCOMPARE(ui->myname->maxLength(), 30);
    QCOMPARE(ui->myphone->maxLength(), 25);
    QCOMPARE(ui->sku->maxLength(), 255);
    // isHidden() reports an explicit hide. isVisible() would be useless here: the dialog is never
    // shown, so it would be false for widgets that are not hidden as well.
    QVERIFY(ui->bundleFrame->isHidden());
    QVERIFY(ui->UploadLabel->isHidden());
    QVERIFY(ui->TitleInfo->isHidden());
    QVERIFY(ui->pricetype_none->isHidden());
    QVERIFY(ui->land->isHidden() && ui->TrackingEdit->isHidden() && ui->TrackingEditSource->isHidden());
    QCOMPARE(ui->Free02Label->text(), QStringLiteral("Freifeld 2"));
    QCOMPARE(ui->Free02Label->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ui->buttonBox->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    QVERIFY(ui->tabWidget->isTabEnabled(ui->tabWidget->indexOf(ui->tabHistorie)));

    // Types 46 characters against the limit of 45, so the last keystroke has to be refused.
    QTest::keyClicks(ui->ShpockTitle, QString(46, QLatin1Char('x')));
    QCOMPARE(ui->ShpockTitle->text().size(), 45);

    // A new ad has no id and therefore no history; the page is still there but cannot be selected.
    AddItem fresh(f->db.get(), -10, nullptr, {}, false);
    QVERIFY(!fresh.ui->tabWidget->isTabEnabled(fresh.ui->tabWidget->indexOf(fresh.ui->tabHistorie)));
}

void TestAddItem::pagesOfPlatformsWithoutAccountAreRemoved()
{
    // With markt.de as the only account, five pages remain: its own and the four that belong to no
    // platform.
    f->addAccount(QStringLiteral("markt.de"), QStringLiteral("M"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    QCOMPARE(tabTexts(editor.ui->tabWidget), QStringList({ "Grunddaten", "Bilder", "markt.de", "Optional", "Verlauf" }));
    // The page logic finds the markt.de page at its new index.
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabMarktDe);
    // Category pickers are created when their page is first opened. After the switch the markt.de
    // picker exists, while the one for eBay Kleinanzeigen is still null.
    QVERIFY(editor.marktdeCategories);
    QVERIFY(!editor.ebayCategories);
}

// Checks how accounts are sorted into the boxes by platform name. Kijiji.it shares the box of eBay
// Kleinanzeigen, the lower-case spelling of eBay Kleinanzeigen is left out, and the kalaydo
// account does not appear there either.
void TestAddItem::accountsGoToTheirPlatformBox()
{
    f->addAccount(QStringLiteral("Kijiji.it"), QStringLiteral("Kijiji"));
    f->addAccount(QStringLiteral("ebay kleinanzeigen"), QStringLiteral("Wrong case"));
    f->addAccount(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Anna"));
    f->addAccount(QStringLiteral("kalaydo"), QStringLiteral("K"));
    const int quoka = f->addAccount(QStringLiteral("Quoka"), QStringLiteral("Q"), QStringLiteral("ps"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // Anna comes first although the Kijiji account was stored before it, so the box does not
    // follow the order of insertion.
    QCOMPARE(entries(editor.ui->account), QStringList({ "Anna", "Kijiji" }));
    // The entry carries the account's database id as its data; the text is only the label.
    QCOMPARE(editor.ui->account_quoka->itemData(0).toInt(), quoka);
    // The preset stays in the editor: no application property is added.
    QVERIFY(!qApp->property(QStringLiteral("quoka_ship_%1").arg(quoka).toLatin1()).isValid());
    // The account's shipping code "ps" selects the entry whose data is "pickship", already while
    // the editor is being built.
    QCOMPARE(editor.ui->ShipOptionQuoka->currentData().toString(), QStringLiteral("pickship"));
    // With no shpock account the box is empty, and the getter answers 0 instead of failing.
    QCOMPARE(editor.selectedShpockAccount(), 0);
    QCOMPARE(AddItem::valueOrZero(QString()), QStringLiteral("0"));
}

// The count column says how many ads are opened and so picks the mode. The bulk title is the same
// in both text columns, because a single typed title cannot name several ads.
void TestAddItem::windowTitleFollowsTheMode_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("asTemplate");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("typed");
    QTest::newRow("new") << 0 << false << "Neue Anzeige" << "Neue Anzeige: Sofa";
    QTest::newRow("one") << 1 << false << "Bearbeiten" << "Bearbeiten: Sofa";
    QTest::newRow("bulk") << 3 << false << "Mehrere Anzeigen gebündelt bearbeiten"
                          << "Mehrere Anzeigen gebündelt bearbeiten";
    QTest::newRow("template") << 1 << true << "Aus Vorlage" << "Aus Vorlage: Sofa";
}

void TestAddItem::windowTitleFollowsTheMode()
{
    QFETCH(int, count);
    QFETCH(bool, asTemplate);
    QFETCH(QString, empty);
    QFETCH(QString, typed);
    f->addAllAccounts();
    QStringList list;
    // The ads are stored with an empty title, so the first comparison sees the window title
    // without its suffix.
    for (int i = 0; i < count; ++i)
        list << ids(f->addItem({ { "title", QString() } }));
    AddItem editor(f->db.get(), -10, nullptr, list, asTemplate);
    // A template needs two steps: the constructor flag, then setTemplateMode(). Afterwards the id
    // list is empty, so the editor no longer refers to the ad it was filled from.
    if (asTemplate)
        editor.setTemplateMode();
    QCOMPARE(editor.windowTitle(), empty);
    // The bundle frame appears from two ads on: counts 0 and 1 keep it hidden, the row with 3
    // shows it.
    QCOMPARE(editor.ui->bundleFrame->isHidden(), count < 2);
    editor.ui->title->setText(QStringLiteral("Sofa"));
    QCOMPARE(editor.windowTitle(), typed);
    if (asTemplate) {
        QVERIFY(editor.itemIds.isEmpty());
        QVERIFY(editor.ui->account_quoka->isEnabled());
    }
}

// A sale reuses the widgets of the ad form with other meanings: the price field shows sale_price
// (42, not the asking price 10), the city box names the platform it was sold on, and the postal
// code field takes a whole address. The normal limits of 5 and 30 characters would cut such texts,
// so they must not apply here.
void TestAddItem::saleFormShowsSaleTexts()
{
    f->addAllAccounts();
    const int id = f->addItem({ { "sale_price", 42 }, { "price", 10 }, { "sale_on", "markt.de" },
                                { "postalcode", "Hauptstr. 1, 10115 Berlin" }, { "folder", -6 } });
    // Each of these three folders opens the sale form. The platform pages are gone although all
    // platforms have accounts.
    for (int folder : { -6, -21, -24 }) {
        AddItem editor(f->db.get(), folder, nullptr, { ids(id) }, false);
        QVERIFY(editor.saleMode);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Verkauf bearbeiten"));
        QCOMPARE(tabTexts(editor.ui->tabWidget), QStringList({ "Grunddaten", "Bilder", "Optional", "Verlauf" }));
        QCOMPARE(editor.ui->price->text(), QStringLiteral("42"));
        QCOMPARE(editor.ui->city->currentText(), QStringLiteral("markt.de"));
        QCOMPARE(editor.ui->postalcode->text(), QStringLiteral("Hauptstr. 1, 10115 Berlin"));
        QCOMPARE(editor.ui->CityLabel->text(), QStringLiteral("Verkauft auf"));
        QCOMPARE(editor.ui->myname->maxLength(), 100);
        QVERIFY(editor.ui->adtype->isHidden() && editor.ui->pricetype_0->isHidden());
        QCOMPARE(editor.ui->TrackingEditSource->count(), 9);
    }
    // Neighbouring folder numbers do not count as sales, which guards against testing a range
    // instead of the exact folders. Each editor here is a temporary that ends with its statement.
    for (int folder : { -20, -25 })
        QVERIFY(!AddItem(f->db.get(), folder, nullptr, { ids(id) }, false).saleMode);
    // The template flag overrides the folder: a template taken from a sale opens as an ordinary
    // ad.
    QVERIFY(!AddItem(f->db.get(), -6, nullptr, { ids(id) }, true).saleMode);
}

void TestAddItem::vanishedAdEndsTheEditor()
{
    // RemoveMeFromList leaves during construction; the opener reads the flag.
    AddItem editor(f->db.get(), -10, nullptr, { QStringLiteral("999") }, false);
    // The spy is connected after construction, so it cannot see a signal sent from there. Its
    // count of 0 at the end proves only that the second close stays silent.
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    QVERIFY(editor.closedAtLoad());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(f->messages.count(), 1);
    QCOMPARE(f->messages.last().text, QStringLiteral("Der Datensatz ist nicht mehr vorhanden"));
    editor.reject(); // a second close sends nothing more
    QCOMPARE(removed.count(), 0);
}

// Fills the table with one row per database engine to be tested.
void TestAddItem::unreadAccountsEndTheEditor_data()
{
    DbTestEngine::addRows();
}

// Without its accounts the form has no account boxes, and saving it would
// store the ad without them: a new ad, an ad and a bulk edit end at once.
void TestAddItem::unreadAccountsEndTheEditor()
{
    // Releases the default fixture before the macro sets up the one for the engine of this row.
    f.reset();
    KV_EDITOR_FIXTURE(g);
    // The account and both ads are stored before the cut, since afterwards the accounts can no
    // longer be read.
    const int account = g.addAccount(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Kl"));
    const int one = g.addItem({ { QStringLiteral("account"), account } });
    const int two = g.addItem({ { QStringLiteral("account"), account } });
    AccountsOutOfReach reach(g.env);
    QVERIFY(reach.isReady());
    QVERIFY(reach.cutOff());
    // The three ways to open the editor: a new ad, one existing ad and a bulk edit of two.
    const QList<QStringList> opened{ {}, { QString::number(one) }, { QString::number(one), QString::number(two) } };
    for (const QStringList &ids : opened) {
        AddItem editor(g.db.get(), -10, nullptr, ids, false);
        QVERIFY(editor.closedAtLoad());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(g.messages.last().kind, 2);
        // Only the beginning is compared, so further text after that sentence does not matter to
        // the test.
        QVERIFY2(g.messages.last().text.startsWith(
                     QStringLiteral("Die Konten konnten nicht gelesen werden, darum öffnet sich der Editor nicht.")),
                 qPrintable(g.messages.last().text));
    }
    // One message per opened editor, so none of the three modes reports the same failure twice.
    QCOMPARE(g.messages.count(), opened.size());
    // Both ads still carry their account, which shows that the ended editors stored nothing over
    // it.
    QCOMPARE(g.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE account = %1").arg(account)),
             QStringLiteral("2"));
}

// Follows one fully filled row into the widgets and fields, including the values that are
// translated on the way, and then checks which data tick the contact box.
void TestAddItem::loadsOneAd()
{
    const int ebay = f->addAllAccounts();
    // Two places share the postal code, so the code alone cannot tell them apart. The "[12]"
    // stored in the ad picks the one with zipid 12, Wedding.
    f->db->execSql(QStringLiteral("INSERT INTO ziplist (zipid, zipcode, zipname) VALUES (11, '10115', 'Mitte'), "
                                  "(12, '10115', 'Wedding')"));
    // Several values are converted when loaded: adtype 0 becomes list index 1, pricetype 7 checks
    // pricetype_0, and the spaces around the name and the postal code are trimmed.
    const int id = f->addItem({ { "title", "Roller" }, { "desc", "Gut erhalten" }, { "price", "120" },
                                { "pricetype", 7 }, { "adtype", 0 }, { "company", 2 }, { "marker", 3 },
                                { "postalcode", " 10115 [12] " }, { "myname", " Anna " }, { "account", ebay },
                                { "ebay_active", 1 }, { "quokaid", "Q-77" }, { "disableextend", 1 },
                                { "free_03", "F3" }, { "sku", "SKU-1" }, { "shippingprovided", "ship" },
                                { "folder", 5 }, { "categoryid", "161" }, { "attribute", "a=b" } });
    // The two platform rows differ only in the case of the name. Both match willhaben, and the row
    // stored first supplies the category, so W1 is expected and W2 ignored.
    f->addPlatformRow(id, QStringLiteral("willhaben.at"), { { "ip_catid", "W1" }, { "ip_itemid", "987" },
                                                            { "ip_active", 0 } });
    f->addPlatformRow(id, QStringLiteral("Willhaben.at"), { { "ip_catid", "W2" } });
    AddItem editor(f->db.get(), 5, nullptr, { ids(id) }, false);
    Ui::AddItem *ui = editor.ui;
    QCOMPARE(ui->title->text(), QStringLiteral("Roller"));
    QCOMPARE(ui->desc->toPlainText(), QStringLiteral("Gut erhalten"));
    QCOMPARE(ui->price->text(), QStringLiteral("120"));
    QVERIFY(ui->pricetype_0->isChecked());
    QCOMPARE(ui->adtype->currentIndex(), 1);
    QCOMPARE(ui->Marker->currentData().toInt(), 3);
    QCOMPARE(ui->postalcode->text(), QStringLiteral("10115"));
    QCOMPARE(ui->city->currentText(), QStringLiteral("Wedding"));
    QCOMPARE(ui->myname->text(), QStringLiteral("Anna"));
    QVERIFY(ui->showContact->isChecked());
    QVERIFY(ui->DisableAutoExtend->isChecked());
    QCOMPARE(ui->free03->text(), QStringLiteral("F3"));
    QCOMPARE(ui->ShipOptionQuoka->currentData().toString(), QStringLiteral("ship"));
    // The online id is appended to the caption of the switch; endsWith keeps the test independent
    // of the wording before it.
    QVERIFY(ui->quoka_active->text().endsWith(QStringLiteral(" (Q-77)")));
    QVERIFY(editor.hasQuokaId);
    QCOMPARE(editor.willhabenCategoryId, QStringLiteral("W1"));
    QVERIFY(ui->willhaben_active->text().endsWith(QStringLiteral(" (987)")));
    QCOMPARE(editor.ebayCategoryId, QStringLiteral("161"));
    QCOMPARE(editor.ebayAttributes, QStringLiteral("a=b"));
    QCOMPARE(editor.targetFolder, 5);
    // An account box follows its platform's switch: eBay Kleinanzeigen is active in this ad,
    // markt.de is not.
    QVERIFY(ui->account->isEnabled());
    QVERIFY(!ui->account_marktde->isEnabled());
    QVERIFY(ui->pricetype_3->isHidden());

    // Nothing was marked by loading.
    for (QWidget *w : editor.findChildren<QWidget *>())
        QVERIFY2(w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));

    // A bare postal code selects no place; no contact data unchecks the box.
    const int bare = f->addItem({ { "postalcode", "10115" } });
    // This ad's only contact detail is the postal code, and that is enough to tick the contact
    // box. The ad without any below leaves it unticked.
    AddItem second(f->db.get(), -10, nullptr, { ids(bare) }, false);
    QCOMPARE(second.ui->city->currentIndex(), 0);
    QVERIFY(second.ui->showContact->isChecked());
    AddItem third(f->db.get(), -10, nullptr, { ids(f->addItem({})) }, false);
    QVERIFY(!third.ui->showContact->isChecked());
}

// Walks through the cases in which a platform switch or account is locked because the ad is online
// there. The folder counts as well as the state, and each platform is judged on its own.
void TestAddItem::onlinePlatformsAreLocked()
{
    const int ebay = f->addAllAccounts();
    const int active = f->addItem({ { "folder", -9 }, { "ebay_active", 1 }, { "state", "ACTIVE" }, { "account", ebay } });
    AddItem online(f->db.get(), -9, nullptr, { ids(active) }, false);
    // In folder -9 an active ad locks both the switch and the account of eBay Kleinanzeigen, while
    // markt.de stays editable in the same editor.
    QVERIFY(!online.ui->ebay_active->isEnabled());
    QVERIFY(!online.ui->account->isEnabled());
    QVERIFY(!online.ebayEditable);
    QVERIFY(online.marktdeEditable);
    // Unchecking leaves the locked account as it is.
    online.ui->ebay_active->setChecked(false);
    // Toggling a switch normally enables or disables its account box; the online lock has to win
    // over that.
    QVERIFY(!online.ui->account->isEnabled());

    const int user = f->addItem({ { "folder", 4 }, { "ebay_active", 1 }, { "state", "ACTIVE" } });
    AddItem inFolder(f->db.get(), 4, nullptr, { ids(user) }, false);
    // The same online state in a user folder leaves the account selectable, yet the platform still
    // counts as not editable. The two are separate decisions.
    QVERIFY(inFolder.ui->account->isEnabled());
    QVERIFY(!inFolder.ebayEditable);

    const int outbox = f->addItem({ { "folder", -2 } });
    // Shpock keeps its state in a platform row instead of the ad's own columns. A paused ad locks
    // the controls just like an active one.
    f->addPlatformRow(outbox, QStringLiteral("shpock"), { { "ip_active", 1 }, { "ip_state", "PAUSED" } });
    AddItem shpock(f->db.get(), -2, nullptr, { ids(outbox) }, false);
    QVERIFY(shpock.ui->shpock_active->isChecked());
    QVERIFY(!shpock.ui->shpock_active->isEnabled());
    QVERIFY(!shpock.ui->account_shpock->isEnabled());

    // A template from an ad online on Quoka keeps the Quoka switch locked.
    const int quoka = f->addItem({ { "folder", -9 }, { "quoka_active", 1 }, { "quokastate", "ACTIVE" } });
    AddItem templ(f->db.get(), -9, nullptr, { ids(quoka) }, true);
    templ.setTemplateMode();
    QVERIFY(!templ.ui->quoka_active->isEnabled());
    QVERIFY(templ.ui->account_quoka->isEnabled());
}

// A new ad takes its category presets from its folder and fills gaps from the parents, each
// platform on its own.
void TestAddItem::newAdTakesFolderPresets()
{
    f->addAllAccounts();
    f->db->execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, cat_markt, attr_markt) "
                                  "VALUES (3, 'Eltern', 0, '555', 'x=1')"));
    f->db->execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, cat_ebay) "
                                  "VALUES (12, 'Kind', 3, '77')"));
    // Folder 12 has only an eBay Kleinanzeigen category (77), so the markt.de category 555 and its
    // attributes come from the parent, folder 3. A platform with a preset is switched on; Quoka
    // has none and stays off.
    AddItem editor(f->db.get(), 12, nullptr, {}, false);
    QCOMPARE(editor.targetFolder, 12);
    QCOMPARE(editor.ebayCategoryId, QStringLiteral("77"));
    QCOMPARE(editor.marktdeCategoryId, QStringLiteral("555"));
    QCOMPARE(editor.marktdeAttributes, QStringLiteral("x=1"));
    QVERIFY(editor.ui->marktde_active->isChecked());
    QVERIFY(editor.ui->ebay_active->isChecked());
    QVERIFY(!editor.ui->quoka_active->isChecked());
    QVERIFY(!editor.ui->showContact->isChecked());
    QVERIFY(editor.ui->contactPanel->isHidden());

    AddItem fromActive(f->db.get(), -9, nullptr, {}, false);
    // A new ad started from folder -9 is not filed there but in -10, and takes no presets along.
    QCOMPARE(fromActive.targetFolder, -10);
    QVERIFY(fromActive.marktdeCategoryId.isEmpty());

    // A cycle in the parents ends the walk.
    f->db->execSql(QStringLiteral("UPDATE folders SET folderparentid = 12 WHERE id = 3"));
    // The parents now run 12, 3, 12 and so on. The constructor has to return, and the value found
    // before the loop closes must still be taken.
    AddItem cycle(f->db.get(), 12, nullptr, {}, false);
    QCOMPARE(cycle.marktdeCategoryId, QStringLiteral("555"));
}

// A bulk edit must not overwrite what the user never chose, so each control needs a third state
// besides its real values. The loops check that these neutral states are what the form starts
// with.
void TestAddItem::bulkEditStartsAtNoChange()
{
    f->addAllAccounts();
    const QStringList list = { ids(f->addItem({})), ids(f->addItem({})), ids(f->addItem({})) };
    AddItem editor(f->db.get(), 4, nullptr, list, false);
    Ui::AddItem *ui = editor.ui;
    // These boxes get an extra entry for leaving the value as it is, and that entry is selected at
    // the start.
    for (QComboBox *box : { ui->account, ui->account_marktde, ui->account_quoka, ui->account_gebraucht,
                            ui->account_shpock, ui->account_willhaben, ui->account_locanto, ui->adtype,
                            ui->ShipOptionQuoka })
        QCOMPARE(box->currentText(), QStringLiteral("-- Keine Änderung --"));
    QCOMPARE(ui->Marker->currentText(), QStringLiteral("- keine Änderung -"));
    QCOMPARE(ui->Marker->currentData().toInt(), -1);
    // Partially checked is the neutral state of a switch: neither on nor off for the selected ads.
    for (QCheckBox *box : { ui->ebay_active, ui->marktde_active, ui->quoka_active, ui->willhaben_active })
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QCOMPARE(ui->DisableAutoExtend->checkState(), Qt::PartiallyChecked);
    // Radio buttons have no third state, so an additional button takes that part. In the form for
    // a single ad it is hidden.
    QVERIFY(ui->pricetype_none->isChecked());
    QVERIFY(!ui->price->toolTip().isEmpty());
    // "NONE" marks a category nobody has chosen. It differs from an empty id, which would be a
    // real value meaning no category.
    QCOMPARE(editor.shpockCategoryId, QStringLiteral("NONE"));
    QVERIFY(editor.ebayAttributes.isEmpty());
    QVERIFY(!ui->TitleInfo->isHidden());
    QCOMPARE(ui->title->maxLength(), 255);
}

void TestAddItem::freeCaptionsAreStoredWhenRenamed()
{
    {
        AddItem editor(f->db.get(), -10, nullptr, {}, false);
        editor.ui->Free02Label->setText(QStringLiteral("Farbe"));
        // Renamed captions are stored even when the dialog is cancelled, because they belong to
        // the program and not to the ad.
        editor.reject();
    }
    QCOMPARE(f->db->getOption(QStringLiteral("free02name")), QStringLiteral("Farbe"));
    {
        AddItem editor(f->db.get(), -10, nullptr, {}, false);
        QCOMPARE(editor.ui->Free02Label->text(), QStringLiteral("Farbe"));
        // Setting the caption back to its default text stores nothing, so the third editor still
        // shows the earlier name.
        editor.ui->Free02Label->setText(QStringLiteral("Freifeld 2"));
        editor.reject();
    }
    AddItem third(f->db.get(), -10, nullptr, {}, false);
    QCOMPARE(third.ui->Free02Label->text(), QStringLiteral("Farbe"));
}

void TestAddItem::windowSizeIsRemembered()
{
    {
        AddItem editor(f->db.get(), -10, nullptr, {}, false);
        // With the settings emptied by init(), the dialog starts at its default size.
        QCOMPARE(editor.size(), QSize(800, 600));
        editor.resize(900, 700);
        QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
        editor.reject();
        // A normal close announces itself exactly once; the opener relies on this signal to drop
        // the editor from its list.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }
    // A second editor takes over the size the first one had when it was closed.
    AddItem again(f->db.get(), -10, nullptr, {}, false);
    QCOMPARE(again.size(), QSize(900, 700));

    // OK on an empty form: the checks keep the window open and say why.
    QSignalSpy removed(&again, &AddItem::RemoveMeFromList);
    again.accept();
    QCOMPARE(removed.count(), 0);
    QCOMPARE(f->messages.last().kind, 1);
}

// Each row gives the switches to turn on, the eBay limit property, the length of the title and the
// expected outcome. An invalid QVariant means the property is not set. In the row "ebay 200" the
// limit is 200 and not shpock's 45, and a title of 50 characters, longer than those 45, brings up
// the hint.
void TestAddItem::titleLimitFollowsThePlatforms_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QVariant>("ebayLimit");
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("info");
    QTest::newRow("none") << QStringList() << QVariant() << 0 << 255 << false;
    QTest::newRow("shpock") << QStringList{ "shpock_active" } << QVariant() << 10 << 45 << false;
    QTest::newRow("ebay+quoka 70") << QStringList{ "ebay_active", "quoka_active" } << QVariant() << 70 << 100 << true;
    // A property value of 30 does not shorten the field to 30; the limit expected here is 45.
    QTest::newRow("ebay 30") << QStringList{ "ebay_active" } << QVariant(30) << 20 << 45 << false;
    QTest::newRow("ebay 200") << QStringList{ "ebay_active", "shpock_active" } << QVariant(200) << 50 << 200 << true;
    QTest::newRow("locanto+gebraucht") << QStringList{ "locanto_active", "gebraucht_active" } << QVariant() << 54
                                       << 80 << false;
}

void TestAddItem::titleLimitFollowsThePlatforms()
{
    QFETCH(QStringList, checked);
    QFETCH(QVariant, ebayLimit);
    QFETCH(int, titleLength);
    QFETCH(int, limit);
    QFETCH(bool, info);
    f->addAllAccounts();
    // The property is set before the editor is built, so the limits are the ones of this row from
    // the start.
    qApp->setProperty("ebaymaxlegth", ebayLimit);
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // Sets every platform switch explicitly, on or off, because a new ad may start with some of
    // them already on.
    for (QCheckBox *box : editor.findChildren<QCheckBox *>(QRegularExpression(QStringLiteral("_active$"))))
        box->setChecked(checked.contains(box->objectName()));
    editor.ui->title->setText(QString(titleLength, QLatin1Char('a')));
    QCOMPARE(editor.ui->title->maxLength(), limit);
    QCOMPARE(editor.ui->TitleLabel->text(), QStringLiteral("Titel (%1/%2) *").arg(titleLength).arg(limit));
    QCOMPARE(!editor.ui->TitleInfo->isHidden(), info);
    // The application object outlives the test, so the property is removed again before other
    // tests build their editors.
    qApp->setProperty("ebaymaxlegth", QVariant());
}

void TestAddItem::uncheckingMarktDeCutsTheTitle()
{
    f->addAllAccounts();
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.ui->marktde_active->setChecked(true);
    QVERIFY(!editor.ui->pricetype_3->isHidden() && !editor.ui->pricetype_4->isHidden());
    // 120 characters fit only while markt.de is on. Switching it off lowers the limit to 65, and
    // the text already entered is cut to match, since lowering the limit of a line edit truncates
    // its content.
    editor.ui->title->setText(QString(120, QLatin1Char('t')));
    QCOMPARE(editor.ui->title->text().size(), 120);
    editor.ui->marktde_active->setChecked(false);
    QCOMPARE(editor.ui->title->text().size(), 65);
    // Price types 3 and 4 come and go with the markt.de switch.
    QVERIFY(editor.ui->pricetype_3->isHidden() && editor.ui->pricetype_4->isHidden());
    QCOMPARE(editor.ui->TitleLabel->text(), QStringLiteral("Titel (65/65) *"));
}

// willhaben takes no wanted ads here: switching it on tells the user, changes the type to an offer
// and locks the type box until willhaben is switched off again.
void TestAddItem::willhabenTurnsWantedAdIntoOffer()
{
    f->addAllAccounts();
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.ui->adtype->setCurrentIndex(1);
    editor.ui->willhaben_active->setChecked(true);
    QCOMPARE(f->messages.count(), 1);
    QVERIFY(f->messages.last().text.endsWith(QStringLiteral("Ich ändere den Anzeigentyp auf \"Ich biete an\"")));
    QCOMPARE(editor.ui->adtype->currentIndex(), 0);
    QVERIFY(!editor.ui->adtype->isEnabled());
    // A further change in the form must not repeat the message, so the count stays at 1.
    editor.ui->title->setText(QStringLiteral("x"));
    QCOMPARE(f->messages.count(), 1);
    editor.ui->willhaben_active->setChecked(false);
    QVERIFY(editor.ui->adtype->isEnabled());

    AddItem bulk(f->db.get(), -10, nullptr, { ids(f->addItem({})), ids(f->addItem({})) }, false);
    // In a bulk edit the list also holds the entry for no change, so it has three entries and
    // index 2 is the last. Here willhaben neither locks the type nor shows a message.
    bulk.ui->adtype->setCurrentIndex(2);
    bulk.ui->willhaben_active->setChecked(true);
    QVERIFY(bulk.ui->adtype->isEnabled());
    QCOMPARE(f->messages.count(), 1);
}

// In a bulk edit a changed field is marked through its accessible description and a background
// colour. The mark tells touched fields from untouched ones, which loading must leave empty.
void TestAddItem::bulkEditMarksWhatTheUserTouches()
{
    f->addAllAccounts();
    const QStringList two = { ids(f->addItem({})), ids(f->addItem({})) };
    AddItem bulk(f->db.get(), 4, nullptr, two, false);
    bulk.show();
    QTest::keyClicks(bulk.ui->title, QStringLiteral("a"));
    QCOMPARE(bulk.ui->title->accessibleDescription(), QStringLiteral("modified"));
    QCOMPARE(bulk.ui->title->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 214));
    // Only the field that was typed into is marked; its neighbours stay as they were.
    QVERIFY(bulk.ui->price->accessibleDescription().isEmpty());
    // A change made by code marks this field as well, not only keystrokes.
    bulk.ui->AutoResponder->setPlainText(QStringLiteral("x"));
    QCOMPARE(bulk.ui->AutoResponder->accessibleDescription(), QStringLiteral("modified"));

    // Under a dark palette the mark is dark blue, the autoresponder stays light.
    const QPalette before = QApplication::palette();
    // The dark palette is applied while the dialog is open, so the colour has to be chosen when a
    // field is marked and not once at construction.
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    bulk.ui->notes->setPlainText(QStringLiteral("n"));
    bulk.ui->AutoResponder->setPlainText(QStringLiteral("y"));
    QCOMPARE(bulk.ui->notes->palette().color(QPalette::Inactive, QPalette::Base), QColor(23, 94, 164));
    QCOMPARE(bulk.ui->AutoResponder->palette().color(QPalette::Inactive, QPalette::Base), QColor(255, 255, 214));
    // The palette belongs to the whole application and would otherwise colour the editors of the
    // following tests.
    QApplication::setPalette(before);

    // With a single ad the whole form is saved, so nothing needs to be marked.
    AddItem one(f->db.get(), 4, nullptr, { two.first() }, false);
    one.show();
    QTest::keyClicks(one.ui->title, QStringLiteral("a"));
    QVERIFY(one.ui->title->accessibleDescription().isEmpty());
}

void TestAddItem::countersAndTextTools()
{
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    Ui::AddItem *ui = editor.ui;
    QCOMPARE(ui->DescLabel->text(), QStringLiteral("Beschreibung *"));
    // The line break counts as a character: "ab", the break and "c" make 4. An empty description
    // shows no count at all, as the line above checks.
    ui->desc->setPlainText(QStringLiteral("ab\nc"));
    QCOMPARE(ui->DescLabel->text(), QStringLiteral("Beschreibung (4 Zeichen) *"));
    ui->myname->setText(QStringLiteral("0123456789"));
    QCOMPARE(ui->NameLabel->text(), QStringLiteral("Name (10/30)"));
    ui->myphone->setText(QStringLiteral("123"));
    QCOMPARE(ui->PhoneLabel->text(), QStringLiteral("Telefon (3/25)"));
    ui->ShpockTitle->setText(QStringLiteral("abc"));
    QCOMPARE(ui->ShpockTitleLabel->text(), QStringLiteral("Eigener Titel (3/45)"));

    ui->desc->setPlainText(QStringLiteral("eins\n\nzwei straße"));
    QTextCursor cursor = ui->desc->textCursor();
    cursor.select(QTextCursor::Document);
    ui->desc->setTextCursor(cursor);
    ui->Bullets->click();
    // The empty line between the two gets no bullet.
    QCOMPARE(ui->desc->toPlainText(), QStringLiteral("• eins\n\n• zwei straße"));
    // The text has changed since the first selection, so the document is selected anew from the
    // widget's current cursor.
    cursor = ui->desc->textCursor();
    cursor.select(QTextCursor::Document);
    ui->desc->setTextCursor(cursor);
    ui->AllesGross->click();
    // Upper case can lengthen the text: "straße" has six letters, "STRASSE" seven.
    QCOMPARE(ui->desc->toPlainText(), QStringLiteral("• EINS\n\n• ZWEI STRASSE"));
    cursor.clearSelection();
    ui->desc->setTextCursor(cursor);
    ui->AllesGross->click();
    QCOMPARE(ui->desc->toPlainText(), QStringLiteral("• EINS\n\n• ZWEI STRASSE"));
}

void TestAddItem::textShortcutsExpandOnEnter()
{
    // The rows cover a repeated shortcut, an empty one and one that differs only in case.
    f->db->execSql(QStringLiteral("INSERT INTO textshortcuts (shortcut, mtext) VALUES ('mfg', 'alt'), "
                                  "('mfg', 'Mit freundlichen Grüßen'), ('', 'leer'), ('MFG', 'GROSS')"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // Of the two rows with the same key the later one replaces the earlier.
    QCOMPARE(editor.textShortcuts.value(QStringLiteral("mfg")), QStringLiteral("Mit freundlichen Grüßen"));
    QVERIFY(!editor.textShortcuts.contains(QString()));
    QPlainTextEdit *desc = editor.ui->desc;
    editor.show();
    desc->setFocus();
    // The word before the cursor is replaced when Return is pressed, and that Return adds no line
    // break.
    QTest::keyClicks(desc, QStringLiteral("Gruss mfg"));
    QTest::keyClick(desc, Qt::Key_Return);
    // "MFG" sorts before "mfg" and wins.
    QCOMPARE(desc->toPlainText(), QStringLiteral("Gruss GROSS"));

    desc->clear();
    // A shortcut counts only as a whole word: in "xmfg" it is the tail of another word, so Return
    // and Enter keep their normal effect.
    QTest::keyClicks(desc, QStringLiteral("xmfg"));
    QTest::keyClick(desc, Qt::Key_Return);
    QCOMPARE(desc->toPlainText(), QStringLiteral("xmfg\n"));
    QTest::keyClick(desc, Qt::Key_Enter);
    QCOMPARE(desc->toPlainText(), QStringLiteral("xmfg\n\n"));
    // A tab in front of the word does not separate it the way a space does, so nothing is expanded
    // here.
    desc->setPlainText(QStringLiteral("a\tmfg"));
    // setPlainText() leaves the cursor at the start of the text; without this move there would be
    // no word before it to look up.
    desc->moveCursor(QTextCursor::End);
    QTest::keyClick(desc, Qt::Key_Return);
    QCOMPARE(desc->toPlainText(), QStringLiteral("a\tmfg\n"));
}

void TestAddItem::platformSwitchesLockAccountsAndTrees()
{
    f->addAllAccounts();
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // A switch that is off keeps its account box locked; Quoka's shipping box follows its switch
    // in the same way.
    QVERIFY(!editor.ui->account_shpock->isEnabled());
    editor.ui->shpock_active->setChecked(true);
    QVERIFY(editor.ui->account_shpock->isEnabled());
    editor.ui->quoka_active->setChecked(true);
    QVERIFY(editor.ui->ShipOptionQuoka->isEnabled());
    editor.ui->quoka_active->setChecked(false);
    QVERIFY(!editor.ui->ShipOptionQuoka->isEnabled());

    AddItem bulk(f->db.get(), -10, nullptr, { ids(f->addItem({})), ids(f->addItem({})) }, false);
    // The tree can be checked only after its page has been opened, since that is what creates the
    // picker.
    bulk.ui->tabWidget->setCurrentWidget(bulk.ui->tabShpock);
    QVERIFY(bulk.shpockCategories);
    bulk.ui->shpock_active->setChecked(true);
    bulk.ui->shpock_active->setChecked(false);
    QVERIFY(!bulk.ui->account_shpock->isEnabled());
    // In a bulk edit switching shpock off locks the account but not the category tree, so a
    // category can still be set for the selected ads.
    QVERIFY(bulk.shpockCategories->findChild<QTreeWidget *>()->isEnabled());
}

// Selecting a Quoka account of a new ad also selects its usual way of shipping: "p" gives "pick"
// and "ps" gives "pickship". The unknown code "zz" leaves the previous choice, so it is still
// "pickship" after the third account is selected.
void TestAddItem::quokaAccountPresetsShipping()
{
    f->addAccount(QStringLiteral("quoka"), QStringLiteral("A"), QStringLiteral("p"));
    f->addAccount(QStringLiteral("quoka"), QStringLiteral("B"), QStringLiteral("ps"));
    f->addAccount(QStringLiteral("quoka"), QStringLiteral("C"), QStringLiteral("zz"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    QCOMPARE(editor.ui->ShipOptionQuoka->currentData().toString(), QStringLiteral("pick"));
    editor.ui->account_quoka->setCurrentIndex(1);
    QCOMPARE(editor.ui->ShipOptionQuoka->currentData().toString(), QStringLiteral("pickship"));
    editor.ui->account_quoka->setCurrentIndex(2);
    QCOMPARE(editor.ui->ShipOptionQuoka->currentData().toString(), QStringLiteral("pickship"));

    // An existing ad keeps the shipping stored with it, even with an account selected whose preset
    // is "pick".
    const int id = f->addItem({ { "shippingprovided", "ship" } });
    AddItem existing(f->db.get(), -10, nullptr, { ids(id) }, false);
    existing.ui->account_quoka->setCurrentIndex(0);
    QCOMPARE(existing.ui->ShipOptionQuoka->currentData().toString(), QStringLiteral("ship"));
}

// The same check box works in opposite directions. For a single ad ticking it shows the contact
// fields; in a bulk edit ticking it means removing the contact data, so the fields are locked.
void TestAddItem::contactSwitch()
{
    AddItem one(f->db.get(), -10, nullptr, {}, false);
    one.ui->showContact->setChecked(true);
    QVERIFY(!one.ui->contactPanel->isHidden());
    one.ui->showContact->setChecked(false);
    QVERIFY(one.ui->contactPanel->isHidden());

    // Two places are needed for this code, because the city box is enabled only when there is a
    // choice. With one place the last check could not tell a lasting lock from a missing choice.
    f->db->execSql(QStringLiteral("INSERT INTO ziplist (zipid, zipcode, zipname) VALUES (1, '20095', 'A'), "
                                  "(2, '20095', 'B')"));
    AddItem bulk(f->db.get(), -10, nullptr, { ids(f->addItem({})), ids(f->addItem({})) }, false);
    QCOMPARE(bulk.ui->showContact->text(),
             QStringLiteral("Kontaktdaten entfernen. Es werden automatisch die beim Konto hinterlegten Kontaktdaten "
                            "verwendet"));
    bulk.ui->postalcode->setText(QStringLiteral("20095"));
    bulk.ui->showContact->setChecked(true);
    for (QWidget *w : { static_cast<QWidget *>(bulk.ui->street), static_cast<QWidget *>(bulk.ui->postalcode),
                        static_cast<QWidget *>(bulk.ui->myname), static_cast<QWidget *>(bulk.ui->myphone),
                        static_cast<QWidget *>(bulk.ui->city) })
        QVERIFY(!w->isEnabled());
    bulk.ui->showContact->setChecked(false);
    QVERIFY(bulk.ui->street->isEnabled());
    QVERIFY(bulk.ui->city->isEnabled());
}

void TestAddItem::postalCodeFromCache()
{
    // Records each postal code that is asked for, so the empty list further down proves that the
    // places came from the ziplist table.
    FakePostalCodeLookup lookup;
    f->db->execSql(QStringLiteral("INSERT INTO ziplist (zipid, zipcode, zipname) VALUES (1, '80331', 'München')"));
    f->db->execSql(QStringLiteral("INSERT INTO ziplist (zipid, zipcode, zipname) VALUES (5, '50667', 'A'), "
                                  "(6, '50667', 'B'), (7, '50667', 'C')"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // Four characters are not yet a complete code: nothing is looked up and the city box stays
    // empty and locked.
    editor.ui->postalcode->setText(QStringLiteral("8033"));
    QCOMPARE(editor.ui->city->count(), 0);
    QVERIFY(!editor.ui->city->isEnabled());
    editor.ui->postalcode->setText(QStringLiteral("80331"));
    QCOMPARE(entries(editor.ui->city), QStringList({ "München" }));
    // A single place is filled in but the box stays locked, as there is nothing to choose.
    QVERIFY(!editor.ui->city->isEnabled());
    editor.ui->postalcode->setText(QStringLiteral("50667"));
    QCOMPARE(editor.ui->city->count(), 3);
    // With several places the first is selected and the box is opened for another choice.
    QCOMPARE(editor.ui->city->currentIndex(), 0);
    QVERIFY(editor.ui->city->isEnabled());
    QVERIFY(lookup.asked.isEmpty());

    // In the sale form the city box lists platforms, so a known postal code must not replace its
    // entries with places.
    AddItem sale(f->db.get(), -6, nullptr, {}, false);
    const QStringList platforms = entries(sale.ui->city);
    sale.ui->postalcode->setText(QStringLiteral("80331"));
    QCOMPARE(entries(sale.ui->city), platforms);
}

// Runs a code that is not cached through the lookup, then checks the stored rows and that a second
// editor needs no further request.
void TestAddItem::postalCodeFromLookupIsCached()
{
    FakePostalCodeLookup lookup;
    lookup.replies.insert(QStringLiteral("01067"),
                          QStringLiteral("[{\"id\": 3001, \"name\": \"Dresden\", \"lat\": 51.050407, \"lng\": 13.737262},"
                                         " {\"id\": 3002, \"name\": \"Dresden-Altstadt\", \"lat\": 52.520008, "
                                         "\"lng\": 9.123456}]"));
    // The unusable answers: text that is not JSON, and an object where a list is expected. 77777,
    // used in the loop below, has no prepared answer at all.
    lookup.replies.insert(QStringLiteral("99999"), QStringLiteral("kein json"));
    lookup.replies.insert(QStringLiteral("88888"), QStringLiteral("{\"id\": 1}"));
    // The code is passed on without being restricted to digits. It yields one place, so the box is
    // filled but stays locked.
    lookup.replies.insert(QStringLiteral("abcde"), QStringLiteral("[{\"id\": 9, \"name\": \"Buchstaben\"}]"));
    {
        AddItem editor(f->db.get(), -10, nullptr, {}, false);
        editor.ui->postalcode->setText(QStringLiteral("01067"));
        // The lookup does not block setText(). The editor is busy at this point, and the QTRY
        // macros let the event loop run until the answer has arrived.
        QVERIFY(editor.isBusy());
        QTRY_COMPARE(entries(editor.ui->city), QStringList({ "Dresden", "Dresden-Altstadt" }));
        QCOMPARE(editor.ui->city->itemData(1).toString(), QStringLiteral("3002"));
        QVERIFY(editor.ui->city->isEnabled());
        // The places of the previous code must disappear with each failed answer, or the ad could
        // be saved with a city that does not match its code.
        for (const char *code : { "99999", "88888", "77777" }) {
            editor.ui->postalcode->setText(QLatin1String(code));
            QTRY_VERIFY(!editor.isBusy());
            QCOMPARE(editor.ui->city->count(), 0);
            QVERIFY(!editor.ui->city->isEnabled());
        }
        editor.ui->postalcode->setText(QStringLiteral("abcde"));
        QTRY_COMPARE(entries(editor.ui->city), QStringList({ "Buchstaben" }));
        QVERIFY(!editor.ui->city->isEnabled());
    }
    const DbRows rows = f->db->selectRows(QStringLiteral("SELECT zipid, ziplat, ziplng FROM ziplist WHERE zipid = 3002"));
    QCOMPARE(rows.size(), 1);
    // Coordinates are stored with six significant digits: 52.520008 becomes 52.52 and 9.123456
    // becomes 9.12346.
    QCOMPARE(rows.first().value("ziplat").toDouble(), 52.52);
    QCOMPARE(rows.first().value("ziplng").toDouble(), 9.12346);

    lookup.asked.clear();
    AddItem again(f->db.get(), -10, nullptr, {}, false);
    again.ui->postalcode->setText(QStringLiteral("01067"));
    // This time the places are there as soon as the text is set, without waiting, because they
    // come from the table.
    QCOMPARE(again.ui->city->count(), 2);
    QVERIFY(!again.isBusy());
    QVERIFY(lookup.asked.isEmpty());
}

// Without a lookup of its own the editor asks the eBay Kleinanzeigen relay.
void TestAddItem::postalCodeThroughTheRelay()
{
    // install() hands back the lookup that was active before. It is kept to be put back at the
    // end, so later tests do not go through the relay.
    PostalCodeLookup *quiet = PostalCodeLookup::install(nullptr);
    FakeRelay relay;
    relay.install();
    relay.setPlaces(QStringLiteral("01067"), R"([{"id":3331,"name":"Dresden","lat":51.05,"lng":13.73},)"
                                             R"({"id":3332,"name":"Dresden Neustadt","lat":51.06,"lng":13.74}])");
    {
        AddItem editor(f->db.get(), -10, nullptr, {}, false);
        editor.ui->postalcode->setText(QStringLiteral("01067"));
        QTRY_COMPARE(entries(editor.ui->city), QStringList({ "Dresden", "Dresden Neustadt" }));
    }
    // One request is enough for one code, including everything the editor does until the list is
    // filled.
    QCOMPARE(relay.requests(QStringLiteral("/ebay_zip.php")).size(), 1);
    PostalCodeLookup::install(quiet);
}

void TestAddItem::postalCodeAnswerForAnOldTextIsDropped()
{
    FakePostalCodeLookup lookup;
    lookup.replies.insert(QStringLiteral("11111"), QStringLiteral("[{\"id\": 1, \"name\": \"Alt\"}]"));
    lookup.replies.insert(QStringLiteral("22222"), QStringLiteral("[{\"id\": 2, \"name\": \"Neu\"}]"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    lookup.waitMs = 50;
    // The hook runs while the first lookup is waiting and changes the text under it. It removes
    // itself and the delay first, so it acts for the first code only.
    lookup.whileWaiting = [&] {
        lookup.whileWaiting = nullptr;
        lookup.waitMs = 0;
        editor.ui->postalcode->setText(QStringLiteral("22222"));
    };
    editor.ui->postalcode->setText(QStringLiteral("11111"));
    QTRY_COMPARE(entries(editor.ui->city), QStringList({ "Neu" }));
    QTRY_VERIFY(!editor.isBusy());
    // Both codes were asked for, so "Alt" did get its lookup and was discarded because the field
    // held another code by then.
    QCOMPARE(lookup.asked, QStringList({ "11111", "22222" }));
}

void TestAddItem::closingWhileLookupWaitsIsSafe()
{
    FakePostalCodeLookup lookup;
    // The prepared answer holds two places, so processing it after the close would show up in the
    // city box and in the table.
    lookup.replies.insert(QStringLiteral("33333"), QStringLiteral("[{\"id\": 3, \"name\": \"A\"}, {\"id\": 4, \"name\": \"B\"}]"));
    lookup.waitMs = 100;
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.show();
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    // Must be set before the text, because setting the text starts the lookup that calls it.
    lookup.whileWaiting = [&] {
        QVERIFY(editor.isBusy());
        editor.accept(); // OK waits for the lookup
        QCOMPARE(removed.count(), 0);
        QVERIFY(editor.isVisible());
        editor.close();  // closing ends it
    };
    editor.ui->postalcode->setText(QStringLiteral("33333"));
    QTRY_COMPARE(removed.count(), 1);
    QVERIFY(!editor.isBusy());
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    // Waits twice the delay of the lookup, so an answer arriving late would have been handled
    // before the last two checks.
    QTest::qWait(200);
    QCOMPARE(editor.ui->city->count(), 0);
    QCOMPARE(f->db->countRows(QStringLiteral("SELECT zipid FROM ziplist")), 0);
}

void TestAddItem::deletingWhileLookupWaitsIsSafe()
{
    FakePostalCodeLookup lookup;
    lookup.replies.insert(QStringLiteral("44444"), QStringLiteral("[{\"id\": 3, \"name\": \"A\"}]"));
    lookup.waitMs = 100;
    // The editor lives on the heap because the hook deletes it. The QPointer turns null at that
    // moment, which makes the deletion observable.
    QPointer<AddItem> editor = new AddItem(f->db.get(), -10, nullptr, {}, false);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    lookup.whileWaiting = [&] { delete editor.data(); };
    editor->ui->postalcode->setText(QStringLiteral("44444"));
    QTRY_VERIFY(!editor);
    // Nothing was stored either, so the answer was not processed after the editor was gone.
    QCOMPARE(f->db->countRows(QStringLiteral("SELECT zipid FROM ziplist")), 0);
}

// A new-ad editor is deleted when it closes. Its category picker downloads
// the day's category file off the window's thread: a close meanwhile ends
// the editor at once and the download with it; no answer comes back to the
// deleted picker.
void TestAddItem::closingWhileACategoryFileDownloadsIsSafe()
{
    f->addAccount(QStringLiteral("quoka"), QStringLiteral("Quoka"));
    FakeHttpServer server;
    // The address has to be redirected before the page is opened, since opening it starts the
    // download.
    ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), server.url(QStringLiteral("/v2/")));
    FakeHttpServer::Reply slow;
    slow.status = 200;
    slow.body = R"({"category":{"value":{"category":[{"id":"1","localized-name":{"value":"A"}}]}}})";
    // Long enough for the close below to happen in the middle of the download.
    slow.delayMs = 1500;
    server.on("GET", QStringLiteral("/v2/quokacats.json"), slow);

    QPointer<AddItem> editor = new AddItem(f->db.get(), -10, nullptr, {}, false);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    QSignalSpy removed(editor.data(), &AddItem::RemoveMeFromList);
    editor->ui->tabWidget->setCurrentWidget(editor->ui->TabQuoka);
    QVERIFY(editor->quokaCategories);
    QTRY_VERIFY_WITH_TIMEOUT(editor->quokaCategories->isDownloadingTree(), 5000);
    // A category download does not make the editor busy, unlike a postal code lookup, so it does
    // not hold back the user.
    QVERIFY(!editor->isBusy());
    QElapsedTimer clock;
    clock.start();
    editor->close();
    QCOMPARE(removed.count(), 1);
    // The close must not wait for the server: the bound is checked against the clock while the
    // answer is still held back.
    QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
    // Closing only schedules the deletion, so the event loop has to run before the pointer becomes
    // null.
    QTRY_VERIFY(!editor);
    QCOMPARE(PeerCall::running(), 0);
    QTest::qWait(1700);   // past the moment the answer would have come
    QCOMPARE(server.requestCount(QStringLiteral("/v2/quokacats.json")), 1);
    QCOMPARE(f->messages.count(), 0);
    // The trailing asterisk also finds files whose names only begin like the category file, so a
    // partial download left on disk would be noticed.
    const QStringList left = QDir(f->db->dataPath()).entryList({ QStringLiteral("quokacats.json*") });
    QCOMPARE(left, QStringList());
}

void TestAddItem::historyIsReadOnceNewestFirst()
{
    const int id = f->addItem({});
    // The first arg() fills all three %1 with the ad's id; %2 names another id, whose entry must
    // not be listed.
    f->db->execSql(QStringLiteral("INSERT INTO whatwedo (dbid, indate, infotext) VALUES "
                                  "(%1, '2024-03-07 14:05:00', 'zweiter'), (%1, '2023-01-01 08:00:00', 'erster'), "
                                  "(%1, 'kaputt', 'ohne Datum'), (%2, '2025-01-01 00:00:00', 'fremd')")
                       .arg(id)
                       .arg(id + 1));
    AddItem editor(f->db.get(), -10, nullptr, { ids(id) }, false);
    QTreeWidget *history = editor.ui->HistorieWidget;
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabHistorie);
    QCOMPARE(history->columnCount(), 2);
    QCOMPARE(history->headerItem()->text(0), QStringLiteral("Datum"));
    QCOMPARE(history->topLevelItemCount(), 3);
    // The entry with an unreadable date comes first and shows an empty date instead of being
    // dropped.
    QCOMPARE(history->topLevelItem(0)->text(1), QStringLiteral("ohne Datum"));
    QCOMPARE(history->topLevelItem(0)->text(0), QString());
    QCOMPARE(history->topLevelItem(1)->text(0), QStringLiteral("07.03.2024 14:05"));
    QCOMPARE(history->topLevelItem(2)->text(1), QStringLiteral("erster"));
    // Added after the first visit to the page. Coming back does not read the table again, so the
    // count stays at 3 within this editor.
    f->db->execSql(QStringLiteral("INSERT INTO whatwedo (dbid, indate, infotext) VALUES (%1, '2026-01-01 00:00:00', 'neu')").arg(id));
    editor.ui->tabWidget->setCurrentIndex(0);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabHistorie);
    QCOMPARE(history->topLevelItemCount(), 3);

    // A template has given up its id, so its history is empty although the ad it came from has
    // three entries.
    AddItem templ(f->db.get(), -10, nullptr, { ids(id) }, true);
    templ.setTemplateMode();
    templ.ui->tabWidget->setCurrentWidget(templ.ui->tabHistorie);
    QCOMPARE(templ.ui->HistorieWidget->topLevelItemCount(), 0);
}

void TestAddItem::historyOfManyAdsInChunks_data()
{
    DbTestEngine::addRows();
}

// More ids than SQLite takes bound values in one statement.
void TestAddItem::historyOfManyAdsInChunks()
{
    QFETCH(QString, engine);
    // Checked before the fixture is built, since the row for this engine depends on a MariaDB
    // server.
    if (engine == QLatin1String("mysql"))
        KV_REQUIRE_MARIADB();
    f.reset();
    f = std::make_unique<EditorFixture>(engine);
    // The ids need no stored ads: the history is looked up by the numbers in the list alone.
    QStringList list;
    for (int i = 1; i <= 1200; ++i)
        list << QString::number(i);
    // The entries belong to ids 1, 600 and 1200, spread over the list so that they do not all fall
    // into one small chunk; 1300 lies outside it and must not appear.
    QVERIFY(f->db->execSql(QStringLiteral("INSERT INTO whatwedo (dbid, indate, infotext) VALUES (1, "
                                          "'2024-01-01 10:00:00', 'a'), (600, '2024-01-02 10:00:00', 'b'), "
                                          "(1200, '2024-01-03 10:00:00', 'c'), (1300, '2024-01-04 10:00:00', 'd')")));
    AddItem editor(f->db.get(), -10, nullptr, list, false);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabHistorie);
    QTreeWidget *history = editor.ui->HistorieWidget;
    QCOMPARE(history->topLevelItemCount(), 3);
    // The newest entry belongs to the last id and the oldest to the first. Joining the chunks in
    // list order would give a, b, c, so the order has to be made across all of them.
    QCOMPARE(history->topLevelItem(0)->text(1), QStringLiteral("c"));
    QCOMPARE(history->topLevelItem(2)->text(1), QStringLiteral("a"));
}

// Opening a platform's page for the first time can fill in its category: an earlier ad with the
// same eBay Kleinanzeigen category supplies the one it used on the other platform.
void TestAddItem::pickersCarryCategoriesOver()
{
    f->addAllAccounts();
    const int other = f->addItem({ { "categoryid", "161" }, { "marktdecatid", "123" } });
    f->addPlatformRow(other, QStringLiteral("willhaben.at"), { { "ip_catid", "W9" } });
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // Set directly on the field, as if chosen in the picker. Looking up 161 leads to the stored
    // ad, whose markt.de category is 123 and whose willhaben category is W9.
    editor.ebayCategoryId = QStringLiteral("161");
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabMarktDe);
    QCOMPARE(editor.marktdeCategoryId, QStringLiteral("123"));
    QCOMPARE(editor.marktdeCategories->categoryId(), QStringLiteral("123"));
    QCOMPARE(editor.marktdeCategories->parentWidget(), editor.ui->tabMarktDe);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabWillhaben);
    QCOMPARE(editor.willhabenCategoryId, QStringLiteral("W9"));
    editor.ui->tabWidget->setCurrentWidget(editor.ui->TabQuoka);
    // The earlier ad has no Quoka category, so there is nothing to carry over.
    QVERIFY(editor.quokaCategoryId.isEmpty());
    QVERIFY(!editor.gebrauchtCategories);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabGebraucht);
    QVERIFY(!editor.gebrauchtCategories);

    // No source: the eBay Kleinanzeigen category is empty and its page never opened.
    AddItem none(f->db.get(), -10, nullptr, {}, false);
    none.ui->tabWidget->setCurrentWidget(none.ui->tabMarktDe);
    QVERIFY(none.marktdeCategoryId.isEmpty());

    // A bulk edit carries nothing over, even though one of its ads has a markt.de category: both
    // the picker and the field stay at the neutral value.
    AddItem bulk(f->db.get(), -10, nullptr, { ids(other), ids(f->addItem({})) }, false);
    bulk.ui->tabWidget->setCurrentWidget(bulk.ui->tabMarktDe);
    QCOMPARE(bulk.marktdeCategories->categoryId(), QStringLiteral("NONE"));
    QCOMPARE(bulk.marktdeCategoryId, QStringLiteral("NONE"));
}

// The ad is online on both platforms, but only the markt.de tree is locked; the tree of eBay
// Kleinanzeigen remains usable.
void TestAddItem::pickersFollowTheLock()
{
    f->addAllAccounts();
    const int id = f->addItem({ { "folder", -9 }, { "ebay_active", 1 }, { "state", "ACTIVE" },
                                { "marktde_active", 1 }, { "marktdestate", "ACTIVE" } });
    AddItem editor(f->db.get(), -9, nullptr, { ids(id) }, false);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabMarktDe);
    editor.ui->tabWidget->setCurrentWidget(editor.ui->ebayKlPage);
    QVERIFY(!editor.marktdeCategories->findChild<QTreeWidget *>()->isEnabled());
    QVERIFY(editor.ebayCategories->findChild<QTreeWidget *>()->isEnabled());
}

void TestAddItem::marktDeCategoryWithoutPriceLocksPrice()
{
    f->addAllAccounts();
    const int id = f->addItem({ { "marktdecatid", "1801000000" } });
    AddItem editor(f->db.get(), -10, nullptr, { ids(id) }, false);
    // The price is locked right after loading, before the markt.de page is opened, so the decision
    // comes from the stored category and not from a picker.
    QVERIFY(!editor.ui->price->isEnabled());
    QVERIFY(!editor.ui->pricetype_4->isEnabled());
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabMarktDe);
    // Sends the picker's signal by hand, which tests the reaction of the price fields without
    // choosing a category in the tree.
    emit editor.marktdeCategories->priceEnabled(true);
    QVERIFY(editor.ui->price->isEnabled());
    QVERIFY(editor.ui->pricetype_0->isEnabled());
    editor.ui->pricetype_none->setEnabled(false);
    emit editor.marktdeCategories->priceEnabled(false);
    QVERIFY(!editor.ui->pricetype_2->isEnabled());
    QVERIFY(!editor.ui->pricetype_none->isEnabled());

    // The counterpart: this category has a price, so the field stays open.
    const int priced = f->addItem({ { "marktdecatid", "1701000000" } });
    AddItem second(f->db.get(), -10, nullptr, { ids(priced) }, false);
    QVERIFY(second.ui->price->isEnabled());
}

void TestAddItem::picturesFromTheAdRow()
{
    const QString folder = f->db->adImagesPath();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder + QStringLiteral("a.jpg")));
    QVERIFY(image.save(folder + QStringLiteral("c.jpg")));
    // The second value is a full Windows path from elsewhere. Only its file name counts, and c.jpg
    // is then found in the ad picture folder.
    const int id = f->addItem({ { "image", "a.jpg" }, { "image3", "C:\\Alt\\Bilder\\c.jpg" } });
    {
        AddItem editor(f->db.get(), -10, nullptr, { ids(id) }, false);
        QCOMPARE(editor.pictureSlots.size(), 20);
        QCOMPARE(editor.pictureSlots.at(0)->picturePath, folder + QStringLiteral("a.jpg"));
        // The column decides the slot: image goes to the first, image3 to the third, and the gap
        // between them stays empty.
        QVERIFY(editor.pictureSlots.at(1)->picturePath.isEmpty());
        QCOMPARE(editor.pictureSlots.at(2)->picturePath, folder + QStringLiteral("c.jpg"));
        QCOMPARE(editor.pictureSlots.at(0)->size(), QSize(170, 210));
        // The paths are known after loading, but the pictures themselves are read only when their
        // page is opened.
        QVERIFY(!editor.picturesLoaded);
        editor.ui->tabWidget->setCurrentWidget(editor.ui->tabPics);
        QVERIFY(editor.picturesLoaded);
        // Reading a picture takes place in the background, so its image arrives some time after
        // the page was opened.
        QTRY_VERIFY(!editor.pictureSlots.at(0)->shownImage().isNull());
    }
    // The number of slots follows the same property as the title limit: 40 with the value 200, 20
    // when it is not set.
    qApp->setProperty("ebaymaxlegth", 200);
    AddItem forty(f->db.get(), -10, nullptr, { ids(id) }, false);
    QCOMPARE(forty.pictureSlots.size(), 40);
    qApp->setProperty("ebaymaxlegth", QVariant());
}

void TestAddItem::missingPicturesAreListed()
{
    const QString folder = f->db->adImagesPath();
    const int id = f->addItem({ { "image", "weg.jpg" }, { "image2", "/alt/fehlt.png" } });
    AddItem editor(f->db.get(), -10, nullptr, { ids(id) }, false);
    QCOMPARE(f->messages.count(), 1);
    QCOMPARE(f->messages.last().kind, 1);
    // All missing pictures are collected into one message, and each value is shown as stored, with
    // the picture folder in front.
    QCOMPARE(f->messages.last().text,
             QStringLiteral("Ein oder mehrere Bilder konnten nicht gefunden werden, korrigiere diese ggf:\r\n"
                            "Das Bild %1weg.jpg ist nicht vorhanden\r\nDas Bild %1/alt/fehlt.png ist nicht vorhanden")
                 .arg(folder));
    PictureWidget *first = editor.pictureSlots.first();
    QVERIFY(first->picturePath.isEmpty());
    // The slot remembers that its picture was missing although its path is empty. Without the mark
    // it would look like a slot that never had one.
    QVERIFY(first->property("NOTFOUND").toBool());
    editor.ui->tabWidget->setCurrentWidget(editor.ui->tabPics);
    // Opening the page uses up the mark. What remains is the delete button, which this slot shows
    // and the unused fourth slot does not.
    QVERIFY(!first->property("NOTFOUND").isValid());
    QVERIFY(!first->findChild<QWidget *>(QStringLiteral("deleteButton"))->isHidden());
    QVERIFY(editor.pictureSlots.at(3)->findChild<QWidget *>(QStringLiteral("deleteButton"))->isHidden());
}

void TestAddItem::pictureButtons()
{
    QTemporaryDir dir;
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QStringList files;
    // Five files more than there are slots, to see that the surplus is ignored.
    for (int i = 0; i < 25; ++i) {
        files << dir.filePath(QStringLiteral("p%1.png").arg(i));
        QVERIFY(image.save(files.last()));
    }
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    // Despite its name this takes a list of chosen files and places them into the slots in order.
    editor.handleFileSaveAsBeforeCloseSelected(files);
    for (PictureWidget *slot : editor.pictureSlots)
        QVERIFY(slot->isMarked());
    QCOMPARE(editor.pictureSlots.last()->picturePath, files.at(19));
    QCOMPARE(f->db->getOption(QStringLiteral("lastMultiDir")), QFileInfo(files.first()).absolutePath());
    // Removes the marked pictures, which at this point is all of them, from the ad only; the file
    // on disk is still there afterwards.
    editor.ui->removeFilesButton->click();
    for (PictureWidget *slot : editor.pictureSlots)
        QVERIFY(slot->picturePath.isEmpty());
    QVERIFY(QFileInfo::exists(files.first()));
}

void TestAddItem::savingAllPicturesKeepsExistingFiles()
{
    QTemporaryDir source, target;
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString a = source.filePath(QStringLiteral("a.png"));
    QVERIFY(image.save(a));
    // A file of the same name already waits in the target folder, with content that is no picture,
    // so overwriting it would be noticed.
    QFile existing(target.filePath(QStringLiteral("a.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("alt");
    existing.close();
    const QString b = source.filePath(QStringLiteral("b.png"));
    QVERIFY(image.save(b));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.handleFileSaveAsBeforeCloseSelected({ a, b });
    // The folder dialog answers with the target folder.
    QTimer::singleShot(0, this, [&] {
        // Runs inside the event loop of the modal dialog. The timer has to be started before the
        // click, because the click does not return until the dialog is closed.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setDirectory(target.path());
        dialog->selectFile(target.path());
        // QFileDialog declares accept() as protected, so it is called through QDialog. The
        // function is virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
    editor.ui->saveImagesButton->click();
    QCOMPARE(f->db->getOption(QStringLiteral("lastImageSaveDir")), target.path());
    QVERIFY(QFileInfo::exists(target.filePath(QStringLiteral("b.png"))));
    QFile kept(target.filePath(QStringLiteral("a.png")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("alt"));
    // The file that was skipped is not reported to the user.
    QVERIFY(f->messages.shown.isEmpty());
}

void TestAddItem::helpOpensTheOnlineHelp()
{
    // Catches the addresses that would otherwise open in a browser.
    UrlRecorder urls;
    qApp->setProperty("helpurl", QStringLiteral("https://hilfe.example.org/"));
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    // The help page's name is appended directly to the property, which therefore has to end in a
    // slash.
    QCOMPARE(urls.openedUrls(), QStringList({ "https://hilfe.example.org/help-neu" }));
    qApp->setProperty("helpurl", QVariant());
}

// Supplies main() with the QApplication the widgets need. The .moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAddItem)
#include "tst_additem.moc"
