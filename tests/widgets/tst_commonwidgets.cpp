/*
 * Checks small custom widgets by driving them directly and comparing the outcome: mouse, key and
 * wheel events go straight to the widget, layouts get their geometry by hand, and only the combo
 * box test shows a window. Tests share no widgets, but they do share the application palette,
 * which two of them change and which is therefore put back after each test. Where a widget answers
 * late, through a timer or a queued event, the test runs the event loop before it looks at the
 * result.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "widgets/ClickLabel.h"
#include "widgets/ComboBoxEx.h"
#include "widgets/FlowLayout.h"
#include "widgets/MacSplitter.h"
#include "widgets/OwnToolButton.h"
#include "widgets/OwnTreeView.h"
#include "widgets/ResizeTextEdit.h"
#include "widgets/SaveAsMenu.h"

namespace {

// Starts from the current application palette, so roles not named here keep their colours.
// setColor() without a colour group sets active, inactive and disabled alike, which lets a test
// read any group afterwards.
QPalette paletteWith(const QColor &window, const QColor &windowText)
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, windowText);
    p.setColor(QPalette::Text, windowText);
    return p;
}

// Reports one size both as hint and as minimum, so a layout has a single size to work with and the
// expected rectangles can be computed from the constructor argument alone.
class FixedWidget : public QWidget
{
public:
    explicit FixedWidget(const QSize &hint) : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, and cleanup() is called after each test rather than being
// one.
class TestCommonWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void clickLabelTellsSingleFromDouble();
    void flowLayoutWrapsAndSkipsHidden();
    void flowLayoutTakeAtOutsideList();
    void comboBoxLeavesWheelToParent();
    void resizeTextEditReturnKeys_data();
    void resizeTextEditReturnKeys();
    void saveAsMenuNeverOverwrites();
    void toolButtonFollowsPalette();
    void treeBackgroundFollowsPalette();
    void macSplitterSizes();
};

void TestCommonWidgets::cleanup()
{
    // The palette belongs to the whole application, so without this the dark colours of one test
    // would still be set when the next one starts.
    QApplication::setPalette(QPalette());
}

void TestCommonWidgets::clickLabelTellsSingleFromDouble()
{
    ClickLabel label;
    // Both signals carry this property as their first argument, which tells a receiver serving
    // several labels which one was hit.
    label.setProperty("myid", QStringLiteral("pic7"));
    label.resize(50, 20);
    QSignalSpy clicked(&label, &ClickLabel::clicked);
    QSignalSpy doubled(&label, &ClickLabel::doubleClicked);

    // A press alone does nothing.
    QTest::mousePress(&label, Qt::LeftButton);
    // Waits past the double click window while the button is still down, so a timer started by the
    // press would have fired by now.
    QTest::qWait(ClickLabel::DoubleClickWindowMs + 100);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&label, Qt::LeftButton);

    // One release: a click after the window, not before.
    QCOMPARE(clicked.count(), 0);
    // The click can only be reported once the window has passed without a second release, so the
    // test polls for up to a second instead of checking once.
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 1000);
    QCOMPARE(clicked.first().first().toString(), QStringLiteral("pic7"));
    QCOMPARE(doubled.count(), 0);

    // Three quick releases: one double click, then one click.
    clicked.clear();
    // The second release falls into the window opened by the first and turns the pair into a
    // double click, so no single click may follow for it. The third release must not pair with the
    // second: it opens a new window and ends as one click.
    QTest::mouseRelease(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.first().first().toString(), QStringLiteral("pic7"));
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 1000);
    QCOMPARE(doubled.count(), 1);
}

void TestCommonWidgets::flowLayoutWrapsAndSkipsHidden()
{
    QWidget host;
    // The arguments are margin 6, then spacing 4 horizontally and vertically; the sums below are
    // built from them.
    auto *flow = new FlowLayout(6, 4, 4);
    host.setLayout(flow);
    auto *a = new FixedWidget(QSize(40, 20));
    auto *hidden = new FixedWidget(QSize(40, 20));
    auto *b = new FixedWidget(QSize(40, 20));
    auto *wide = new FixedWidget(QSize(500, 30));
    auto *c = new FixedWidget(QSize(40, 20));
    for (QWidget *w : {static_cast<QWidget *>(a), static_cast<QWidget *>(hidden),
                       static_cast<QWidget *>(b), static_cast<QWidget *>(wide), static_cast<QWidget *>(c)})
        flow->addWidget(w);
    // The host is never shown, so isVisible() is false for all five widgets. Only the explicit
    // hide() sets this one apart, and that is the state the layout has to look at.
    hidden->hide();

    // With width 200 and margin 6, a row ends at x = 194. a covers 6 to 46 and b 50 to 90; wide
    // would start at 94 and need 500, so it moves to the next row at y = 30, and c follows at y =
    // 64.
    flow->setGeometry(QRect(0, 0, 200, 200));

    // The hidden widget leaves no gap.
    QCOMPARE(a->geometry(), QRect(6, 6, 40, 20));
    QCOMPARE(b->geometry(), QRect(6 + 40 + 4, 6, 40, 20));
    // Wider than the area: stands alone in its row.
    QCOMPARE(wide->geometry().topLeft(), QPoint(6, 6 + 20 + 4));
    QCOMPARE(c->geometry().topLeft(), QPoint(6, 6 + 20 + 4 + 30 + 4));
    // Height for the width: three rows plus the margins.
    QCOMPARE(flow->heightForWidth(200), 6 + 20 + 4 + 30 + 4 + 20 + 6);
    QVERIFY(flow->hasHeightForWidth());
    // An empty set means the layout asks for no more room than its hint in either direction.
    QCOMPARE(flow->expandingDirections(), Qt::Orientations());
    // Largest minimum size of the items plus twice the margin.
    QCOMPARE(flow->minimumSize(), QSize(500 + 12, 30 + 12));
}

void TestCommonWidgets::flowLayoutTakeAtOutsideList()
{
    // Qt walks a layout by index until it gets a null pointer, so an index outside the list,
    // negative ones included, has to give null rather than touch the list.
    FlowLayout flow(0, 0, 0);
    QCOMPARE(flow.takeAt(0), nullptr);
    QCOMPARE(flow.takeAt(-1), nullptr);
    QCOMPARE(flow.itemAt(3), nullptr);
}

void TestCommonWidgets::comboBoxLeavesWheelToParent()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *combo = new ComboBoxEx;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The middle entry leaves room both ways: a combo box that took the wheel would move to index
    // 2 or 0, so either direction would show up.
    combo->setCurrentIndex(1);
    layout->addWidget(combo);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    for (int delta : {-120, 120}) {
        const QPoint pos = combo->rect().center();
        QWheelEvent wheel(pos, combo->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Starts from the accepted state, so a wheel event found ignored afterwards was ignored
        // during delivery and not from the outset.
        wheel.accept();
        QApplication::sendEvent(combo, &wheel);
        // Ignored, so Qt hands it on to the parent (a scroll area scrolls).
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(combo->currentIndex(), 1);
    }
}

void TestCommonWidgets::resizeTextEditReturnKeys_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("sends");
    // The column counts text blocks after the key press. Plain Return sends and must not also
    // break the line, so one block stays; Shift+Return splits the text into two; Ctrl+Return does
    // neither.
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("return sends") << int(Qt::NoModifier) << 1 << 1;
    QTest::newRow("shift+return new line") << int(Qt::ShiftModifier) << 0 << 2;
    QTest::newRow("ctrl+return to the edit") << int(Qt::ControlModifier) << 0 << 1;
}

void TestCommonWidgets::resizeTextEditReturnKeys()
{
    QFETCH(int, modifiers);
    QFETCH(int, sends);
    QFETCH(int, paragraphs);

    ResizeTextEdit edit;
    edit.setPlainText(QStringLiteral("Hallo"));
    // The cursor must stand behind the text. At the start, Shift+Return would put the new block
    // before "Hallo" and the startsWith() check would fail.
    edit.moveCursor(QTextCursor::End);
    QSignalSpy spy(&edit, &ResizeTextEdit::sendEnterPressed);
    QTest::keyClick(&edit, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(spy.count(), sends);
    QCOMPARE(edit.document()->blockCount(), paragraphs);
    QVERIFY(edit.toPlainText().startsWith(QStringLiteral("Hallo")));
}

void TestCommonWidgets::saveAsMenuNeverOverwrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("anhang.pdf"));
    const QString fresh = dir.filePath(QStringLiteral("kopie.pdf"));
    const QString existing = dir.filePath(QStringLiteral("alt.pdf"));
    for (const auto &[path, content] : {std::pair<QString, QByteArray>(source, "neu"),
                                        std::pair<QString, QByteArray>(existing, "alt")}) {
        // The file is closed when f goes out of scope at the end of each round, so the content is
        // on disk before the menu copies anything.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    SaveAsMenu menu;
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->text(), QStringLiteral("Anhang speichern..."));
    // The source has to be set before a target is handled, as the handler receives only the target
    // path.
    menu.sourceFile = source;

    menu.handleFileSaveAsBeforeCloseSelected(fresh);
    // This target already holds "alt". The call must leave it so, while the free path above
    // receives "neu".
    menu.handleFileSaveAsBeforeCloseSelected(existing);

    QFile copy(fresh);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("neu"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alt"));
}

void TestCommonWidgets::toolButtonFollowsPalette()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *button = new OwnToolButton;
    layout->addWidget(button);
    QCOMPARE(button->parentWidget(), &host);

    // The palette comes first because applyStyleSheet() writes the current colours into the sheet
    // as text. On a light window the border is darker than the background: 240 / 1.2 gives 200.
    QApplication::setPalette(paletteWith(QColor(240, 240, 240), QColor(0, 0, 0)));
    OwnToolButton::applyStyleSheet(button);
    const QColor lightWindow(240, 240, 240);
    QVERIFY(button->styleSheet().contains(QStringLiteral("border: 1px solid ") + lightWindow.darker(120).name()));
    QVERIFY(button->styleSheet().contains(QStringLiteral("background-color: ") + lightWindow.name()));

    // Switching to a dark palette restyles the button at once.
    const QColor darkWindow(53, 53, 53);
    QApplication::setPalette(paletteWith(darkWindow, QColor(233, 233, 233)));
    // Lets queued events run before the style sheet is read again. The test does not call
    // applyStyleSheet() a second time; the button has to react by itself.
    QCoreApplication::processEvents();
    QVERIFY(button->styleSheet().contains(QStringLiteral("border: 1px solid ") + darkWindow.lighter(150).name()));
    // 233 is e9 in hexadecimal, so this is the new text colour. The match is on the exact text,
    // including the space before the semicolon.
    QVERIFY(button->styleSheet().contains(QStringLiteral("color: #e9e9e9 ;")));
}

void TestCommonWidgets::treeBackgroundFollowsPalette()
{
    QApplication::setPalette(paletteWith(QColor(240, 240, 240), QColor(0, 0, 0)));
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *view = new OwnTreeView;
    layout->addWidget(view);
    applyTreeBackground(view);
    // A light palette gives this fixed pale blue instead of the window colour 240, 240, 240, and
    // inactive windows get it too. A dark palette keeps its own window colour, as checked next.
    QCOMPARE(view->palette().color(QPalette::Inactive, QPalette::Window), QColor(234, 245, 255));

    // Light to dark and back while the program runs.
    const QColor darkWindow(53, 53, 53);
    QApplication::setPalette(paletteWith(darkWindow, QColor(233, 233, 233)));
    QCoreApplication::processEvents();
    QCOMPARE(view->palette().color(QPalette::Active, QPalette::Window), darkWindow);
    // Going back shows that the choice is made anew at each change and that the dark colour does
    // not stick.
    QApplication::setPalette(paletteWith(QColor(240, 240, 240), QColor(0, 0, 0)));
    QCoreApplication::processEvents();
    QCOMPARE(view->palette().color(QPalette::Active, QPalette::Window), QColor(234, 245, 255));
}

void TestCommonWidgets::macSplitterSizes()
{
    MacSplitter splitter;
    QCOMPARE(splitter.handleWidth(), 1);
    splitter.setOrientation(Qt::Vertical);
    QCOMPARE(splitter.sizeHint(), QSize(0, 3));
    splitter.setOrientation(Qt::Horizontal);
    // The horizontal hint takes over the height 120 set here, while its width stays 2.
    splitter.resize(300, 120);
    QCOMPARE(splitter.sizeHint(), QSize(2, 120));

    splitter.addWidget(new QLabel(QStringLiteral("a")));
    splitter.addWidget(new QLabel(QStringLiteral("b")));
    // Qt gives each widget in a splitter a handle, and the one at index 0 stays hidden; index 1
    // lies between the two labels. The cast succeeds only if the splitter creates its own handle
    // type.
    auto *handle = qobject_cast<MacSplitterHandle *>(splitter.handle(1));
    QVERIFY(handle);
    QVERIFY(handle->testAttribute(Qt::WA_MouseNoMask));
    QCOMPARE(handle->sizeHint().width(), 1);
}

// Creates the QApplication that widgets and palettes need before any test runs. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCommonWidgets)
#include "tst_commonwidgets.moc"
