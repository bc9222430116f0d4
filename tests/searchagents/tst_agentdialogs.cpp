/*
 * Drives the agent editor and the dialog with the settings for all agents through their widgets,
 * and checks what they return or store. init() gives each test a fresh SQLite engine and publishes
 * its data directory as an application property before a dialog exists; cleanup() takes both down
 * again. The tests reach into the dialogs by object name and replace message boxes, opened
 * addresses and the sound player with recorders. The ignore-word conversion is tested on its own
 * first, then again through the text fields, where line breaks behave differently.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "db/Dbfunc.h"
#include "searchagents/IgnoreWordsText.h"
#include "searchagents/NewSearch.h"
#include "searchagents/SearchAgentSetup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The agent editor and the settings for all agents.
class TestAgentDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbTestEngine> env;
    std::unique_ptr<Dbfunc> db;

    // Finds a widget by type and object name, which makes the names used below part of what the
    // tests pin. findChild gives null when nothing matches.
    template <class T>
    static T *child(QObject &parent, const char *name)
    {
        return parent.findChild<T *>(QLatin1String(name));
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when the function returns, so the bytes are on disk before the caller
        // hands the path to a dialog.
        file.write(bytes);
    }

private slots:
    void init()
    {
        env = std::make_unique<DbTestEngine>(QStringLiteral("sqlite"));
        qApp->setProperty("currentDataPath", env->dataDir());
        db = env->openMain();
    }
    void cleanup()
    {
        // The connection goes before the engine that opened it, and the remaining connections are
        // removed last, when no Dbfunc of this test uses them.
        db.reset();
        env.reset();
        Dbfunc::removeAllConnections();
    }

    void ignoreWordsText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // For display each comma is followed by one blank, whether or not the stored text had it.
        // Storage leaves blanks after a comma as they were typed.
        QTest::newRow("mixed separators") << "a,b, c" << "a, b, c" << "a, b, c" << "a, b, c";
        QTest::newRow("old line breaks") << "a\nb\rc" << "a, b, c" << "a\nb" << "a,b";
        // CR and LF count as two separators here, so an empty entry appears between them: "a, , b"
        // for display and "a,,b" for storage.
        QTest::newRow("CR LF") << "a\r\nb" << "a, , b" << "a\r\nb" << "a,,b";
    }

    void ignoreWordsText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(IgnoreWordsText::forDisplay(stored), shown);
        QCOMPARE(IgnoreWordsText::forStorage(typed), kept);
    }

    void editorShowsAndReturnsValues()
    {
        NewSearch editor(QStringLiteral("Räder"), QStringLiteral("https://a\nhttps://b"), 12, 0, 1, nullptr, true,
                         QStringLiteral("ping.wav"), QStringLiteral("a,b, c\r\nd"));
        // The CR LF between c and d becomes two separators, as in the conversion test above, hence
        // the empty entry before d.
        QCOMPARE(child<QPlainTextEdit>(editor, "ignoreThis")->toPlainText(), QStringLiteral("a, b, c, , d"));
        QCOMPARE(child<QSpinBox>(editor, "stepbox")->value(), 12);
        QVERIFY(!child<QCheckBox>(editor, "hasreadbox")->isChecked());
        QVERIFY(child<QCheckBox>(editor, "searchactive")->isChecked());
        QVERIFY(child<QToolButton>(editor, "PlaySound")->isEnabled());
        QVERIFY(child<QLabel>(editor, "SizeLabelFix")->isHidden());
        QCOMPARE(editor.searchName(), QStringLiteral("Räder"));
        QCOMPARE(editor.searchUrls(), QStringLiteral("https://a\nhttps://b"));
        QCOMPARE(editor.hasRead(), 0);
        QCOMPARE(editor.isActive(), 1);
        QVERIFY(editor.notifyPerEmail());
        QCOMPARE(editor.soundFile(), QStringLiteral("ping.wav"));
        // Three typed lines (the field keeps one break for a CR LF).
        child<QPlainTextEdit>(editor, "ignoreThis")->setPlainText(QStringLiteral("eins\nzwei\r\ndrei"));
        // On raw text the CR LF would leave an empty entry. Having passed through the field it is
        // a single break, so three words give two commas.
        QCOMPARE(editor.ignoreWords(), QStringLiteral("eins,zwei,drei"));
        child<QToolButton>(editor, "DeleteSound")->click();
        QVERIFY(editor.soundFile().isEmpty());
        QVERIFY(!child<QToolButton>(editor, "PlaySound")->isEnabled());
    }

    void editorChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("urls");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        // Blanks alone count as no name. The address in this row is valid, so the message can come
        // from the name check alone.
        QTest::newRow("blank name") << "   " << "https://x" << "Bitte eine Suchbezeichnung angeben" << "searchname";
        QTest::newRow("no address") << "Räder" << " \n" << "Bitte eine URL angeben, die durchsucht werden kann"
                                    << "searchurl";
        QTest::newRow("no http") << "Räder" << "www.kleinanzeigen.de/s-rad"
                                 << "Die SuchURL scheint nicht richtig zu sein, bitte prüfen" << "searchurl";
        // One line with an http address in any letter case is enough; the first line, which is no
        // link, does not lead to a refusal.
        QTest::newRow("upper case, second line") << "Räder" << "kein Link\nHTTPS://WWW.QUOKA.DE/x" << "" << "";
    }

    void editorChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, urls);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        // Must exist before accept() runs, since that call is where the message is raised.
        MessageBoxRecorder boxes;
        NewSearch editor(name, urls, 5, 1, 1, nullptr, false, QString(), QString());
        editor.show();
        // The checks at the end read the dialog's visibility and the application's focus widget,
        // which mean nothing for a window that was never shown.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.accept();
        // An empty expected message marks input that must pass: no box, and the dialog closes as
        // accepted.
        if (shown.isEmpty()) {
            QCOMPARE(boxes.count(), 0);
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            QCOMPARE(editor.searchUrls(), urls);   // stored as typed
            return;
        }
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, shown);
        QCOMPARE(boxes.last().kind, 1);
        // Refused input keeps the dialog open and puts the cursor into the field that has to be
        // corrected.
        QVERIFY(editor.isVisible());
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    }

    void soundIsCopiedIntoTheDataFolder()
    {
        QTemporaryDir other;
        const QString source = other.filePath(QStringLiteral("gong.wav"));
        writeFile(source, "RIFF-new");
        // A different file of the same name is already there. The two contents differ so that the
        // test can tell a real overwrite from a copy that was skipped.
        writeFile(env->dataDir() + QStringLiteral("/gong.wav"), "RIFF-old");
        NewSearch editor(QStringLiteral("x"), QString(), 5, 1, 1, nullptr, false, QString(), QString());
        editor.handleFileSaveAsBeforeCloseSelected(source);
        QCOMPARE(editor.soundFile(), QStringLiteral("gong.wav"));
        QFile copied(env->dataDir() + QStringLiteral("/gong.wav"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("RIFF-new"));
        QCOMPARE(db->getOption(QStringLiteral("lastSoundDir")), QFileInfo(source).absolutePath());
        QStringList played;
        // The player is static and the lambda refers to the local list, so it has to be removed
        // again before that list goes out of scope.
        NewSearch::setSoundPlayer([&](const QString &path) { played << path; });
        child<QToolButton>(editor, "PlaySound")->click();
        NewSearch::setSoundPlayer({});
        QCOMPARE(played.size(), 1);
        QVERIFY(played.first().endsWith(QLatin1String("/gong.wav")));

        // Not a ".wav": nothing is copied, the chosen sound stays.
        writeFile(other.filePath(QStringLiteral("evil.exe")), "MZ");
        editor.handleFileSaveAsBeforeCloseSelected(other.filePath(QStringLiteral("evil.exe")));
        QCOMPARE(editor.soundFile(), QStringLiteral("gong.wav"));
        QVERIFY(!QFile::exists(env->dataDir() + QStringLiteral("/evil.exe")));

        // The file already in the data folder is kept and shown.
        NewSearch again(QStringLiteral("x"), QString(), 5, 1, 1, nullptr, false, QString(), QString());
        // Source and target are the same path here. Deleting the target before copying would
        // destroy the sound, which is what the last check guards against.
        again.handleFileSaveAsBeforeCloseSelected(env->dataDir() + QStringLiteral("/gong.wav"));
        QCOMPARE(again.soundFile(), QStringLiteral("gong.wav"));
        QVERIFY(QFile::exists(env->dataDir() + QStringLiteral("/gong.wav")));
    }

    void helpOpensTheAgentPage()
    {
        UrlRecorder urls;
        qApp->setProperty("helpurl", QStringLiteral("https://hilfe.example.org"));
        NewSearch editor(QStringLiteral("x"), QString(), 5, 1, 1, nullptr, false, QString(), QString());
        child<QDialogButtonBox>(editor, "buttonBox")->button(QDialogButtonBox::Help)->click();
        // The page name is appended to the helpurl property with a slash, so the property is set
        // here without one at its end.
        QCOMPARE(urls.openedUrls(), QStringList{ QStringLiteral("https://hilfe.example.org/help-agent") });
    }

    void settingsShowAndStore()
    {
        db->setOption(QStringLiteral("globalignore"), QStringLiteral("a,b, c\nd"));
        db->setOption(QStringLiteral("a_noduplicate"), QStringLiteral("1"));
        {
            SearchAgentSetup settings;
            QCOMPARE(child<QPlainTextEdit>(settings, "plainTextEdit")->toPlainText(), QStringLiteral("a, b, c, d"));
            QVERIFY(child<QCheckBox>(settings, "NoDuplicate")->isChecked());
            // Equal minimum and maximum sizes mean the dialog cannot be resized.
            QCOMPARE(settings.minimumSize(), QSize(673, 327));
            QCOMPARE(settings.maximumSize(), QSize(673, 327));
            settings.accept();
            QCOMPARE(settings.result(), int(QDialog::Accepted));
        }
        // accept() writes back the text as displayed. An option nobody edited is therefore
        // rewritten too, from "a,b, c\nd" to "a, b, c, d".
        QCOMPARE(db->getOption(QStringLiteral("globalignore")), QStringLiteral("a, b, c, d"));
        SearchAgentSetup settings;
        // The field turns the CR LF into one break, so the stored value is "x,y" without an empty
        // entry.
        child<QPlainTextEdit>(settings, "plainTextEdit")->setPlainText(QStringLiteral("x\r\ny"));
        child<QCheckBox>(settings, "NoDuplicate")->setChecked(false);
        settings.accept();
        QCOMPARE(db->getOption(QStringLiteral("globalignore")), QStringLiteral("x,y"));
        // An empty text, not "0".
        QCOMPARE(db->selectValue(QStringLiteral("SELECT optionvalue FROM options WHERE optionname = 'a_noduplicate'")),
                 QString(""));
    }
};

QTEST_MAIN(TestAgentDialogs)
#include "tst_agentdialogs.moc"
