#include "SourceFiles.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Every request of the program is sent through ReplyBody::send, which asks
// for the encodings the program unpacks itself: a request sent another way
// names no Accept-Encoding, and Qt then inflates its reply on its own, past
// every limit. A send is a call of a network access manager's get, post,
// put, head, deleteResource or sendCustomRequest with a request first.
class TestRequestPaths : public QObject
{
    Q_OBJECT

    struct Finding
    {
        QString file;
        int line = 0;
        QString text;
    };

    // The names the source gives requests: variables, parameters and
    // functions that make one.
    static QSet<QString> requestNames(const QString &source)
    {
        static const QRegularExpression declared(
            QStringLiteral("\\bQNetworkRequest\\b\\s*[&*]?\\s*(?:\\w+::)*(\\w+)"));
        static const QRegularExpression assigned(QStringLiteral("\\b(\\w+)\\s*=\\s*QNetworkRequest\\b"));
        QSet<QString> names { QStringLiteral("QNetworkRequest") };
        for (const QRegularExpression *pattern : { &declared, &assigned }) {
            auto it = pattern->globalMatch(source);
            while (it.hasNext())
                names.insert(it.next().captured(1));
        }
        return names;
    }

    static QList<Finding> scan(const QString &file, const QString &source)
    {
        static const QRegularExpression call(
            QStringLiteral("(?:\\.|->)\\s*(get|post|put|head|deleteResource|sendCustomRequest)\\s*\\(\\s*"
                           "(?:\\*\\s*)?(?:\\w+::)*(\\w+)"));
        const QSet<QString> names = requestNames(source);
        QList<Finding> found;
        auto it = call.globalMatch(source);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) != QLatin1String("sendCustomRequest") && !names.contains(m.captured(2)))
                continue;
            const int line = source.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
            found << Finding { file, line, m.captured(0) };
        }
        return found;
    }

    static QList<Finding> scanTree(const QString &root)
    {
        return SourceFiles::scanAll<Finding>(root, &scan);
    }

private slots:
    // The shapes the scan names, and those it leaves alone.
    void shapes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("sends");
        QTest::newRow("get of a variable")
            << "QNetworkRequest request(url);\nQNetworkReply *r = manager.get(request);" << 1;
        QTest::newRow("post through a pointer, parameter")
            << "void f(QNetworkAccessManager *m, const QNetworkRequest &req) { m->post(req, body); }" << 1;
        QTest::newRow("member manager, put") << "QNetworkRequest r(u); m_manager->put(r, data);" << 1;
        QTest::newRow("made in place") << "nam.get(QNetworkRequest(url));" << 1;
        QTest::newRow("made by a function")
            << "QNetworkRequest Api::createRequest(QUrl url) { }\nmanager.head(createRequest(url));" << 1;
        QTest::newRow("assigned") << "auto q = QNetworkRequest(u); manager.deleteResource(q);" << 1;
        QTest::newRow("custom verb") << "manager->sendCustomRequest(anything, \"PATCH\");" << 1;
        QTest::newRow("through the helper") << "QNetworkRequest request(u); ReplyBody::send(manager, request, \"GET\");"
                                            << 0;
        QTest::newRow("another class's get")
            << "QNetworkRequest request(u); session.get(QStringLiteral(\"/rest/x\")); m_client.get(path, 5);" << 0;
        QTest::newRow("std::get") << "QNetworkRequest request(u); auto a = std::get<0>(pair);" << 0;
    }
    void shapes()
    {
        QFETCH(QString, source);
        QTEST(int(scan(QStringLiteral("x.cpp"), source).size()), "sends");
    }

    void everyRequestAsksForOwnEncodings()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "KV_SOURCE_DIR does not name the checkout");
        QStringList report;
        int helper = 0;
        for (const Finding &f : scanTree(root)) {
            if (f.file == QLatin1String("src/common/ReplyBody.cpp"))
                ++helper;
            else
                report << QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line).arg(f.text);
        }
        for (const QString &line : report)
            qWarning().noquote() << line;
        QVERIFY2(report.isEmpty(),
                 qPrintable(QStringLiteral("%1 requests sent outside ReplyBody::send (above)").arg(report.size())));
        // The helper itself still sends, so the scan still sees sends.
        QVERIFY(helper > 0);
    }
};

QTEST_MAIN(TestRequestPaths)
#include "tst_requestpaths.moc"
