#include "FakeHttpServer.h"

#include "common/ServiceEndpoints.h"
#include "folders/ShpockDefinitions.h"

#include <QCoreApplication>
#include <QTest>

namespace {

QByteArray goodBody()
{
    QByteArray body;
    for (const QString &name : ShpockDefinitions::operationNames())
        body += "<" + name.toUtf8() + ">query " + name.toUtf8() + " { id }</" + name.toUtf8() + ">\n";
    return body;
}

void clearProperties()
{
    qApp->setProperty("shpockdata", QVariant());
    for (const QString &name : ShpockDefinitions::operationNames())
        qApp->setProperty(("shpock_" + name).toUtf8().constData(), QVariant());
}

} // namespace

class TestShpockDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all blocks") << goodBody() << true;
        QTest::newRow("one block missing") << QByteArray(goodBody()).replace("<ActConfirmDC>", "<X>") << false;
        QTest::newRow("block is no operation")
            << QByteArray(goodBody()).replace("query Login { id }", "<script>alert(1)</script>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void parse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QStringList blocks;
        QCOMPARE(ShpockDefinitions::parse(QString::fromUtf8(body), &blocks), accepted);
        if (accepted)
            QCOMPARE(blocks.first(), QStringLiteral("query Login { id }"));
    }

    void downloadsOnceAndRefusesRedirects()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply redirect;
        redirect.status = 302;
        redirect.location = "/elsewhere";
        server.on("GET", "/shpock_tags.txt", redirect);
        server.on("GET", "/elsewhere", 200, goodBody());
        ServiceEndpoints::instance().setUrl("kvapiurl", server.url());
        clearProperties();
        ShpockDefinitions::ensureLoaded();
        QVERIFY(qApp->property("shpockdata").isValid());
        QCOMPARE(qApp->property("shpockdata").toString(), QString());
        QCOMPARE(qApp->property("shpock_Login").toString(), QString());

        FakeHttpServer good;
        good.on("GET", "/shpock_tags.txt", 200, goodBody());
        ServiceEndpoints::instance().setUrl("kvapiurl", good.url());
        ShpockDefinitions::ensureLoaded();   // already tried in this run: no second download
        QCOMPARE(qApp->property("shpock_Login").toString(), QString());
        clearProperties();
        ShpockDefinitions::ensureLoaded();
        QCOMPARE(qApp->property("shpock_Login").toString(), QStringLiteral("query Login { id }"));
        QCOMPARE(qApp->property("shpockdata").toString(), QString::fromUtf8(goodBody()));
    }
};

QTEST_MAIN(TestShpockDefinitions)
#include "tst_shpockdefinitions.moc"
