#include "PickerFixture.h"

#include "folders/FolderCategorySet.h"

#include <QComboBox>
#include <QTabWidget>

using namespace PickerFixture;

namespace {

const QByteArray kDescription = R"({"result":{"genericAttributes":[
  {"type":"ENUM","paramName":"attr_state","label":"Zustand",
   "enumValues":[{"label":"Neu","paramValue":"new"},{"label":"Alt","paramValue":"old"}]}]}})";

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
        ServiceEndpoints::instance().setUrl("kvapiurl", relay.url("/v2/"));
        relay.on("GET", "/v2/marktdecats.json", 200, treeJson(), "application/json");
        setup.sources.script.descriptions.insert("111", QString::fromUtf8(kDescription));
        setup.sources.script.suggestions = {{"31", "Elektronik > Handy", ""}};
        addAccount("markt.de", "haendler");
        const int folder = setup.db->insertRecord({{"foldername", "Reifen"}, {"folderparentid", -9}, {"modul", -9},
                                                   {"cat_markt", "111"}, {"attr_markt", "attr_state=old"}},
                                                  "folders");
        QVERIFY(folder > 0);
        Categories::registerAsFolderPicker();

        FolderCategorySet dialog(nullptr, folder, QString(), "Reifen");
        dialog.show();
        dialog.tabs()->setCurrentIndex(1);
        auto *picker = dynamic_cast<Categories *>(dialog.picker(1));
        QVERIFY(picker);
        QVERIFY(!picker->isWindow());
        QVERIFY(picker->categoryTree()->isEnabled());
        QTRY_COMPARE(picker->suggestionTree()->topLevelItemCount(), 1);
        QCOMPARE(setup.sources.script.calls.first(), QStringLiteral("markt.de suggestions(Reifen) [haendler]"));
        QVERIFY(waitLoaded(*picker));
        QVERIFY(find(picker->categoryTree(), "111")->isSelected());
        QComboBox *state = widget<QComboBox>(*picker, "attr_state");
        QCOMPARE(state->currentData().toString(), QStringLiteral("old"));
        state->setCurrentIndex(1);
        QTRY_VERIFY(state->isVisible());
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT"))
            dialog.grab().save(qEnvironmentVariable("KV_SCREENSHOT"));

        dialog.accept();
        const QString where = " FROM folders WHERE id=" + QString::number(folder);
        QCOMPARE(setup.db->selectValue("SELECT cat_markt" + where), QStringLiteral("111"));
        QCOMPARE(setup.db->selectValue("SELECT cat_text_markt" + where), QStringLiteral("Fahrzeuge > Autos > Reifen"));
        QCOMPARE(setup.db->selectValue("SELECT attr_markt" + where), QStringLiteral("attr_state=new"));
    }
};

QTEST_MAIN(TestFolderPresets)
#include "tst_folderpresets.moc"
