/*
 * Drives the import and export actions of one real main window, which both tests share, and checks
 * what comes out: a modal dialog, a JSON file, a message and a stored path. initTestCase installs
 * a recorder for message boxes and seeds one account and one ad before it builds the window, so
 * the list starts with a known row. The export test selects that row and answers the file question
 * through a chooser function. Recorder and chooser are global hooks, so cleanupTestCase clears
 * both once the window is gone.
 */
#include "MainWindow.h"
#include "ProgramHome.h"

#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "io/CsvImport.h"
#include "io/ExportAction.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Import and export as the user reaches them in the real main window: the
// menu actions open the import dialog (marked as an open window while it
// runs) and export the selected ads.
class TestMainWindowIo : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    QString m_dataDir;
    QList<MessageBoxRequest> m_shown;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    QAction *action(const char *name) const
    {
        return w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_dataDir = m_home.dataDir();
        // Set before the window exists, so that a box raised during its start is recorded too;
        // true is the answer to each request.
        setMessageBoxHandler([this](const MessageBoxRequest &request) {
            m_shown << request;
            return true;
        });
        m_home.accepted([&](Dbfunc &db) {
            db.insertRecord({ { "platform", "markt.de" }, { "username", "laden" }, { "active", 1 } }, QStringLiteral("accounts"));
            db.insertRecord({ { "title", "Fahrrad" }, { "folder", -9 }, { "folderactive", 0 }, { "price", 90 } },
                            QStringLiteral("items"));
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Retries while events run, because the row may arrive after the window is exposed; the
        // export test relies on it being topLevelItem(0).
        QTRY_COMPARE(list()->topLevelItemCount(), 1);
    }

    void cleanupTestCase()
    {
        delete w;
        setMessageBoxHandler({});
        ExportAction::setFileChooser({});
    }

    // The import action opens the dialog; "windowIsOpen" is 1 while it is
    // open and 0 again afterwards.
    void importOpensTheDialog()
    {
        bool seen = false;
        QVariant openFlag;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<CsvImport *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            seen = true;
            openFlag = qApp->property("windowIsOpen");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        // Started before the trigger, which returns only after the modal dialog has closed: the
        // ticks run in the dialog's own event loop, and the one that finds it presses Cancel.
        poll.start(20);
        action("actionImportieren")->trigger();
        QVERIFY(seen);
        QCOMPARE(openFlag.toInt(), 1);
        // An unset property converts to 0 as well, so it takes the 1 seen above to prove that the
        // mark was set and then taken back.
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }

    // The export action writes the selected ads into the chosen file.
    void exportWritesTheSelection()
    {
        const QString target = m_home.filePath(QStringLiteral("ads.json"));
        ExportAction::setFileChooser([&](QWidget *, const QString &) { return target; });
        list()->clearSelection();
        list()->topLevelItem(0)->setSelected(true);
        // Drops what earlier steps recorded, so that the size of 1 below counts the export's
        // message alone.
        m_shown.clear();
        action("actionExportieren")->trigger();
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray ads = QJsonDocument::fromJson(file.readAll()).object().value("ads").toArray();
        QCOMPARE(ads.size(), 1);
        QCOMPARE(ads.first().toObject().value("title").toString(), QStringLiteral("Fahrrad"));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().text, QStringLiteral("Es wurden 1 Anzeige(n) erfolgreich exportiert"));
        QCOMPARE(QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).value("MainWindow/exportpath").toString(),
                 target);
    }
};

QTEST_MAIN(TestMainWindowIo)
#include "tst_mainwindow_io.moc"
