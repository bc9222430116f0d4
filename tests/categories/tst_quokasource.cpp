/*
 * Asks an AdapterCategorySource for suggestions for a Quoka account and checks that the answer of
 * a fake Quoka service arrives as an item with its id and readable name.
 */
#include "FakeQuoka.h"

#include "categories/AdapterCategorySource.h"
#include "common/CategoryMatchItem.h"
#include "common/ServiceEndpoints.h"

#include <QJsonArray>
#include <QTest>

// Category suggestions of a Quoka account come from the Quoka API.
class TestQuokaSource : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void suggestionsThroughTheAdapter()
    {
        FakeQuoka fake;
        fake.install();
        // The name holds HTML entities, which the source has to decode: &amp; becomes & and &ouml;
        // becomes ö.
        fake.categories.insert(QStringLiteral("sofa"),
                               QJsonArray{ QJsonObject{ { "catpathno", "02_0300" }, { "catpathname", "Wohnen &amp; M&ouml;bel" } } });
        AccountItem account;
        account.username = QStringLiteral("q@example.org");
        AdapterCategorySource source(QStringLiteral("Quoka"), account, nullptr);
        const QList<CategoryMatchItem *> items = source.suggestions(QStringLiteral("sofa"));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->id, QStringLiteral("02_0300"));
        QCOMPARE(items.first()->name, QStringLiteral("Wohnen & Möbel"));
        // The caller owns the returned items and has to delete them.
        qDeleteAll(items);
        QVERIFY(source.lastError().isEmpty());
    }
};

QTEST_MAIN(TestQuokaSource)
#include "tst_quokasource.moc"
