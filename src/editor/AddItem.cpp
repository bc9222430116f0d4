/*
 * Fills the ad editor's form and brings its window to an end. The constructor settles saleMode,
 * prepares the widgets, reads the accounts, loads the item and only then lets m_typed watch for
 * changes; the account step and the item step can each end the editor, and the constructor then
 * returns early. Closing goes through reject(), which asks about unsaved changes and then either
 * leaves m_rejectPending for runPendingClose() while isBusy() holds or calls finish(). m_closing
 * makes that ending happen once.
 */
#include "AddItem.h"
#include "ui_AddItem.h"

#include "DroppedPictures.h"
#include "PictureWidget.h"
#include "TypedChanges.h"
#include "categories/Categories.h"
#include "common/AccountItem.h"
#include "db/AccountDatabase.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEventLoop>
#include <QScreen>
#include <QSettings>
#include <QStyle>

namespace {

QSettings programSettings()
{
    // QSettings can be neither copied nor moved; returning the temporary directly relies on
    // C++17's guaranteed elision, and a named local would not compile.
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

// prepareForm() shows this when no caption is stored and saveFormSettings() compares with it, so
// both must use the same text.
QString defaultFreeCaption(int n)
{
    return AddItem::tr("Freifeld %1").arg(n);
}

} // namespace

AddItem::AddItem(Dbfunc *db_, int currentFolder_, QWidget *parent, const QStringList &itemIds_, bool asTemplate)
    : QDialog(parent)
    , itemIds(itemIds_)
    , currentFolder(currentFolder_)
    , db(db_)
    , m_droppedPictures(std::make_unique<DroppedPictures>(db_))
    , m_typed(new TypedChanges(this))
{
    // Folder -6 and folders -24 to -21 open the sale record: -22 does, -20 does not, and a
    // template never does. This has to stand before prepareForm(), which picks field lengths by
    // it.
    saleMode = !asTemplate && (currentFolder == -6 || (currentFolder >= -24 && currentFolder <= -21));

    prepareForm();

    if (saleMode) {
        // In a sale this field takes postal code and town together, so the 5 characters set by
        // prepareForm() are too few.
        ui->postalcode->setMaxLength(150);
    } else {
        for (QWidget *w : { static_cast<QWidget *>(ui->land), static_cast<QWidget *>(ui->landLabel),
                            static_cast<QWidget *>(ui->TrackingEdit), static_cast<QWidget *>(ui->TrackingLabel),
                            static_cast<QWidget *>(ui->TrackingEditSource),
                            static_cast<QWidget *>(ui->TrackingLabelSource) })
            w->hide();
    }
    ui->UploadLabel->hide();
    if (itemIds.isEmpty())
        ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tabHistorie), false);

    ui->desc->installEventFilter(this);
    ui->notes->installEventFilter(this);
    ui->AutoResponder->installEventFilter(this);

    if (db) {
        const DbRows shortcuts = db->selectRows(QStringLiteral("SELECT shortcut, mtext FROM textshortcuts ORDER BY id"));
        for (const DbRow &row : shortcuts) {
            // Rows without a shortcut are skipped; of two rows with the same shortcut the one with
            // the higher id wins, as insert() replaces the earlier text.
            const QString key = row.value(QStringLiteral("shortcut")).toString();
            if (!key.isEmpty())
                textShortcuts.insert(key, row.value(QStringLiteral("mtext")).toString());
        }
    }

    ui->TitleInfo->hide();
    ui->ShipOptionQuoka->addItem(tr("Nur Abholung"), QStringLiteral("pick"));
    ui->ShipOptionQuoka->addItem(tr("Nur Versand"), QStringLiteral("ship"));
    ui->ShipOptionQuoka->addItem(tr("Versand und Abholung"), QStringLiteral("pickship"));

    // The editor has already ended itself here. Nothing is loaded, and m_typed never starts
    // watching, so no question about changes can come up.
    if (!loadAccounts())
        return;
    fillMarkerBox();

    if (saleMode) {
        ui->city->clear();
        ui->city->addItems({ QStringLiteral("-"), QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("markt.de"),
                             QStringLiteral("kalaydo"), QStringLiteral("Quoka"), QStringLiteral("shpock"),
                             QStringLiteral("willhaben.at") });
        ui->TrackingEditSource->addItems({ tr("- keine Auswahl -"), QStringLiteral("DHL"),
                                           QStringLiteral("Deutsche Post"), QStringLiteral("DPD"),
                                           QStringLiteral("Hermes"), QStringLiteral("GLS"), QStringLiteral("UPS"),
                                           QStringLiteral("TNT"), QStringLiteral("Cargo") });
        ui->TrackingEditSource->setEnabled(false);
    }

    // Runs after the account, marker and sale boxes have their entries, as an entry can only be
    // selected once it is there.
    loadItem();
    if (m_closedAtLoad)
        return;

    // The notes field takes the spare height when the window grows.
    QSizePolicy notesPolicy = ui->notes->sizePolicy();
    notesPolicy.setVerticalStretch(1);
    ui->notes->setSizePolicy(notesPolicy);

    if (saleMode) {
        ui->city->setEnabled(true);
        ui->city->setVisible(true);
        ui->CityLabel->setVisible(true);
        ui->CityLabel->setText(tr("Verkauft auf"));
        ui->PostalcodeLabel->setText(tr("PLZ und Ort"));
        ui->label_3->setText(tr("Verkaufspreis:"));
        for (QWidget *w : { ui->pricetype_0, ui->pricetype_1, ui->pricetype_2, ui->pricetype_3, ui->pricetype_4,
                            ui->pricetype_none })
            w->hide();
        ui->showContact->setVisible(true);
        ui->showContact->setText(tr("Die Ware wird an folgende Adresse versendet"));
        ui->adtype->hide();
        setWindowTitle(tr("Verkauf bearbeiten"));
    }

    // From here on what changes in the form is the seller's doing.
    m_typed->watch(this);
    ui->title->setFocus();
}

// The event filters come off and the slot pointers are cleared while the form still exists; the
// list does not own the slots.
AddItem::~AddItem()
{
    // Slots are children of the form; they go with it.
    if (ui) {
        ui->desc->removeEventFilter(this);
        ui->notes->removeEventFilter(this);
        ui->AutoResponder->removeEventFilter(this);
    }
    pictureSlots.clear();
    delete ui;
}

// Creates the widgets, so it comes before anything that touches ui, and it reads saleMode, which
// must be set by then.
void AddItem::prepareForm()
{
    ui = new Ui::AddItem;
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_2);
    styleSeparatorLine(ui->line_4);
    ui->bundleFrame->hide();
    restoreWindowSize();
    ui->tabWidget->setCurrentIndex(0);
    ui->pricetype_none->hide();

    ui->adtype->addItem(tr("Ich biete an"), 0);
    ui->adtype->addItem(tr("Ich suche nach"), 1);

    ui->postalcode->setMaxLength(5);
    ui->myphone->setMaxLength(saleMode ? 50 : 25);
    ui->myname->setMaxLength(saleMode ? 100 : 30);
    for (QLineEdit *field : { ui->free01, ui->free02, ui->free03, ui->free04, ui->free05, ui->sku })
        field->setMaxLength(255);
    const QString titleLimit = db ? db->getOption(QStringLiteral("ebaymaxlegth"), QStringLiteral("65")) : QString();
    if (titleLimit == QLatin1String("255") || titleLimit == QLatin1String("200"))
        ui->myname->setMaxLength(100);

    QLineEdit *captions[] = { ui->Free01Label, ui->Free02Label, ui->Free03Label, ui->Free04Label, ui->Free05Label };
    for (int n = 1; n <= 5; ++n) {
        const QString fallback = defaultFreeCaption(n);
        // The caption fields are editable and pair with options by number: n = 3 reads free03name
        // into captions[2].
        const QString option = QStringLiteral("free0%1name").arg(n);
        captions[n - 1]->setText(db ? db->getOption(option, fallback) : fallback);
    }
}

// Static, so the text can be had without an editor, for instance by an opener that reads accounts
// itself.
QString AddItem::accountsUnread(const QString &driverText)
{
    return DbErrorText::withDriverText(tr("Die Konten konnten nicht gelesen werden, darum öffnet sich der Editor "
                                          "nicht. Es wurde nichts geändert; versuche es später noch einmal."),
                                       driverText);
}

// Sorts the accounts into one box per platform, by name, and takes away the tabs that stay without
// an account.
bool AddItem::loadAccounts()
{
    QComboBox *boxes[] = { ui->account, ui->account_marktde, ui->account_quoka, ui->account_gebraucht,
                           ui->account_shpock, ui->account_willhaben, ui->account_locanto };
    for (QComboBox *box : boxes)
        box->clear();

    QList<AccountItem> accounts;
    {
        AccountDatabase accountsDb(QStringLiteral("AddItem"));
        // Tells a failed read from an empty list: having no accounts is fine and only removes
        // tabs, a failed read ends the editor.
        bool read = false;
        accounts = accountsDb.listAccounts(QStringLiteral("ORDER BY accountname ASC"), &read);
        if (!read) {
            endAtLoad(accountsUnread(accountsDb.lastError), 2);
            return false;
        }
    }
    for (const AccountItem &account : qAsConst(accounts)) {
        // Platform names are compared in lower case, so "Quoka" and "quoka" reach the same box;
        // the first comparison below takes the stored spelling as it is.
        const QString platform = account.platform.toLower();
        QComboBox *box = nullptr;
        if (account.platform == QLatin1String("eBay Kleinanzeigen") || platform == QLatin1String("kijiji.it"))
            box = ui->account;
        else if (platform == QLatin1String("markt.de"))
            box = ui->account_marktde;
        else if (platform == QLatin1String("quoka"))
            box = ui->account_quoka;
        else if (platform == QLatin1String("gebraucht.de"))
            box = ui->account_gebraucht;
        else if (platform == QLatin1String("shpock"))
            box = ui->account_shpock;
        else if (platform == QLatin1String("willhaben.at"))
            box = ui->account_willhaben;
        else if (platform == QLatin1String("locanto.de"))
            box = ui->account_locanto;
        // An account of a platform without a box here is left out.
        if (!box)
            continue;
        // The account id travels as the entry's data; selectedShpockAccount() reads it back from
        // there.
        box->addItem(account.displayName(), account.id);
        if (box == ui->account_quoka)
            quokaShipping.insert(account.id, account.currency);
    }

    const struct {
        QComboBox *box;
        QWidget *page;
    } pages[] = { { ui->account, ui->ebayKlPage },           { ui->account_marktde, ui->tabMarktDe },
                  { ui->account_quoka, ui->TabQuoka },       { ui->account_gebraucht, ui->tabGebraucht },
                  { ui->account_shpock, ui->tabShpock },     { ui->account_willhaben, ui->tabWillhaben },
                  { ui->account_locanto, ui->tabLocanto } };
    for (const auto &p : pages) {
        // The index is looked up anew for each page because every removal shifts the tabs behind
        // it. removeTab() does not delete the page, so its widgets stay valid for code that still
        // reads them. A sale loses all of these tabs.
        if (saleMode || p.box->count() == 0)
            ui->tabWidget->removeTab(ui->tabWidget->indexOf(p.page));
    }

    // The box selects its first entry as soon as that is added, before quokaShipping holds the
    // account's preset. The slot is therefore run again by hand, for a new ad only.
    if (ui->account_quoka->count() > 0 && itemIds.isEmpty())
        on_account_quoka_currentIndexChanged(0);
    return true;
}

void AddItem::fillMarkerBox()
{
    // With several ads the first entry has to mean "leave as it is"; -1 keeps it apart from 0,
    // which removes the marker.
    if (itemIds.size() > 1)
        ui->Marker->addItem(tr("- keine Änderung -"), -1);
    ui->Marker->addItem(tr("Keine Markierung"), 0);
    ui->Marker->addItem(tr("Rot"), 1);
    ui->Marker->addItem(tr("Blau"), 2);
    ui->Marker->addItem(tr("Grün"), 3);
    ui->Marker->addItem(tr("Lila"), 4);
    ui->Marker->addItem(tr("Gelb"), 5);
    if (db) {
        const DbRows markers = db->selectRows(
            QStringLiteral("SELECT id, markername FROM marker WHERE markermodul = 0 ORDER BY markersort ASC"));
        for (const DbRow &row : markers)
            ui->Marker->addItem(row.value(QStringLiteral("markername")).toString(),
                                row.value(QStringLiteral("id")).toInt() + 100);
    }
    ui->Marker->setCurrentIndex(0);
}

// Centres the window in its last saved size, 800 x 600 at first, on the parent's screen, else on
// the one under the mouse, else on the primary one.
void AddItem::restoreWindowSize()
{
    QSettings settings = programSettings();
    const QSize size(settings.value(QStringLiteral("AddItemWidth"), 800).toInt(),
                     settings.value(QStringLiteral("AddItemHeight"), 600).toInt());
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (QWidget *anchor = parentWidget())
        screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the area equals the window itself, which puts it at the top left
    // corner.
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), size);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

void AddItem::saveFormSettings()
{
    QSettings settings = programSettings();
    settings.setValue(QStringLiteral("AddItemWidth"), width());
    settings.setValue(QStringLiteral("AddItemHeight"), height());
    // The window size lives in the program's settings and needs no database; the captions do.
    if (!db)
        return;
    QLineEdit *captions[] = { ui->Free01Label, ui->Free02Label, ui->Free03Label, ui->Free04Label, ui->Free05Label };
    for (int n = 1; n <= 5; ++n) {
        const QString text = captions[n - 1]->text();
        if (text != defaultFreeCaption(n))
            db->setOption(QStringLiteral("free0%1name").arg(n), text);
    }
}

// Call it after loading: emptying itemIds cuts the tie to the ad that was loaded, while its values
// stay in the form. The boxes are enabled again because loading may have locked them for the
// existing ad.
void AddItem::setTemplateMode()
{
    templateMode = true;
    itemIds.clear();
    for (QComboBox *box : { ui->account, ui->account_marktde, ui->account_quoka, ui->account_gebraucht,
                            ui->account_shpock, ui->account_willhaben, ui->account_locanto, ui->adtype })
        box->setEnabled(true);
    for (QCheckBox *box : { ui->ebay_active, ui->marktde_active, ui->gebraucht_active, ui->shpock_active,
                            ui->willhaben_active, ui->locanto_active })
        box->setEnabled(true);
    on_title_textChanged(QString());
}

int AddItem::selectedShpockAccount() const
{
    // An empty box has index -1.
    if (ui->account_shpock->currentIndex() < 0)
        return 0;
    return valueOrZero(ui->account_shpock->currentData().toString()).toInt();
}

// Turns an empty text into "0" and leaves other text alone, without checking that it is a number.
QString AddItem::valueOrZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Ends the dialog once: RemoveMeFromList first, so the main window forgets
// the editor before it may be deleted.
void AddItem::finish(int result)
{
    // A second call, such as one from a handler of RemoveMeFromList, must not announce or end the
    // dialog again.
    if (m_closing)
        return;
    m_closing = true;
    // A save copied the dropped pictures it took; a cancel wants none.
    m_droppedPictures->removeAll();
    emit RemoveMeFromList(this);
    // The base class is named on purpose: this class overrides accept() and reject(), and a plain
    // call would start the save or the close over again.
    if (result == QDialog::Accepted)
        QDialog::accept();
    else
        QDialog::reject();
}

bool AddItem::isBusy() const
{
    // A counter, not a flag, as waits can overlap: after one of two has ended the editor is still
    // busy.
    if (m_busy > 0)
        return true;
    for (const QPointer<Categories> &picker : { ebayCategories, marktdeCategories, quokaCategories,
                                                gebrauchtCategories, shpockCategories, locantoCategories,
                                                willhabenCategories }) {
        // Only a picker that shows its tree has a form the save reads; a
        // tree's download needs nothing of the editor: a close ends it.
        if (picker && picker->isLoading() && picker->showsTree())
            return true;
    }
    return false;
}

bool AddItem::hasTypedChanges() const
{
    return m_typed->any();
}

// The end of a wait for the network.
void AddItem::endBusy()
{
    --m_busy;
    runPendingClose();
}

// A close or OK that came while the editor waited runs once no wait is left.
void AddItem::runPendingClose()
{
    if (isBusy() || !(m_rejectPending || m_acceptPending))
        return;
    // Both flags are cleared before the call, since reject() sets its own again if it has to wait
    // once more. When a close and an OK are both pending, the close wins and nothing is saved.
    const bool closing = m_rejectPending;
    m_rejectPending = m_acceptPending = false;
    if (closing)
        reject();
    else
        accept();
}

// A yes also forgets the changes, so the close that runPendingClose() repeats later does not ask a
// second time. Once finish() has begun there is nothing left to ask.
bool AddItem::mayDropTypedChanges()
{
    if (m_closing)
        return true;
    if (!changesMayGo(Ending::Window))
        return false;
    dropTypedChanges();
    return true;
}

// Only asks; a yes leaves the changes marked. The caller has to follow with dropTypedChanges(), as
// mayDropTypedChanges() does.
bool AddItem::changesMayGo(Ending ending)
{
    if (!m_typed->any())
        return true;
    // Brings the window to the front, so the seller sees which ad the question is about.
    raise();
    activateWindow();
    if (ending == Ending::Window)
        return askQuestion(this, tr("Anzeige schließen"),
                           tr("Deine Änderungen an der Anzeige sind nicht gespeichert.\n\n"
                              "Fenster trotzdem schließen? Die Änderungen gehen dann verloren."));
    return askQuestion(this, tr("Beenden"),
                       tr("Im Fenster „%1“ sind Änderungen, die nicht gespeichert wurden.\n\n"
                          "Trotzdem beenden? Die Änderungen gehen dann verloren.")
                           .arg(windowTitle()));
}

void AddItem::dropTypedChanges()
{
    m_typed->forget();
}

void AddItem::reject()
{
    // Abbrechen while the save waits for a locked ad: nothing was written,
    // and the seller gave up the save itself.
    if (m_lockWaitLoop) {
        // Quitting the loop alone does not say why the wait ended; the flag marks it as cancelled.
        // This path skips the question about unsaved changes.
        m_lockWaitCancelled = true;
        m_lockWaitLoop->quit();
    } else if (!mayDropTypedChanges()) {
        return;
    }
    // The places of a postal code are not needed any more; a picker
    // waiting for the network still uses the form: close after it.
    dropPlacesLookup();
    // The window stays open for now; runPendingClose() calls reject() again when the last wait is
    // over, and that call reaches finish().
    if (isBusy()) {
        m_rejectPending = true;
        return;
    }
    saveFormSettings();
    finish(QDialog::Rejected);
}
