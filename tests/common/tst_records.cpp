#include "common/AccountItem.h"
#include "common/AdItem.h"
#include "common/NewsItem.h"

#include <QSignalSpy>
#include <QtTest>

// Carries records across a queued connection, as the workers do.
class RecordSender : public QObject
{
    Q_OBJECT
signals:
    void news(NewsItem item);
    void ads(QList<AdItem> items, QString source);
};

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>("NewsItem");
        qRegisterMetaType<AccountItem>("AccountItem");
        qRegisterMetaType<AdItem>("AdItem");
        qRegisterMetaType<QList<AdItem>>("QList<AdItem>");
    }

    void defaults()
    {
        const NewsItem news;
        QCOMPARE(news.currency, QStringLiteral("€"));
        QCOMPARE(news.id, 0);
        QVERIFY(!news.indate.isValid());

        const AccountItem account;
        QCOMPARE(account.currency, QStringLiteral("EUR"));
        QVERIFY(!account.active);
        QVERIFY(!account.iscompany);

        const AdItem ad;
        QVERIFY(ad.offer);
        QVERIFY(!ad.commercial);
        QVERIFY(!ad.extendable);
        QCOMPARE(ad.folder, 0);
        QCOMPARE(ad.price + ad.views + ad.watchers + ad.quantity + ad.pricetype, 0);
        QVERIFY(!ad.starttime.isValid());
        QVERIFY(!ad.endtime.isValid());
    }

    void copiesAreIndependent()
    {
        AdItem original;
        original.pictures = QStringList{ QStringLiteral("a.jpg") };
        original.categoryids = { 1, 2 };
        original.specifics.insert(QStringLiteral("Farbe"), QStringLiteral("rot"));

        AdItem copy = original;
        copy.pictures.append(QStringLiteral("b.jpg"));
        copy.categoryids[0] = 9;
        copy.specifics[QStringLiteral("Farbe")] = QStringLiteral("blau");

        QCOMPARE(original.pictures, QStringList{ QStringLiteral("a.jpg") });
        QCOMPARE(original.categoryids, (QList<qint32>{ 1, 2 }));
        QCOMPARE(original.specifics.value(QStringLiteral("Farbe")), QStringLiteral("rot"));
    }

    void queuedConnectionsCarryRecords()
    {
        RecordSender sender;
        QSignalSpy newsSpy(&sender, &RecordSender::news);
        QSignalSpy adsSpy(&sender, &RecordSender::ads);
        NewsItem received;
        QList<AdItem> receivedAds;
        connect(&sender, &RecordSender::news, this, [&](NewsItem n) { received = n; }, Qt::QueuedConnection);
        connect(&sender, &RecordSender::ads, this, [&](QList<AdItem> a, QString) { receivedAds = a; },
                Qt::QueuedConnection);

        NewsItem item;
        item.title = QStringLiteral("Sofa");
        item.extra.insert(QStringLiteral("k"), 1);
        emit sender.news(item);
        AdItem ad;
        ad.adid = QStringLiteral("42");
        emit sender.ads({ ad }, QStringLiteral("ebay"));
        QTRY_COMPARE(received.title, QStringLiteral("Sofa"));
        QTRY_COMPARE(receivedAds.value(0).adid, QStringLiteral("42"));
        QCOMPARE(received.extra.value(QStringLiteral("k")).toInt(), 1);
        QCOMPARE(QMetaType::type("NewsItem"), qMetaTypeId<NewsItem>());
        QCOMPARE(QMetaType::type("QList<AdItem>"), qMetaTypeId<QList<AdItem>>());
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("textinfo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marker, count and line break")
            << "Du hast 1 Beobachter WATCHNEG\r\nweniger" << "Du hast einen Beobachter , weniger";
        QTest::newRow("double break collapses") << "a\r\n\r\nb" << "a, b";
        QTest::newRow("lone CR and LF") << "a\rb\nc" << "a, b, c";
        QTest::newRow("html paragraph cut") << "Text<p style='x'>rest" << "Text";
        QTest::newRow("starts with paragraph") << "<p class='a'>rest" << "";
        QTest::newRow("plain") << "Nichts besonderes" << "Nichts besonderes";
    }

    void displayText()
    {
        QFETCH(QString, textinfo);
        QFETCH(QString, expected);
        NewsItem item;
        item.textinfo = textinfo;
        QCOMPARE(item.displayText(), expected);
    }

    void iconPath_data()
    {
        QTest::addColumn<QString>("infotype");
        QTest::addColumn<QString>("textinfo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("visitors") << "visitors" << "" << ":/image32/images32/Eye.png";
        QTest::newRow("sync") << "sync" << "" << ":/image32/images32/Order.png";
        QTest::newRow("watchers up") << "watchers" << "mehr" << ":/smallimages/images32/Star.png";
        QTest::newRow("watchers down") << "watchers" << "WATCHNEG" << ":/image32/images32/Prohibit.png";
        QTest::newRow("refreshad") << "refreshad" << "" << ":/image32/images32/Order.png";
        QTest::newRow("capital letter") << "Visitors" << "" << "";
        QTest::newRow("unknown") << "nothing" << "" << "";
    }

    void iconPath()
    {
        QFETCH(QString, infotype);
        QFETCH(QString, textinfo);
        QFETCH(QString, expected);
        NewsItem item;
        item.infotype = infotype;
        item.textinfo = textinfo;
        QCOMPARE(item.iconPath(), expected);
    }

    void priceText_data()
    {
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("pricetype");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << 0 << 0 << "€" << "";
        QTest::newRow("give away") << 0 << 2 << "€" << "Zu verschenken";
        QTest::newRow("fixed") << 50 << 0 << "€" << "50 €";
        QTest::newRow("negotiable") << 50 << 1 << "€" << "50 € VB";
        QTest::newRow("francs") << 50 << 1 << "CHF" << "50 CHF VB";
        QTest::newRow("empty currency") << 7 << 0 << "" << "7 €";
    }

    void priceText()
    {
        QFETCH(int, price);
        QFETCH(int, pricetype);
        QFETCH(QString, currency);
        QFETCH(QString, expected);
        NewsItem item;
        item.price = price;
        item.pricetype = pricetype;
        item.currency = currency;
        QCOMPARE(item.priceText(), expected);
    }

    void accountDisplayName()
    {
        AccountItem account;
        QCOMPARE(account.displayName(), QString());
        account.username = QStringLiteral("login@example.org");
        QCOMPARE(account.displayName(), QStringLiteral("login@example.org"));
        account.accountname = QStringLiteral("Laden");
        QCOMPARE(account.displayName(), QStringLiteral("Laden"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
