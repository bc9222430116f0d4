/*
 * Lets the user preset a category per marketplace for one folder and copies the presets to the
 * folder's ads. The constructor reads the stored presets, a tab's picker is made when the tab is
 * first shown, and accept() has storePresets() write folder and ads. One index runs through
 * everything: the row in kMarketplaces, the tab, the picker and the preset. The dialog ends with 1
 * when accepted, 0 when rejected and 3 after a reset.
 */
#include "FolderCategorySet.h"
#include "ui_FolderCategorySet.h"

#include "CategoryPicker.h"
#include "db/FolderSql.h"
#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSettings>

namespace {

// A marketplace keeps an ad's category in one of two places: in columns of items, when
// itemCategory is set, or in a separate platform row found by platformType. The fields of the
// other way are null.
struct Marketplace
{
    const char *pickerPlatform;   // platform name given to the picker
    const char *accountPlatform;  // accounts.platform, compared in lower case
    const char *suffix;           // of the folders columns
    const char *itemCategory;     // items column, or null for a platform row
    const char *itemAttribute;
    const char *platformType;     // ip_platformtype of the platform row
};

// The position of a row is also that of its tab, so the order has to follow the tab widget.
const Marketplace kMarketplaces[] = {
    {"ebay kleinanzeigen", "ebay kleinanzeigen", "ebay", "categoryid", "attribute", nullptr},
    {"markt.de", "markt.de", "markt", "marktdecatid", "marktdecatattr", nullptr},
    {"Quoka", "quoka", "quoka", "quokacatid", "quokacatattr", nullptr},
    {"shpock", "shpock", "shpock", nullptr, nullptr, "shpock"},
    {"willhaben.at", "willhaben.at", "willhaben", nullptr, nullptr, "willhaben.at"},
};
// Has to equal the number of rows above, as the loops and both lists are sized by it.
constexpr int kTabs = 5;

// column("cat_text_", ...) gives "cat_text_markt" for the markt.de row. Prefix and suffix are both
// constants of this code.
QString column(const char *prefix, const Marketplace &m)
{
    return QLatin1String(prefix) + QLatin1String(m.suffix);
}

const QString kGeometryKey = QStringLiteral("FolderCategorySet/geometry");

} // namespace

FolderCategorySet::FolderCategorySet(QWidget *parent, int folderId_, const QString &externalId_,
                                     const QString &folderName_)
    : QDialog(parent)
    , ui(new Ui::FolderCategorySet)
    , folderId(folderId_)
    , externalId(externalId_)
    , folderName(folderName_)
    , pickers(kTabs, nullptr)
    , presets(kTabs)
{
    ui->setupUi(this);
    db = new Dbfunc(QStringLiteral("FolderCategorySetDB"));

    const QString where = QStringLiteral(" FROM folders WHERE id=?");
    for (int i = 0; i < kTabs; ++i) {
        const Marketplace &m = kMarketplaces[i];
        // A column name cannot be bound as a parameter, so it is joined into the statement while
        // the folder id is bound.
        presets[i].categoryId = db->selectValue(QStringLiteral("SELECT ") + column("cat_", m) + where, { folderId });
        presets[i].categoryPath = db->selectValue(QStringLiteral("SELECT ") + column("cat_text_", m) + where, { folderId });
        presets[i].attributes = db->selectValue(QStringLiteral("SELECT ") + column("attr_", m) + where, { folderId });
    }
    restoreGeometry(QSettings().value(kGeometryKey).toByteArray());
    for (int i = 0; i < kTabs; ++i) {
        const int accounts = db->countRows(QStringLiteral("SELECT id FROM accounts WHERE lower(platform)=?"),
                                           { QString::fromLatin1(kMarketplaces[i].accountPlatform) });
        // Disabling a tab does not drop its preset: storePresets() goes through all marketplaces,
        // whatever the state of their tabs.
        ui->tabWidget->setTabEnabled(i, accounts > 0);
    }
    ui->tabWidget->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) signals nothing when the first tab is already
    // current. Should the signal come as well, the second call finds the picker made and returns.
    on_tabWidget_currentChanged(0);
}

FolderCategorySet::~FolderCategorySet()
{
    delete ui;
    // The picker widgets are children of the dialog and are destroyed only after this body, so the
    // database object handed to them has to outlive it.
    db->deleteLater();
}

QTabWidget *FolderCategorySet::tabs() const
{
    return ui->tabWidget;
}

QDialogButtonBox *FolderCategorySet::buttons() const
{
    return ui->buttonBox;
}

void FolderCategorySet::on_tabWidget_currentChanged(int index)
{
    // Each picker is made once and then kept with the choice made in it. When create() gave null,
    // the next visit to the tab tries again.
    if (index < 0 || index >= kTabs || pickers.at(index))
        return;
    QWidget *page = ui->tabWidget->widget(index);
    CategoryPicker *picker = CategoryPicker::create(db, presets.at(index).categoryId, presets.at(index).attributes,
                                                    QLatin1String(kMarketplaces[index].pickerPlatform), this);
    if (!picker)
        return;
    pickers[index] = picker;
    if (auto *grid = qobject_cast<QGridLayout *>(page->layout()))
        grid->addWidget(picker->widget(), 0, 0);
    page->show();
    picker->setTreesEnabled(true);
    picker->loadSuggestions(folderName);
}

// Hides the QWidget function of the same name, hence the qualified call inside.
void FolderCategorySet::saveGeometry()
{
    QSettings().setValue(kGeometryKey, QDialog::saveGeometry());
}

// For each marketplace, takes the choice from its picker if there is a usable one, writes the
// preset to the folder and then applies it to the ads. A tab never opened still has the preset
// read by the constructor, which is written and applied again.
void FolderCategorySet::storePresets()
{
    AdWriteResult leftAlone;
    for (int i = 0; i < kTabs; ++i) {
        const Marketplace &m = kMarketplaces[i];
        CategoryPicker *picker = pickers.at(i);
        // A picker without its tree (still downloading, or none could be
        // had) shows nothing of the preset: the stored one stays.
        if (picker && picker->showsTree() && !picker->categoryId().isEmpty()) {
            presets[i].categoryId = picker->categoryId();
            presets[i].categoryPath = picker->categoryPath();
            presets[i].attributes = picker->attributesText();
        }
        const Preset &p = presets.at(i);
        // No category means no preset: neither the folder nor its ads are touched, so an existing
        // preset is emptied only by resetPresets().
        if (p.categoryId.isEmpty())
            continue;
        QVariantMap record;
        record.insert(column("cat_", m), p.categoryId);
        record.insert(column("cat_text_", m), p.categoryPath);
        record.insert(column("attr_", m), p.attributes);
        db->updateRecord(record, QStringLiteral("folders"), QStringLiteral("id=?"), { folderId });

        // The ads of the folder and, of a shop folder, the ads linked to its
        // articles: their contents or their platform rows, a batch of them
        // a statement, unless a run holds them.
        const QString linkedCondition =
            QStringLiteral("externalid IN (SELECT item_id FROM itemstofolders WHERE folder_id = ?)");
        // Starts as true because a folder without an external id skips the linked query, which
        // must not count as a failed read.
        bool linkedRead = true;
        bool read = false;
        QList<qlonglong> ads;
        if (!externalId.isEmpty())
            ads = FolderSql::itemIdsWhere(db, linkedCondition, { externalId }, &linkedRead);
        ads += FolderSql::itemIdsWhere(db, QStringLiteral("folder = ?"), { folderId }, &read);
        if (!read || !linkedRead) {
            leftAlone.error = DbErrorText::withDriverText(
                tr("Die Vorgaben wurden gespeichert, aber nicht auf die Anzeigen des Ordners übertragen."), db->lastError);
            break;
        }
        if (ads.isEmpty())
            continue;
        // Ads with columns of their own get the category id and attributes; platform rows are
        // given the category path too.
        if (m.itemCategory)
            leftAlone.add(AdWrites(db).writeTexts(AdSelection::of(ads),
                                                  { { QLatin1String(m.itemCategory), p.categoryId },
                                                    { QLatin1String(m.itemAttribute), p.attributes } }));
        else
            leftAlone.add(FolderSql::setPlatformCategories(db, ads, QLatin1String(m.platformType), p.categoryId,
                                                           p.attributes, &p.categoryPath));
    }
    // A failure or ads a run held are told; the presets themselves stand.
    if (!leftAlone.ok())
        showMessage(this, leftAlone.error, 2);
    else if (!leftAlone.leftAloneText().isEmpty())
        showMessage(this, leftAlone.leftAloneText(), 1);
}

// Empties just the category ids; paths and attributes stay in the row, but storePresets() ignores
// a preset without an id. Ads keep the categories they have. A new marketplace needs its column
// added here as well.
void FolderCategorySet::resetPresets()
{
    db->execSql(QStringLiteral("UPDATE folders SET cat_shpock='', cat_ebay='', cat_markt='', cat_quoka='', "
                               "cat_willhaben='' WHERE id=?"),
                { folderId });
}

void FolderCategorySet::accept()
{
    saveGeometry();
    storePresets();
    done(1);
}

// The window's size and position are remembered even when the choices are dropped.
void FolderCategorySet::reject()
{
    saveGeometry();
    done(0);
}

void FolderCategorySet::on_buttonBox_clicked(QAbstractButton *button)
{
    // The box reports a click on any of its buttons here; the others are not this method's
    // concern.
    if (button != ui->buttonBox->button(QDialogButtonBox::Reset))
        return;
    resetPresets();
    // Ends without storePresets(), which would write the presets read at opening straight back.
    // The value 3 lets the caller tell a reset from 1 and 0.
    done(3);
}

void FolderCategorySet::on_buttonBox_helpRequested()
{
    openUrlInBrowser(FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("helpurl")),
                                        QStringLiteral("/help-autokat")));
}
