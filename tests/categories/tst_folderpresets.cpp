/*
 * Checks how the folder dialog stores a category preset and passes it on to the ads in the folder.
 * A test writes a folder row with its preset columns, opens FolderCategorySet on its id, calls
 * accept() and reads the rows back by SQL. For markt.de the preset goes through the picker on tab
 * 1, which presetFolder() registers before the dialog is built. For Shpock it ends in
 * ip_items_platforms, one row for each ad.
 */
#include "ClosedPort.h"
#include "PickerFixture.h"

#include "db/AdHold.h"
#include "folders/FolderCategorySet.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTcpServer>

using namespace PickerFixture;

namespace {

// One list attribute with two values. With the empty entry at the top of the form's list, index 1
// is "new" and index 2 is "old".
const QByteArray kDescription = R"({"result":{"genericAttributes":[
  {"type":"ENUM","paramName":"attr_state","label":"Zustand",
   "enumValues":[{"label":"Neu","paramValue":"new"},{"label":"Alt","paramValue":"old"}]}]}})";

// A markt.de account and the folder "Reifen" with the markt.de preset 111
// and its attributes (more columns in extra); the real picker registered.
int presetFolder(Setup &setup, const QVariantMap &extra)
{
    // Returns the id of the new folder, which the callers check to be above 0. Entries in extra
    // are inserted last and replace a default of the same name.
    addAccount("markt.de", "haendler");
    QVariantMap folder{{"foldername", "Reifen"}, {"folderparentid", -9}, {"modul", -9},
                       {"cat_markt", "111"}, {"attr_markt", "attr_state=old"}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        folder.insert(it.key(), it.value());
    Categories::registerAsFolderPicker();
    return setup.db->insertRecord(folder, "folders");
}

} // namespace

// The folder preset dialog builds the real picker for each tab it shows.
class TestFolderPresets : public QObject
{
    Q_OBJECT

private slots:
    void presetDialogStoresWhatThePickerHolds()
    {
        Setup setup;
        FakeHttpServer relay;
        // The tree comes from this server, while the description and the suggestions come from the
        // script in Setup.
        ServiceEndpoints::instance().setUrl("kvapiurl", relay.url("/v2/"));
        relay.on("GET", "/v2/marktdecats.json", 200, treeJson(), "application/json");
        setup.sources.script.descriptions.insert("111", QString::fromUtf8(kDescription));
        setup.sources.script.suggestions = {{"31", "Elektronik > Handy", ""}};
        const int folder = presetFolder(setup, {});
        QVERIFY(folder > 0);

        FolderCategorySet dialog(nullptr, folder, QString(), "Reifen");
        dialog.show();
        // The tab has to be shown first, because the picker is built for a tab when it is shown.
        dialog.tabs()->setCurrentIndex(1);
        // The dialog hands out its picker by a more general type; the cast also proves that the
        // registered picker was used.
        auto *picker = dynamic_cast<Categories *>(dialog.picker(1));
        QVERIFY(picker);
        QVERIFY(!picker->isWindow());
        QVERIFY(picker->categoryTree()->isEnabled());
        // Nobody asked for suggestions here: the dialog does it by itself, with the folder's name
        // as the text.
        QTRY_COMPARE(picker->suggestionTree()->topLevelItemCount(), 1);
        QCOMPARE(setup.sources.script.calls.first(), QStringLiteral("markt.de suggestions(Reifen) [haendler]"));
        QVERIFY(waitLoaded(*picker));
        // The load has to be over before this, as the tree item and the field for attr_state exist
        // only then.
        QVERIFY(find(picker->categoryTree(), "111")->isSelected());
        QComboBox *state = widget<QComboBox>(*picker, "attr_state");
        QCOMPARE(state->currentData().toString(), QStringLiteral("old"));
        // From "old" to "new", so the stored text below has to differ from the one the folder
        // began with.
        state->setCurrentIndex(1);
        QTRY_VERIFY(state->isVisible());
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT"))
            dialog.grab().save(qEnvironmentVariable("KV_SCREENSHOT"));

        dialog.accept();
        const QString where = " FROM folders WHERE id=" + QString::number(folder);
        QCOMPARE(setup.db->selectValue("SELECT cat_markt" + where), QStringLiteral("111"));
        // The folder was created without a path, so this text can come only from the picker's
        // tree.
        QCOMPARE(setup.db->selectValue("SELECT cat_text_markt" + where), QStringLiteral("Fahrzeuge > Autos > Reifen"));
        QCOMPARE(setup.db->selectValue("SELECT attr_markt" + where), QStringLiteral("attr_state=new"));
    }

    // OK while the picker has no tree to show (it still downloads from a
    // silent server, its server refused, or the download has not begun)
    // keeps the stored preset: category, its path and attributes, in the
    // folder and in its ads.
    void presetStaysWhileThePickerHasNoTree_data()
    {
        // The three rows differ in what the picker has met when OK comes: a running download, a
        // failed one, or none yet.
        QTest::addColumn<QString>("server");
        QTest::newRow("tree gets no answer") << "silent";
        QTest::newRow("tree refused") << "refused";
        QTest::newRow("OK before the download") << "at once";
    }

    void presetStaysWhileThePickerHasNoTree()
    {
        QFETCH(QString, server);
        Setup setup;
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // The row "at once" takes the silent port as well, so no tree can arrive by chance before
        // OK.
        const quint16 port = server == QLatin1String("refused") ? closedPort() : silent.serverPort();
        ServiceEndpoints::instance().setUrl("kvapiurl", QStringLiteral("http://127.0.0.1:%1/v2/").arg(port));
        // The path is stored from the start here, so that its loss would show.
        const int folder = presetFolder(setup, {{"cat_text_markt", "Fahrzeuge > Autos > Reifen"}});
        QVERIFY(folder > 0);
        const int ad = setup.db->insertRecord({{"title", "Winterreifen"}, {"folder", folder}, {"marktdecatid", "111"},
                                               {"marktdecatattr", "attr_state=old"}},
                                              "items");
        QVERIFY(ad > 0);

        FolderCategorySet dialog(nullptr, folder, QString(), "Reifen");
        dialog.show();
        dialog.tabs()->setCurrentIndex(1);
        auto *picker = dynamic_cast<Categories *>(dialog.picker(1));
        QVERIFY(picker);
        // The row "at once" matches neither branch and goes on to OK without waiting.
        if (server == QLatin1String("silent"))
            QTRY_VERIFY(picker->isDownloadingTree());
        else if (server == QLatin1String("refused"))
            QTRY_COMPARE_WITH_TIMEOUT(header(*picker), QStringLiteral("Keine Kategorien verfügbar..."), 10000);
        // The condition the three rows share: without it the checks below would say nothing about
        // an empty picker.
        QVERIFY(!picker->showsTree());
        // The picker has no category to give. Taking that for a cleared choice would empty the
        // folder's columns and those of its ads.
        dialog.accept();
        const QString where = " FROM folders WHERE id=" + QString::number(folder);
        QCOMPARE(setup.db->selectValue("SELECT cat_markt" + where), QStringLiteral("111"));
        QCOMPARE(setup.db->selectValue("SELECT cat_text_markt" + where), QStringLiteral("Fahrzeuge > Autos > Reifen"));
        QCOMPARE(setup.db->selectValue("SELECT attr_markt" + where), QStringLiteral("attr_state=old"));
        const QString item = " FROM items WHERE id=" + QString::number(ad);
        // The ad held the same preset before, so an emptied or rewritten preset would show here
        // too.
        QCOMPARE(setup.db->selectValue("SELECT marktdecatid" + item), QStringLiteral("111"));
        QCOMPARE(setup.db->selectValue("SELECT marktdecatattr" + item), QStringLiteral("attr_state=old"));
    }

    // A Shpock preset goes into its ads' platform rows: a row made where an
    // ad has none, the first one written where it has one; an ad a
    // publishing run holds gets no new row (the door would leave its row
    // alone too) and is named.
    void platformPresetPassesHeldAds()
    {
        Setup setup;
        const int folder = setup.db->insertRecord({ { "foldername", "Räder" }, { "folderparentid", -9 }, { "modul", -9 },
                                                    { "cat_shpock", "bikes" }, { "cat_text_shpock", "Sport > Räder" },
                                                    { "attr_shpock", "" } },
                                                  "folders");
        QVERIFY(folder > 0);
        // Creates an ad in this folder and returns its id; more adds columns or replaces the
        // defaults.
        const auto ad = [&](const QVariantMap &more) {
            QVariantMap row{ { "title", "Rad" }, { "folder", folder } };
            for (auto it = more.cbegin(); it != more.cend(); ++it)
                row.insert(it.key(), it.value());
            return setup.db->insertRecord(row, "items");
        };
        // Three cases: an ad without a platform row, one that a publishing run on another station
        // holds, and one that already has a Shpock row.
        const int free = ad({});
        const int held = ad({ { "is_edit", AdHold::kPublishing }, { "pcname", "station-b" } });
        const int withRow = ad({});
        QVERIFY(free > 0 && held > 0 && withRow > 0);
        // The row starts with the category "old" and no path, so both columns have to be written
        // for the check below to pass.
        QVERIFY(setup.db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_catid) "
                                                 "VALUES (%1, 'shpock', 'old')")
                                      .arg(withRow)));

        FolderCategorySet dialog(nullptr, folder, QString(), "Räder");
        // Accepted without being shown and without a choice by hand: what reaches the ads is the
        // preset stored in the folder.
        dialog.accept();
        // Counting catches a second row beside the existing one, which reading a single value
        // would miss.
        const auto rows = [&](int id) {
            return setup.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM ip_items_platforms WHERE ip_parentid = %1 "
                                                        "AND ip_platformtype = 'shpock'")
                                             .arg(id));
        };
        // In SQL, joining with NULL gives NULL, so the comparison also fails if just one of the
        // two columns was written.
        const auto category = [&](int id) {
            return setup.db->selectValue(QStringLiteral("SELECT ip_catid || '|' || ip_cattext FROM ip_items_platforms "
                                                        "WHERE ip_parentid = %1 AND ip_platformtype = 'shpock'")
                                             .arg(id));
        };
        QCOMPARE(rows(free), QStringLiteral("1"));
        QCOMPARE(category(free), QStringLiteral("bikes|Sport > Räder"));
        QCOMPARE(rows(withRow), QStringLiteral("1"));
        QCOMPARE(category(withRow), QStringLiteral("bikes|Sport > Räder"));
        // The held ad stays without a row, and the one message is about it; the other two ads were
        // written all the same.
        QCOMPARE(rows(held), QStringLiteral("0"));
        QCOMPARE(setup.boxes.count(), 1);
        QVERIFY2(!setup.boxes.last().text.isEmpty(), "the held ad is told");
    }
};

// Supplies main() with the application object the widgets need. The moc file has to be included
// below because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestFolderPresets)
#include "tst_folderpresets.moc"
