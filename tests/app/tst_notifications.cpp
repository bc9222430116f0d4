/*
 * Checks how one string carries a title, a message and a sound path, and which paths may be played
 * as sounds. Text goes through compose and parse, which must agree on the "§§§" separator;
 * isAllowedSound is tested on its own with lists of files and folders. Each test builds its own
 * data, so they do not depend on order.
 */
#include "NotificationText.h"

#include <QTemporaryDir>
#include <QtTest>

// The notification text format and which sound files may be played.
class TstNotifications : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs parse() once per row added here; QFETCH and QTEST find the columns by these
    // names.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sound");
        QTest::newRow("title and message") << "Neu§§§Eine Nachricht" << "Neu" << "Eine Nachricht" << "";
        // Parts after the third are dropped: "mehr" shows up in none of the expected values.
        QTest::newRow("with sound") << "Neu§§§Text§§§:/sounds/ping.wav§§§mehr" << "Neu" << "Text" << ":/sounds/ping.wav";
        QTest::newRow("title alone") << "Neu§§§" << "Neu" << "" << "";
        // Without a separator the whole text is the message and the title falls back to
        // "Kalvento"; in the row above, a trailing separator is enough to make "Neu" the title.
        QTest::newRow("message alone") << "Nur Text" << "Kalvento" << "Nur Text" << "";
        QTest::newRow("empty") << "" << "Kalvento" << "" << "";
        // Entities are decoded, and the WATCHNEG marker is cut from the front of the message.
        QTest::newRow("entities and marker") << "A &amp; B§§§WATCHNEGweniger" << "A & B" << "weniger" << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        const NotificationText n = NotificationText::parse(text);
        QTEST(n.title, "title");
        QTEST(n.message, "message");
        QTEST(n.soundPath, "sound");
    }

    void outsideTextsCannotAddParts()
    {
        // A partner name carrying the separator must not name a sound file.
        const QString text = NotificationText::compose(QStringLiteral("Neue Nachricht von Max§§§"),
                                                       QStringLiteral("Hallo§§§/etc/passwd"));
        // compose removes separators inside its arguments, so "Hallo§§§/etc/passwd" becomes
        // "Hallo/etc/passwd" and parse finds no third part.
        const NotificationText n = NotificationText::parse(text);
        QCOMPARE(n.title, QStringLiteral("Neue Nachricht von Max"));
        QCOMPARE(n.message, QStringLiteral("Hallo/etc/passwd"));
        QVERIFY(n.soundPath.isEmpty());
        // A sound given as compose's own third argument does survive the round trip.
        QCOMPARE(NotificationText::parse(NotificationText::compose("T", "M", ":/s.wav")).soundPath,
                 QStringLiteral(":/s.wav"));
    }

    void onlyOwnSoundsPlay()
    {
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("ping.wav"));
        const QStringList allowed = { chosen };
        // Resource paths pass in both spellings without being in the list.
        QVERIFY(NotificationText::isAllowedSound(QStringLiteral(":/sounds/ping.wav"), allowed));
        QVERIFY(NotificationText::isAllowedSound(QStringLiteral("qrc:/sounds/ping.wav"), allowed));
        QVERIFY(NotificationText::isAllowedSound(chosen, allowed));
        // Paths are compared after resolving "..", so x/../ping.wav matches ping.wav. Neither x
        // nor the file exists here: a listed file is accepted without being on disk.
        QVERIFY(NotificationText::isAllowedSound(dir.path() + QStringLiteral("/x/../ping.wav"), allowed));
        QVERIFY(!NotificationText::isAllowedSound(dir.filePath(QStringLiteral("other.wav")), allowed));
        QVERIFY(!NotificationText::isAllowedSound(QStringLiteral("/etc/passwd"), allowed));
        QVERIFY(!NotificationText::isAllowedSound(QStringLiteral("\\\\server\\share\\a.wav"), allowed));
        QVERIFY(!NotificationText::isAllowedSound(QString(), allowed));
        // The ":/" prefix alone is not enough when ".." climbs out of the resource root.
        QVERIFY(!NotificationText::isAllowedSound(QStringLiteral(":/../x.wav"), allowed));
    }

    void soundsInsideTheDataFolderPlay()
    {
        QTemporaryDir data;
        QTemporaryDir outside;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("sounds")));
        // The files stay empty, as only their existence and place matter. evil.wav must exist, so
        // that its refusal below comes from its location.
        for (const QString &file : {data.filePath(QStringLiteral("agent.wav")), data.filePath(QStringLiteral("sounds/a.wav")),
                                    outside.filePath(QStringLiteral("evil.wav"))}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("evil.wav")), data.filePath(QStringLiteral("link.wav"))));
        const QStringList folders = {data.path() + QLatin1Char('/')};
        // The empty file list leaves the folder as the only reason to accept.
        QVERIFY(NotificationText::isAllowedSound(data.filePath(QStringLiteral("agent.wav")), {}, folders));
        QVERIFY(NotificationText::isAllowedSound(data.filePath(QStringLiteral("sounds/a.wav")), {}, folders));
        QVERIFY(!NotificationText::isAllowedSound(outside.filePath(QStringLiteral("evil.wav")), {}, folders));
        // Both temporary folders are siblings, so this path starts inside the data folder but
        // leads to the existing evil.wav.
        QVERIFY(!NotificationText::isAllowedSound(data.path() + QStringLiteral("/../") + QFileInfo(outside.path()).fileName()
                                                      + QStringLiteral("/evil.wav"), {}, folders));
        // A link inside the folder is judged by its target, which lies outside.
        QVERIFY(!NotificationText::isAllowedSound(data.filePath(QStringLiteral("link.wav")), {}, folders));
        QVERIFY(!NotificationText::isAllowedSound(data.filePath(QStringLiteral("missing.wav")), {}, folders));
        QVERIFY(!NotificationText::isAllowedSound(data.filePath(QStringLiteral("sounds")), {}, folders));
        // A relative name is refused even though the data folder holds a file called that.
        QVERIFY(!NotificationText::isAllowedSound(QStringLiteral("agent.wav"), {}, folders));
    }
};

QTEST_GUILESS_MAIN(TstNotifications)
#include "tst_notifications.moc"
