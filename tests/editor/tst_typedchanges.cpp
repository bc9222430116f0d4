/*
 * Drives a real AddItem window over a fixture database and checks two things: what
 * hasTypedChanges() reports, and whether leaving the window puts a question. The _data() functions
 * pass callables or plain values as columns, and QTest runs the matching test once per row, with
 * init() before and cleanup() after it. Each test stores its data first, shows the editor, waits
 * until it is exposed and only then acts, so that loading is kept apart from the simulated input.
 * The attribute test also waits for a form that appears later than the window.
 */
#include "EditorFixture.h"

#include "categories/AttributeForm.h"
#include "categories/Categories.h"
#include "common/Clock.h"
#include "common/ServiceEndpoints.h"
#include "editor/AddItem.h"
#include "ui_AddItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QTcpServer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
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
    void closingOverChangesAsks_data();
    void closingOverChangesAsks();
    void attributeChangesAsk_data();
    void attributeChangesAsk();

private:
    std::unique_ptr<EditorFixture> f;
};

void TestTypedChanges::init()
{
    f = std::make_unique<EditorFixture>();
}

void TestTypedChanges::cleanup()
{
    // The editors are locals of the tests, so they are gone before the fixture whose database
    // pointer they hold. The endpoints are a process-wide instance that attributeChangesAsk()
    // points at a local port; reloading them here keeps that address from reaching the next row.
    f.reset();
    ServiceEndpoints::instance().reload();
}

using Action = std::function<void(AddItem &)>;
// QTest keeps column values by their meta type, so the std::function has to be declared as one to
// pass through addColumn() and QFETCH.
Q_DECLARE_METATYPE(Action)

void TestTypedChanges::sellersActionsCount_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("changed");
    // The lambda is wrapped in Action because the stream operator takes the type it is given: a
    // bare lambda would not match the column's type.
    QTest::newRow("nothing") << Action([](AddItem &) {}) << false;
    QTest::newRow("every tab shown") << Action([](AddItem &e) {
        for (int i = 0; i < e.ui->tabWidget->count(); ++i)
            e.ui->tabWidget->setCurrentIndex(i);
    }) << false;
    QTest::newRow("history clicked") << Action([](AddItem &e) {
        e.ui->tabWidget->setCurrentWidget(e.ui->tabHistorie);
        QTreeWidget *history = e.ui->HistorieWidget;
        // Emitting the signal replaces a mouse click at the item's position. An empty tree has no
        // item 0 to pass, hence the check.
        if (history->topLevelItemCount() > 0)
            emit history->itemClicked(history->topLevelItem(0), 0);
    }) << false;
    // setText() emits textChanged() but not textEdited(), while the key events of the next row
    // emit both. The pair of rows pins that difference.
    QTest::newRow("title set by the window") << Action([](AddItem &e) { e.ui->title->setText("Anders"); }) << false;
    QTest::newRow("title typed") << Action([](AddItem &e) { QTest::keyClicks(e.ui->title, "x"); }) << true;
    QTest::newRow("description typed") << Action([](AddItem &e) { QTest::keyClicks(e.ui->desc, "x"); }) << true;
    QTest::newRow("pictures removed") << Action([](AddItem &e) {
        e.ui->tabWidget->setCurrentWidget(e.ui->tabPics);
        e.findChild<QPushButton *>(QStringLiteral("removeFilesButton"))->click();
    }) << true;
    // setChecked() can emit toggled() but not clicked(); click() in the next row emits clicked()
    // too. The same button therefore gives false here and true there.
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
    // A whatwedo row with the ad's id, so that the ad has a past for the row that clicks the
    // history.
    f->db->execSql(QStringLiteral("INSERT INTO whatwedo (dbid, indate, infotext) VALUES (%1, '2024-03-07 14:05:00', 'x')")
                       .arg(id));
    AddItem editor(f->db.get(), -10, nullptr, { QString::number(id) }, false);
    editor.show();
    // Key events need a window that is really up. A failed QVERIFY returns from the test at once,
    // so the action never runs on a hidden editor.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    action(editor);
    QCOMPARE(editor.hasTypedChanges(), changed);
}

void TestTypedChanges::closingOverChangesAsks_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("yes");
    // Three ways with three rows each make nine. Without typing there is no question, so one row
    // per way is enough and its "yes" is not used.
    for (const char *way : { "Abbrechen", "X", "Escape" }) {
        QTest::addRow("%s, nothing typed", way) << way << false << false;
        QTest::addRow("%s, typed, no", way) << way << true << false;
        QTest::addRow("%s, typed, yes", way) << way << true << true;
    }
}

// Every way out of an editor with the seller's changes asks first: a no
// keeps the window with what was typed, a yes closes it; an editor without
// changes closes without a question.
void TestTypedChanges::closingOverChangesAsks()
{
    QFETCH(QString, way);
    QFETCH(bool, typed);
    QFETCH(bool, yes);
    f->addAllAccounts();
    AddItem editor(f->db.get(), -10, nullptr, {}, false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    if (typed)
        QTest::keyClicks(editor.ui->title, "Sofa");
    // The answer is set before leaving, because the question comes up inside the click, close or
    // key call, and its outcome is checked right after that call returns.
    f->messages.answerNext(yes);
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    if (way == QLatin1String("Abbrechen"))
        editor.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    else if (way == QLatin1String("X"))
        editor.close();
    else
        QTest::keyClick(editor.ui->title, Qt::Key_Escape);
    QCOMPARE(f->messages.count(), typed ? 1 : 0);
    if (typed) {
        QCOMPARE(f->messages.last().type, MessageBoxRequest::Question);
        // QCOMPARE wants both sides of one type, hence the cast of the editor to QWidget.
        QCOMPARE(f->messages.last().parent.data(), static_cast<QWidget *>(&editor));
    }
    // Typed with a no gives false: no signal, the window still visible, the title still "Sofa".
    // Typed with a yes, or nothing typed, gives true: one signal and a hidden window.
    const bool closes = !typed || yes;
    QCOMPARE(removed.count(), closes ? 1 : 0);
    QCOMPARE(editor.isVisible(), !closes);
    if (!closes)
        QCOMPARE(editor.ui->title->text(), QStringLiteral("Sofa"));
}

using FormAction = std::function<void(const Categories &)>;
Q_DECLARE_METATYPE(FormAction)

namespace {

// Finds a form field by its accessible name, which is the attribute's name. The result is null
// when no field has that name or when the field is of another class than T, so callers must name
// the right widget class.
template <typename T>
T *attribute(const Categories &picker, const QString &name)
{
    for (QWidget *w : picker.attributeForm().widgets()) {
        if (w->accessibleName() == name)
            return qobject_cast<T *>(w);
    }
    return nullptr;
}

} // namespace

void TestTypedChanges::attributeChangesAsk_data()
{
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<bool>("typed");
    QTest::newRow("form filled, nothing typed") << FormAction([](const Categories &) {}) << false;
    QTest::newRow("text typed") << FormAction([](const Categories &p) {
        QTest::keyClicks(attribute<QLineEdit>(p, "marke"), "x");
    }) << true;
    QTest::newRow("list chosen") << FormAction([](const Categories &p) {
        // The ad starts with "rot", and the description lists "Blau" after it, so Down has an
        // entry to move to.
        QTest::keyClick(attribute<QComboBox>(p, "farbe"), Qt::Key_Down);
    }) << true;
    QTest::newRow("box clicked") << FormAction([](const Categories &p) {
        attribute<QCheckBox>(p, "klima")->click();
    }) << true;
    QTest::newRow("number turned") << FormAction([](const Categories &p) {
        QTest::keyClick(attribute<QDoubleSpinBox>(p, "hubraum"), Qt::Key_Up);
    }) << true;
}

// The attribute form is made after the editor, with the category the
// picker selects: what the seller changes there counts as well, what the
// picker fills in from the ad never.
void TestTypedChanges::attributeChangesAsk()
{
    QFETCH(FormAction, action);
    QFETCH(bool, typed);
    f->addAllAccounts();
    // The day's tree and description of the category; suggestions go to a
    // server that never answers.
    QTcpServer silent;
    // Port 0 lets the system pick a free port. Nothing here ever writes to a connection, so a
    // request stays pending instead of failing.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    ServiceEndpoints::instance().setUrl("kvapiurl", QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    const QString today = Clock::today().toString("yyyy-MM-dd");
    f->db->setOption("ebayklcats", R"({"category":{"value":{"category":[
        {"id":"1","localized-name":{"value":"Fahrzeuge"},"category":[
           {"id":"111","localized-name":{"value":"Reifen"}}]}]}}})");
    // The id 111 must agree in the tree, in both attr_ref_111 option names and in the ad's
    // categoryid; both date options carry the same day.
    f->db->setOption("catref", today);
    f->db->setOption("attr_ref_111", today);
    // The types decide the widgets the actions cast to: STRING a line edit, ENUM a combo box,
    // BOOLEAN a check box, FLOAT a double spin box.
    f->db->setOption("attr_ref_111_data", R"({"declaredType":"ad","ad":{"value":{"attributes":{"attribute":[
        {"name":"marke","type":"STRING","localized-label":"Marke"},
        {"name":"farbe","type":"ENUM","localized-label":"Farbe",
         "supported-value":[{"localized-label":"Rot","value":"rot"},{"localized-label":"Blau","value":"blau"}]},
        {"name":"klima","type":"BOOLEAN","localized-label":"Klima"},
        {"name":"hubraum","type":"FLOAT","localized-label":"Hubraum"}]}}}})");
    const int id = f->addItem({ { "title", "Reifen" }, { "desc", "Text" }, { "price", 10 }, { "ebay_active", 1 },
                                { "categoryid", "111" }, { "attribute", "marke=Acme|farbe=rot|klima=1|hubraum=1.5" } });
    AddItem editor(f->db.get(), -10, nullptr, { QString::number(id) }, false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.ui->tabWidget->setCurrentWidget(editor.ui->ebayKlPage);
    Categories *picker = editor.ebayCategories;
    QVERIFY(picker);
    // The form arrives some time after its tab is shown. The lookup stays null until the last
    // attribute has its spin box, so this polls for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(attribute<QDoubleSpinBox>(*picker, "hubraum") && !picker->isLoading(), 5000);
    // The stored text has to come back unchanged before the action runs; otherwise late filling
    // could be mistaken for input.
    QCOMPARE(picker->attributesText(), QStringLiteral("marke=Acme|farbe=rot|klima=1|hubraum=1.5"));

    action(*picker);
    QCOMPARE(editor.hasTypedChanges(), typed);
    // The answer is no, so a changed form keeps the window and sends no signal, while an untouched
    // one closes and sends one.
    f->messages.answerNext(false);
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    editor.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(f->messages.count(), typed ? 1 : 0);
    if (typed)
        QCOMPARE(f->messages.last().type, MessageBoxRequest::Question);
    QCOMPARE(removed.count(), typed ? 0 : 1);
}

QTEST_MAIN(TestTypedChanges)
#include "tst_typedchanges.moc"
