/*
 * Checks the styling of separator lines and the row selection helpers on widgets that are never
 * shown. For the data-driven tests, Qt Test calls the _data function first and then the test once
 * per row. The tree and the list go through the same rows, so both selection helpers must treat a
 * row number out of range alike. The colour test changes the palette of the whole application and
 * has to put it back for the tests after it.
 */
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

class TestWidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void separatorLinesFollowThePalette_data();
    void separatorLinesFollowThePalette();
    void selectRow_data();
    void selectRow();
    void treeRowGetsEveryColumn();
};

void TestWidgetHelpers::separatorLinesFollowThePalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("expected");
    const QColor light(200, 200, 200);
    const QColor dark(40, 40, 40);
    // darker(120) divides the brightness by 1.2, so 200 becomes about 167; lighter(150) multiplies
    // it by 1.5, so 40 becomes 60.
    QTest::newRow("light palette is darkened") << light << QColor(Qt::black) << light.darker(120);
    QTest::newRow("dark palette is lightened") << dark << QColor(Qt::white) << dark.lighter(150);
}

void TestWidgetHelpers::separatorLinesFollowThePalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, expected);
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    QApplication::setPalette(palette);

    QFrame horizontal;
    QFrame vertical;
    // Plain is the default shadow of a QFrame, so without this line the last check would pass even
    // if the helper left the shadow alone.
    horizontal.setFrameShadow(QFrame::Sunken);
    styleSeparatorLine(&horizontal);
    styleVerticalSeparatorLine(&vertical);
    // Restored before the comparisons, because a failing one returns at once. The style sheets are
    // already set and hold the colour as fixed text.
    QApplication::setPalette(saved);

    const QString sheet = QStringLiteral("border: 0; background-color: ") + expected.name();
    QCOMPARE(horizontal.styleSheet(), sheet);
    QCOMPARE(vertical.styleSheet(), sheet);
    QCOMPARE(horizontal.maximumHeight(), 1);
    QCOMPARE(vertical.maximumWidth(), 1);
    QCOMPARE(horizontal.frameShadow(), QFrame::Plain);
}

void TestWidgetHelpers::selectRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("selected");   // -1: nothing selected
    // Three rows have the indexes 0 to 2, so 10 is cut to 2.
    QTest::newRow("past the end selects the last") << 3 << 10 << 2;
    QTest::newRow("first row") << 3 << 0 << 0;
    QTest::newRow("empty widget") << 0 << 0 << -1;
}

void TestWidgetHelpers::selectRow()
{
    QFETCH(int, rows);
    QFETCH(int, wanted);
    QFETCH(int, selected);

    QTreeWidget tree;
    QListWidget list;
    for (int i = 0; i < rows; ++i) {
        // The item adds itself to the tree passed as its parent, and the tree deletes it.
        new QTreeWidgetItem(&tree, {QString::number(i)});
        list.addItem(QString::number(i));
    }
    selectTreeRow(&tree, wanted);
    selectListRow(&list, wanted);

    if (selected < 0) {
        QVERIFY(!tree.currentIndex().isValid());
        QVERIFY(!list.currentIndex().isValid());
        return;
    }
    QCOMPARE(tree.currentIndex().row(), selected);
    // Comparing the whole list also proves that no other row is selected.
    QCOMPARE(tree.selectedItems(), QList<QTreeWidgetItem *>{tree.topLevelItem(selected)});
    QCOMPARE(list.currentRow(), selected);
    QCOMPARE(list.selectedItems(), QList<QListWidgetItem *>{list.item(selected)});
}

// A tree that selects single cells still gets the whole row.
void TestWidgetHelpers::treeRowGetsEveryColumn()
{
    QTreeWidget tree;
    tree.setColumnCount(3);
    tree.setSelectionBehavior(QAbstractItemView::SelectItems);
    for (int i = 0; i < 3; ++i)
        new QTreeWidgetItem(&tree, {QString::number(i), QStringLiteral("x"), QStringLiteral("y")});

    selectTreeRow(&tree, 2);

    // Asked cell by cell, since selectedItems() would list the item even if just one of its cells
    // were selected.
    for (int column = 0; column < 3; ++column)
        QVERIFY(tree.selectionModel()->isSelected(tree.model()->index(2, column)));
    QCOMPARE(tree.currentIndex(), tree.model()->index(2, 0));
}

QTEST_MAIN(TestWidgetHelpers)
#include "tst_widgethelpers.moc"
