/*
 * Checks which toolbar and menu changes ActionState::compute returns for a given folder, node kind
 * and selection, without creating a window. Each test fills an Inputs value, passes it to compute
 * and looks up the resulting changes by action name. The flags helper turns one change into a
 * two-character code, so visibility and enabled state are compared together and "left as it is"
 * can be told apart from "off". The folder rules run from a data table, while paste, select-all,
 * the open-window lock and the message centre set further inputs by hand.
 */
#include "ActionState.h"

#include <QtTest>

// The rules that decide which actions the window offers for a folder and a
// selection, checked on the computed changes alone.
class TestActionState : public QObject
{
    Q_OBJECT

private:
    // The total defaults to 10, which keeps it above every selection count passed in this class.
    // Fields not set here keep the values Inputs starts with, so tests about cut ads, open windows
    // or conversations set those themselves.
    static ActionState::Inputs adList(int folder, int kind, int selected, int total = 10)
    {
        ActionState::Inputs in;
        in.folder = folder;
        in.kind = kind;
        in.selected = selected;
        in.total = total;
        return in;
    }

    // "v" visible, "h" hidden, "e" enabled, "d" disabled, "-" left as it is.
    static QString flags(const ActionState::Changes &c, const QString &name)
    {
        // A name missing from the changes yields a default Change, so an action that was never
        // mentioned and one whose two states are both unset read the same here.
        const ActionState::Change change = c.value(name);
        QString out;
        // Visibility always comes first and enabled state second, and expected strings must keep
        // that order: shown but disabled gives "vd", while untouched visibility with enabled set
        // gives "-e". Each optional is tested before it is dereferenced.
        out += change.visible ? (*change.visible ? QLatin1Char('v') : QLatin1Char('h')) : QLatin1Char('-');
        out += change.enabled ? (*change.enabled ? QLatin1Char('e') : QLatin1Char('d')) : QLatin1Char('-');
        return out;
    }

private slots:
    // Qt Test pairs this with folderRules by its name and runs that test once per row. The values
    // streamed into a row must follow the order and types of the columns below; string literals
    // are stored as QString.
    void folderRules_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("state");
        // An empty text means the label is not checked for that row, not that the label must be
        // empty.
        QTest::addColumn<QString>("text");

        // Empty selection in "Aktiv".
        QTest::newRow("active: pause shown, off") << -9 << -100 << 0 << "actionPausieren" << "vd" << "Reservieren";
        QTest::newRow("active: end shown, off") << -9 << -100 << 0 << "actionBeenden" << "vd" << "";
        QTest::newRow("active: extend shown, off") << -9 << -100 << 0 << "actionVerl_ngern" << "vd" << "";
        QTest::newRow("active: delete hidden") << -9 << -100 << 0 << "actionL_schen" << "hd" << "Auswahl löschen";
        QTest::newRow("active: upload reads update") << -9 << -100 << 0 << "actionHochladen" << "vd" << "Aktualisieren";
        // One ad in "Reserviert".
        QTest::newRow("paused: resume") << -7 << -100 << 1 << "actionPausieren" << "ve" << "Fortsetzen";
        // Planned and outbox.
        QTest::newRow("planned: cancel planning") << -3 << -100 << 1 << "actionL_schen" << "ve" << "Planung aufheben";
        QTest::newRow("outbox: cancel listing") << -2 << -100 << 1 << "actionL_schen" << "ve" << "Inserieren abbrechen";
        QTest::newRow("outbox: retry") << -2 << -100 << 1 << "actionHochladen" << "ve" << "Erneut probieren";
        QTest::newRow("ended: upload to outbox") << -8 << -100 << 1 << "actionHochladen" << "ve" << "In Anzeigenausgang legen";
        // A user folder of "Vorlagen".
        QTest::newRow("template: listed ads, one") << 42 << -10 << 1 << "actionKonversationen_zur_Anzeige" << "ve"
                                                   << "Inserierte Anzeigen dieser Vorlage...";
        // With two templates selected the action keeps its place and label and is only disabled,
        // unlike merge, which is hidden when the selection is too small.
        QTest::newRow("template: listed ads, two") << 42 << -10 << 2 << "actionKonversationen_zur_Anzeige" << "vd"
                                                   << "Inserierte Anzeigen dieser Vorlage...";
        QTest::newRow("template: copy") << 42 << -10 << 1 << "actionKopieren" << "-e" << "Kopieren";
        QTest::newRow("template: cut") << 42 << -10 << 1 << "actionAusschneiden" << "ve" << "";
        QTest::newRow("template: paste, nothing taken") << 42 << -10 << 1 << "actionEinf_gen" << "vd" << "";
        QTest::newRow("template: duplicate") << 42 << -10 << 1 << "actionAls_Vorlage" << "ve" << "Duplizieren";
        // The active folder, whatever node kind the list came from (the
        // published copies of a template): online ads are not cut.
        QTest::newRow("active under a template kind: no cut") << -9 << -10 << 1 << "actionAusschneiden" << "hd" << "";
        // The folder decides before the kind: folder 42 with kind -10 shows the cut action, yet
        // folder -9 with the same kind hides both cut and paste.
        QTest::newRow("active under a template kind: no paste") << -9 << -10 << 1 << "actionEinf_gen" << "hd" << "";
        QTest::newRow("active under a template kind: update") << -9 << -10 << 1 << "actionHochladen" << "ve"
                                                               << "Aktualisieren";
        // A search agent's result folder.
        QTest::newRow("agent: copy link") << 77 << -5 << 1 << "actionKopieren" << "-e" << "Link kopieren";
        QTest::newRow("agent: enquiry") << 77 << -5 << 1 << "actionAnfrage_stellen" << "ve" << "";
        QTest::newRow("agent: end hidden") << 77 << -5 << 1 << "actionBeenden" << "hd" << "";
        QTest::newRow("agent: resets off") << 77 << -5 << 1 << "actionshpock" << "-d" << "";
        // Visible and enabled are computed separately, so a hidden action can still be reported as
        // enabled.
        QTest::newRow("active: enquiry hidden") << -9 << -100 << 1 << "actionAnfrage_stellen" << "he" << "";
        // Merge needs two ads in a template, active, paused or ended folder.
        QTest::newRow("merge: one ad") << -8 << -100 << 1 << "actionZusammenf_hren" << "hd" << "";
        QTest::newRow("merge: two ended") << -8 << -100 << 2 << "actionZusammenf_hren" << "ve" << "";
        QTest::newRow("merge: two planned") << -3 << -100 << 2 << "actionZusammenf_hren" << "hd" << "";
        // Sold sub-states.
        QTest::newRow("sale: template") << -21 << -20 << 1 << "actionAls_Vorlage" << "ve" << "Als Vorlage";
        // The same action carries another label here than in a template folder, where it lists the
        // ads made from the template.
        QTest::newRow("sale: conversations") << -21 << -20 << 1 << "actionKonversationen_zur_Anzeige" << "ve"
                                             << "Konversationen zur Anzeige...";
        // Shop interfaces.
        QTest::newRow("shop: re-read over interface") << 9 << -33 << 1 << "actionAnzeige_ber_Schnittstelle_abgleichen"
                                                      << "ve" << "";
        // Nothing is selected in this row or the next, so the filter's state follows from the
        // folder and kind alone.
        QTest::newRow("shop: filters") << 9 << -33 << 0 << "actionFilterBereits_online" << "-e" << "";
        QTest::newRow("active: filters off") << -9 << -100 << 0 << "actionFilterBereits_online" << "-d" << "";
    }

    void folderRules()
    {
        QFETCH(int, folder);
        QFETCH(int, kind);
        QFETCH(int, selected);
        QFETCH(QString, action);
        QFETCH(QString, state);
        QFETCH(QString, text);

        const ActionState::Changes c = ActionState::compute(adList(folder, kind, selected));
        QCOMPARE(flags(c, action), state);
        if (!text.isEmpty())
            QCOMPARE(c.value(action).text, text);
    }

    // "Ctrl+S" belongs to two actions; in every folder at most one is shown.
    void ctrlSReachesOneAction()
    {
        // Pairs of folder and kind. With three selection sizes each, the 14 pairs give 42
        // combinations.
        const QList<QPair<int, int>> folders = {{-9, -100}, {-7, -100}, {-8, -100}, {-20, -100}, {-21, -20},
                                                {-2, -100}, {-3, -100}, {-10, -10}, {42, -10}, {-33, -33},
                                                {9, -33}, {-5, -1}, {12, -1}, {77, -5}};
        for (const auto &f : folders) {
            for (int selected : {0, 1, 3}) {
                const ActionState::Changes c = ActionState::compute(adList(f.first, f.second, selected));
                // Visibility that a change leaves alone counts as not shown, so only an explicit
                // "visible" can clash.
                const bool end = c.value(QStringLiteral("actionBeenden")).visible.value_or(false);
                const bool ask = c.value(QStringLiteral("actionAnfrage_stellen")).visible.value_or(false);
                // On failure the message names the folder only, not the kind or the selection
                // size.
                QVERIFY2(!(end && ask), qPrintable(QString::number(f.first)));
            }
        }
    }

    // Cut ads cannot be pasted back into the folder they came from: with source 42, paste is
    // disabled in 42 and enabled in 43.
    void pasteAfterCut()
    {
        ActionState::Inputs in = adList(42, -10, 0);
        in.hasCut = true;
        in.cutSourceFolder = 42;
        QCOMPARE(flags(ActionState::compute(in), QStringLiteral("actionEinf_gen")), QStringLiteral("vd"));
        in.folder = 43;
        QCOMPARE(flags(ActionState::compute(in), QStringLiteral("actionEinf_gen")), QStringLiteral("ve"));
        // Copied ads paste anywhere among the templates, also into their own folder.
        in = adList(42, -10, 0);
        // The inputs were rebuilt just before, which drops the cut flag and returns to folder 42.
        // Source and target are now equal, and paste is still enabled because that comparison
        // matters only for cut ads.
        in.hasCopied = true;
        in.cutSourceFolder = 42;
        QCOMPARE(flags(ActionState::compute(in), QStringLiteral("actionEinf_gen")), QStringLiteral("ve"));
    }

    // The row total decides, not the selection: one row hides the action and two show it. The
    // enabled state stays untouched in both cases.
    void selectAllNeedsTwoRows()
    {
        QCOMPARE(flags(ActionState::compute(adList(-9, -100, 0, 1)), QStringLiteral("actionAlles_markieren")),
                 QStringLiteral("h-"));
        QCOMPARE(flags(ActionState::compute(adList(-9, -100, 0, 2)), QStringLiteral("actionAlles_markieren")),
                 QStringLiteral("v-"));
    }

    void modalWindowLocksSettings()
    {
        ActionState::Inputs in = adList(-9, -100, 0);
        in.windowOpen = true;
        ActionState::Changes c = ActionState::compute(in);
        QCOMPARE(flags(c, QStringLiteral("actionEinstellungen")), QStringLiteral("-d"));
        QCOMPARE(flags(c, QStringLiteral("actionAuf_Update_berpr_fen")), QStringLiteral("-d"));
        // Closing the window must yield an explicit "enabled" rather than no change, otherwise an
        // action disabled earlier would stay that way.
        in.windowOpen = false;
        c = ActionState::compute(in);
        QCOMPARE(flags(c, QStringLiteral("actionEinstellungen")), QStringLiteral("-e"));
    }

    // While conversations are shown, their own selection and total drive the actions, and the
    // delete action is relabelled to archive. The five selected ads are set to a different number
    // than the two conversations so the two sources stay distinct.
    void messageCentreRules()
    {
        ActionState::Inputs in = adList(-9, -100, 5);
        in.conversationsShown = true;
        in.conversationsSelected = 2;
        in.conversationsTotal = 7;
        ActionState::Changes c = ActionState::compute(in);
        QCOMPARE(flags(c, QStringLiteral("actionL_schen")), QStringLiteral("ve"));
        QCOMPARE(c.value(QStringLiteral("actionL_schen")).text, QStringLiteral("Archivieren"));
        QCOMPARE(flags(c, QStringLiteral("actionPausieren")), QStringLiteral("vd"));
        QCOMPARE(flags(c, QStringLiteral("actionHochladen")), QStringLiteral("hd"));
        QCOMPARE(flags(c, QStringLiteral("actionAnfrage_stellen")), QStringLiteral("h-"));
        QCOMPARE(flags(c, QStringLiteral("actionExportieren")), QStringLiteral("-e"));
        QCOMPARE(flags(c, QStringLiteral("actionKopieren")), QStringLiteral("-d"));
        // Ad-list rules do not run meanwhile.
        QVERIFY(!c.contains(QStringLiteral("actionRot")));
        QCOMPARE(ActionState::conversationStatusText(7, 2), QStringLiteral("7 Nachricht(en), 2 markiert"));

        // The two conversations remain selected, so the disabled state comes from the archive view
        // and not from an empty selection.
        in.archiveShown = true;
        QCOMPARE(flags(ActionState::compute(in), QStringLiteral("actionL_schen")), QStringLiteral("vd"));
        // Leaving the archive first makes the missing selection the only difference from the first
        // result, where export was enabled.
        in.archiveShown = false;
        in.conversationsSelected = 0;
        QCOMPARE(flags(ActionState::compute(in), QStringLiteral("actionExportieren")), QStringLiteral("-d"));
    }
};

// Only plain values are computed, so a core application without a GUI is enough. The moc output is
// included afterwards because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestActionState)
#include "tst_mainwindow_actionstate.moc"
