/*
 * Turns the user's clicks and key presses around the ad list into changes of the shared
 * AdListState and the stored options, mostly followed by a reload of the list. The constructor
 * takes or creates the fixed actions, builds the marker and filter menus and connects the search
 * and folder controls; setupItemList() must then run once to choose the compact or detailed view
 * and to build the sort and context menus. Sorting by menu, direction entry or header click meets
 * in setSort(), and the filter entries meet in applyViewFilter(). The flag uiRebuilding in the
 * state keeps changes made by the program itself from starting reloads of their own.
 */
#include "ItemListControls.h"

#include "ItemDetailDelegate.h"
#include "ItemListDelegate.h"
#include "ItemListQueryBuilder.h"
#include "ItemListWidget.h"
#include "common/MarkerColourText.h"
#include "common/ProgramSettings.h"
#include "db/Dbfunc.h"
#include "folders/AccountList.h"
#include "folders/AdListState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// The detailed view's header state in the program's settings.
const char kColumnsKey[] = "itemlist/columns";

// A sort key of the compact view. The field way holds the odd, descending number; the ascending
// order of the same key is the next even one, so "Preis" is 7 descending and 8 ascending. The
// direction handlers and setSort() compute with this pairing, so a new key needs an odd number
// with the following even one free.
struct SortKey { const char *name; const char *text; int way; };
const SortKey kSortKeys[] = {
    {"actionNach_Startzeit_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Startzeit"), 1},
    {"actionNach_Ende_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Endzeit"), 3},
    {"actionNach_Postleitzahl_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Postleitzahl"), 5},
    {"actionNach_Preis_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Preis"), 7},
    {"actionNach_Besucher_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Besucher"), 9},
    {"actionNach_Beobachter_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Beobachter"), 11},
    {"actionNach_Titel_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Anzeigentitel"), 13},
    {"actionNach_Marker_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Markierung"), 15},
    {"actionNach_Erstellt_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Erstelldatum"), 17},
    {"actionNach_Nachrichten_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Anfragen"), 19},
    {"actionNach_Startzeitplanung_aufsteigend", QT_TRANSLATE_NOOP("ItemListControls", "Startzeitplanung"), 21},
    {"actionNach_Verkaufsdatum", QT_TRANSLATE_NOOP("ItemListControls", "Verkaufsdatum"), 41},
};

// A filter entry: object name, caption and the number that applyViewFilter() stores as the state's
// viewFilter. Marker colours use 1 to 5, the same numbers as in kMarkers, while the other
// conditions are negative.
struct ViewFilter { const char *name; const char *text; int filter; };
const ViewFilter kColourFilters[] = {
    {"actionFilterRot", QT_TRANSLATE_NOOP("ItemListControls", "Rot"), 1},
    {"actionFilterBlau", QT_TRANSLATE_NOOP("ItemListControls", "Blau"), 2},
    {"actionFilterGr_n", QT_TRANSLATE_NOOP("ItemListControls", "Grün"), 3},
    {"actionFilterLila", QT_TRANSLATE_NOOP("ItemListControls", "Lila"), 4},
    {"actionFilterGelb", QT_TRANSLATE_NOOP("ItemListControls", "Gelb"), 5},
};
// nullptr name: a separator.
const ViewFilter kOtherFilters[] = {
    {nullptr, nullptr, 0},
    {"actionMit_Nachrichten", QT_TRANSLATE_NOOP("ItemListControls", "Mit Nachrichten"), -2},
    {"actionMit_Beobachter", QT_TRANSLATE_NOOP("ItemListControls", "Mit Beobachter"), -3},
    {nullptr, nullptr, 0},
    {"actionFilterNoch_nicht_online", QT_TRANSLATE_NOOP("ItemListControls", "Noch nicht online"), -4},
    {"actionFilterBereits_online", QT_TRANSLATE_NOOP("ItemListControls", "Bereits online"), -5},
    {nullptr, nullptr, 0},
    {"actionBestand_0", QT_TRANSLATE_NOOP("ItemListControls", "Bestand <= 0"), -6},
    {"actionBestand_0_nicht_online", QT_TRANSLATE_NOOP("ItemListControls", "Bestand > 0 (nicht online)"), -13},
    {"actionBestand_1", QT_TRANSLATE_NOOP("ItemListControls", "Bestand > 0"), -7},
    {"actionOhne_Verbindung", QT_TRANSLATE_NOOP("ItemListControls", "Ohne Verbindung"), -12},
    {nullptr, nullptr, 0},
    {"actionAnzeigen_mit_Sonderoptionen", QT_TRANSLATE_NOOP("ItemListControls", "Anzeigen mit Sonderoptionen"), -9},
    {"actionInaktive_Plattformen", QT_TRANSLATE_NOOP("ItemListControls", "Inaktive Plattformen"), -10},
    {"actionM_gliche_Dubletten", QT_TRANSLATE_NOOP("ItemListControls", "Mögliche Dubletten"), -11},
};

// A built-in marker: value goes to setSelectionMarker() for the selected ads, and 0 removes the
// marking. The shortcut is a default, used where the action has none yet.
struct Marker { const char *name; const char *text; const char *shortcut; int value; };
const Marker kMarkers[] = {
    {"actionRot", QT_TRANSLATE_NOOP("ItemListControls", "Rot"), "Ctrl+1", 1},
    {"actionBlau", QT_TRANSLATE_NOOP("ItemListControls", "Blau"), "Ctrl+2", 2},
    {"actionGr_n", QT_TRANSLATE_NOOP("ItemListControls", "Grün"), "Ctrl+3", 3},
    {"actionLila", QT_TRANSLATE_NOOP("ItemListControls", "Lila"), "Ctrl+4", 4},
    {"actionGelb", QT_TRANSLATE_NOOP("ItemListControls", "Gelb"), "Ctrl+5", 5},
    {"actionKeine_Markierung", QT_TRANSLATE_NOOP("ItemListControls", "Keine Markierung"), "Ctrl+0", 0},
};

// The ad context menu from top to bottom. "-" makes a separator and "markers" inserts the marker
// submenu; the rest are object names, and a name without an action is skipped in setupItemList().
const char *const kContextMenu[] = {
    "actionAnzeige_bearbeiten", "actionAls_Vorlage", "actionZusammenf_hren", "-", "actionAusschneiden",
    "actionKopieren", "actionEinf_gen", "actionL_schen", "-", "actionSuchen_und_ersetzen", "markers",
    "actionAls_gesehen_markieren", "actionAlles_markieren", "-", "actionAnfrage_stellen",
    "actionDiesen_Anbieter_berwachen", "actionAnzeige_auf_Aktualit_t_pr_fen", "actionKonversationen_zur_Anzeige",
    "actionHochladen", "actionPausieren", "actionVerl_ngern", "actionBeenden", "actionIm_Browser_anzeigen",
    "actionStartzeit_planen", "-", "actionStatistik",
};

// The descending sort way of each detailed column, indexed by logical section, so it still fits
// after the user has moved columns. The order must match the captions in setItemListHeaders(). A 0
// makes the column unsortable, as for section 5, "Plattformen".
const int kHeaderWays[] = {13, 33, 7, 9, 11, 0, 39, 1, 23, 25, 27, 29, 31, 35, 37, 19};

// Translates a table text at run time. QT_TRANSLATE_NOOP only marks the texts for extraction, so
// the context here must be the same as in the tables, or the lookup finds nothing and the German
// source text stays.
QString trc(const char *text)
{
    return QCoreApplication::translate("ItemListControls", text);
}

} // namespace

// The list must exist already, since its control widgets and signals are connected here. The
// actions are made before they are looked up with action() for connecting, because a name not yet
// registered gives nullptr.
ItemListControls::ItemListControls(ItemListWidget *list, const WindowActions &windowActions_, QObject *parent)
    : QObject(parent)
    , list(list)
    , windowActions(windowActions_)
{
    buildSortActions();
    buildMarkerActions();
    buildFilterMenu();
    makeAction(QStringLiteral("actionAnzeigen_detaillert_darstellen"), tr("Anzeigen detailliert darstellen"), true);
    makeAction(QStringLiteral("actionAnzeigen_kompakt_darstellen"), tr("Anzeigen kompakt darstellen"), true);
    QAction *all = makeAction(QStringLiteral("actionAlles_markieren"), tr("Alles markieren"));
    if (all->shortcut().isEmpty())
        all->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    // The callback is looked up when the action fires, so it can be set or exchanged after
    // construction. With no callback, or one that returns false, the rows of the ad list are
    // selected.
    connect(all, &QAction::triggered, this, [this] {
        if (selectAllElsewhere && selectAllElsewhere())
            return;
        // Plain list would name the constructor's parameter, which this lambda does not capture.
        this->list->selectAllRows();
    });
    connect(action(QStringLiteral("actionAnzeigen_detaillert_darstellen")), &QAction::triggered, this,
            &ItemListControls::on_actionAnzeigen_detaillert_darstellen_triggered);
    connect(action(QStringLiteral("actionAnzeigen_kompakt_darstellen")), &QAction::triggered, this,
            &ItemListControls::on_actionAnzeigen_kompakt_darstellen_triggered);
    // A sort way reported by the list itself updates the state and the menu checks but is not
    // written to the database; saving is left to choices made through these controls.
    connect(list, &ItemListWidget::sortWayChanged, this, [this](int way) { setSort(way, false); });
    connectControls();
}

// The marker submenu of the filter menu is a child of that menu and goes with it. Pointers that
// setupItemList() has not filled are still null, which delete accepts.
ItemListControls::~ItemListControls()
{
    delete compact;
    delete sort;
    delete filter;
    delete marker;
    delete itemMenu;
}

// Registers the action under its name, which is what makes action() find it later. Connecting is
// left to the caller, so a name should be made once; a second call would replace the entry in the
// hash.
QAction *ItemListControls::makeAction(const QString &name, const QString &text, bool checkable)
{
    QAction *a = windowActions.take(name, text, this, checkable);
    actions.insert(name, a);
    return a;
}

// The key actions carry their descending number, and chooseSortKey() adds the direction when one
// is triggered. The two direction actions are independent checkable actions without an action
// group, so the handlers keep their checks exclusive by hand.
void ItemListControls::buildSortActions()
{
    for (const SortKey &key : kSortKeys) {
        QAction *a = makeAction(QLatin1String(key.name), trc(key.text), true);
        const int way = key.way;
        connect(a, &QAction::triggered, this, [this, way]() { chooseSortKey(way); });
    }
    QAction *up = makeAction(QStringLiteral("actionAufsteigend"), tr("Aufsteigend (A..Z)"), true);
    QAction *down = makeAction(QStringLiteral("actionAbsteigend"), tr("Absteigend (Z..A)"), true);
    connect(up, &QAction::triggered, this, &ItemListControls::on_actionAufsteigend_triggered);
    connect(down, &QAction::triggered, this, &ItemListControls::on_actionAbsteigend_triggered);
}

void ItemListControls::buildMarkerActions()
{
    // Created without a parent, because it is shown as a submenu of the context menu that
    // setupItemList() makes later; addMenu() does not take ownership, so the destructor deletes
    // it.
    marker = new QMenu(tr("Markierung"));
    for (const Marker &m : kMarkers) {
        QAction *a = makeAction(QLatin1String(m.name), trc(m.text));
        // A shortcut that the action already has is kept.
        if (a->shortcut().isEmpty())
            a->setShortcut(QKeySequence(QLatin1String(m.shortcut)));
        // The keys mark ads only while the ad list has the focus: the
        // message centre's list has the same keys for conversations.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const int value = m.value;
        connect(a, &QAction::triggered, this, [this, value]() { list->setSelectionMarker(value); });
        // Sets "Keine Markierung" apart from the colours. The user's own markers are later
        // inserted before this separator, directly after "Gelb".
        if (value == 0)
            marker->addSeparator();
        marker->addAction(a);
    }
    marker->addSeparator();
    QAction *edit = makeAction(QStringLiteral("actionMarker_bearbeiten"), tr("Marker bearbeiten..."));
    connect(edit, &QAction::triggered, this, &ItemListControls::markerEditRequested);
    marker->addAction(edit);
}

// Colours and "Ohne Markierung" go into the submenu, the other conditions directly into the filter
// menu. The captions are read from the action when it is triggered, so the filter button shows the
// text the entry has at that moment.
void ItemListControls::buildFilterMenu()
{
    filter = new QMenu;
    markerFilter = filter->addMenu(tr("Markierung"));
    for (const ViewFilter &f : kColourFilters) {
        QAction *a = makeAction(QLatin1String(f.name), trc(f.text));
        const int number = f.filter;
        connect(a, &QAction::triggered, this, [this, a, number]() { applyViewFilter(number, a->text()); });
        markerFilter->addAction(a);
    }
    markerFilter->addSeparator();
    QAction *none = makeAction(QStringLiteral("actionOhne_Markierung"), tr("Ohne Markierung"));
    connect(none, &QAction::triggered, this, [this, none]() { applyViewFilter(-8, none->text()); });
    markerFilter->addAction(none);
    for (const ViewFilter &f : kOtherFilters) {
        // Separator rows have no name and must be skipped before makeAction(), which needs one.
        if (!f.name) {
            filter->addSeparator();
            continue;
        }
        QAction *a = makeAction(QLatin1String(f.name), trc(f.text));
        const int number = f.filter;
        connect(a, &QAction::triggered, this, [this, a, number]() { applyViewFilter(number, a->text()); });
        filter->addAction(a);
    }
}

// Each control widget may be absent, hence the null checks. The choice of signal matters: clicked
// reports the user's clicks, while toggled, stateChanged and currentIndexChanged also fire when
// the program changes the value, so the slots of the last two check uiRebuilding.
void ItemListControls::connectControls()
{
    const ItemListControlWidgets &c = list->controlWidgets();
    if (c.searchEdit) {
        connect(c.searchEdit, &QLineEdit::returnPressed, this, &ItemListControls::searchby_returnPressed);
        connect(c.searchEdit, &QLineEdit::textChanged, this, &ItemListControls::searchby_textChanged);
    }
    if (c.searchInText)
        connect(c.searchInText, &QCheckBox::clicked, this, &ItemListControls::searchby_returnPressed);
    if (c.showUnread)
        connect(c.showUnread, &QCheckBox::toggled, this, [this]() { list->reloadData(); });
    if (c.showMarkOrQuestion)
        connect(c.showMarkOrQuestion, &QCheckBox::clicked, this, [this]() { list->reloadData(); });
    if (c.onlyAvail)
        connect(c.onlyAvail, &QCheckBox::clicked, this, &ItemListControls::on_OnlyAvail_clicked);
    if (c.onlyNotAvail)
        connect(c.onlyNotAvail, &QCheckBox::stateChanged, this, &ItemListControls::on_OnlyNotAvail_stateChanged);
    if (c.limitor)
        connect(c.limitor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ItemListControls::on_Limitor_currentIndexChanged);
    // Qt emits this signal under the policy Qt::CustomContextMenu, which setupItemList() sets.
    connect(list, &QWidget::customContextMenuRequested, this, &ItemListControls::on_itemlist_customContextMenuRequested);
}

// Without a state there is no rebuild to wait for, so the list is reloaded then too.
void ItemListControls::reloadUnlessRebuilding()
{
    if (!list->state() || !list->state()->uiRebuilding)
        list->reloadData();
}

// Shows the chosen filter on the folder list's button, stores it in the state and reloads. The
// state is set before the reload so that the new number is in place when the list is filled.
// Accounts, button and state may each be missing; the signal and the reload happen regardless.
void ItemListControls::applyViewFilter(int number, const QString &text, const QString &markerId)
{
    if (AccountList *accounts = list->accounts()) {
        if (QToolButton *button = accounts->filterMenuButton()) {
            button->setText(text);
            button->show();
            // 99999 stands for any of the user's own markers, so the number alone does not say
            // which one. The marker's value is passed beside it in the button's property, for
            // example "103".
            if (number == 99999)
                button->setProperty("markerid", markerId);
        }
        accounts->setFilterResetActive();
    }
    if (list->state())
        list->state()->viewFilter = number;
    emit viewFilterChosen(text);
    list->reloadData();
}

// Combines the key with the direction currently checked: "Besucher" is 9, and with "Aufsteigend"
// checked it becomes 10. If neither direction is checked, the order is descending.
void ItemListControls::chooseSortKey(int descendingWay)
{
    const bool ascending = action(QStringLiteral("actionAufsteigend"))->isChecked();
    setSort(ascending ? descendingWay + 1 : descendingWay, true);
    reloadUnlessRebuilding();
}

// Moves an ascending way to its descending partner, such as 8 to 7. Ways that are already
// descending stay, and so do those outside the sort menu's keys, such as 34 from a header click;
// the way is saved and the list reloaded in either case.
void ItemListControls::on_actionAbsteigend_triggered()
{
    AdListState *s = list->state();
    if (!s)
        return;
    if (s->sortWay % 2 == 0 && ((s->sortWay >= 2 && s->sortWay <= 22) || s->sortWay == 42))
        s->sortWay -= 1;
    // Clicking a checkable action toggles it, so choosing the entry that is already active would
    // leave it unchecked. Both checks are therefore set explicitly.
    action(QStringLiteral("actionAbsteigend"))->setChecked(true);
    action(QStringLiteral("actionAufsteigend"))->setChecked(false);
    setSort(s->sortWay, true);
    reloadUnlessRebuilding();
}

// The mirror of on_actionAbsteigend_triggered(): an odd way of a menu key moves to the next even
// one, such as 7 to 8 or 41 to 42.
void ItemListControls::on_actionAufsteigend_triggered()
{
    AdListState *s = list->state();
    if (!s)
        return;
    if (s->sortWay % 2 == 1 && ((s->sortWay >= 1 && s->sortWay <= 21) || s->sortWay == 41))
        s->sortWay += 1;
    action(QStringLiteral("actionAufsteigend"))->setChecked(true);
    action(QStringLiteral("actionAbsteigend"))->setChecked(false);
    setSort(s->sortWay, true);
    reloadUnlessRebuilding();
}

// The first click on a column sorts descending, the next one ascending, and a third starts again.
// For section 2 the ways are 7, then 8, then 7, because 8 no longer equals the table's 7. Sections
// outside the table, unsortable columns and a missing state are ignored.
void ItemListControls::doSortItemList(int section)
{
    if (section < 0 || section > 15 || kHeaderWays[section] == 0 || !list->state())
        return;
    int way = kHeaderWays[section];
    if (list->state()->sortWay == way)
        ++way;
    setSort(way, true);
    reloadUnlessRebuilding();
}

// Central place for a new sort way: it updates the state, brings the compact view's menu and
// header caption into line and optionally saves. It does not reload; callers that want the new
// order shown do that themselves. Without a state nothing happens, not even the saving.
void ItemListControls::setSort(int way, bool doSave)
{
    AdListState *s = list->state();
    if (!s)
        return;
    s->sortWay = way;
    if (s->viewStyle == QLatin1String("0")) {
        // The ways that have an entry in kSortKeys: the pairs from 1/2 to 21/22, and 41/42. For
        // any other way no key or direction is checked and the header keeps its text.
        const bool known = (way >= 1 && way <= 22) || way == 41 || way == 42;
        action(QStringLiteral("actionAufsteigend"))->setChecked(known && way % 2 == 0);
        action(QStringLiteral("actionAbsteigend"))->setChecked(known && way % 2 == 1);
        // The key actions are in no exclusive group, so the previous check must be cleared before
        // the new one is set.
        for (const SortKey &key : kSortKeys)
            action(QLatin1String(key.name))->setChecked(false);
        if (known) {
            // Reduces both directions to the number in the table. Way 14 gives 13, so
            // "Anzeigentitel" is checked and the header reads "Sortiert nach Anzeigentitel
            // aufsteigend", followed by the arrow sign.
            const int descending = way % 2 ? way : way - 1;
            for (const SortKey &key : kSortKeys) {
                if (key.way != descending)
                    continue;
                QAction *a = action(QLatin1String(key.name));
                a->setChecked(true);
                const QString text = tr("Sortiert nach %1 %2")
                                         .arg(a->text(), way % 2 ? tr("absteigend") : tr("aufsteigend"));
                if (QTreeWidgetItem *header = list->headerItem())
                    header->setText(0, text + QLatin1Char(' ') + QChar(0x2304));
            }
        }
    }
    // The option's name is built from the current folder and its kind, so both must already be
    // those of the folder shown when a way is saved.
    if (doSave && list->database())
        list->database()->setOption(ItemListQueryBuilder::sortOptionName(s->currentFolder, s->currentFolderKind),
                                    QString::number(way));
}

// Opens the sort menu at the list's left edge, directly below the header. QRect::bottom() is top +
// height - 1, so the sum is the header's height: top 0 and bottom 23 give y = 24.
void ItemListControls::showHeaderContextMenu(int)
{
    const QRect header = list->header()->geometry();
    sort->exec(list->mapToGlobal(QPoint(0, header.bottom() - header.top() + 1)));
}

// Runs the search by reloading, then returns the focus to the field so that typing can go on. It
// also serves the "search in text" box and the emptied field.
void ItemListControls::searchby_returnPressed()
{
    list->reloadData();
    if (QLineEdit *edit = list->controlWidgets().searchEdit)
        edit->setFocus(Qt::OtherFocusReason);
}

// Typing alone does not search; that waits for Return. Emptying the field reloads at once to bring
// back the full list, except while clearingSearch says that the program is clearing it.
void ItemListControls::searchby_textChanged(const QString &text)
{
    if (!text.isEmpty() || (list->state() && list->state()->clearingSearch))
        return;
    searchby_returnPressed();
}

// Keeps the two availability boxes from being checked together.
void ItemListControls::on_OnlyAvail_clicked(bool)
{
    AdListState *s = list->state();
    if (!s || s->uiRebuilding)
        return;
    // Unchecking the other box emits stateChanged, which would run on_OnlyNotAvail_stateChanged(),
    // clear the box just clicked and reload a second time. The flag makes that slot return at
    // once, and it must be lowered again before the reload below.
    s->uiRebuilding = true;
    if (QCheckBox *other = list->controlWidgets().onlyNotAvail)
        other->setChecked(false);
    s->uiRebuilding = false;
    list->reloadData();
}

// The counterpart for the other box. It listens to stateChanged, so it also runs when the program
// sets the box, unless uiRebuilding is raised around that change.
void ItemListControls::on_OnlyNotAvail_stateChanged(int)
{
    AdListState *s = list->state();
    if (!s || s->uiRebuilding)
        return;
    s->uiRebuilding = true;
    if (QCheckBox *other = list->controlWidgets().onlyAvail)
        other->setChecked(false);
    s->uiRebuilding = false;
    list->reloadData();
}

// Stores the row limit before reloading. The number comes from the entry's user data, not its
// visible text; data that is no number is stored as 0. While uiRebuilding is set, index changes
// are ignored, so filling the box does not overwrite the stored limit.
void ItemListControls::on_Limitor_currentIndexChanged(int)
{
    AdListState *s = list->state();
    QComboBox *limitor = list->controlWidgets().limitor;
    if (!s || s->uiRebuilding || !limitor || !list->database())
        return;
    list->database()->setOption(QStringLiteral("sagent_limit"),
                                QString::number(limitor->currentData(Qt::UserRole).toInt()));
    list->reloadData();
}

// The edit entry is renamed just before the menu opens: with none or one ad selected it offers
// single editing, from two on bundled editing. The action comes from the window and can be absent.
void ItemListControls::on_itemlist_customContextMenuRequested(const QPoint &)
{
    if (QAction *edit = action(QStringLiteral("actionAnzeige_bearbeiten")))
        edit->setText(list->selectedItems().size() < 2 ? tr("Anzeige bearbeiten") : tr("Gebündelt bearbeiten"));
    if (itemMenu)
        itemMenu->exec(QCursor::pos());
}

// Stores the choice for the next start. The state's viewStyle stays as it is, because the running
// list keeps the delegate, columns and header connections of the present view. setChecked() does
// not emit triggered, so setting the checks cannot call the slots again.
void ItemListControls::on_actionAnzeigen_detaillert_darstellen_triggered()
{
    if (list->database())
        list->database()->setOption(QStringLiteral("viewstyle"), QStringLiteral("1"));
    action(QStringLiteral("actionAnzeigen_kompakt_darstellen"))->setChecked(false);
    action(QStringLiteral("actionAnzeigen_detaillert_darstellen"))->setChecked(true);
    emit restartNeeded(tr("Für die Änderung der Darstellung muss das Programm neu gestartet werden"));
}

void ItemListControls::on_actionAnzeigen_kompakt_darstellen_triggered()
{
    if (list->database())
        list->database()->setOption(QStringLiteral("viewstyle"), QStringLiteral("0"));
    action(QStringLiteral("actionAnzeigen_kompakt_darstellen"))->setChecked(true);
    action(QStringLiteral("actionAnzeigen_detaillert_darstellen"))->setChecked(false);
    emit restartNeeded(tr("Für die Änderung der Darstellung muss das Programm neu gestartet werden"));
}

// The check of the view style keeps the single-column header of the compact view from overwriting
// the saved layout.
void ItemListControls::saveColumns()
{
    AdListState *s = list->state();
    if (s && s->viewStyle == QLatin1String("1"))
        programSettings().setValue(QLatin1String(kColumnsKey), list->header()->saveState());
}

// Eight fixed captions, five free fields and three more make sixteen, in the order that
// kHeaderWays expects. The free fields take their names from the options free01name to free05name;
// without a stored name, field 2 is called "Freifeld 2".
void ItemListControls::setItemListHeaders()
{
    Dbfunc *db = list->database();
    QStringList captions{tr("Titel"), tr("SKU"), tr("Preis"), tr("Besucher"), tr("Beobachter"), tr("Plattformen"),
                         tr("Nummer"), tr("Start/Ende")};
    for (int i = 1; i <= 5; ++i) {
        const QString def = tr("Freifeld %1").arg(i);
        captions << (db ? db->getOption(QStringLiteral("free0%1name").arg(i), def) : def);
    }
    captions << tr("Notizen") << tr("Menge") << tr("Anfragen");
    list->setHeaderLabels(captions);
}

// Must run once: it adds connections, delegates and menus without removing earlier ones. Any style
// other than "1", as well as a missing database, leads to the compact view.
void ItemListControls::setupItemList()
{
    AdListState *s = list->state();
    Dbfunc *db = list->database();
    const QString style = db ? db->getOption(QStringLiteral("viewstyle"), QStringLiteral("0")) : QStringLiteral("0");
    if (s)
        s->viewStyle = style;
    QHeaderView *header = list->header();
    if (style != QLatin1String("1")) {
        header->setSortIndicatorShown(false);
        list->setSortingEnabled(false);
        header->setSectionsClickable(true);
        header->setSectionResizeMode(QHeaderView::Fixed);
        // The compact view has one column, so a click on its header offers the sort menu instead
        // of sorting by a section.
        connect(header, &QHeaderView::sectionClicked, this, &ItemListControls::showHeaderContextMenu);
        action(QStringLiteral("actionAnzeigen_kompakt_darstellen"))->setChecked(true);
        action(QStringLiteral("actionAnzeigen_detaillert_darstellen"))->setChecked(false);
        compact = new ItemListDelegate(list);
        connect(compact, &ItemListDelegate::askReinsert, this, &ItemListControls::askReinsert);
        list->setItemDelegate(compact);
        list->setHeaderLabels({tr("Anzeigenübersicht")});
    } else {
        list->setUniformRowHeights(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionsClickable(true);
        setItemListHeaders();
        action(QStringLiteral("actionAnzeigen_kompakt_darstellen"))->setChecked(false);
        action(QStringLiteral("actionAnzeigen_detaillert_darstellen"))->setChecked(true);
        detailed = new ItemDetailDelegate(list);
        list->setItemDelegate(detailed);
        connect(header, &QHeaderView::sectionClicked, this, &ItemListControls::doSortItemList);
        // Restored after the captions are set, so that the saved order and widths meet existing
        // columns. With nothing saved the byte array is empty, restoreState() fails and the
        // default layout remains.
        header->restoreState(programSettings().value(QLatin1String(kColumnsKey)).toByteArray());
        // A moved column is kept at once, so the order outlives a hard end
        // too; the window saves it again when it closes.
        connect(header, &QHeaderView::sectionMoved, this, &ItemListControls::saveColumns, Qt::UniqueConnection);
    }

    // Holds the same action objects that setSort() checks, so the menu shows the current key and
    // direction without further work.
    sort = new QMenu(list);
    for (const SortKey &key : kSortKeys)
        sort->addAction(action(QLatin1String(key.name)));
    sort->addSeparator();
    sort->addAction(action(QStringLiteral("actionAufsteigend")));
    sort->addAction(action(QStringLiteral("actionAbsteigend")));

    // Ads can be dragged out of the list, but nothing can be dropped on it.
    list->setDragDropMode(QAbstractItemView::DragOnly);
    list->setDragEnabled(true);
    list->setAcceptDrops(false);
    list->setAttribute(Qt::WA_MouseTracking);
    list->setContextMenuPolicy(Qt::CustomContextMenu);

    // Makes the window's remaining actions available through action(), which the context menu
    // below depends on. Names registered by makeAction() keep their entry.
    for (QAction *a : windowActions.all()) {
        if (!actions.contains(a->objectName()))
            actions.insert(a->objectName(), a);
    }
    itemMenu = new QMenu(list);
    for (const char *name : kContextMenu) {
        if (qstrcmp(name, "-") == 0)
            itemMenu->addSeparator();
        else if (qstrcmp(name, "markers") == 0)
            itemMenu->addMenu(marker);
        else if (QAction *a = action(QLatin1String(name)))
            itemMenu->addAction(a);
    }
    // Being in a menu is not enough for the marker keys: with the context
    // WidgetWithChildrenShortcut an action reacts only if it belongs to the focused widget or a
    // parent of it. The marker actions sit in a submenu, so they are added separately.
    list->addActions(itemMenu->actions());
    list->addActions(marker->actions());
    for (QAction *a : itemMenu->actions())
        a->setShortcutVisibleInContextMenu(true);
    loadMarkerMenu();
}

void ItemListControls::loadMarkerMenu()
{
    rebuildOwnMarkers(marker, action(QStringLiteral("actionGelb")), false);
}

// setupItemList() fills only the marker menu, so the own markers appear in the filter menu after
// this has been called.
void ItemListControls::loadMarkerFilterMenu()
{
    rebuildOwnMarkers(markerFilter, action(QStringLiteral("actionFilterGelb")), true);
}

// Replaces the user's own markers in one menu, leaving the built-in entries alone. The filter
// menu's entries filter by the marker; the marker menu's entries set it on the selected ads.
void ItemListControls::rebuildOwnMarkers(QMenu *menu, QAction *anchor, bool filterEntries)
{
    // actions() returns a copy of the list, so entries can be deleted during the loop; a deleted
    // action leaves its menu by itself. The property "own" tells these entries from the built-in
    // ones.
    for (QAction *a : menu->actions()) {
        if (a->property("own").isValid())
            delete a;
    }
    // Without a database there are no rows: the old entries are gone by then and the colour list
    // becomes empty.
    const QList<QVariantMap> rows = list->database()
                                        ? list->database()->selectRows(QStringLiteral(
                                              "SELECT * FROM marker WHERE markermodul = 0 ORDER BY markersort ASC"))
                                        : QList<QVariantMap>();
    QList<QAction *> own;
    QStringList colours;
    for (const QVariantMap &row : rows) {
        // The offset keeps own markers clear of the built-in values 0 to 5, so the row with id 3
        // becomes marker 103.
        const int value = row.value(QStringLiteral("id")).toInt() + 100;
        auto *a = new QAction(row.value(QStringLiteral("markername")).toString(), menu);
        a->setProperty("own", 1);
        a->setProperty("id", value);
        if (filterEntries)
            connect(a, &QAction::triggered, this, [this, a, value]() {
                applyViewFilter(99999, a->text(), QString::number(value));
            });
        else
            connect(a, &QAction::triggered, this, [this, value]() { list->setSelectionMarker(value); });
        own << a;
        colours << MarkerColourText::entry(value, row.value(QStringLiteral("markercolor")).toString());
    }
    if (!own.isEmpty()) {
        const QList<QAction *> all = menu->actions();
        const int at = all.indexOf(anchor);
        // Inserts the block before the entry that follows the anchor, which keeps the order of
        // markersort. With "Gelb" at index 4, that is the separator at index 5. If the anchor is
        // missing or last, nullptr appends the block at the end.
        menu->insertActions(at >= 0 && at + 1 < all.size() ? all.at(at + 1) : nullptr, own);
    }
    // Both menus write this property from the same query, so calling either loader refreshes the
    // colours. It is set before layoutChanged(), which makes the view lay out and paint its rows
    // again.
    qApp->setProperty("markerColors_0", colours.join(QLatin1Char(',')));
    emit list->model()->layoutChanged();
    for (QAction *a : menu->actions())
        a->setShortcutVisibleInContextMenu(true);
}
