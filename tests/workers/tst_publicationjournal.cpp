#include "UnreadableFile.h"

#include "workers/publishing/PublicationJournal.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject entry(const QString &kind, const QString &id)
{
    return QJsonObject{ { QStringLiteral("kind"), kind }, { QStringLiteral("id"), id } };
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPublicationJournal : public QObject
{
    Q_OBJECT

private slots:
    // One line per entry, owner-only. A last line that a crash cut short is
    // ended before the next entry, so that entry reads back whole and only
    // the cut line counts as damaged.
    void appendAfterACutLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PublicationJournal::fileName());
        PublicationJournal journal(path);
        QVERIFY(journal.append(entry(QStringLiteral("id"), QStringLiteral("1"))));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("{\"kind\":\"id\",\"id\":\"2");
        }
        QVERIFY(journal.append(entry(QStringLiteral("id"), QStringLiteral("3"))));
        QVERIFY(journal.append(entry(QStringLiteral("claim"), QStringLiteral("4"))));

        QCOMPARE(contents(path).count('\n'), 4);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther;
        QVERIFY(!(QFile::permissions(path) & others));
        int damaged = 0;
        QTest::ignoreMessage(QtWarningMsg, "publication journal: damaged line 2 skipped");
        const QList<QJsonObject> ids = journal.entries(QStringLiteral("id"), &damaged);
        QCOMPARE(ids, (QList<QJsonObject>{ entry(QStringLiteral("id"), QStringLiteral("1")),
                                           entry(QStringLiteral("id"), QStringLiteral("3")) }));
        QCOMPARE(damaged, 1);
    }

    // A journal that is there but cannot be read says so, and is never
    // rewritten: removing or replacing an entry is refused, every line stays.
    void unreadableJournalIsNeverRewritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PublicationJournal::fileName());
        PublicationJournal journal(path);
        const QJsonObject first = entry(QStringLiteral("claim"), QStringLiteral("1"));
        QVERIFY(journal.append(first));
        QVERIFY(journal.append(entry(QStringLiteral("claim"), QStringLiteral("2"))));
        const QByteArray before = contents(path);
        {
            UnreadableFile unreadable(path);
            unreadable.lock();
            QVERIFY(!QFile(path).open(QIODevice::ReadOnly));
            bool failed = false;
            QVERIFY(journal.entries(QStringLiteral("claim"), nullptr, &failed).isEmpty());
            QVERIFY(failed);
            QVERIFY(!journal.remove({ first }));
            QVERIFY(!journal.replace(first, entry(QStringLiteral("claim"), QStringLiteral("3"))));
        }
        QCOMPARE(contents(path), before);
        bool failed = true;
        QCOMPARE(journal.entries(QStringLiteral("claim"), nullptr, &failed).size(), 2);
        QVERIFY(!failed);
    }

    // Removing entries keeps the others in their order and moves damaged
    // lines to the side file; a journal left empty is removed. A journal
    // that cannot be written reports it.
    void removeKeepsTheRest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PublicationJournal::fileName());
        PublicationJournal journal(path);
        const QJsonObject a = entry(QStringLiteral("id"), QStringLiteral("a"));
        const QJsonObject b = entry(QStringLiteral("claim"), QStringLiteral("b"));
        const QJsonObject c = entry(QStringLiteral("id"), QStringLiteral("c"));
        QVERIFY(journal.append(a));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("[1,2]\n");
        }
        QVERIFY(journal.append(b));
        QVERIFY(journal.append(c));

        QVERIFY(journal.remove({ a }));
        QCOMPARE(contents(path), QByteArray("{\"id\":\"b\",\"kind\":\"claim\"}\n{\"id\":\"c\",\"kind\":\"id\"}\n"));
        QCOMPARE(contents(path + QStringLiteral(".damaged")), QByteArray("[1,2]\n"));
        QVERIFY(journal.remove({ c, b }));
        QVERIFY(!QFile::exists(path));
        QVERIFY(journal.entries(QStringLiteral("id")).isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^publication journal: cannot open")));
        QVERIFY(!PublicationJournal(dir.filePath(QStringLiteral("gone/x.journal"))).append(a));
    }

    // A replaced entry takes the place of the old one, the others stay in
    // their order; one that is not there (gone meanwhile) is appended.
    void replaceInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PublicationJournal::fileName());
        PublicationJournal journal(path);
        const QJsonObject a = entry(QStringLiteral("claim"), QStringLiteral("a"));
        const QJsonObject b = entry(QStringLiteral("id"), QStringLiteral("b"));
        const QJsonObject a2 = entry(QStringLiteral("claim"), QStringLiteral("a2"));
        QVERIFY(journal.append(a));
        QVERIFY(journal.append(b));

        QVERIFY(journal.replace(a, a2));
        QCOMPARE(contents(path), QByteArray("{\"id\":\"a2\",\"kind\":\"claim\"}\n{\"id\":\"b\",\"kind\":\"id\"}\n"));
        QVERIFY(journal.replace(a, a));
        QCOMPARE(contents(path), QByteArray("{\"id\":\"a2\",\"kind\":\"claim\"}\n{\"id\":\"b\",\"kind\":\"id\"}\n"
                                            "{\"id\":\"a\",\"kind\":\"claim\"}\n"));
    }
};

QTEST_MAIN(TestPublicationJournal)
#include "tst_publicationjournal.moc"
