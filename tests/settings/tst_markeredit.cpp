/*
 * Drives the marker list dialog and its modal editor through their widgets, then compares both the
 * list and the database rows behind it. The database tests insert their rows before they construct
 * the dialog, because it fills its list on construction. A click that opens the editor blocks
 * until the editor closes, so its input has to be scheduled before the click, while questions and
 * messages go to a recorder. The colour picker is a static hook that outlives a test, so whoever
 * sets it puts it back with an empty one. Ads and conversations refer to a marker by its id plus
 * 100.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "settings/MarkerEdit.h"
#include "settings/MarkerEditEdit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The marker list of one module and its editor of one marker.
class TestMarkerEdit : public QObject
{
    Q_OBJECT

private:
    // Writes straight to the table, past the dialog, so a test can set up any sort numbers, gaps
    // and repeats included. Callers use the returned value as the id of the new row.
    static int addMarker(Dbfunc *db, const QString &name, const QString &colour, int module, int sort)
    {
        return db->insertRecord({ { QStringLiteral("markername"), name },
                                  { QStringLiteral("markercolor"), colour },
                                  { QStringLiteral("markermodul"), module },
                                  { QStringLiteral("markersort"), sort } },
                                QStringLiteral("marker"));
    }

    // The editor that is about to run modally: fill is called on it.
    static void whenEditorOpens(std::function<void(MarkerEditEdit *)> fill)
    {
        // Must be called before the click that opens the editor: the timer fires in the event loop
        // the modal editor runs, while the click is still waiting. The lambda holds its own copy
        // of fill because this function has long returned by then.
        QTimer::singleShot(0, [fill] {
            // QVERIFY leaves only the lambda. If something other than the editor is on top, the
            // test counts as failed and fill is not called.
            auto *editor = qobject_cast<MarkerEditEdit *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            fill(editor);
        });
    }

    // Reads the table rather than the list widget, so a test can tell whether a new order was
    // really stored and not just shown.
    static QStringList namesBySort(Dbfunc *db, int module)
    {
        QStringList names;
        // Rows with the same sort number come in the order of their ids, which keeps the result
        // the same from run to run even where numbers repeat.
        const DbRows rows = db->selectRows(
            QStringLiteral("SELECT markername, markersort FROM marker WHERE markermodul = %1 ORDER BY markersort, id")
                .arg(module));
        // Name and number are joined into one string, so a single comparison covers both: a marker
        // B with sort number 0 becomes "B@0".
        for (const DbRow &row : rows)
            names << row.value(QStringLiteral("markername")).toString() + QLatin1Char('@')
                    + row.value(QStringLiteral("markersort")).toString();
        return names;
    }

    // Looks the widget up by its object name. The names in the dialog are therefore part of what
    // these tests depend on: after a rename this returns null.
    static QListWidget *list(MarkerEdit &dialog) { return dialog.findChild<QListWidget *>(QStringLiteral("listWidget")); }
    static QPushButton *button(QObject &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    void textColourFollowsBrightness_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("white");
        QTest::newRow("navy") << QStringLiteral("#000080") << true;
        QTest::newRow("yellow") << QStringLiteral("#ffff00") << false;
        QTest::newRow("black") << QStringLiteral("#000000") << true;
        // In a grey all three channels are equal, so a weighted brightness comes out as the
        // channel value whatever the weights, as long as they add up to one: 0x81 is 129, 0x82 is
        // 130. The two rows pin the limit from both sides, with 130 already counting as bright.
        QTest::newRow("mid grey just below") << QStringLiteral("#818181") << true;   // about 129
        QTest::newRow("mid grey at the limit") << QStringLiteral("#828282") << false; // about 130
    }
    void textColourFollowsBrightness()
    {
        QFETCH(QString, colour);
        QFETCH(bool, white);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        addMarker(db.get(), QStringLiteral("M"), colour, 0, 0);
        MarkerEdit dialog(nullptr, db.get(), 0);
        // The marker just added is the only one in module 0, so it has to be the first entry.
        QListWidgetItem *item = list(dialog)->item(0);
        QCOMPARE(item->background().color(), QColor(colour));
        // On a bright background the entry keeps the normal text colour. It is taken from the
        // dialog's own palette because that colour depends on the style and is not a fixed black.
        const QColor expected = white ? QColor(255, 255, 255) : dialog.palette().color(QPalette::Text);
        QCOMPARE(item->foreground().color(), expected);
    }

    void listsOnlyTheModuleInOrderWithButtonsOff()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // B is stored before A but has the higher sort number, so a list in order of insertion
        // would fail. The marker of module 0 has the lowest number of all and would come first if
        // the module were not filtered.
        addMarker(db.get(), QStringLiteral("B"), QStringLiteral("#112233"), 1, 2);
        addMarker(db.get(), QStringLiteral("A"), QStringLiteral("#112233"), 1, 1);
        addMarker(db.get(), QStringLiteral("Ad"), QStringLiteral("#112233"), 0, 0);
        MarkerEdit dialog(nullptr, db.get(), 1);
        QCOMPARE(list(dialog)->count(), 2);
        QCOMPARE(list(dialog)->item(0)->text(), QStringLiteral("A"));
        QCOMPARE(list(dialog)->item(1)->text(), QStringLiteral("B"));
        // Nothing is selected yet, so there is no entry these four buttons could act on. The
        // button's name is passed along as the message, to show which one failed.
        for (const char *name : { "EditMarker", "MoveUpButton", "MoveDownButton", "DelMarker" })
            QVERIFY2(!button(dialog, name)->isEnabled(), name);

        // The first entry can only go down and, below, the last one only up. With two entries each
        // row is at one end of the list.
        list(dialog)->setCurrentRow(0);
        QVERIFY(button(dialog, "EditMarker")->isEnabled());
        QVERIFY(!button(dialog, "MoveUpButton")->isEnabled());
        QVERIFY(button(dialog, "MoveDownButton")->isEnabled());
        list(dialog)->setCurrentRow(1);
        QVERIFY(button(dialog, "MoveUpButton")->isEnabled());
        QVERIFY(!button(dialog, "MoveDownButton")->isEnabled());
    }

    void moveDownRenumbersTheModule()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Gaps and a repeated number, as older edits may leave them.
        addMarker(db.get(), QStringLiteral("A"), QStringLiteral("#ff0000"), 0, 3);
        addMarker(db.get(), QStringLiteral("B"), QStringLiteral("#00ff00"), 0, 7);
        addMarker(db.get(), QStringLiteral("C"), QStringLiteral("#0000ff"), 0, 7);
        addMarker(db.get(), QStringLiteral("Other"), QStringLiteral("#0000ff"), 1, 5);
        // The list starts as A, B, C: 3 comes first, and of the two markers with 7 the one with
        // the lower id leads.
        MarkerEdit dialog(nullptr, db.get(), 0);
        list(dialog)->setCurrentRow(0);
        button(dialog, "MoveDownButton")->click();
        // The selection moves along with the marker, so that a further click carries on with the
        // same one. The move back up below relies on this.
        QCOMPARE(list(dialog)->currentRow(), 1);
        // Swapping the old numbers would not do here, since B and C share the 7. Every row of the
        // module gets its position instead: B 0, A 1, C 2.
        QCOMPARE(namesBySort(db.get(), 0), (QStringList { "B@0", "A@1", "C@2" }));
        // The numbering stops at the module's border: the marker of module 1 keeps its 5.
        QCOMPARE(namesBySort(db.get(), 1), QStringList { "Other@5" });
        button(dialog, "MoveUpButton")->click();
        QCOMPARE(namesBySort(db.get(), 0), (QStringList { "A@0", "B@1", "C@2" }));
    }

    void newMarkerGoesLastAfterADelete()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        addMarker(db.get(), QStringLiteral("Zebra"), QStringLiteral("#ff0000"), 1, 0);
        addMarker(db.get(), QStringLiteral("Yak"), QStringLiteral("#00ff00"), 1, 1);
        addMarker(db.get(), QStringLiteral("Xerus"), QStringLiteral("#0000ff"), 1, 2);
        MarkerEdit dialog(nullptr, db.get(), 1);
        // Deleting the first marker leaves the numbers 1 and 2. The count of the remaining
        // markers, 2, would then be no free number for a new one, as Xerus already has it.
        list(dialog)->setCurrentRow(0);
        boxes.answerNext(true);
        button(dialog, "DelMarker")->click();
        QCOMPARE(list(dialog)->count(), 2);
        // The others keep their numbers and the gap.
        QCOMPARE(namesBySort(db.get(), 1), (QStringList { "Yak@1", "Xerus@2" }));

        // Stands in for the colour dialog, which would otherwise wait for a user. The three
        // channel values come back below as the stored text #123456.
        MarkerEditEdit::setColourPicker([](const QColor &, QWidget *) { return QColor(0x12, 0x34, 0x56); });
        whenEditorOpens([](MarkerEditEdit *e) {
            auto *ok = e->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            // A marker needs a name: OK stays off while the field is empty and comes on as soon as
            // a text is set.
            QVERIFY(!ok->isEnabled());
            e->findChild<QLineEdit *>(QStringLiteral("ColorName"))->setText(QStringLiteral("Aal"));
            QVERIFY(ok->isEnabled());
            e->findChild<QPushButton *>(QStringLiteral("SelectColor"))->click();
            ok->click();
        });
        // Returns only once the scheduled steps have closed the editor, so the picker may be put
        // back right after it.
        button(dialog, "NewMarker")->click();
        MarkerEditEdit::setColourPicker({});
        QCOMPARE(list(dialog)->count(), 3);
        QCOMPARE(list(dialog)->item(2)->text(), QStringLiteral("Aal"));
        // A new marker is not selected after it has been added, unlike one that was moved.
        QVERIFY(list(dialog)->selectedItems().isEmpty());
        // Saving the new marker closes the gap as well: the old rows go from 1 and 2 to 0 and 1,
        // and the new one gets 2. Aal would be first by name, so its last place comes from the
        // position alone.
        QCOMPARE(namesBySort(db.get(), 1), (QStringList { "Yak@0", "Xerus@1", "Aal@2" }));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT markercolor FROM marker WHERE markername = 'Aal'")),
                 QStringLiteral("#123456"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT markermodul FROM marker WHERE markername = 'Aal'")),
                 QStringLiteral("1"));
    }

    void deletingClearsOnlyTheModulesRows_data() { DbTestEngine::addRows(); }
    void deletingClearsOnlyTheModulesRows()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        const int id = addMarker(db.get(), QStringLiteral("Wichtig"), QStringLiteral("#ff0000"), 1, 0);
        const int keep = addMarker(db.get(), QStringLiteral("Bleibt"), QStringLiteral("#00ff00"), 1, 1);
        // Conversations hold the marker's id plus 100, not the plain id. A marker with id 1 is
        // therefore found as 101.
        const QString value = QString::number(id + 100);
        const QString kept = QString::number(keep + 100);
        // Two conversations carry the marker to be deleted and one carries the other marker, so
        // the counts below can tell cleared rows from untouched ones.
        for (const QString &marker : { value, value, kept }) {
            QVERIFY(db->insertRecord({ { QStringLiteral("marker"), marker.toInt() },
                                       { QStringLiteral("cid"), QStringLiteral("c") + marker } },
                                     QStringLiteral("conversationsx"))
                    > 0);
        }
        // An ad whose marker value happens to equal the same id plus 100.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (marker) VALUES (%1)").arg(value)));

        MarkerEdit dialog(nullptr, db.get(), 1);
        list(dialog)->setCurrentRow(0);
        // Answering no changes nothing.
        button(dialog, "DelMarker")->click();
        QCOMPARE(boxes.last().title, QStringLiteral("Marker löschen"));
        QCOMPARE(boxes.last().text, QStringLiteral("Möchtest Du den Marker - Wichtig - wirklich löschen?"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM marker")), 2);

        boxes.answerNext(true);
        button(dialog, "DelMarker")->click();
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM marker")), 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE marker = ") + value), 0);
        // The two conversations are kept and only lose their marker, which then reads 0. The third
        // still has its own.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE marker = 0")), 2);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE marker = ") + kept), 1);
        // The marker belongs to module 1, so the ad with the same number is none of its business
        // and keeps it.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE marker = ") + value), 1);
        QCOMPARE(list(dialog)->count(), 1);
        QCOMPARE(list(dialog)->item(0)->text(), QStringLiteral("Bleibt"));
        // Whether an entry is selected after the delete is left open; the button only has to agree
        // with the selection.
        QCOMPARE(button(dialog, "DelMarker")->isEnabled(), !list(dialog)->selectedItems().isEmpty());
    }

    // An ad a publishing run holds keeps its marker, so the marker stays,
    // and the seller is told why.
    void heldAdKeepsAnAdMarker()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        const int id = addMarker(db.get(), QStringLiteral("Wichtig"), QStringLiteral("#ff0000"), 0, 0);
        const QString value = QString::number(id + 100);
        // The first arg replaces both %1, so the two ads share the marker, and the second fills in
        // the hold. One ad is free and the other is held.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (marker, is_edit) VALUES (%1, 0), (%1, %2)")
                                .arg(value)
                                .arg(AdHold::kPublishing)));
        MarkerEdit dialog(nullptr, db.get(), 0);
        list(dialog)->setCurrentRow(0);
        boxes.answerNext(true);
        button(dialog, "DelMarker")->click();
        // Only the held ad is counted in the message, hence 1 and not 2.
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Der Marker wurde nicht gelöscht.\n") + AdHold::leftAloneMessage(1));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM marker")), 1);
        // It is all or nothing: the free ad could have been cleared, but it keeps its marker too,
        // since the marker itself stays.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE marker = ") + value), 2);
        QCOMPARE(list(dialog)->count(), 1);
    }

    void editingStoresNameAndColour()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = addMarker(db.get(), QStringLiteral("Alt"), QStringLiteral("#ffff00"), 0, 0);
        MarkerEdit dialog(nullptr, db.get(), 0);
        list(dialog)->setCurrentRow(0);
        MarkerEditEdit::setColourPicker([](const QColor &, QWidget *) { return QColor(0, 0, 128); });
        // The editor has to open with the stored name and colour; only then are both replaced.
        whenEditorOpens([](MarkerEditEdit *e) {
            QCOMPARE(e->markerName(), QStringLiteral("Alt"));
            QCOMPARE(e->markerColor(), QColor(255, 255, 0));
            e->findChild<QLineEdit *>(QStringLiteral("ColorName"))->setText(QStringLiteral("Neu"));
            e->findChild<QPushButton *>(QStringLiteral("SelectColor"))->click();
            e->accept();
        });
        // A double click on an entry edits the selected one.
        emit list(dialog)->itemDoubleClicked(list(dialog)->item(0));
        MarkerEditEdit::setColourPicker({});
        QListWidgetItem *item = list(dialog)->item(0);
        QCOMPARE(item->text(), QStringLiteral("Neu"));
        // The entry carries its colour as text and its row id in user data. The id must survive
        // the edit, because later changes find the row by it.
        QCOMPARE(item->data(Qt::UserRole + 1).toString(), QStringLiteral("#000080"));
        QCOMPARE(item->data(Qt::UserRole + 100).toInt(), id);
        // The colour went from yellow to navy, so the text has to turn white at once, without the
        // list being opened again.
        QCOMPARE(item->foreground().color(), QColor(255, 255, 255));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT markername FROM marker WHERE id = %1").arg(id)),
                 QStringLiteral("Neu"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT markercolor FROM marker WHERE id = %1").arg(id)),
                 QStringLiteral("#000080"));
    }

    // A statement that fails undoes the whole change: the message appears
    // and the list shows what the database still holds.
    void failedChangeIsUndoneAndShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("trigger");
        // Each trigger refuses one particular statement, so the change breaks off at a known
        // point.
        QTest::newRow("edit") << QStringLiteral("edit")
                              << QStringLiteral("BEFORE UPDATE OF markername ON marker");
        // The ads' marker is cleared first, then the row's delete fails.
        QTest::newRow("delete") << QStringLiteral("delete") << QStringLiteral("BEFORE DELETE ON marker");
        // The first row's new position is written, the second one's fails.
        QTest::newRow("reorder") << QStringLiteral("reorder")
                                 << QStringLiteral("BEFORE UPDATE OF markersort ON marker WHEN NEW.markername = 'A'");
    }
    void failedChangeIsUndoneAndShown()
    {
        QFETCH(QString, change);
        QFETCH(QString, trigger);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        const int a = addMarker(db.get(), QStringLiteral("A"), QStringLiteral("#ff0000"), 0, 0);
        addMarker(db.get(), QStringLiteral("B"), QStringLiteral("#00ff00"), 0, 1);
        // The ad refers to marker A. In the delete case this reference is already cleared when the
        // refusal comes, so it shows whether the earlier step is taken back.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (marker) VALUES (%1)").arg(a + 100)));
        // ABORT takes back only the refused statement and leaves an open transaction open with its
        // earlier changes. Those vanish only if the code that made the change rolls back itself.
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER refuse ") + trigger
                            + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        MarkerEdit dialog(nullptr, db.get(), 0);
        list(dialog)->setCurrentRow(0);
        if (change == QLatin1String("edit")) {
            whenEditorOpens([](MarkerEditEdit *e) {
                e->findChild<QLineEdit *>(QStringLiteral("ColorName"))->setText(QStringLiteral("Neu"));
                e->accept();
            });
            button(dialog, "EditMarker")->click();
        } else if (change == QLatin1String("delete")) {
            boxes.answerNext(true);
            button(dialog, "DelMarker")->click();
        } else {
            button(dialog, "MoveDownButton")->click();
        }
        QVERIFY(!boxes.shown.isEmpty());
        QCOMPARE(boxes.last().text, QStringLiteral("Der Marker konnte nicht gespeichert werden."));
        // In the reorder case B had already been given 0 when A was refused its 1. Without the
        // rollback both would now stand at 0.
        QCOMPARE(namesBySort(db.get(), 0), (QStringList { "A@0", "B@1" }));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE marker = %1").arg(a + 100)), 1);
        QCOMPARE(list(dialog)->count(), 2);
        QCOMPARE(list(dialog)->item(0)->text(), QStringLiteral("A"));
        QCOMPARE(list(dialog)->item(1)->text(), QStringLiteral("B"));
        // Checks that no transaction was left open: SQLite refuses to begin one inside another.
        // The one begun here for the check is rolled back at once.
        QVERIFY(!db->database.transaction() ? false : db->database.rollback());
    }

    void cancelledColourChoiceKeepsTheColour()
    {
        // The editor is used without being run modally, so its widgets can be operated directly
        // and no timer is needed. With a name given from the start, OK is on right away.
        MarkerEditEdit editor(nullptr, QStringLiteral("X"), QColor(10, 20, 30));
        QVERIFY(editor.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        // An invalid colour is what Qt's colour dialog returns when it is cancelled. It must not
        // replace the colour the editor already has.
        MarkerEditEdit::setColourPicker([](const QColor &, QWidget *) { return QColor(); });
        editor.findChild<QPushButton *>(QStringLiteral("SelectColor"))->click();
        MarkerEditEdit::setColourPicker({});
        QCOMPARE(editor.markerColor(), QColor(10, 20, 30));
        editor.findChild<QLineEdit *>(QStringLiteral("ColorName"))->clear();
        QVERIFY(!editor.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }
};

// Creates the QApplication that the widgets need. The moc file is included below because the class
// with Q_OBJECT is declared in this source file itself.
QTEST_MAIN(TestMarkerEdit)
#include "tst_markeredit.moc"
