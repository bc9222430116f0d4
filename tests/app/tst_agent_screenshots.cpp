/*
 * Shows three dialogs one after the other, filled with sample data, and saves a grab of each as a
 * PNG file. Without a target folder in the environment it skips, so ordinary runs write nothing.
 * Database and data path are set up first, and each option or row a dialog may read is stored
 * before that dialog is built.
 */
#include "DbTestEngine.h"
#include "StoredAccount.h"
#include "EbayKlFixture.h"

#include "MainWindow.h"

#include "db/Dbfunc.h"
#include "messages/QuestionDialog.h"
#include "searchagents/NewSearch.h"
#include "searchagents/SearchAgentSetup.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QtTest>

// Pictures of the agent editor, the settings for all agents and the
// enquiry dialog (docs/SCREENSHOT.md): KV_SCREENSHOT_DIR=<folder> keeps them.
class TestAgentScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void screenshots()
    {
        const QString target = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        QDir().mkpath(target);
        // Comes before the first dialog, so that the program's resources are there when its
        // widgets are built.
        MainWindow::initResources();
        DbTestEngine env(QStringLiteral("sqlite"));
        qApp->setProperty("currentDataPath", env.dataDir());
        auto db = env.openMain();
        {
            // The block destroys the editor before the next dialog opens.
            NewSearch editor(QStringLiteral("Kinderfahrräder Berlin"),
                             QStringLiteral("https://www.kleinanzeigen.de/s-berlin/kinderfahrrad/k0l3331"), 10, 1, 1,
                             nullptr, false, QStringLiteral("gong.wav"), QStringLiteral("defekt,*bastler, Ersatzteile"));
            editor.show();
            // Grabbing waits until the window is on screen, so that its layout is complete.
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QVERIFY(editor.grab().save(QDir(target).filePath(QStringLiteral("newsearch.png"))));
        }
        db->setOption(QStringLiteral("globalignore"), QStringLiteral("defekt,bastler"));
        {
            SearchAgentSetup settings;
            settings.show();
            QVERIFY(QTest::qWaitForWindowExposed(&settings));
            QVERIFY(settings.grab().save(QDir(target).filePath(QStringLiteral("searchagentsetup.png"))));
        }
        EbayKlFixture relay;
        // A copy, so the fixture's own account keeps its values; name and phone are invented for
        // the picture.
        AccountItem account = relay.account;
        account.myname = QStringLiteral("Anna Beispiel");
        account.myphone = QStringLiteral("030 1234567");
        storeActiveAccount(account, QStringLiteral("Hauptkonto"));
        // Stored before the dialog is constructed, so that it can already find the template.
        db->insertRecord({ { "messagename", "Noch da?" }, { "messagetext", "Ist das noch zu haben?" }, { "account", 0 } },
                         QStringLiteral("messagetemplates"));
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("1"),
                              QStringLiteral("Kinderfahrrad 20 Zoll"));
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("MessageField"))
            ->setPlainText(QStringLiteral("Hallo, ist das Fahrrad noch zu haben? Viele Grüße"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QDir(target).filePath(QStringLiteral("questiondialog.png"))));
    }
};

QTEST_MAIN(TestAgentScreenshots)
#include "tst_agent_screenshots.moc"
