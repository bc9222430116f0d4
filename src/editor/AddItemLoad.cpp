// Loading the ad (or preparing a new ad or a bulk edit) into the editor.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "EditorSql.h"
#include "common/TextBetween.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "widgets/MessageBoxes.h"

#include <QHash>
#include <QSet>

namespace {

// A column that is missing from the row or NULL comes back as an empty string, so callers can't
// tell those cases from stored empty text.
QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// Compares as trimmed text, so the integer 1 and the string " 1 " both count as on; NULL, 0 or
// "true" count as off.
bool isOne(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString().trimmed() == QLatin1String("1");
}

// The comparison is case-sensitive. ACTIVE may stand anywhere in the state, while PAUSED has to be
// the whole text.
bool isOnline(const QString &state)
{
    return state.contains(QLatin1String("ACTIVE")) || state == QLatin1String("PAUSED");
}

// A value the box doesn't offer leaves the current selection alone, so the default entry stays.
// selectAccount differs here: it clears the selection.
void selectByData(QComboBox *box, const QVariant &value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Selects the account whose id is stored as text. Text that isn't a number, or an id the box no
// longer offers, gives index -1, and loadItem later replaces that with the first account. With "7"
// stored, the entry whose data is 7 is chosen; with an empty string the box ends up on its first
// entry.
void selectAccount(QComboBox *box, const QString &stored)
{
    bool ok = false;
    const int id = stored.trimmed().toInt(&ok);
    box->setCurrentIndex(ok ? box->findData(id) : -1);
}

// Whether a markt.de category takes a price. The answer never changes
// during a run, so it is asked once per category.
bool marktDeCategoryHasPrice(const QString &categoryId)
{
    // The cache is a function static, so it outlives this editor and serves the ones opened later.
    static QHash<QString, bool> cache;
    auto it = cache.constFind(categoryId);
    if (it != cache.constEnd())
        return it.value();
    const bool answer = Api_MarktDe::categoryHasPrice(categoryId);
    cache.insert(categoryId, answer);
    return answer;
}

// One further platform of the ad (ip_items_platforms) and its widgets.
struct PlatformRow
{
    // Compared with ip_platformtype without regard to case.
    const char *type;
    // The pointers lead to members of the editor, so one loop can fill the fields of each platform
    // in turn.
    QString *categoryId;
    QString *categoryText;
    QString *attributes;
    QComboBox *account;
    QCheckBox *active;
    // Raised to true only for an ad in a lock folder whose platform is not itself locked;
    // otherwise the loader leaves it as it was.
    bool *editable;
};

} // namespace

// Picks the loader by the number of ids: one id edits a stored ad, none prepares a new one,
// several start a bulk edit. The steps after the loaders apply to whichever one ran, unless it
// gave up through endAtLoad.
void AddItem::loadItem()
{
    // True exactly while a loader fills the widgets, so slots that run because of those setters
    // can be told from later ones.
    m_loading = true;
    if (itemIds.size() == 1)
        loadOneItem();
    else if (itemIds.isEmpty())
        loadNewItem();
    else
        loadBulkEdit();
    m_loading = false;
    if (m_closedAtLoad)
        return;

    // Catches boxes that selectAccount left at -1, for example when the stored account id is no
    // longer in the list. After a bulk load this changes nothing, because those boxes already
    // stand on their "no change" entry.
    for (QComboBox *box : { ui->account, ui->account_marktde, ui->account_quoka, ui->account_gebraucht,
                            ui->account_shpock, ui->account_willhaben, ui->account_locanto })
        if (box->count() > 0 && box->currentIndex() < 0)
            box->setCurrentIndex(0);
    // Run by hand because the title set in loadOneItem arrived while m_loading was still true, and
    // the other two loaders set no title. The argument is empty, not the current title.
    on_title_textChanged(QString());
}

// Gives up the load. setResult only stores the result code; unlike reject() it neither hides the
// dialog nor emits finished(). m_closedAtLoad is what makes loadItem and the tab handler stop
// early.
void AddItem::endAtLoad(const QString &text, int kind)
{
    showMessage(this, text, kind);
    m_closedAtLoad = true;
    m_closing = true;
    emit RemoveMeFromList(this);
    setResult(QDialog::Rejected);
}

// Fills the editor from one row of items plus its platform rows. The order matters: the check
// boxes are set first, then the lock and account boxes are derived from them, then platforms
// without any account are switched off, and last come the widgets that depend on the final state.
void AddItem::loadOneItem()
{
    // These two price types are shown again at the end if markt.de is still switched on by then.
    ui->pricetype_3->hide();
    ui->pricetype_4->hide();

    const QVariantList id = EditorSql::numericIds(itemIds);
    // Starts true when the id isn't numeric: no query runs then, so the ad is reported as gone and
    // not as a database error.
    bool read = id.isEmpty();
    const QList<QVariantMap> rows =
        id.isEmpty() ? QList<QVariantMap>()
                     : EditorSql::select(db, QStringLiteral("SELECT * FROM items WHERE id = ?"), id, &read);
    if (rows.isEmpty()) {
        // A read that failed says nothing about the ad: it is not "gone".
        if (read)
            endAtLoad(tr("Der Datensatz ist nicht mehr vorhanden"), 0);
        else
            endAtLoad(DbErrorText::withDriverText(tr("Die Anzeige konnte nicht aus der Datenbank gelesen werden. "
                                                     "Sie ist unverändert gespeichert; öffne sie später noch einmal."),
                                                  db->lastError),
                      2);
        return;
    }
    const QVariantMap row = rows.first();

    const QString quokaId = text(row, "quokaid");
    if (!quokaId.isEmpty()) {
        hasQuokaId = true;
        ui->quoka_active->setText(ui->quoka_active->text() + QStringLiteral(" (") + quokaId + QLatin1Char(')'));
    }
    ui->TrackingEdit->setText(text(row, "keywords"));
    ebayAttributes = text(row, "attribute");
    marktdeAttributes = text(row, "marktdecatattr");
    ebayCategoryId = text(row, "categoryid");
    ebayCategoryText = text(row, "category");
    marktdeCategoryId = text(row, "marktdecatid");
    quokaCategoryId = text(row, "quokacatid");
    selectAccount(ui->account, text(row, "account"));
    selectAccount(ui->account_marktde, text(row, "account_marktde"));
    selectAccount(ui->account_quoka, text(row, "account_quoka"));

    // A NULL folder reads as 0, which is not one of the lock folders.
    const int folder = row.value(QStringLiteral("folder")).toInt();
    const bool lockFolder = folder == -9 || folder == -7 || folder == -2;
    applyPlatformRows(row, lockFolder);

    selectByData(ui->Marker, row.value(QStringLiteral("marker")).toInt());
    ui->desc->setPlainText(text(row, "desc"));
    // Makes the loaded text the baseline, so the document counts as modified only after a later
    // edit.
    ui->desc->document()->setModified(false);
    // Text that doesn't parse as a whole number, an empty one included, is shown as 0. In sale
    // mode the field works on sale_price instead of price.
    ui->price->setText(QString::number(text(row, saleMode ? "sale_price" : "price").trimmed().toLongLong()));
    ui->land->setText(text(row, "sale_ship_country"));
    // NULL, 0 and unknown values all fall to pricetype_0, so one button is chosen in every case.
    switch (row.value(QStringLiteral("pricetype")).toInt()) {
    case 1: ui->pricetype_1->setChecked(true); break;
    case 2: ui->pricetype_2->setChecked(true); break;
    case 3: ui->pricetype_3->setChecked(true); break;
    case 4: ui->pricetype_4->setChecked(true); break;
    default: ui->pricetype_0->setChecked(true); break;
    }
    ui->myname->setText(text(row, "myname").trimmed());
    ui->myphone->setText(text(row, "myphone").trimmed());

    const QString postal = text(row, "postalcode").trimmed();
    if (!postal.contains(QLatin1Char('['))) {
        ui->postalcode->setText(postal);
    } else {
        // The column can hold the place in brackets behind the code. "10115 [Mitte]" puts "10115"
        // into the field and hands "Mitte" to keepStoredPlace.
        ui->postalcode->setText(postal.left(postal.indexOf(QLatin1Char('['))).trimmed());
        keepStoredPlace(textBetween(postal, QStringLiteral("["), QStringLiteral("]")).trimmed());
    }
    ui->street->setText(text(row, "street").trimmed());
    // In sale mode the city box holds the values of sale_on; a value it doesn't list selects the
    // first entry.
    if (saleMode) {
        const int sold = ui->city->findText(text(row, "sale_on"), Qt::MatchExactly);
        ui->city->setCurrentIndex(sold >= 0 ? sold : 0);
    }
    const int company = row.value(QStringLiteral("company")).toInt();
    // Index 0 needs both conditions. With adtype 0 and company 1 it is chosen; adtype 0 with
    // company 2 gives index 1. NULL counts as 0 in both columns.
    const bool offer = row.value(QStringLiteral("adtype")).toInt() == 0 && (company == 0 || company == 1);
    ui->adtype->setCurrentIndex(offer ? 0 : 1);
    ui->DisableAutoExtend->setChecked(row.value(QStringLiteral("disableextend")).toInt() == 1);
    selectByData(ui->ShipOptionQuoka, text(row, "shippingprovided"));
    ui->notes->setPlainText(text(row, "notes"));
    ui->AutoResponder->setPlainText(text(row, "autoresponder"));
    ui->free01->setText(text(row, "free_01"));
    ui->free02->setText(text(row, "free_02"));
    ui->free03->setText(text(row, "free_03"));
    ui->free04->setText(text(row, "free_04"));
    ui->free05->setText(text(row, "free_05"));
    ui->sku->setText(text(row, "sku"));

    // Builds the slots and resolves their paths only; loadPictures shows the images once their
    // page is opened.
    GenerateImages(row);

    // These switches must be set before the lock loop below, which reads isChecked() to decide
    // whether an account box is enabled.
    ui->ebay_active->setChecked(isOne(row, "ebay_active"));
    ui->marktde_active->setChecked(isOne(row, "marktde_active"));
    ui->quoka_active->setChecked(isOne(row, "quoka_active"));
    ui->ShipOptionQuoka->setEnabled(isOne(row, "quoka_active"));
    ui->title->setText(text(row, "title"));

    // Platform lock: where the ad is online from the active, paused or
    // outbox folder, it can be neither switched off nor moved to another
    // account from here.
    const struct {
        QCheckBox *active;
        QComboBox *account;
        bool *editable;
        // Needs the ad's own switch as well as the state, so an old ACTIVE state on a platform
        // that is switched off doesn't lock it.
        bool online;
    } mainPlatforms[] = {
        { ui->ebay_active, ui->account, &ebayEditable, isOne(row, "ebay_active") && isOnline(text(row, "state")) },
        { ui->marktde_active, ui->account_marktde, &marktdeEditable,
          isOne(row, "marktde_active") && isOnline(text(row, "marktdestate")) },
        { ui->quoka_active, ui->account_quoka, &quokaEditable,
          isOne(row, "quoka_active") && isOnline(text(row, "quokastate")) },
    };
    for (const auto &p : mainPlatforms) {
        // Take an ad in folder -9 that is active on eBay with state ACTIVE: both eBay widgets are
        // disabled and ebayEditable is left alone. If its marktde_active is 0, marktdeEditable
        // becomes true and the markt.de account box is disabled merely because the platform is
        // off.
        if (lockFolder && p.online) {
            p.active->setEnabled(false);
            p.account->setEnabled(false);
        } else {
            if (lockFolder)
                *p.editable = true;
            p.account->setEnabled(p.active->isChecked());
        }
    }
    // The ad type is fixed for the whole ad in these folders, even when no platform is online.
    if (lockFolder)
        ui->adtype->setEnabled(false);

    targetFolder = folder;

    // An ad without a markt.de category is not asked about, and its price fields stay enabled.
    if (!marktdeCategoryId.isEmpty() && !marktDeCategoryHasPrice(marktdeCategoryId))
        setPriceEnabled(false);

    const struct {
        QComboBox *account;
        QCheckBox *active;
    } boxes[] = { { ui->account, ui->ebay_active },
                  { ui->account_gebraucht, ui->gebraucht_active },
                  { ui->account_shpock, ui->shpock_active },
                  { ui->account_locanto, ui->locanto_active },
                  { ui->account_willhaben, ui->willhaben_active },
                  { ui->account_marktde, ui->marktde_active },
                  { ui->account_quoka, ui->quoka_active } };
    // A platform for which no account is set up can't stay switched on, whatever the row says.
    // This has to follow every place that sets the switches, applyPlatformRows included;
    // setChecked also works on a disabled box.
    for (const auto &b : boxes)
        if (b.account->count() == 0)
            b.active->setChecked(false);
    // Set once more because the loop above may just have switched Quoka off.
    ui->ShipOptionQuoka->setEnabled(ui->quoka_active->isChecked());

    // Only when all four fields are empty is the contact block switched off; a single filled one
    // keeps it.
    if (ui->myname->text().isEmpty() && ui->myphone->text().isEmpty() && ui->street->text().isEmpty()
        && ui->postalcode->text().isEmpty())
        ui->showContact->setChecked(false);
    if (ui->marktde_active->isChecked()) {
        ui->pricetype_3->show();
        ui->pricetype_4->show();
    }
}

// The rows of gebraucht.de, shpock, Locanto and willhaben.at: the first row
// of each platform counts.
void AddItem::applyPlatformRows(const QVariantMap &item, bool lockFolder)
{
    // Binds each platform name to its members and widgets, so all four go through the same steps
    // below.
    const PlatformRow platforms[] = {
        { "gebraucht.de", &gebrauchtCategoryId, &gebrauchtCategoryText, &gebrauchtAttributes, ui->account_gebraucht,
          ui->gebraucht_active, &gebrauchtEditable },
        { "shpock", &shpockCategoryId, &shpockCategoryText, &shpockAttributes, ui->account_shpock,
          ui->shpock_active, &shpockEditable },
        { "locanto.de", &locantoCategoryId, &locantoCategoryText, &locantoAttributes, ui->account_locanto,
          ui->locanto_active, &locantoEditable },
        { "willhaben.at", &willhabenCategoryId, &willhabenCategoryText, &willhabenAttributes,
          ui->account_willhaben, ui->willhaben_active, &willhabenEditable },
    };
    // The order by ip_id makes "first row" definite: with several rows for one platform, the
    // lowest id is used.
    const QList<QVariantMap> rows = EditorSql::select(
        db, QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_parentid = ? ORDER BY ip_id"),
        { item.value(QStringLiteral("id")) });
    for (const PlatformRow &p : platforms) {
        const QString type = QLatin1String(p.type);
        const QVariantMap *found = nullptr;
        for (const QVariantMap &row : rows) {
            if (text(row, "ip_platformtype").compare(type, Qt::CaseInsensitive) == 0) {
                // Points into rows, which is const and lives until the method returns, so the
                // pointer stays valid.
                found = &row;
                break;
            }
        }
        // Without a row the category members keep their values. Nothing can be online there, so in
        // a lock folder the platform is free to be edited.
        if (!found) {
            if (lockFolder)
                *p.editable = true;
            p.account->setEnabled(p.active->isChecked());
            continue;
        }
        const QVariantMap &row = *found;
        *p.categoryId = text(row, "ip_catid");
        *p.categoryText = text(row, "ip_cattext");
        *p.attributes = text(row, "ip_catattr");
        selectAccount(p.account, text(row, "ip_account"));
        // Of the four platforms, only shpock has its own title loaded here.
        if (type == QLatin1String("shpock"))
            ui->ShpockTitle->setText(text(row, "ip_title"));
        if (type == QLatin1String("willhaben.at") && !text(row, "ip_itemid").isEmpty()) {
            hasWillhabenItemId = true;
            ui->willhaben_active->setText(ui->willhaben_active->text() + QStringLiteral(" (")
                                          + text(row, "ip_itemid") + QLatin1Char(')'));
        }
        // Set before the lock test, because the branch below reads isChecked() for the account
        // box.
        p.active->setChecked(isOne(row, "ip_active"));
        // The same rule as for the main platforms in loadOneItem: active and online in a lock
        // folder means locked.
        if (lockFolder && isOne(row, "ip_active") && isOnline(text(row, "ip_state"))) {
            p.active->setEnabled(false);
            p.account->setEnabled(false);
        } else {
            if (lockFolder)
                *p.editable = true;
            p.account->setEnabled(p.active->isChecked());
        }
    }
}

void AddItem::loadNewItem()
{
    ui->pricetype_3->hide();
    ui->pricetype_4->hide();
    ui->showContact->setChecked(false);
    GenerateImages(QVariantMap());

    // eBay is the one platform a new ad starts with, provided an account exists. The others stay
    // off until a folder preset switches them on.
    ui->ebay_active->setChecked(ui->account->count() > 0);
    ui->account->setEnabled(true);
    const struct {
        QCheckBox *active;
        QComboBox *account;
    } others[] = { { ui->marktde_active, ui->account_marktde },   { ui->quoka_active, ui->account_quoka },
                   { ui->gebraucht_active, ui->account_gebraucht }, { ui->shpock_active, ui->account_shpock },
                   { ui->willhaben_active, ui->account_willhaben }, { ui->locanto_active, ui->account_locanto } };
    for (const auto &o : others) {
        o.active->setChecked(false);
        o.account->setEnabled(false);
    }

    // A new ad can start in a folder numbered 1 or higher, or in -10. Opened from folder 5 it goes
    // to 5; opened from -9 or 0 it goes to -10.
    targetFolder = (currentFolder >= 1 || currentFolder == -10) ? currentFolder : -10;
    // Has to follow the loop above, which would switch off again what the presets switch on.
    applyFolderPresets();
    ui->ShipOptionQuoka->setEnabled(ui->quoka_active->isChecked());
}

// Category presets of the target folder and its parents; the nearest folder
// wins because a platform takes a preset only while it has none.
void AddItem::applyFolderPresets()
{
    // A platform without accounts still gets the preset category from the caller but stays
    // switched off.
    auto take = [](QComboBox *account, QCheckBox *active) {
        if (account->count() > 0) {
            account->setCurrentIndex(0);
            active->setChecked(true);
        }
    };
    QSet<int> visited;
    int folderId = targetFolder;
    // Walks from the target folder upwards, one query per folder. With 12 below 5 and 5 having no
    // parent, it reads 12, 5 and then 0, and stops if 0 has no row.
    while (!visited.contains(folderId)) { // a cycle in the parents ends the walk
        visited.insert(folderId);
        const QList<QVariantMap> rows =
            EditorSql::select(db, QStringLiteral("SELECT * FROM folders WHERE id = ?"), { folderId });
        if (rows.isEmpty())
            break;
        const QVariantMap &f = rows.first();
        // No test for an empty preset is needed: assigning empty text leaves the fields open for
        // the parent folder. The switch isn't touched either, since loadNewItem has already set it
        // by whether an account exists.
        if (ebayCategoryId.isEmpty() && ebayAttributes.isEmpty()) {
            ebayCategoryId = text(f, "cat_ebay");
            ebayAttributes = text(f, "attr_ebay");
        }
        // Category and attributes are taken together from one folder, so the attributes always
        // belong to the category beside them.
        if (!text(f, "cat_markt").isEmpty() && marktdeCategoryId.isEmpty() && marktdeAttributes.isEmpty()) {
            marktdeCategoryId = text(f, "cat_markt");
            marktdeAttributes = text(f, "attr_markt");
            take(ui->account_marktde, ui->marktde_active);
        }
        if (!text(f, "cat_quoka").isEmpty() && quokaCategoryId.isEmpty()) {
            quokaCategoryId = text(f, "cat_quoka");
            take(ui->account_quoka, ui->quoka_active);
        }
        if (!text(f, "cat_shpock").isEmpty() && shpockCategoryId.isEmpty() && shpockAttributes.isEmpty()) {
            shpockCategoryId = text(f, "cat_shpock");
            shpockAttributes = text(f, "attr_shpock");
            take(ui->account_shpock, ui->shpock_active);
        }
        if (!text(f, "cat_gebraucht").isEmpty() && gebrauchtCategoryId.isEmpty() && gebrauchtAttributes.isEmpty()) {
            gebrauchtCategoryId = text(f, "cat_gebraucht");
            gebrauchtAttributes = text(f, "attr_gebraucht");
            take(ui->account_gebraucht, ui->gebraucht_active);
        }
        if (!text(f, "cat_willhaben").isEmpty() && willhabenCategoryId.isEmpty() && willhabenAttributes.isEmpty()) {
            willhabenCategoryId = text(f, "cat_willhaben");
            willhabenAttributes = text(f, "attr_willhaben");
            take(ui->account_willhaben, ui->willhaben_active);
        }
        folderId = f.value(QStringLiteral("folderparentid")).toInt();
    }
}

// Gives each shared setting a neutral value that means "leave as it is", so that only what the
// user changes stands out. No ad is read here.
void AddItem::loadBulkEdit()
{
    bulkMode = true;
    ui->price->setToolTip(tr("Du kannst Preisanpassungen mit z.B. +1 oder -1 machen, auch prozentual mit -10%"));
    // The third state stands for "unchanged", apart from on and off.
    ui->DisableAutoExtend->setTristate(true);
    ui->DisableAutoExtend->setCheckState(Qt::PartiallyChecked);
    // In bulk mode this box changes its meaning: ticked, it removes the contact details. It
    // therefore starts unticked.
    ui->showContact->setText(tr("Kontaktdaten entfernen. Es werden automatisch die beim Konto hinterlegten "
                                "Kontaktdaten verwendet"));
    ui->showContact->setChecked(false);
    ui->ShipOptionQuoka->insertItem(0, tr("-- Keine Änderung --"), 0);
    ui->ShipOptionQuoka->setCurrentIndex(0);
    for (QCheckBox *box : { ui->ebay_active, ui->marktde_active, ui->quoka_active, ui->gebraucht_active,
                            ui->shpock_active, ui->locanto_active, ui->willhaben_active }) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    }
    // No ad's online state is looked at here, so every platform starts out as editable.
    for (bool *flag : { &ebayEditable, &marktdeEditable, &quokaEditable, &gebrauchtEditable, &shpockEditable,
                        &locantoEditable, &willhabenEditable })
        *flag = true;
    GenerateImages(QVariantMap());
    ui->bundleFrame->show();
    ui->pricetype_none->setChecked(true);
    for (QComboBox *box : { ui->account, ui->account_marktde, ui->account_quoka, ui->account_gebraucht,
                            ui->account_shpock, ui->account_willhaben, ui->account_locanto, ui->adtype }) {
        // The extra entry shifts the others by one. In adtype the entries at 0 and 1 in single
        // mode become 1 and 2, so code that reads the index must take bulkMode into account.
        box->insertItem(0, tr("-- Keine Änderung --"), 0);
        box->setCurrentIndex(0);
    }
    // Marks a category nobody has chosen yet; it is not the same as an empty one. openPicker
    // passes the same word to a picker in bulk mode.
    for (QString *id : { &ebayCategoryId, &marktdeCategoryId, &quokaCategoryId, &gebrauchtCategoryId,
                         &shpockCategoryId, &locantoCategoryId, &willhabenCategoryId })
        *id = QStringLiteral("NONE");
    if (currentFolder == -9 || currentFolder == -7)
        ui->adtype->setEnabled(false);
}
