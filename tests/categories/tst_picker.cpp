/*
 * Runs the category picker against a local HTTP server and checks its tree, its attribute form and
 * the attribute text read back from the form. Each test first registers its files and answers and
 * then creates a picker, because the picker requests them while it loads. Attribute descriptions
 * for markt.de come from a scripted source, those for shpock and willhaben from routes on the
 * server. Once loaded, a picker is driven by choosing entries by id, and captions, widget names,
 * message boxes and request counts show what happened.
 */
#include "BusyWait.h"
#include "PickerFixture.h"

#include "categories/AttributeForm.h"
#include "common/Clock.h"
#include "common/PeerCall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QDir>
#include <QTimer>
#include <QSpinBox>
#include <QScreen>
#include <QTcpServer>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace PickerFixture;

namespace {

// Covers one attribute of each kind the form is tested with. Only attr_rooms is flagged mandatory,
// one enum value has no label, and the last attribute has no type; that one appears in neither the
// captions nor the widget names expected below.
const QByteArray kMarktDescription = R"({"result":{"genericAttributes":[
  {"type":"INTEGER","paramName":"attr_rooms","label":"Zimmer","mandatory":true,
   "integerConstraints":{"minValue":1,"maxValue":20}},
  {"type":"BOOLEAN","paramName":"attr_balcony","label":"Balkon"},
  {"type":"FLOAT","paramName":"attr_coldRent","label":"Kaltmiete","integerConstraints":{}},
  {"type":"FLOAT","paramName":"attr_livingSpace","label":"Fläche"},
  {"type":"ENUM","paramName":"attr_state","label":"Zustand",
   "enumValues":[{"label":"Neu","paramValue":"new"},{"paramValue":"skipped"},{"label":"Alt","paramValue":"old"}]},
  {"type":"DATE","paramName":"attr_born","label":"Wurfdatum"},
  {"paramName":"attr_notype","label":"Ohne Typ"}]}})";

} // namespace

// Qt Test runs the private slots as tests, except init(), cleanup() and the _data slots, which
// supply rows. init() and cleanup() run around every row, so each row starts with a server that
// has no routes yet.
class TestPicker : public QObject
{
    Q_OBJECT

    FakeHttpServer *relay = nullptr;

    // Registers a 200 answer under /v2/, the path kvapiurl is set to in init(). It has to be
    // called before the picker starts its load, or the file request finds no route.
    void serveFile(const QString &name, const QByteArray &body)
    {
        relay->on("GET", "/v2/" + name, 200, body, "application/json");
    }

private slots:
    // The server must exist before the endpoints are set, since their addresses are taken from it.
    // A picker created later then sends its requests here.
    void init()
    {
        relay = new FakeHttpServer(this);
        ServiceEndpoints::instance().setUrl("kvapiurl", relay->url("/v2/"));
        ServiceEndpoints::instance().setUrl("willhabenweb", relay->url("/wh/"));
    }
    void cleanup()
    {
        // The test object is the server's parent and lives through all tests, so without this
        // delete the servers would pile up until the end.
        delete relay;
        Clock::reset();
    }

    void marktDeTreeSelectsThePresetAndBuildsItsForm_data() { DbTestEngine::addRows(); }
    // Follows a preset category through a whole load: the tree opens down to it, the form is built
    // from its description and filled from the preset text, and a second picker reuses what the
    // first one stored.
    void marktDeTreeSelectsThePresetAndBuildsItsForm()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        ScriptedCategorySources sources;
        sources.script.descriptions.insert("111", QString::fromUtf8(kMarktDescription));
        // This is what the priceEnabled signal reports further down: emitted once, with false.
        sources.script.hasPrice = false;
        serveFile("marktdecats.json", treeJson());

        // The preset leaves out attr_coldRent and attr_born. The text read back later equals this
        // one, so fields without a value add no entry, while an unticked attr_balcony is still
        // written as false.
        Categories picker(db.get(), "111", "attr_rooms=3|attr_balcony=false|attr_livingSpace=65.5|attr_state=old|"
                                           "attr_health_3=1",
                          "markt.de", nullptr);
        // The spy is attached before the wait, so it sees the signal sent during the load.
        QSignalSpy price(&picker, &Categories::priceEnabled);
        QVERIFY(!picker.categoryTree()->isEnabled());
        QVERIFY(!picker.suggestionTree()->isEnabled());
        QVERIFY(waitLoaded(picker));
        QCOMPARE(header(picker), QStringLiteral("Wähle eine Kategorie..."));

        QTreeWidget *tree = picker.categoryTree();
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Elektronik"));   // sorted
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Handy"));
        // Every ancestor of the selected entry has to be open: 1, then 11, then 111, which is the
        // path Fahrzeuge > Autos > Reifen.
        QVERIFY(find(tree, "1")->isExpanded());
        QVERIFY(find(tree, "11")->isExpanded());
        QVERIFY(find(tree, "111")->isSelected());
        QVERIFY(find(tree, "")); // the number id reads as empty
        QCOMPARE(picker.categoryId(), QStringLiteral("111"));
        QCOMPARE(picker.categoryPath(), QStringLiteral("Fahrzeuge > Autos > Reifen"));
        QVERIFY(!tree->isEnabled());   // the creator has not enabled the lists yet
        QCOMPARE(price.count(), 1);
        QCOMPARE(price.first().first().toBool(), false);

        // The mandatory flag gives the bold caption with a star, and minValue 1 with maxValue 20
        // gives "(1-20)". The two FLOAT fields get a unit and a star although their description
        // has no mandatory flag.
        QCOMPARE(captions(picker),
                 (QStringList{"<b>Zimmer*</b> (1-20)", "Balkon", "Kaltmiete (in €) *", "Fläche (in m²) *", "Zustand",
                              "Wurfdatum", "Format 01.01.2020", "<b>Gesundheit *</b>", "[Mind. Pflichtimpfungen]",
                              "[Entwurmt]", "[Tierarztcheck]", "[Kastriert]", "[Gechipt]"}));
        // The five attr_health fields are not in the description; the form adds them for markt.de
        // itself. That is why the preset can carry attr_health_3=1.
        QCOMPARE(names(picker), (QStringList{"attr_rooms", "attr_balcony", "attr_coldRent", "attr_livingSpace",
                                             "attr_state", "attr_born", "attr_health_0", "attr_health_1",
                                             "attr_health_2", "attr_health_3", "attr_health_4"}));
        QCOMPARE(widget<QComboBox>(picker, "attr_state")->count(), 3);
        QCOMPARE(picker.attributesText(),
                 QStringLiteral("attr_rooms=3|attr_balcony=false|attr_livingSpace=65.5|attr_state=old|attr_health_3=1"));
        QCOMPARE(picker.missingRequiredAttributes(), QString());   // markt.de never enforces
        QVERIFY(boxes.shown.isEmpty());

        // Cached for the day: the description is not fetched again.
        QCOMPARE(db->getOption("attr_ref_m_111"), Clock::today().toString("yyyy-MM-dd"));
        Categories again(db.get(), "111", "", "markt.de", nullptr);
        QVERIFY(waitLoaded(again));
        // Both counts cover the two pickers together, so 1 means that the second one asked neither
        // the source nor the server.
        QCOMPARE(sources.script.count("attributeDescription(111)"), 1);
        QCOMPARE(relay->requestCount("/v2/marktdecats.json"), 1);   // the file of today is read again
    }

    // markt.de's labels are outside text: mandatory or not, a caption
    // shows their characters, never markup.
    void hostileCaptionsStayText_data() { addHostileTextRows("label"); }
    void hostileCaptionsStayText()
    {
        QFETCH(QString, label);
        Setup setup;
        // The same label is used once as mandatory and once as optional, because the two captions
        // are composed differently and both have to keep the label as text.
        const QJsonArray attributes{
            QJsonObject{ { "type", "INTEGER" }, { "paramName", "attr_a" }, { "label", label }, { "mandatory", true } },
            QJsonObject{ { "type", "STRING" }, { "paramName", "attr_b" }, { "label", label } } };
        const QJsonObject description{ { "result", QJsonObject{ { "genericAttributes", attributes } } } };
        // Building the description with QJsonDocument escapes the label, so quotes or backslashes
        // in a row cannot break the JSON itself.
        setup.sources.script.descriptions.insert("111", QString::fromUtf8(QJsonDocument(description).toJson()));
        serveFile("marktdecats.json", treeJson());
        Categories picker(setup.db.get(), "111", "", "markt.de", nullptr);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(shownCaptions(picker), (QStringList{ label + "*", label }));
    }

    // Values typed for one category come back when it is chosen again. The three leaf categories
    // share the field marke, so its text shows whose values the form was filled with.
    void selectionKeepsValuesPerEntry()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        const QString description = R"({"result":{"genericAttributes":[{"type":"STRING","paramName":"marke","label":"Marke"}]}})";
        sources.script.descriptions.insert("31", description);
        sources.script.descriptions.insert("32", description);
        sources.script.descriptions.insert("2", description);
        serveFile("marktdecats.json", treeJson());
        // No category is preset, only attribute text. It waits until an entry is chosen and then
        // fills that entry's form.
        Categories picker(db.get(), "", "marke=Vorgabe", "markt.de", nullptr);
        QVERIFY(waitLoaded(picker));
        // Enabled once here, so the later check shows that choosing entries and loading their
        // descriptions leaves the tree enabled.
        picker.setTreesEnabled(true);
        QTreeWidget *tree = picker.categoryTree();

        QVERIFY(choose(picker, "31"));
        QCOMPARE(widget<QLineEdit>(picker, "marke")->text(), QStringLiteral("Vorgabe"));
        widget<QLineEdit>(picker, "marke")->setText("Handymarke");
        QVERIFY(choose(picker, "32"));   // never visited: the text as it stood
        QCOMPARE(widget<QLineEdit>(picker, "marke")->text(), QStringLiteral("Vorgabe"));
        widget<QLineEdit>(picker, "marke")->setText("Laptopmarke");
        QVERIFY(choose(picker, "31"));   // back: its own values
        QCOMPARE(widget<QLineEdit>(picker, "marke")->text(), QStringLiteral("Handymarke"));
        QVERIFY(choose(picker, "2"));    // the text last restored
        QCOMPARE(widget<QLineEdit>(picker, "marke")->text(), QStringLiteral("Handymarke"));
        QVERIFY(tree->isEnabled());

        QVERIFY(choose(picker, "3"));    // an entry with sub-categories
        // An entry with children is no usable choice, so the id is empty although the path still
        // names the entry. The form shown before stays in place.
        QCOMPARE(picker.categoryId(), QString());
        QCOMPARE(picker.categoryPath(), QStringLiteral("Haus"));
        QVERIFY(widget<QLineEdit>(picker, "marke"));
        // Five choices were made, 31, 32, 31, 2 and 3, but only three descriptions requested:
        // going back to 31 uses the one already loaded, and 3 needs none.
        QCOMPARE(sources.script.count("attributeDescription"), 3);   // 31 and 2 fetched, 32 once
    }

    // Quoka categories bring no attributes, and the special id NONE stands in the tree as an entry
    // for leaving the category unchanged.
    void quokaAndTheKeepEntry()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        serveFile("quokacats.json", treeJson());
        Categories picker(db.get(), "7", "", "Quoka", nullptr);
        // Set before the load has run, so it replaces the 7 given to the constructor and the load
        // selects the NONE entry.
        picker.setCategoryId("NONE");
        QVERIFY(waitLoaded(picker));
        QTreeWidget *tree = picker.categoryTree();
        QTreeWidgetItem *keep = find(tree, "NONE");
        QVERIFY(keep);
        QCOMPARE(keep->text(0), QStringLiteral("-- Keine Änderung vornehmen --"));
        QVERIFY(keep->isSelected());
        QCOMPARE(picker.categoryId(), QStringLiteral("NONE"));
        QVERIFY(choose(picker, "2"));
        QCOMPARE(picker.categoryId(), QStringLiteral("2"));
        // A real category is chosen now, yet the form stays empty and the source is never asked
        // for a description.
        QCOMPARE(picker.attributeForm().widgets().size(), 0);
        QVERIFY(sources.script.calls.isEmpty());
        QVERIFY(!picker.suggestionTree()->isHidden());

        // For shpock the suggestion tree is hidden from construction on, and loadSuggestions()
        // returns without calling the source. The call list is still the one of the Quoka picker,
        // so it must have stayed empty throughout.
        Categories shpock(db.get(), "", "", "shpock", nullptr);
        QVERIFY(shpock.suggestionTree()->isHidden());
        shpock.loadSuggestions("Fahrrad");
        QVERIFY(sources.script.calls.isEmpty());
    }

    // A file that cannot be parsed must not empty a tree already shown. Without any file the
    // picker still finishes its load, with a warning and a header saying so.
    void aBrokenFileKeepsTheLastGoodTree()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        serveFile("willhaben.json", treeJson());
        Categories picker(db.get(), "", "", "willhaben.at", nullptr);
        QVERIFY(waitLoaded(picker));
        // The reference for the check after the damage: the same 4 top-level entries must still be
        // there.
        QCOMPARE(picker.categoryTree()->topLevelItemCount(), 4);

        // Damaged on disk (today's file, so it is read as it is).
        QFile f(db->dataPath() + "willhaben.json");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The first 40 bytes end in the middle of the JSON, so parsing fails. The file has to be
        // closed before loadCats() reads it, or the bytes could still sit in the buffer.
        f.write(treeJson().left(40));
        f.close();
        // The checks follow without a wait: with today's file on disk nothing is downloaded, and
        // the load has to be over when this call returns.
        picker.loadCats();
        QCOMPARE(picker.categoryTree()->topLevelItemCount(), 4);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains("Die Kategorien für willhaben sind beschädigt"));

        // No file and none to download: the warning and the header.
        relay->clearRoutes();
        // The copy on disk has to go as well as the route, since a file of today would be read
        // without asking the server.
        QVERIFY(QFile::remove(db->dataPath() + "willhaben.json"));
        Categories other(db.get(), "", "", "willhaben.at", nullptr);
        // Succeeds although nothing could be loaded, because a failed load ends too.
        QVERIFY(waitLoaded(other));
        QCOMPARE(header(other), QStringLiteral("Keine Kategorien verfügbar..."));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Die Kategorien für willhaben konnten nicht geladen werden")));
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Die Kategoriedatei konnte nicht heruntergeladen werden.")),
                 qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 1);
    }

    // The category file downloads off the window's thread; the picker may
    // be deleted with its window meanwhile: the download ends with it and
    // nothing comes back to it.
    void pickerGoneDuringItsDownload_data()
    {
        // Both outcomes of the request are tried, since a refused and an answered download could
        // each report back to a picker that is gone.
        QTest::addColumn<int>("status");
        QTest::newRow("download refused") << 500;
        QTest::newRow("download answered") << 200;
    }
    void pickerGoneDuringItsDownload()
    {
        QFETCH(int, status);
        Setup setup;
        FakeHttpServer::Reply slow;
        slow.status = status;
        slow.body = status == 200 ? treeJson() : QByteArray("Fehler");
        slow.delayMs = 1500;
        relay->on("GET", "/v2/quokacats.json", slow);
        // The QPointer turns null when the picker is destroyed, which is what the wait below looks
        // for.
        QPointer<Categories> picker = new Categories(setup.db.get(), "", "", "Quoka", nullptr);
        QSignalSpy finished(picker.data(), &Categories::loadFinished);
        // Sampled just before the delete. It proves that the picker was still loading then;
        // otherwise the test could pass without having interrupted anything.
        bool loadingMeanwhile = false;
        QTimer deleter;
        deleter.setSingleShot(true);
        connect(&deleter, &QTimer::timeout, this, [&] {
            loadingMeanwhile = picker && picker->isLoading();
            delete picker.data();
        });
        // The picker starts its load after a second, the answer comes one
        // and a half seconds later: the timer fires inside the download's
        // wait.
        deleter.start(1600);
        QTRY_VERIFY_WITH_TIMEOUT(!picker, 10000);
        QCOMPARE(relay->requestCount("/v2/quokacats.json"), 1);
        QVERIFY(loadingMeanwhile);
        // Neither a finished signal nor a message box may come from a picker deleted during its
        // load.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(setup.boxes.count(), 0);
        // The download ended with the picker: no file, no part of one.
        QCOMPARE(QDir(setup.db->dataPath()).entryList({"quokacats.json*"}), QStringList());

        // Left alone, the same load ends and says so.
        relay->clearRoutes();
        // This load has no route to fetch from, so it ends in failure, and loadFinished is still
        // sent exactly once.
        Categories kept(setup.db.get(), "", "", "Quoka", nullptr);
        QSignalSpy keptFinished(&kept, &Categories::loadFinished);
        QVERIFY(waitLoaded(kept));
        QVERIFY(!kept.isLoading());
        QCOMPARE(keptFinished.count(), 1);
    }

    // The picker chooses between the files shpock.json and shpock_plus.json by account, and a
    // later loadCats() follows a changed account.
    void shpockFileFollowsTheChosenAccount()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        const int company = addAccount("shpock", "firma", true, true);
        // The two files hold one entry each, p and c, so the id found in the tree tells which file
        // was loaded.
        serveFile("shpock.json", R"({"category":{"value":{"category":[{"id":"p","localized-name":{"value":"Privat"}}]}}})");
        serveFile("shpock_plus.json", R"({"category":{"value":{"category":[{"id":"c","localized-name":{"value":"Firma"}}]}}})");
        relay->on("GET", "/v2/shpock_attr.php", 200, kMarktDescription, "application/json");

        Categories editor(db.get(), "c", "attr_state=new", "shpock", nullptr);
        int chosen = 0;
        // The lambda holds chosen by reference, so assigning the company account later changes
        // what the next loadCats() sees. It is set before the wait, in time for the first load.
        editor.setShpockAccountSource([&chosen]() { return chosen; });
        QVERIFY(waitLoaded(editor));
        QVERIFY(find(editor.categoryTree(), "p"));
        chosen = company;
        editor.loadCats();
        QTRY_VERIFY(!editor.isLoading());
        // The preset id c was missing from the first tree, yet it is selected once a file
        // containing it is loaded, so a load that does not find the preset keeps it.
        QVERIFY(find(editor.categoryTree(), "c")->isSelected());
        // The attributes are requested after the tree, so the last request is the one for category
        // c, and the preset attr_state=new is applied to its form.
        QCOMPARE(relay->requests().last().query.queryItemValue("cat"), QStringLiteral("c"));
        QCOMPARE(widget<QComboBox>(editor, "attr_state")->currentData().toString(), QStringLiteral("new"));

        // The folder presets: the first Shpock account decides.
        Categories folder(db.get(), "", "", "shpock", nullptr);
        QVERIFY(waitLoaded(folder));
        QVERIFY(find(folder.categoryTree(), "c"));
    }

    // Covers the attributes of willhaben: reading the path answer, filling the fields, the
    // required choice of a handover, and failing answers.
    void willhabenAttributes()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        serveFile("willhaben.json", treeJson());
        // The answer lists the entries on the path to the category. Only the one whose treeId is
        // 31 may supply fields, so Falsch from entry 3 must not show up.
        relay->on("GET", "/wh/ajax/categorytree/pathfromroot/69/31", 200, R"([
            {"treeId":3,"treeAttributes":[{"name":"Falsch","selectionType":"SINGLE_SELECT","possibleValues":[]}]},
            {"treeId":31,"treeAttributes":[
              {"name":"Zustand","selectionType":"SINGLE_SELECT","required":true,
               "possibleValues":[{"treeId":12,"label":"Neu"},{"treeId":123,"label":"Gebraucht"},{"treeId":5}]},
              {"name":"Übergabe","selectionType":"MULTI_SELECT",
               "possibleValues":[{"treeId":2536,"label":"Abholung"},{"treeId":2537,"label":"Versand"}]},
              {"name":"Info","selectionType":"TEXT"}]}])",
                  "application/json");
        // An error status with a body shaped like attributes is no description.
        relay->on("GET", "/wh/ajax/categorytree/pathfromroot/69/32", 500,
                  R"([{"treeId":32,"treeAttributes":[{"name":"Fehlerseite","selectionType":"TEXT"}]}])",
                  "application/json");
        // A successful status with an empty body counts as a failed description too.
        relay->on("GET", "/wh/ajax/categorytree/pathfromroot/69/111", 200, "", "application/json");

        // The entry anders=12x matches no field and is dropped. Zustand=123 must match the whole
        // id, since 12 is the id of another value and a prefix of it. 2536=0 leaves its box
        // unticked, and such a box is left out of the text read back.
        Categories picker(db.get(), "31", "anders=12x|Zustand=123|2536=0|2537=1", "willhaben.at", nullptr);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(relay->requests().last().header("Accept"), QByteArray("application/json"));
        QCOMPARE(relay->requests().last().query.queryItemValue("isAnimalPermitted"), QStringLiteral("false"));
        QCOMPARE(captions(picker), (QStringList{"<b>Zustand*</b>", "<b>Übergabe</b>", "[Abholung]", "[Versand]", "<b>Info</b>"}));
        // The TEXT field Info gets a caption but no widget, and each option of the MULTI_SELECT
        // gets a checkbox named by its treeId.
        QCOMPARE(names(picker), (QStringList{"Zustand", "2536", "2537"}));
        QComboBox *zustand = widget<QComboBox>(picker, "Zustand");
        QCOMPARE(zustand->count(), 3);
        QCOMPARE(zustand->currentText(), QStringLiteral("Gebraucht"));   // its own value, exactly
        QCOMPARE(picker.attributesText(), QStringLiteral("Zustand=123|2537=1"));
        QCOMPARE(picker.missingRequiredAttributes(), QString());
        // Versand was the only handover option ticked, so removing it leaves neither and the
        // missing text reports it.
        widget<QCheckBox>(picker, "2537")->setChecked(false);
        QVERIFY(picker.missingRequiredAttributes().startsWith("Du hast weder Abholung noch Versand"));

        // Counted relative to this point: the first failure adds one box, the second none.
        const int before = boxes.count();
        QVERIFY(choose(picker, "32"));
        QCOMPARE(boxes.count(), before + 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Die Attribute von willhaben konnten nicht geholt werden")),
                 qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(QStringLiteral("500")), qPrintable(boxes.last().text));
        QCOMPARE(picker.attributeForm().widgets().size(), 0);
        QVERIFY(!captions(picker).join(' ').contains(QStringLiteral("Fehlerseite")));
        // The same source failing again is said in the form, not in another window.
        QVERIFY(choose(picker, "111"));   // empty answer
        QCOMPARE(boxes.count(), before + 1);
        QCOMPARE(picker.attributeForm().widgets().size(), 0);
        QVERIFY2(captions(picker).join(' ').contains(QStringLiteral("konnten nicht geholt werden")),
                 qPrintable(captions(picker).join(' ')));
    }

    void silentPeerLeavesTheChoiceAsItWas_data()
    {
        // An empty treeFile means that the tree comes from the scripted source, and an empty
        // dayOption that the row has no stored day to check.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("treeFile");
        QTest::addColumn<QString>("dayOption");
        QTest::newRow("eBay Kleinanzeigen") << "ebay kleinanzeigen" << "" << "attr_ref_32";
        QTest::newRow("markt.de") << "markt.de" << "marktdecats.json" << "attr_ref_m_32";
        QTest::newRow("shpock") << "shpock" << "shpock.json" << "";
        QTest::newRow("willhaben") << "willhaben.at" << "willhaben.json" << "";
    }
    // A marketplace that takes the request for a category's attributes and
    // never answers: the busy dialog names the wait, the window answers,
    // and "Abbrechen" leaves the category chosen before with its attributes;
    // nothing is cached.
    void silentPeerLeavesTheChoiceAsItWas()
    {
        QFETCH(QString, platform);
        QFETCH(QString, treeFile);
        QFETCH(QString, dayOption);
        Setup setup;
        addAccount("eBay Kleinanzeigen", "verkaeufer");
        const QByteArray description = kMarktDescription;
        setup.sources.script.tree = QString::fromUtf8(treeJson());
        setup.sources.script.descriptions.insert("31", R"({"declaredType":"ad","ad":{"value":{"attributes":{"attribute":[
            {"name":"marke","type":"STRING","localized-label":"Marke"}]}}}})");
        // Replaces the description inserted just before, because markt.de uses a different JSON
        // layout.
        if (platform == "markt.de")
            setup.sources.script.descriptions.insert("31", QString::fromUtf8(description));
        if (!treeFile.isEmpty())
            serveFile(treeFile, treeJson());
        relay->on("GET", "/v2/shpock_attr.php", 200, description, "application/json");
        relay->on("GET", "/wh/ajax/categorytree/pathfromroot/69/31", 200,
                  R"([{"treeId":31,"treeAttributes":[{"name":"Zustand","selectionType":"SINGLE_SELECT",
                      "possibleValues":[{"treeId":12,"label":"Neu"}]}]}])", "application/json");
        QWidget window;
        window.show();
        Categories picker(setup.db.get(), "31", "", platform, &window);
        QVERIFY(waitLoaded(picker));
        picker.setTreesEnabled(true);   // as the editor does for a chosen platform
        // Recorded while 31 is loaded, to be compared after the cancelled change to 32.
        const QStringList before = captions(picker);
        QVERIFY(!before.isEmpty());
        const QString attributes = picker.attributesText();

        // From here on every request goes through the real adapters to a
        // listener whose connections wait in the backlog, unanswered.
        CategorySource::setOverride({});
        QTcpServer silent;
        // Port 0 lets the system pick a free port, which serverPort() then reports for the
        // address.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
        for (const char *endpoint : { "kvapiurl", "willhabenweb", "marktdeapi" })
            ServiceEndpoints::instance().setUrl(endpoint, address);

        QElapsedTimer clock;
        clock.start();
        // The selection is set directly, and the call has to return while the request is still
        // open. The time it takes shows whether the window is blocked by the wait.
        picker.categoryTree()->setCurrentItem(find(picker.categoryTree(), "32"));
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&picker);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Merkmale der Kategorie werden gelesen..."));
        // Takes a picture only when KV_SCREENSHOT names a file to save to, and only in the
        // markt.de row; the short wait lets the dialog be painted first.
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT") && QTest::currentDataTag() == QLatin1String("markt.de")) {
            QTest::qWait(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("KV_SCREENSHOT"));
        }
        // Measures the longest pause of the event loop while the request hangs, so a wait that
        // blocks only after the selection returned is found as well.
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY(picker.isLoading());
        QVERIFY(BusyWait::clickCancel(wait));
        // No call may be left right after the click, whereas the dialog is given time to
        // disappear.
        QCOMPARE(PeerCall::running(), 0);
        QTRY_VERIFY(!BusyWait::dialogOver(&picker));
        QVERIFY(!picker.isLoading());
        // The id, the selected entry, the captions and the values must all be those of 31 again;
        // one of them left at 32 would pair a category with another one's attributes.
        QCOMPARE(picker.categoryId(), QStringLiteral("31"));
        QVERIFY(find(picker.categoryTree(), "31")->isSelected());
        QCOMPARE(captions(picker), before);
        QCOMPARE(picker.attributesText(), attributes);
        QVERIFY(picker.categoryTree()->isEnabled());
        if (!dayOption.isEmpty())
            QCOMPARE(setup.db->getOption(dayOption), QString());
        // Drops the address of the silent listener, which ends with this function. init() would
        // not replace marktdeapi, as it sets only the other two.
        ServiceEndpoints::instance().reload();
    }

    // The picker is a QDialog embedded in a window, so the dialog's own reaction to Escape would
    // make it vanish from the middle of its editor.
    void escapeAndWheelChangeNothing()
    {
        DbTestEngine env("sqlite");
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        QWidget window;
        auto *picker = new Categories(db.get(), "", "", "Quoka", &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(picker);
        // A QDialog is a window of its own by default even with a parent, so the picker has to be
        // made a plain child to sit in the layout.
        QVERIFY(!picker->isWindow());
        window.show();
        QSignalSpy rejected(picker, &QDialog::rejected);
        QTest::keyClick(picker, Qt::Key_Escape);
        QCOMPARE(rejected.count(), 0);

        QComboBox list;
        list.addItems({"a", "b", "c"});
        // The picker acts as event filter for the box. The wheel event below is one notch down,
        // which would normally move the box from a to b.
        list.installEventFilter(picker);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&list, &wheel);
        QCOMPARE(list.currentIndex(), 0);
    }
};

QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
