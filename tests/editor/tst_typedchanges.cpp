#include "EditorFixture.h"

#include "editor/AddItem.h"
#include "ui_AddItem.h"

#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// Whether the seller changed anything in the editor: what the seller does
// counts, what the editor fills in by itself (loading, tabs, history) never.
class TestTypedChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sellersActionsCount_data();
    void sellersActionsCount();

private:
    std::unique_ptr<EditorFixture> f;
};

void TestTypedChanges::init()
{
    f = std::make_unique<EditorFixture>();
}

void TestTypedChanges::cleanup()
{
    f.reset();
}

using Action = std::function<void(AddItem &)>;
Q_DECLARE_METATYPE(Action)

void TestTypedChanges::sellersActionsCount_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("changed");
    QTest::newRow("nothing") << Action([](AddItem &) {}) << false;
    QTest::newRow("every tab shown") << Action([](AddItem &e) {
        for (int i = 0; i < e.ui->tabWidget->count(); ++i)
            e.ui->tabWidget->setCurrentIndex(i);
    }) << false;
    QTest::newRow("history clicked") << Action([](AddItem &e) {
        e.ui->tabWidget->setCurrentWidget(e.ui->tabHistorie);
        QTreeWidget *history = e.ui->HistorieWidget;
        if (history->topLevelItemCount() > 0)
            emit history->itemClicked(history->topLevelItem(0), 0);
    }) << false;
    QTest::newRow("title set by the window") << Action([](AddItem &e) { e.ui->title->setText("Anders"); }) << false;
    QTest::newRow("title typed") << Action([](AddItem &e) { QTest::keyClicks(e.ui->title, "x"); }) << true;
    QTest::newRow("description typed") << Action([](AddItem &e) { QTest::keyClicks(e.ui->desc, "x"); }) << true;
    QTest::newRow("price type set by the window") << Action([](AddItem &e) { e.ui->pricetype_1->setChecked(true); })
                                                  << false;
    QTest::newRow("price type clicked") << Action([](AddItem &e) { e.ui->pricetype_1->click(); }) << true;
}

void TestTypedChanges::sellersActionsCount()
{
    QFETCH(Action, action);
    QFETCH(bool, changed);
    f->addAllAccounts();
    const int id = f->addItem({ { "title", "Roller" }, { "desc", "Text" }, { "price", 10 } });
    f->db->execSql(QStringLiteral("INSERT INTO whatwedo (dbid, indate, infotext) VALUES (%1, '2024-03-07 14:05:00', 'x')")
                       .arg(id));
    AddItem editor(f->db.get(), -10, nullptr, { QString::number(id) }, false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    action(editor);
    QCOMPARE(editor.hasTypedChanges(), changed);
}

QTEST_MAIN(TestTypedChanges)
#include "tst_typedchanges.moc"
