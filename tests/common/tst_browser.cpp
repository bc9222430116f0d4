/*
 * Checks which addresses openUrlInBrowser accepts and what it would launch for them. A UrlRecorder
 * made before the call collects the launches and the refused addresses, and each test then
 * compares both lists with what it expects.
 */
#include "UrlRecorder.h"

#include "common/BrowserOpener.h"

#include <QtTest>

class TestBrowser : public QObject
{
    Q_OBJECT
private slots:
    void opensOnlyWebLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.example.test/anzeige?id=1" << true;
        QTest::newRow("http upper") << "HTTP://example.test/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "smb://server/share" << false;
        // A browser program would take text with leading dashes as an option instead of an
        // address.
        QTest::newRow("option") << "--user-data-dir=/tmp/x" << false;
        QTest::newRow("relative") << "www.example.test" << false;
        QTest::newRow("no host") << "https:///pfad" << false;
        QTest::newRow("empty") << "" << false;
    }
    void opensOnlyWebLinks()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        UrlRecorder recorder;
        QCOMPARE(openUrlInBrowser(url, QString()), opened);
        QCOMPARE(recorder.launches.size(), opened ? 1 : 0);
        // A refusal is reported with the address unchanged, and the empty address is reported too,
        // as a list with one empty entry.
        QCOMPARE(recorder.refused, opened ? QStringList() : QStringList{ url });
        if (opened)
            QVERIFY(recorder.launches.first().program.isEmpty()); // the desktop's default browser
    }

    void ownBrowserGetsOneProgramAndOneArgument()
    {
        UrlRecorder recorder;
        // The blank in the path must not split it into a program and an argument.
        const QString browser = "/opt/Mein Browser/browser bin";
        QVERIFY(openUrlInBrowser("https://example.test/a b\"c?q=1 2", browser));
        QCOMPARE(recorder.launches.size(), 1);
        const BrowserLaunch &launch = recorder.launches.first();
        QCOMPARE(launch.program, browser);
        QCOMPARE(launch.arguments.size(), 1);
        // The blank becomes %20 and the quote %22, so the address stays one argument. The check
        // stops before the query, whose encoding it leaves open.
        QVERIFY(launch.arguments.first().startsWith("https://example.test/a%20b%22c"));

        QVERIFY(!openUrlInBrowser("-dangerous", browser));
        // Still the one launch from above: the refused text added none.
        QCOMPARE(recorder.launches.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBrowser)
#include "tst_browser.moc"
