// The work the editor defers until a page is first shown (history,
// pictures, category pickers), and the picture page's buttons.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "EditorSql.h"
#include "PictureWidget.h"
#include "TypedChanges.h"
#include "categories/Categories.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "widgets/FlowLayout.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace {

// A marketplace page with a category picker.
struct PickerPage
{
    QWidget *page;
    QCheckBox *active;
    // Points to the editor's own QPointer, so openPicker can store the new picker through it. It
    // is null until the page is first visited and becomes null again if the picker is destroyed.
    QPointer<Categories> *picker;
    QGridLayout *layout;
    const char *platform;
    // A pointer, because a category carried over from another ad is written back to the editor.
    QString *categoryId;
    // A plain copy is enough, since openPicker only passes it on; Quoka has none.
    QString attributes;
    // Where another ad's category of this platform is found; empty for
    // eBay Kleinanzeigen, which is the source.
    const char *carryOverType;
};

} // namespace

// Fills a page on its first visit, which keeps opening the editor quick. A load that was given up
// has nothing to show, so nothing is fetched then.
void AddItem::on_tabWidget_currentChanged(int index)
{
    if (!ui || m_closedAtLoad)
        return;
    // The empty list itself serves as the "not loaded yet" mark, so an ad without history is
    // queried again on each visit.
    if (index == ui->tabWidget->indexOf(ui->tabHistorie) && ui->HistorieWidget->topLevelItemCount() == 0)
        loadHistory();
    if (index == ui->tabWidget->indexOf(ui->tabPics) && !picturesLoaded)
        loadPictures();
    // Indexes that don't belong to a picker page fall through without effect.
    openPicker(index);
}

// The action history of the edited ads, newest first. The ids go to the
// database in chunks, each below the engines' limit of bound values.
void AddItem::loadHistory()
{
    ui->HistorieWidget->setColumnCount(2);
    ui->HistorieWidget->setHeaderLabels({ tr("Datum"), tr("Aktion") });
    // A new ad has no ids and shows just the headers.
    const QVariantList ids = EditorSql::numericIds(itemIds);
    if (ids.isEmpty())
        return;
    QList<QVariantMap> rows;
    // mid() shortens the last chunk by itself: twice the limit plus one id gives two full queries
    // and one with a single id.
    for (int start = 0; start < ids.size(); start += EditorSql::kMaxBoundIds) {
        const QVariantList chunk = ids.mid(start, EditorSql::kMaxBoundIds);
        rows += EditorSql::select(db,
                                  QStringLiteral("SELECT indate, infotext FROM whatwedo WHERE dbid IN (%1)")
                                      .arg(EditorSql::placeholders(chunk.size())),
                                  chunk);
    }
    // Sorting waits until all chunks are joined, because each query knows only its own ids. Text
    // in the form yyyy-MM-dd HH:mm:ss sorts by time, so comparing strings is enough; rows with
    // equal times keep the order in which they were read.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("indate")).toString() > b.value(QStringLiteral("indate")).toString();
    });
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QVariantMap &row : qAsConst(rows)) {
        // A date in another form leaves the first cell empty, but the action is still listed.
        const QDateTime when = QDateTime::fromString(row.value(QStringLiteral("indate")).toString(),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        items << new QTreeWidgetItem(
            { when.isValid() ? when.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString(),
              row.value(QStringLiteral("infotext")).toString() });
    }
    // The tree takes ownership of the items.
    ui->HistorieWidget->addTopLevelItems(items);
    ui->HistorieWidget->resizeColumnToContents(0);
    ui->HistorieWidget->resizeColumnToContents(1);
}

void AddItem::loadPictures()
{
    // The flag is set first, so later visits to the page don't load over what the user has since
    // put into the slots.
    picturesLoaded = true;
    for (PictureWidget *slot : qAsConst(pictureSlots)) {
        // A path wins over the NOTFOUND mark from GenerateImages, so a slot that was given a new
        // picture doesn't show the old message.
        if (!slot->picturePath.isEmpty()) {
            // Checked again because the file can have disappeared since GenerateImages found it.
            if (QFileInfo::exists(slot->picturePath))
                slot->loadPicture(slot->picturePath);
            else
                slot->showNotFound();
        } else if (slot->property("NOTFOUND").toBool()) {
            slot->showNotFound();
            slot->setProperty("NOTFOUND", QVariant());
        } else if (itemIds.size() <= 1) {
            // In a bulk edit the empty slots are left alone, as the ads behind them may well have
            // pictures.
            slot->showNoPhoto();
        }
    }
}

void AddItem::openPicker(int index)
{
    // Rebuilt on each call, so the attributes are copied at their current values. Locanto and
    // gebraucht.de have no entry and so get no picker here.
    PickerPage pages[] = {
        { ui->ebayKlPage, ui->ebay_active, &ebayCategories, ui->ebayGridLayout, "ebay kleinanzeigen",
          &ebayCategoryId, ebayAttributes, nullptr },
        { ui->tabMarktDe, ui->marktde_active, &marktdeCategories, ui->gridLayoutMarkt, "markt.de",
          &marktdeCategoryId, marktdeAttributes, "marktdecatid" },
        { ui->TabQuoka, ui->quoka_active, &quokaCategories, ui->gridLayoutQuoka, "Quoka", &quokaCategoryId,
          QString(), "quokacatid" },
        { ui->tabShpock, ui->shpock_active, &shpockCategories, ui->gridLayoutShpock, "shpock", &shpockCategoryId,
          shpockAttributes, "shpock" },
        { ui->tabWillhaben, ui->willhaben_active, &willhabenCategories, ui->gridLayoutWillhaben, "willhaben.at",
          &willhabenCategoryId, willhabenAttributes, "willhaben.at" },
    };
    for (PickerPage &p : pages) {
        if (index != ui->tabWidget->indexOf(p.page))
            continue;
        // A picker that already exists is kept with its choices; only the suggestions are asked
        // again, as the title may have changed since.
        if (*p.picker) {
            if (!ui->title->text().isEmpty())
                askSuggestions(*p.picker);
            return;
        }

        // A platform without a category takes the one another ad with the
        // same eBay Kleinanzeigen category has there.
        if (p.carryOverType) {
            QString source = ebayCategoryId;
            // For an ad with no stored eBay category, the one chosen in the eBay picker serves,
            // provided that page has been opened.
            if (source.isEmpty() && ebayCategories)
                source = ebayCategories->categoryId();
            // A bulk edit never carries a category over, and one that is already set is never
            // replaced.
            if (itemIds.size() <= 1 && !source.isEmpty() && p.categoryId->isEmpty()) {
                const QString column = QLatin1String(p.carryOverType);
                QList<QVariantMap> rows;
                // carryOverType has two forms. "marktdecatid" ends in catid and names a column of
                // items; "shpock" doesn't and is a platform type to look up in ip_items_platforms.
                // A column name can't be a bound value, so it is put into the text, and it comes
                // only from the table above.
                if (column.endsWith(QLatin1String("catid"))) {
                    rows = EditorSql::select(db,
                                             QStringLiteral("SELECT %1 AS cat FROM items WHERE categoryid = ? AND "
                                                            "%1 IS NOT NULL AND %1 <> '' LIMIT 1")
                                                 .arg(column),
                                             { source });
                } else {
                    rows = EditorSql::select(
                        db,
                        QStringLiteral("SELECT ip_items_platforms.ip_catid AS cat FROM items JOIN ip_items_platforms "
                                       "ON ip_items_platforms.ip_parentid = items.id WHERE items.categoryid = ? AND "
                                       "ip_items_platforms.ip_platformtype = ? AND ip_items_platforms.ip_catid IS "
                                       "NOT NULL AND ip_items_platforms.ip_catid <> '' LIMIT 1"),
                        { source, column });
                }
                // Only the category is taken over; the attributes of the other ad are not read.
                // The value reaches the editor's member, so the picker below starts with it.
                if (!rows.isEmpty())
                    *p.categoryId = rows.first().value(QStringLiteral("cat")).toString();
            }
        }

        // The editor is the parent and deletes the picker with itself.
        auto *picker = new Categories(db, *p.categoryId, p.attributes, QLatin1String(p.platform), this);
        *p.picker = picker;
        p.layout->addWidget(picker, p.layout->rowCount(), 0);
        m_typed->watch(picker);
        // The attribute widgets come later, with each chosen category.
        connect(picker, &Categories::attributesEdited, m_typed, &TypedChanges::note);
        m_typed->watchChoices(picker->categoryTree());
        m_typed->watchChoices(picker->suggestionTree());
        // Only markt.de decides whether a price is possible, so no other picker is connected.
        // loadOneItem makes the same decision for the stored category.
        if (p.picker == &marktdeCategories)
            connect(picker, &Categories::priceEnabled, this, &AddItem::setPriceEnabled);
        // Its loads count as waits of the editor: a close waits for them.
        connect(picker, &Categories::loadFinished, this, &AddItem::runPendingClose);
        p.page->show();
        // In a bulk edit the trees are always usable. For eBay it is enough that the platform is
        // switched on. The others also need an enabled check box, and the platform lock disables
        // that box, so the category of an ad that is online there can't be changed.
        if (itemIds.size() > 1)
            picker->setTreesEnabled(true);
        else if (p.picker == &ebayCategories)
            picker->setTreesEnabled(p.active->isChecked());
        else
            picker->setTreesEnabled(p.active->isChecked() && p.active->isEnabled());
        if (itemIds.size() > 1)
            picker->setCategoryId(QStringLiteral("NONE"));
        askSuggestions(picker);
        return;
    }
}

// The picker asks the marketplace off the window's thread; the request
// ends with the picker.
void AddItem::askSuggestions(Categories *picker)
{
    picker->loadSuggestions(ui->title->text());
}

// Called at load for the stored category and later by the markt.de picker. The casts give the list
// one element type, which the loop needs to deduce it. pricetype_none is left out and stays as it
// is.
void AddItem::setPriceEnabled(bool enabled)
{
    for (QWidget *w : { static_cast<QWidget *>(ui->price), static_cast<QWidget *>(ui->pricetype_0),
                        static_cast<QWidget *>(ui->pricetype_1), static_cast<QWidget *>(ui->pricetype_2),
                        static_cast<QWidget *>(ui->pricetype_3), static_cast<QWidget *>(ui->pricetype_4) })
        w->setEnabled(enabled);
}

// Pictures ------------------------------------------------------------------

void AddItem::GenerateImages(const QVariantMap &data)
{
    auto *flow = new FlowLayout(8, 14, 17);
    // A widget accepts a new layout only once the old one is gone; without this, setLayout would
    // keep the old one. Deleting a null layout does no harm.
    delete ui->scrollAreaWidgetContents->layout();
    ui->scrollAreaWidgetContents->setLayout(flow);

    const QVariant limit = qApp->property("ebaymaxlegth");
    // The property decides the number of slots: 200 or more gives 40, while 199 or an unset
    // property gives 20.
    const int count = (limit.isValid() && limit.toInt() >= 200) ? 40 : 20;
    const QString pictureFolder = db ? db->adImagesPath() : QString();
    QStringList missing;
    for (int n = 1; n <= count; ++n) {
        auto *slot = new PictureWidget(this, db);
        connect(slot, &PictureWidget::changedByUser, m_typed, &TypedChanges::note);
        // Each slot gets the address of the shared list, so the first ones also see the slots
        // added after them.
        slot->siblingSlots = &pictureSlots;
        slot->droppedPictures = m_droppedPictures.get();
        slot->setGeometry(0, 0, 170, 210);
        slot->setMinimumSize(170, 210);
        slot->setMaximumSize(170, 210);
        // The first column has no number: slot 1 reads "image", slot 2 "image2" and so on. An
        // image1 is never asked for.
        const QString column = n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
        const QString stored = data.value(column).toString();
        if (!stored.trimmed().isEmpty()) {
            // resolveImagePath changes its argument, so it works on a copy; the message below
            // needs the stored name.
            QString resolved = stored;
            if (db)
                resolveImagePath(resolved, db, false, false);
            if (!resolved.isEmpty() && QFileInfo::exists(resolved)) {
                slot->picturePath = resolved;
            } else {
                // The mark is kept until loadPictures shows it. The path stays empty, so
                // placeInFirstEmptySlot treats this slot as free.
                slot->setProperty("NOTFOUND", true);
                missing << tr("Das Bild %1 ist nicht vorhanden").arg(pictureFolder + stored);
            }
        }
        // The list is only ever added to here, so this method must run once per editor; each of
        // the three loaders calls it once.
        pictureSlots.append(slot);
        flow->addWidget(slot);
    }
    // All missing files go into one message. New ads and bulk edits pass an empty map and so never
    // get here.
    if (!missing.isEmpty())
        showMessage(nullptr,
                    tr("Ein oder mehrere Bilder konnten nicht gefunden werden, korrigiere diese ggf:")
                        + QStringLiteral("\r\n") + missing.join(QStringLiteral("\r\n")),
                    1);
}

// The first empty slot takes the file; false when every slot is full.
bool AddItem::placeInFirstEmptySlot(const QString &file)
{
    for (PictureWidget *slot : qAsConst(pictureSlots)) {
        // Relies on loadPicture setting picturePath; otherwise the next file would land in the
        // same slot.
        if (slot->picturePath.isEmpty()) {
            slot->loadPicture(file);
            // Marked here because loadPictures uses the same loadPicture for stored images, where
            // nothing has been edited.
            slot->markChanged();
            return true;
        }
    }
    return false;
}

void AddItem::handleFileSaveAsBeforeCloseSelected(const QStringList &fileNames)
{
    if (!fileNames.isEmpty() && db)
        db->setOption(QStringLiteral("lastMultiDir"), QFileInfo(fileNames.first()).absolutePath());
    // Once the slots are full, the remaining files are passed over.
    for (const QString &file : fileNames)
        placeInFirstEmptySlot(file);
}

void AddItem::on_loadFilesButton_clicked()
{
    QString start = db ? db->getOption(QStringLiteral("lastMultiDir")) : QString();
    // A remembered folder that no longer exists is dropped, and the dialog picks its own starting
    // place.
    if (!start.isEmpty() && !QDir(start).exists())
        start.clear();
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Bilder auswählen"), start,
        tr("Alle Bildformate")
            + QStringLiteral(" (*.jpg *.jpeg *.png *.heic *.bmp *.gif);;JPEG (*.jpg *.jpeg);;PNG (*.png);;"
                             "HEIF (*.heic);;Bitmaps (*.bmp);;Bitmaps (*.gif)"));
    // A cancelled dialog returns an empty list, so neither the slots nor the remembered folder
    // change.
    for (const QString &file : files) {
        if (db)
            db->setOption(QStringLiteral("lastMultiDir"), QFileInfo(file).absolutePath());
        placeInFirstEmptySlot(file);
    }
}

void AddItem::on_removeFilesButton_clicked()
{
    for (PictureWidget *slot : qAsConst(pictureSlots)) {
        slot->showNoPhoto();
        // Slots that were already empty are marked too, so the removal counts as an edit of every
        // slot.
        slot->markChanged();
    }
}

void AddItem::on_saveImagesButton_clicked()
{
    QString start = db ? db->getOption(QStringLiteral("lastImageSaveDir")) : QString();
    // Before the first save there is no remembered folder, and the data folder is offered instead.
    if (start.isEmpty() && db)
        start = db->dataPath();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Bilder speichern unter..."), start,
                                                             QFileDialog::ShowDirsOnly
                                                                 | QFileDialog::DontResolveSymlinks);
    // Cancelling leaves the remembered folder as it was.
    if (folder.isEmpty())
        return;
    const QDir target(folder);
    for (PictureWidget *slot : qAsConst(pictureSlots)) {
        if (slot->picturePath.isEmpty() || !QFileInfo::exists(slot->picturePath))
            continue;
        const QString copy = target.filePath(QFileInfo(slot->picturePath).fileName());
        // A file of the same name in the target folder is kept and not overwritten.
        if (!QFileInfo::exists(copy))
            QFile::copy(slot->picturePath, copy);
    }
    if (db)
        db->setOption(QStringLiteral("lastImageSaveDir"), folder);
}
