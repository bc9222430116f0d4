/*
 * Drives the picker for eBay Kleinanzeigen with scripted answers and checks its tree, its
 * attribute form, its suggestions and what it caches. A test fills sources.script with a tree,
 * descriptions by category id and suggestions, adds an account, creates a Categories and waits
 * with waitLoaded() or waitSuggestions() before it looks at widgets. The script records the calls
 * together with the account used, so an unchanged count proves that an answer came from the
 * options. catref and ebayklcats hold the day and text of the tree, attr_ref_<id> and
 * attr_ref_<id>_data those of a description. Script and options have to be set before the load
 * they are meant for.
 */
#include "AccountsOutOfReach.h"
#include "PickerFixture.h"

#include "categories/AttributeForm.h"
#include "common/CategoryMatchItem.h"
#include "common/Clock.h"
#include "common/PeerCall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace PickerFixture;

namespace {

// The quotes are part of the result, so it can take the place of a whole §key§ mark in JSON text.
QString ns(const char *key)
{
    return QStringLiteral("\"{http://www.ebayclassifiedsgroup.com/schema/ad/v1}%1\"").arg(QLatin1String(key));
}

// The ad schema of category 111 as the relay gives it, keys in the schema's
// namespace.
QString schema()
{
    // Several entries are there for an edge case: a2 has a value without a label, a7 a date type
    // the form does not know, the last attribute has no name, and "geist" depends on "fehlt",
    // which is no attribute here. a2 controls the list "modell", which offers two models for vw
    // and one for bmw.
    QString s = QStringLiteral(R"({"declaredType":"ad", §ad§:{§value§:{§attributes§:{§attribute§:[
      {"name":"a1","type":"STRING","write":"required","localized-label":"Erstes"},
      {"name":"a2","type":"ENUM","group-localized-label":"A","localized-label":"Marke","write":"required",
       "supported-value":[{"localized-label":"VW","value":"vw"},{"value":"x"},{"localized-label":"BMW","value":"bmw"}]},
      {"name":"a3","type":"BOOLEAN","group-localized-label":"A","localized-label":"Klima","write":"required"},
      {"name":"a4","type":"DATE","group-localized-label":"B","localized-label":"EZ","date-type":"YEAR_MONTH",
       "min-value":"2000-01-01","max-value":"2030-12-31"},
      {"name":"a5","type":"FLOAT","group-localized-label":"A","localized-label":"Hubraum","write":"required"},
      {"name":"a6","type":"LONG","group-localized-label":"A","localized-label":"km"},
      {"name":"a7","type":"DATE","date-type":"WEEK","localized-label":"Woche"},
      {"type":"STRING","localized-label":"ohne Namen"}]},
      §dependent-attributes§:{§dependent-attribute§:[
      {"name":"a2","dependent-name":"modell","type":"ENUM","localized-label":"Modell","write":"required",
       "dependent-supported-value":[
         {"supported-value":{"value":"vw"},"dependent-attribute":{"supported-value":[
            {"localized-label":"Golf","value":"golf"},{"localized-label":"Polo","value":"polo"}]}},
         {"supported-value":{"value":"bmw"},"dependent-attribute":{"supported-value":[
            {"localized-label":"3er","value":"3"}]}}]},
      {"name":"fehlt","dependent-name":"geist","type":"ENUM","dependent-supported-value":[]}]}}}})");
    // 0xa7 is the Latin-1 code of the § sign. The marks on both sides belong to the search text,
    // so replacing "attribute" leaves "attributes" and "dependent-attribute" alone.
    for (const char *key : {"ad", "value", "attributes", "attribute", "dependent-attributes", "dependent-attribute"})
        s.replace(QLatin1Char(0xa7) + QLatin1String(key) + QLatin1Char(0xa7), ns(key));
    return s;
}

// A text as a JSON string.
QString jsonText(const QString &text)
{
    // A JSON document holds an array or an object here, so the text is wrapped in an array and the
    // outer brackets are cut off again. The text a"b gives ["a\"b"] and then "a\"b", with its
    // quotes and escapes.
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

// The day in the form the catref and attr_ref options keep, taken from the same Clock the test
// uses to work out yesterday.
QString today()
{
    return Clock::today().toString("yyyy-MM-dd");
}

} // namespace

class TestEbayPicker : public QObject
{
    Q_OBJECT

private slots:
    // Accounts that could not be read are no "no active account": the
    // seller reads why no tree comes, and none is asked for.
    void unreadAccountsAreTold_data() { DbTestEngine::addRows(); }
    void unreadAccountsAreTold()
    {
        // Runs once for each row that DbTestEngine::addRows() adds; env is the database
        // environment of that row.
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        ScriptedCategorySources sources;
        sources.script.tree = QString::fromUtf8(treeJson());
        addAccount("eBay Kleinanzeigen", "verkaeufer");
        // The account is stored first and cut off afterwards. An active account thus exists but
        // cannot be read, which has to look different from "Kein aktives Konto gefunden" in the
        // next test.
        AccountsOutOfReach reach(env);
        QVERIFY(reach.isReady());
        QVERIFY(reach.cutOff());
        Categories picker(db.get(), "", "", "ebay kleinanzeigen", nullptr);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(header(picker), QStringLiteral("Keine Kategorien verfügbar..."));
        // Without readable accounts the picker must not ask for a tree, and the reason is told in
        // exactly one window.
        QVERIFY(sources.script.calls.isEmpty());
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("\n\nDie Konten konnten nicht gelesen werden.\n")),
                 qPrintable(boxes.last().text));
    }

    void treeIsFetchedOnceADayAndCached_data() { DbTestEngine::addRows(); }
    void treeIsFetchedOnceADayAndCached()
    {
        // The steps build on each other through the options: no account, first fetch, cached tree,
        // failed refresh and broken cache. The expected number of categoryTree calls goes 1, 1, 2,
        // 3, so a step moved or left out changes the counts after it.
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        ScriptedCategorySources sources;
        sources.script.tree = QString::fromUtf8(treeJson());
        {
            // The block destroys this picker before the accounts are added, so it cannot add calls
            // to the counts below.
            Categories none(db.get(), "", "", "ebay kleinanzeigen", nullptr);
            QVERIFY(waitLoaded(none));
            QCOMPARE(header(none), QStringLiteral("Kein aktives Konto gefunden"));
            QCOMPARE(none.categoryTree()->topLevelItemCount(), 0);
        }
        // The inactive account comes first, so the name in the recorded call shows that it was
        // passed over.
        addAccount("eBay Kleinanzeigen", "inaktiv", false);
        addAccount("eBay Kleinanzeigen", "verkaeufer");
        Categories first(db.get(), "3", "", "ebay kleinanzeigen", nullptr);
        QVERIFY(waitLoaded(first));
        QCOMPARE(sources.script.calls, QStringList{"ebay kleinanzeigen categoryTree() [verkaeufer]"});
        // Category 3 is selected in the tree, yet it does not count as a choice: categoryId()
        // stays empty.
        QCOMPARE(first.categoryId(), QString());   // an entry with sub-categories
        // The day and the text are stored by the same load, and the text goes in exactly as it
        // came.
        QCOMPARE(db->getOption("catref"), today());
        QCOMPARE(db->getOption("ebayklcats"), sources.script.tree);
        QVERIFY(find(first.categoryTree(), "3")->isSelected());

        Categories second(db.get(), "", "", "ebay kleinanzeigen", nullptr);
        QVERIFY(waitLoaded(second));
        // The count is still 1: the second picker took the tree of the same day from the options.
        QCOMPARE(sources.script.count("categoryTree"), 1);
        QCOMPARE(second.categoryTree()->topLevelItemCount(), 4);

        // Yesterday's tree and a failing relay: the cached tree is shown
        // and the options stay as they were.
        db->setOption("catref", Clock::today().addDays(-1).toString("yyyy-MM-dd"));
        sources.script.tree = "<html>503</html>";
        second.loadCats();
        QVERIFY(waitLoaded(second));
        // The old day did lead to a request, but its answer is no tree. The day is not moved to
        // today either, so a later load asks again.
        QCOMPARE(sources.script.count("categoryTree"), 2);
        QCOMPARE(second.categoryTree()->topLevelItemCount(), 4);
        QCOMPARE(header(second), QStringLiteral("Wähle eine Kategorie..."));
        QVERIFY(db->getOption("ebayklcats").contains("Fahrzeuge"));
        QVERIFY(db->getOption("catref") != today());
        // As long as a cached tree can be shown, the failed refresh opens no window.
        QVERIFY(boxes.shown.isEmpty());

        // A cache without a tree is fetched again even on the same day.
        db->setOption("catref", today());
        // The day alone would allow the cached text; it is fetched again because the text holds no
        // tree.
        db->setOption("ebayklcats", "kaputt");
        sources.script.tree = QString::fromUtf8(treeJson());
        second.loadCats();
        QVERIFY(waitLoaded(second));
        QCOMPARE(sources.script.count("categoryTree"), 3);
        QCOMPARE(db->getOption("ebayklcats"), sources.script.tree);
    }

    void attributeFormFromTheAdSchema()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        sources.script.tree = QString::fromUtf8(treeJson());
        sources.script.descriptions.insert("111", schema());
        addAccount("eBay Kleinanzeigen", "verkaeufer");

        // The third argument holds the stored attributes as name=value pairs, separated by "|".
        // The value of modell can be selected only once a2=vw has filled its list.
        Categories picker(db.get(), "111", "a2=vw|modell=polo|a4=2019-03|a5=1.6", "ebay kleinanzeigen", nullptr);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(sources.script.calls.last(), QStringLiteral("ebay kleinanzeigen attributeDescription(111) [verkaeufer]"));
        QCOMPARE(boxes.count(), 1);
        // The unknown date type of a7 gives one message and does not stop the form: its caption
        // "Woche" is still expected below.
        QCOMPARE(boxes.last().text, QStringLiteral("Datumsformat nicht erkannt: WEEK"));
        // The form keeps the order of the schema and puts a heading where the group changes. a4 in
        // group B stands between members of A, so the heading A comes twice. Mandatory attributes
        // carry a star, the dependent list follows its controlling list directly, and the
        // attribute without a name leaves no caption.
        QCOMPARE(captions(picker),
                 (QStringList{"<b><u>Attribute für die Kategorie Reifen</u></b>", "<b>Erstes *</b>", "<b>A</b>",
                              "<b>Marke *</b>", "Modell*", "[Klima*]", "<b>B</b>", "EZ", "<b>A</b>",
                              "<b>Hubraum *</b>", "km", "Woche"}));

        QComboBox *marke = widget<QComboBox>(picker, "a2");
        QComboBox *modell = widget<QComboBox>(picker, "modell");
        QCOMPARE(marke->currentData().toString(), QStringLiteral("vw"));
        // Golf and Polo plus the empty entry at the top.
        QCOMPARE(modell->count(), 3);
        QCOMPARE(modell->currentData().toString(), QStringLiteral("polo"));
        QVERIFY(modell->isEnabled());
        QVERIFY(!marke->focusProxy());   // the list keeps the keyboard focus for itself
        QCOMPARE(widget<QDateEdit>(picker, "a4")->displayFormat(), QStringLiteral("MM/yyyy"));
        QCOMPARE(widget<QDoubleSpinBox>(picker, "a5")->decimals(), 1);
        QCOMPARE(widget<QDoubleSpinBox>(picker, "a6")->decimals(), 2);
        QVERIFY(!widget<QComboBox>(picker, "geist")->parent());   // no controlling list: not placed
        // The text is put together from the form, not passed through: modell stood second in the
        // stored text and now comes after the schema's own attributes. The fields without a value
        // are left out.
        QCOMPARE(picker.attributesText(), QStringLiteral("a2=vw|a4=2019-03|a5=1.6|modell=polo"));

        // Mandatory: the first missing one, by its name before any heading.
        QCOMPARE(picker.missingRequiredAttributes(), QStringLiteral("ebay kleinanzeigen: a1"));
        widget<QLineEdit>(picker, "a1")->setText("x");
        marke->setCurrentIndex(0);
        // a1 is filled now and index 0 is the empty entry of a2, so a2 is the first one missing.
        // It stands under a heading, and the heading A is named instead of the attribute.
        QCOMPARE(picker.missingRequiredAttributes(), QStringLiteral("ebay kleinanzeigen: A"));
        // Without a choice in the controlling list there is nothing to offer, so the dependent
        // list is disabled.
        QVERIFY(!modell->isEnabled());

        // The dependent list again selects what the attribute text holds.
        marke->setCurrentIndex(2);
        // Index 2 is BMW, because the value without a label got no entry. Its single model and the
        // empty entry make 2. The stored "polo" is not among them, so the empty entry stays
        // selected.
        QCOMPARE(modell->count(), 2);
        QCOMPARE(modell->currentIndex(), 0);
        marke->setCurrentIndex(1);
        // The stop at BMW did not touch the stored attribute text, so polo is found again once VW
        // is chosen.
        QCOMPARE(modell->currentData().toString(), QStringLiteral("polo"));

        // Cached for the day; a cached text that is no schema is fetched again.
        QCOMPARE(db->getOption("attr_ref_111"), today());
        // Going to category 2 and back makes the picker build the form for 111 anew. The count
        // stays at 1, so the description came from the options.
        QVERIFY(choose(picker, "2"));
        QVERIFY(choose(picker, "111"));
        QCOMPARE(sources.script.count("attributeDescription(111)"), 1);
        // The day is still today's; only the text is broken. That has to be enough for a second
        // request.
        db->setOption("attr_ref_111_data", "kein Schema");
        QVERIFY(choose(picker, "2"));
        QVERIFY(choose(picker, "111"));
        QCOMPARE(sources.script.count("attributeDescription(111)"), 2);

        // An empty answer: the message and an empty form.
        db->setOption("attr_ref_2", "");
        QVERIFY(choose(picker, "2"));
        // Category 2 has no description: its first click above showed the
        // window; every failure since is said in the form only.
        int failureWindows = 0;
        // Counts by the beginning of the text, because boxes.shown also holds the message about
        // the date type. Each comparison adds 0 or 1.
        for (const MessageBoxRequest &box : boxes.shown)
            failureWindows += box.text.startsWith(QStringLiteral("Die Attribute von eBay Kleinanzeigen konnten nicht "
                                                                 "geholt werden"));
        QCOMPARE(failureWindows, 1);
        QVERIFY2(captions(picker).join(' ').contains(QStringLiteral("Die Attribute konnten nicht geholt werden")),
                 qPrintable(captions(picker).join(' ')));
        // A failed description must not leave the fields of category 111 behind, which was shown
        // just before.
        QCOMPARE(picker.attributeForm().widgets().size(), 0);
    }

    // Labels of the marketplace's attribute description are outside text:
    // mandatory or not, as a group heading or as a dependent list's label,
    // they show their characters, never markup.
    void hostileCaptionsStayText_data() { addHostileTextRows("label"); }
    void hostileCaptionsStayText()
    {
        QFETCH(QString, label);
        Setup setup;
        setup.sources.script.tree = QString::fromUtf8(treeJson());
        // The mark §L§ stands without quotes in four places: a mandatory label, an optional one, a
        // group heading and the label of a dependent list. The form can treat each of them
        // differently, so each has to be covered.
        QString description = QStringLiteral(R"({"declaredType":"ad", §ad§:{§value§:{§attributes§:{§attribute§:[
          {"name":"h1","type":"STRING","write":"required","localized-label":§L§},
          {"name":"h2","type":"STRING","localized-label":§L§},
          {"name":"h3","type":"ENUM","group-localized-label":§L§,"localized-label":"Marke",
           "supported-value":[{"localized-label":"VW","value":"vw"}]}]},
          §dependent-attributes§:{§dependent-attribute§:[
          {"name":"h3","dependent-name":"modell","type":"ENUM","localized-label":§L§,"write":"required",
           "dependent-supported-value":[]}]}}}})");
        for (const char *key : {"ad", "value", "attributes", "attribute", "dependent-attributes", "dependent-attribute"})
            description.replace(QLatin1Char(0xa7) + QLatin1String(key) + QLatin1Char(0xa7), ns(key));
        // jsonText() brings the quotes and escapes, so a label with quotes cannot break the JSON.
        // The label goes in last, so the key replacement above does not run over its text.
        description.replace(QStringLiteral("\u00a7L\u00a7"), jsonText(label));
        setup.sources.script.descriptions.insert("111", description);
        addAccount("eBay Kleinanzeigen", "verkaeufer");

        Categories picker(setup.db.get(), "111", "", "ebay kleinanzeigen", nullptr);
        QVERIFY(waitLoaded(picker));
        // h1 is mandatory and gets " *", h2 shows the bare label. The next one is the heading
        // above "Marke", and the dependent list has its star without a space.
        QCOMPARE(shownCaptions(picker), (QStringList{ "Attribute für die Kategorie Reifen", label + " *", label, label,
                                                      "Marke", label + "*" }));
    }

    void suggestionsFillTheListAndAClickSelects()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        sources.script.tree = QString::fromUtf8(treeJson());
        sources.script.descriptions.insert("111", schema());
        // Each suggestion has an id, a path and an attribute text. 111 is in the tree and brings
        // values for the form, 99 is missing from the tree.
        sources.script.suggestions = {{"111", "Fahrzeuge > Autos > Reifen", "a1=Sommer|a2=bmw"}, {"99", "Fehlt", ""}};

        // The stored a1=alt is there to be replaced: after the click on the suggestion, a1 has to
        // read "Sommer".
        Categories picker(db.get(), "", "a1=alt", "ebay kleinanzeigen", nullptr);
        picker.loadSuggestions("Reifen");   // no account: nothing happens
        QVERIFY(sources.script.calls.isEmpty());
        QCOMPARE(picker.suggestionTree()->topLevelItemCount(), 0);

        addAccount("eBay Kleinanzeigen", "erster");
        addAccount("eBay Kleinanzeigen", "zweiter");
        QVERIFY(waitLoaded(picker));
        picker.setTreesEnabled(true);
        picker.loadSuggestions("Reifen");
        QVERIFY(waitSuggestions(picker));
        // Two active accounts exist, and the first one is used for the request.
        QCOMPARE(sources.script.calls.last(), QStringLiteral("ebay kleinanzeigen suggestions(Reifen) [erster]"));
        QTreeWidget *list = picker.suggestionTree();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Fahrzeuge > Autos > Reifen"));
        // The list item holds a plain pointer to its record in the user data of column 1. The
        // QPointer turns null when that object is deleted, which is how the test sees that a
        // second fill frees the records of the first.
        QPointer<CategoryMatchItem> firstFill = list->topLevelItem(0)->data(1, Qt::UserRole).value<CategoryMatchItem *>();
        QVERIFY(firstFill);
        picker.loadSuggestions("Reifen");
        QVERIFY(waitSuggestions(picker));
        QVERIFY(firstFill.isNull());   // the records of the first fill are gone
        QVERIFY(list->topLevelItem(0)->data(1, Qt::UserRole).value<CategoryMatchItem *>());

        picker.on_FavoriteTree_itemClicked(list->topLevelItem(0), 0);
        // The slot is called directly in place of a mouse click. The form for 111 needs a
        // description first, so its fields can be looked up only after loading has ended.
        QTRY_VERIFY(!picker.isLoading());
        QCOMPARE(picker.categoryId(), QStringLiteral("111"));
        QVERIFY(find(picker.categoryTree(), "111")->isSelected());
        QCOMPARE(widget<QLineEdit>(picker, "a1")->text(), QStringLiteral("Sommer"));
        QCOMPARE(widget<QComboBox>(picker, "a2")->currentData().toString(), QStringLiteral("bmw"));
        // a2=bmw came with the suggestion and has filled the dependent list too: the empty entry
        // and one model.
        QCOMPARE(widget<QComboBox>(picker, "modell")->count(), 2);
        QVERIFY(picker.categoryTree()->isEnabled());

        // A suggested id the tree lacks: the id all the same, the path kept.
        picker.on_FavoriteTree_itemClicked(list->topLevelItem(1), 0);
        QCOMPARE(picker.categoryId(), QStringLiteral("99"));
        // The suggestion's own path is "Fehlt"; the expected one is left from the click before.
        QCOMPARE(picker.categoryPath(), QStringLiteral("Fahrzeuge > Autos > Reifen"));
        QVERIFY(picker.categoryTree()->selectedItems().isEmpty());

        // An adapter without answer: an empty, visible list.
        sources.script.suggestions.clear();
        picker.loadSuggestions("nichts");
        QVERIFY(waitSuggestions(picker));
        // The entries of the earlier answer have to go even if nothing takes their place.
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(!list->isHidden());
    }

    void loadsAskedForDuringALoadWaitAndDeletionIsSafe()
    {
        Setup setup;
        auto &db = setup.db;
        auto &boxes = setup.boxes;
        auto &sources = setup.sources;
        sources.script.tree = QString::fromUtf8(treeJson());
        sources.script.suggestions = {{"2", "Haus", ""}};
        addAccount("eBay Kleinanzeigen", "verkaeufer");

        // On the heap, because the test deletes it in the middle of a load.
        auto *picker = new Categories(db.get(), "", "", "ebay kleinanzeigen", nullptr);
        // A load asked for while the tree downloads follows it.
        picker->loadCats();
        QVERIFY(picker->isDownloadingTree());
        // The category changes while the download runs. The second loadCats() therefore cannot be
        // dropped: the load that follows has to pick up "2".
        picker->setCategoryId("2");
        picker->loadCats();
        QCOMPARE(sources.script.count("attributeDescription(2)"), 0);
        QTRY_COMPARE(sources.script.count("attributeDescription(2)"), 1);   // the deferred load ran afterwards
        // The deferred load used the tree that had just arrived and did not fetch another one.
        QCOMPARE(sources.script.count("categoryTree"), 1);
        QVERIFY(find(picker->categoryTree(), "2")->isSelected());
        // Suggestions asked for while suggestions load follow for the latest text.
        picker->loadSuggestions("erster Titel");
        QVERIFY(picker->isLoadingSuggestions());
        picker->loadSuggestions("verworfener Titel");
        // One waiting request is remembered, not a queue: this title replaces the one before it.
        // Of three calls two reach the script, the first and the last.
        picker->loadSuggestions("zweiter Titel");
        QTRY_COMPARE(sources.script.calls.last(), QStringLiteral("ebay kleinanzeigen suggestions(zweiter Titel) [verkaeufer]"));
        QVERIFY(waitSuggestions(*picker));
        QCOMPARE(sources.script.count("suggestions"), 2);
        QCOMPARE(picker->categoryTree()->topLevelItemCount(), 4);
        QCOMPARE(picker->suggestionTree()->topLevelItemCount(), 1);

        // The editor closes while the picker waits for the tree.
        db->setOption("catref", "2000-01-01");
        QPointer<Categories> watch(picker);
        sources.script.duringCall = {};
        watch->loadCats();
        QVERIFY(watch->isDownloadingTree());
        // Connected before the deletion. The spy is an object of its own, so its count can still
        // be read when the picker is gone.
        QSignalSpy finished(picker, &Categories::loadFinished);
        delete picker;
        QVERIFY(watch.isNull());
        // Read directly after the delete, with no turn of the event loop between: the destructor
        // itself has to end the running call.
        QCOMPARE(PeerCall::running(), 0);
        QTest::qWait(50);   // no answer comes to the deleted picker
        QCOMPARE(finished.count(), 0);
        auto *other = new Categories(db.get(), "", "", "ebay kleinanzeigen", nullptr);
        watch = other;
        QSignalSpy shown(other, &Categories::suggestionsShown);
        // The same check for the other kind of call, with a new picker that is deleted while its
        // suggestions are on the way.
        other->loadSuggestions("Titel");
        QVERIFY(other->isLoadingSuggestions());
        delete other;   // deleted while it waits for the suggestions
        QVERIFY(watch.isNull());
        QCOMPARE(PeerCall::running(), 0);
        QTest::qWait(50);
        QCOMPARE(shown.count(), 0);
    }
};

QTEST_MAIN(TestEbayPicker)
#include "tst_ebaypicker.moc"
