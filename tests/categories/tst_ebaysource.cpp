/*
 * Takes the picker once through its whole path with the eBay Kleinanzeigen adapter and a fake
 * relay: tree, attribute schema, suggestions and a click on one of them. The account and the
 * replaced schema have to be in place before the picker is created, since its first load uses
 * both. The requests the relay counted then show what was fetched and what came from the options.
 */
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"

#include "categories/AttributeForm.h"
#include "categories/Categories.h"
#include "common/CategoryMatchItem.h"
#include "db/AccountDatabase.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

// The picker over the real eBay Kleinanzeigen adapter and a fake relay.
class TestEbaySource : public QObject
{
    Q_OBJECT

private slots:
    // The endpoints are shared by the whole process; reading them again keeps an address set for a
    // test from outlasting it.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void treeSchemaAndSuggestionsThroughTheAdapter()
    {
        DbTestEngine env("sqlite");
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        EbayKlFixture f;
        AccountItem account = f.account;
        // Stored with id 0, as a new record, and active, because the picker asks through active
        // accounts.
        account.id = 0;
        account.active = true;
        QVERIFY(AccountDatabase("fixture").saveAccount(account));

        FakeHttpServer::Reply schema;
        schema.body = R"({"declaredType":"ad","{http://www.ebayclassifiedsgroup.com/schema/ad/v1}ad":{"value":{
            "attributes":{"attribute":[{"name":"zustand","type":"ENUM","write":"required","localized-label":"Zustand",
            "supported-value":[{"localized-label":"Neu","value":"neu"},{"localized-label":"Gebraucht","value":"gebraucht"}]}]}}}})";
        f.relay.overrideScript("/metadata.php", schema);

        Categories picker(db.get(), "225", "zustand=gebraucht", "ebay kleinanzeigen", nullptr);
        // All three conditions are needed: isLoading() alone could also be false before the load
        // has begun, and the schema request comes after the tree.
        QVERIFY(QTest::qWaitFor([&]() { return !f.relay.requests("/metadata.php").isEmpty()
                                               && picker.categoryTree()->headerItem()->text(0).startsWith("Wähle")
                                               && !picker.isLoading(); },
                                10000));
        QCOMPARE(f.relay.requests("/categories.php").size(), 1);
        QCOMPARE(picker.categoryPath(), QStringLiteral("Elektronik > Handy & Telefon"));
        QCOMPARE(f.relay.requests("/metadata.php").first().query.queryItemValue("id"), QStringLiteral("225"));
        QCOMPARE(picker.attributesText(), QStringLiteral("zustand=gebraucht"));
        QVERIFY(boxes.shown.isEmpty());

        picker.setTreesEnabled(true);
        picker.loadSuggestions("iPhone 12");
        QVERIFY(QTest::qWaitFor([&] { return !picker.isLoadingSuggestions(); }, 5000));
        QTreeWidget *list = picker.suggestionTree();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Handy & Telefon"));
        picker.on_FavoriteTree_itemClicked(list->topLevelItem(0), 0);
        QCOMPARE(picker.categoryId(), QStringLiteral("225"));
        // value(0) gives a null pointer for an empty form, which the next check reports instead of
        // crashing.
        auto *zustand = qobject_cast<QComboBox *>(picker.attributeForm().widgets().value(0));
        QVERIFY(zustand);
        // The click replaced the stored "gebraucht" by the value of the suggestion.
        QCOMPARE(zustand->currentData().toString(), QStringLiteral("neu"));
        QCOMPARE(f.relay.requests("/categories.php").size(), 1);   // the tree of today came from the options
        QCOMPARE(f.relay.refusals(), 0);
    }
};

QTEST_MAIN(TestEbaySource)
#include "tst_ebaysource.moc"
