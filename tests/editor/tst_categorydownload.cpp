#include "BusyWait.h"
#include "ClosedPort.h"
#include "EditorFixture.h"
#include "SaveHelpers.h"

#include "categories/Categories.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "editor/AddItem.h"
#include "ui_AddItem.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTreeWidget>
#include <QtTest>

using namespace SaveHelpers;

// The category tree of a marketplace tab comes from a download (the day's
// category file, the eBay Kleinanzeigen tree of the relay) through the real
// adapters. The editor stays the seller's while it runs: every way out
// closes it at once, the download ends with it, and a download that fails
// says why.
class TestCategoryDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorClosesWhileTheTreeGetsNoAnswer_data();
    void editorClosesWhileTheTreeGetsNoAnswer();
    void failedDownloadSaysWhy_data();
    void failedDownloadSaysWhy();
    void okWithoutTreeKeepsTheAttributes_data();
    void okWithoutTreeKeepsTheAttributes();

private:
    static void addTabs();
    // The editor of one ad on the tab, its picker waiting for the tree.
    static Categories *openTab(AddItem &editor, const QString &tab);
    // An ad with eBay Kleinanzeigen and markt.de categories and attributes,
    // the relay and markt.de at the port of 127.0.0.1.
    int addCategorizedAd(quint16 port);
    // Its editor, shown, deleted when it closes.
    AddItem *openEditor(int id);
    // The ad still has the categories and attributes it was made with.
    bool keepsItsCategories(int id);

    std::unique_ptr<EditorFixture> f;
};

void TestCategoryDownload::init()
{
    f = std::make_unique<EditorFixture>();
}

void TestCategoryDownload::cleanup()
{
    f.reset();
    ServiceEndpoints::instance().reload();
}

void TestCategoryDownload::addTabs()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("markt.de file") << "tabMarktDe";
    QTest::newRow("eBay Kleinanzeigen tree") << "ebayKlPage";
}

int TestCategoryDownload::addCategorizedAd(quint16 port)
{
    f->addAllAccounts();
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    for (const char *endpoint : { "kvapiurl", "marktdeapi" })
        ServiceEndpoints::instance().setUrl(QLatin1String(endpoint), address);
    return f->addItem({ { "title", "Roller" }, { "desc", "Text" }, { "price", 10 }, { "myname", "Max" },
                        { "ebay_active", 1 }, { "categoryid", "161" }, { "attribute", "farbe=rot" },
                        { "marktde_active", 1 }, { "marktdecatid", "1101" }, { "marktdecatattr", "zustand=neu" } });
}

AddItem *TestCategoryDownload::openEditor(int id)
{
    auto *editor = new AddItem(f->db.get(), -10, nullptr, { QString::number(id) }, false);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    return editor;
}

bool TestCategoryDownload::keepsItsCategories(int id)
{
    const QVariantMap stored = item(f->db.get(), id);
    const QStringList now = { stored.value("categoryid").toString(), stored.value("attribute").toString(),
                              stored.value("marktdecatid").toString(), stored.value("marktdecatattr").toString() };
    const QStringList made = { "161", "farbe=rot", "1101", "zustand=neu" };
    if (now == made)
        return true;
    qWarning() << "stored:" << now;
    return false;
}

Categories *TestCategoryDownload::openTab(AddItem &editor, const QString &tab)
{
    QElapsedTimer clock;
    clock.start();
    editor.ui->tabWidget->setCurrentWidget(editor.findChild<QWidget *>(tab));
    if (clock.elapsed() >= BusyWait::kAnswersWithinMs)
        return nullptr;
    Categories *picker = tab == QLatin1String("tabMarktDe") ? editor.marktdeCategories : editor.ebayCategories;
    if (!picker)
        return nullptr;
    // The picker starts its tree a second after it was made.
    if (!QTest::qWaitFor([&] { return picker->isDownloadingTree(); }, 5000))
        return nullptr;
    return picker;
}

void TestCategoryDownload::editorClosesWhileTheTreeGetsNoAnswer_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("way");
    for (const char *way : { "Abbrechen", "X", "Escape", "OK" }) {
        QTest::addRow("markt.de file, %s", way) << "tabMarktDe" << way;
        QTest::addRow("eBay Kleinanzeigen tree, %s", way) << "ebayKlPage" << way;
    }
}

// A server that takes the request and never answers: the tree says it
// loads, the window answers, and Abbrechen, the window's X, Escape and OK
// end the editor at once. OK saves the ad with the category and attributes
// it had, which the unloaded picker never showed.
void TestCategoryDownload::editorClosesWhileTheTreeGetsNoAnswer()
{
    QFETCH(QString, tab);
    QFETCH(QString, way);
    QTcpServer silent;   // connections wait in the backlog, unanswered
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const int id = addCategorizedAd(silent.serverPort());
    QPointer<AddItem> editor = openEditor(id);
    Categories *picker = openTab(*editor, tab);
    QVERIFY(picker);
    // It asked the same server for suggestions, off the window's thread too.
    QVERIFY(picker->isLoadingSuggestions());
    QCOMPARE(picker->categoryTree()->headerItem()->text(0), QStringLiteral("Lade Kategorien..."));
    QVERIFY(!editor->isBusy());
    const qint64 longest = BusyWait::longestGapWithin(300);
    QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
    QVERIFY(picker->isDownloadingTree());

    QSignalSpy removed(editor.data(), &AddItem::RemoveMeFromList);
    QElapsedTimer clock;
    clock.start();
    if (way == QLatin1String("Abbrechen"))
        editor->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    else if (way == QLatin1String("X"))
        editor->close();
    else if (way == QLatin1String("Escape"))
        QTest::keyClick(editor->ui->title, Qt::Key_Escape);
    else
        editor->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(removed.count(), 1);
    qInfo() << way << "closed the editor in" << clock.elapsed() << "ms";
    QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
    // Its deletion ends the downloads without holding up the window.
    const qint64 gap = BusyWait::longestGapWithin(200);
    QVERIFY2(gap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(gap)));
    QVERIFY(!editor);
    QCOMPARE(PeerCall::running(), 0);
    QCOMPARE(PeerCall::liveThreads(), 0);
    QCOMPARE(f->messages.count(), 0);
    QVERIFY(keepsItsCategories(id));
    QCOMPARE(QDir(f->db->dataPath()).entryList({ QStringLiteral("*.download*") }), QStringList());
}

void TestCategoryDownload::failedDownloadSaysWhy_data()
{
    addTabs();
}

// A server that refuses the connection: the tree says there are no
// categories and a window names the marketplace and the reason.
void TestCategoryDownload::failedDownloadSaysWhy()
{
    QFETCH(QString, tab);
    f->addAllAccounts();
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort());
    for (const char *endpoint : { "kvapiurl", "marktdeapi" })
        ServiceEndpoints::instance().setUrl(QLatin1String(endpoint), address);
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.show();
    Categories *picker = openTab(editor, tab);
    QVERIFY(picker);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading(), 10000);
    QCOMPARE(picker->categoryTree()->headerItem()->text(0), QStringLiteral("Keine Kategorien verfügbar..."));
    QCOMPARE(f->messages.count(), 1);
    const QString platform = tab == QLatin1String("tabMarktDe") ? QStringLiteral("markt.de")
                                                                  : QStringLiteral("eBay Kleinanzeigen");
    const QStringList lines = f->messages.last().text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("Die Kategorien für %1 konnten nicht geladen werden").arg(platform));
    QVERIFY2(lines.size() > 1 && !lines.value(1).trimmed().isEmpty(), qPrintable(f->messages.last().text));
    QCOMPARE(f->messages.last().kind, 1);
}

void TestCategoryDownload::okWithoutTreeKeepsTheAttributes_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("refused");
    for (const bool refused : { true, false }) {
        const char *when = refused ? "refused, OK after the failure" : "silent, OK before the tree starts";
        QTest::addRow("markt.de file, %s", when) << "tabMarktDe" << refused;
        QTest::addRow("eBay Kleinanzeigen tree, %s", when) << "ebayKlPage" << refused;
    }
}

// A picker that shows no tree has an empty attribute form: OK saves the ad
// with the category and attributes it had, whether the tree could not be
// had or the seller was quicker than the picker's first load.
void TestCategoryDownload::okWithoutTreeKeepsTheAttributes()
{
    QFETCH(QString, tab);
    QFETCH(bool, refused);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const int id = addCategorizedAd(refused ? closedPort() : silent.serverPort());
    QPointer<AddItem> editor = openEditor(id);
    Categories *picker = nullptr;
    if (refused) {
        picker = openTab(*editor, tab);
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading(), 10000);
        QCOMPARE(picker->categoryTree()->headerItem()->text(0), QStringLiteral("Keine Kategorien verfügbar..."));
        QCOMPARE(f->messages.count(), 1);
    } else {
        editor->ui->tabWidget->setCurrentWidget(editor->findChild<QWidget *>(tab));
        picker = tab == QLatin1String("tabMarktDe") ? editor->marktdeCategories : editor->ebayCategories;
        QVERIFY(picker);
        QVERIFY(!picker->isLoading());
        QVERIFY(!picker->isDownloadingTree());
    }
    QVERIFY(!picker->showsTree());
    QVERIFY(!editor->isBusy());

    QSignalSpy removed(editor.data(), &AddItem::RemoveMeFromList);
    editor->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(removed.count(), 1);
    QTRY_VERIFY(!editor);
    QVERIFY(keepsItsCategories(id));
    QCOMPARE(f->messages.count(), refused ? 1 : 0);
}

QTEST_MAIN(TestCategoryDownload)
#include "tst_categorydownload.moc"
