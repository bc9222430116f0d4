// Saving: the checks before a save, a new ad (also from a template), one
// ad, and the bulk edit of several ads. Every save is one transaction; a
// save that fails writes nothing, removes the picture copies it made and
// keeps the window open with what the user typed.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "BulkItemEdit.h"
#include "EditorSql.h"
#include "ItemChangeLog.h"
#include "PictureStore.h"
#include "PictureWidget.h"
#include "PlatformRowStore.h"
#include "PriceFormula.h"
#include "categories/Categories.h"
#include "common/Clock.h"
#include "common/Thumbnails.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/LockWaitWatch.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using Assignment = BulkItemEdit::Assignment;

// No category can be stored as an empty text or as "0"; checkForm treats both alike. Any other
// text passes, so this tells only that something was chosen, not that the category exists.
bool isMissing(const QString &categoryId)
{
    return categoryId.isEmpty() || categoryId == QLatin1String("0");
}

// The picture columns count from 1, and the first one carries no number: 1 gives "image", 2 gives
// "image2". There is no "image1", so a caller that counts from 0 would name a column wrongly.
QString pictureColumn(int n)
{
    return n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
}

// The number is the button's position in the list, so the order the caller lists the buttons in
// decides what is stored. With no button checked the result is 0, the same as for the first
// button.
int checkedNumber(const QList<QRadioButton *> &buttons)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return i;
    return 0;
}

// One INSERT with every value bound; the new row's id, 0 on failure.
qint64 insertRow(Dbfunc *db, const QString &table, const QList<Assignment> &columns)
{
    QStringList names;
    QVariantList values;
    for (const Assignment &c : columns) {
        // A column name cannot be bound, so it goes into the statement's text and must come from
        // the code, not from input. The backquotes are needed because "desc" is a reserved word in
        // SQL.
        names << QStringLiteral("`%1`").arg(c.first);
        values << c.second;
    }
    // The query runs on the connection of the caller's open transaction, so the row disappears
    // with it when a later step fails. No transaction is opened here.
    QSqlQuery query(db->database);
    if (!FolderSql::execBound(db, query,
                              QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, names.join(QStringLiteral(", ")), EditorSql::placeholders(names.size())),
                              EditorSql::notNull(values)))
        return 0;
    return query.lastInsertId().toLongLong();
}

// An empty map has two meanings: with *ok true the ad no longer exists, with *ok false the read
// itself failed. Callers test *ok first, so that a broken connection is not told as a deleted ad.
QVariantMap itemRow(Dbfunc *db, qint64 id, bool *ok)
{
    const QList<QVariantMap> rows = EditorSql::select(db, QStringLiteral("SELECT * FROM items WHERE id = ?"), { id }, ok);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

} // namespace

// ---------------------------------------------------------------------------

QString AddItem::shownAttributes(Categories *picker, const QString &kept) const
{
    // The kept text is returned when there is no picker or its tree is not shown; an unloaded
    // picker would otherwise empty the attributes the ad came with.
    return picker && picker->showsTree() ? picker->attributesText() : kept;
}

// Runs the save from the OK button. The guards come first because OK can arrive again while this
// method is still running: waitForUnlockedAd turns an event loop inside it. After them a bulk edit
// goes its own way, and a new ad or one ad is checked once and then written, if need be in several
// rounds.
void AddItem::accept()
{
    // OK again while the save waits for a locked ad: the one save goes on.
    if (m_lockWaitLoop)
        return;
    if (isBusy()) {
        // The OK is remembered, not refused: the save runs once the work in progress has ended,
        // for example the look-up of the places, which counts in m_busy.
        m_acceptPending = true;
        return;
    }
    if (m_closing)
        return;
    // Comes before the checks, so it also happens for a save that checkForm then stops.
    saveFormSettings();
    if (bulkMode) {
        saveBulk();
        return;
    }
    if (!checkForm())
        return;
    // Event loops and message boxes run during the save, and the window can be destroyed in one of
    // them. The pointer turns null then, which is the only way to know whether members may still
    // be touched.
    const QPointer<AddItem> self(this);
    // One round waits until the ad is free and then saves. Another round follows only when
    // saveOneItem found the row locked again inside its transaction, which can happen between the
    // probe and the save. A new ad has no row yet and skips the wait.
    do {
        if (!itemIds.isEmpty() && !waitForUnlockedAd(itemIds.first().toLongLong()))
            return;
        // Reset in each round: left set from an earlier round, it would repeat a save that has
        // already ended.
        m_rowTakenAgain = false;
        // A lock of another row the save writes: the wait is told.
        LockWaitWatch watch(db, [this](qint64 waitedMs, qint64 mostMs) { showLockWait(waitedMs, mostMs); });
        if (itemIds.isEmpty())
            saveNewItem();
        else
            saveOneItem();
        // Must stand before endLockWait and the loop's condition, since both read members of a
        // window that may be gone.
        if (!self)
            return;
        endLockWait();
    } while (m_rowTakenAgain && !m_closing);
}

// Tells whether another session holds the ad's rows. Held is returned for the two lock errors
// only, and only then is driverText filled. Free therefore means "not known to be held": other
// errors also end there and come up again in the save.
AddItem::RowLock AddItem::probeRowLock(qint64 id, QString *driverText)
{
    // Only MySQL and MariaDB have these row locks to ask for. On another database, without a valid
    // id or without an open connection there is nothing to probe, and the caller goes on to the
    // save.
    if (!db || !db->isMySql || id <= 0 || !db->ensureOpen())
        return RowLock::Free;
    // NOWAIT: the server answers at once instead of waiting for the lock;
    // in autocommit the lock taken is let go with the statement. The ad is
    // its row and its platform rows: the save writes both.
    QSqlQuery query(db->database);
    // saveOneItem calls this inside its transaction. There the locks taken are not let go with the
    // statement but stay until commit or rollback, so the probe also reserves the ad for the save.
    query.prepare(QStringLiteral("SELECT id FROM items WHERE id = ? FOR UPDATE NOWAIT"));
    query.addBindValue(id);
    if (query.exec()) {
        // Asked only when the ad's own row was free. An ad without platform rows matches nothing
        // here; the statement succeeds all the same and the ad counts as free.
        query.prepare(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = ? FOR UPDATE NOWAIT"));
        query.addBindValue(id);
        if (query.exec())
            return RowLock::Free;
    }
    // Both statements share one query object, so this is the error of whichever failed. It has to
    // be read before the query is used again.
    const QString code = query.lastError().nativeErrorCode();
    // MariaDB answers NOWAIT with its lock wait error, MySQL with its own.
    if (code == QLatin1String("1205") || code == QLatin1String("3572")) {
        *driverText = query.lastError().databaseText();
        return RowLock::Held;
    }
    // Anything else the save itself meets and tells; a lost connection is
    // the connection's to know (reopened, or the transaction's session lost).
    const QSqlError error = query.lastError();
    if (DbErrorText::isConnectionLoss(error.nativeErrorCode().toInt(), error.text()))
        db->noteFailure(error);
    return RowLock::Free;
}

// True means the save may go ahead. False means it is over: the time ran out (told here), the
// seller cancelled, the window is closing, or it is gone. An ad that is free at the first probe
// causes neither a busy cursor nor a waiting line.
bool AddItem::waitForUnlockedAd(qint64 id)
{
    QString driverText;
    if (probeRowLock(id, &driverText) == RowLock::Free)
        return true;
    // Widened to 64 bits before the multiplication, and in milliseconds to be compared with
    // QElapsedTimer. The limit counts from the end of the first probe.
    const qint64 mostMs = qint64(LockWaitWatch::kMostSeconds) * 1000;
    const QPointer<AddItem> self(this);
    QElapsedTimer clock;
    clock.start();
    // A cancel left over from an earlier wait would end this one after its first pause.
    m_lockWaitCancelled = false;
    // In each turn the time is checked, the line is updated, the window gets one pause to handle
    // events, and only then is the lock probed again. The limit is tested between probes, so a
    // wait can overrun it by about one pause and one probe.
    do {
        if (clock.elapsed() >= mostMs) {
            // The busy cursor is taken away before the message box opens. failSave calls this
            // again, which does nothing the second time.
            endLockWait();
            failSave(tr("Datensatz konnte nicht gespeichert werden."), driverText);
            return false;
        }
        showLockWait(clock.elapsed(), mostMs);
        // The window lives meanwhile: Abbrechen ends the wait (reject).
        QEventLoop loop;
        // While this is set, accept ignores a further OK. It points to a loop on the stack, so it
        // has to be cleared before the loop's scope ends.
        m_lockWaitLoop = &loop;
        // The loop is the timer's context object: when something else ends the loop early, the
        // timer's call is dropped together with it and cannot reach a destroyed loop.
        QTimer::singleShot(kLockProbeMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The window was destroyed while the loop ran. No member may be touched from here, not
        // even to clear m_lockWaitLoop.
        if (!self)
            return false;
        m_lockWaitLoop = nullptr;
        if (m_lockWaitCancelled || m_closing) {
            endLockWait();
            return false;
        }
    } while (probeRowLock(id, &driverText) == RowLock::Held);
    // The ad is free: line and cursor go before the save starts. If the save then meets another
    // lock, the LockWaitWatch in accept shows them again.
    endLockWait();
    return true;
}

// Shows or renews the waiting line. It is called over and over, by waitForUnlockedAd before each
// pause and through LockWaitWatch during a save, so the cursor and the label are set up only once.
void AddItem::showLockWait(qint64 waitedMs, qint64 mostMs)
{
    // Qt keeps override cursors on a stack. The flag allows one push per wait, so that the single
    // restore in endLockWait gives the normal cursor back.
    if (!m_lockWaitCursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_lockWaitCursor = true;
    }
    // Built at the first wait and kept; later waits only change its text and show it again.
    if (!m_lockWaitLine) {
        m_lockWaitLine = new QLabel(this);
        m_lockWaitLine->setObjectName(QStringLiteral("lockWaitLine"));
        m_lockWaitLine->setTextFormat(Qt::PlainText);
        m_lockWaitLine->setWordWrap(true);
        m_lockWaitLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Beside the buttons, which stay free to press.
        auto *grid = qobject_cast<QGridLayout *>(layout());
        const int index = grid ? grid->indexOf(ui->buttonBox) : -1;
        if (index >= 0) {
            int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
            // Position and span are read before the button box leaves the grid, because the new
            // line with label and buttons has to take exactly that cell. The label's stretch of 1
            // gives it the spare width, and the buttons keep their size.
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            grid->removeWidget(ui->buttonBox);
            auto *line = new QHBoxLayout;
            line->addWidget(m_lockWaitLine, 1);
            line->addWidget(ui->buttonBox);
            grid->addLayout(line, row, column, rowSpan, columnSpan);
        }
    }
    // Whole seconds, rounded down: 2999 ms is shown as 2 s.
    m_lockWaitLine->setText(tr("Warte auf die Datenbank: ein anderer Arbeitsplatz hält diese Anzeige gesperrt "
                               "(seit %1 s, höchstens %2 s).")
                                .arg(waitedMs / 1000)
                                .arg(mostMs / 1000));
    m_lockWaitLine->show();
    // The save's own statements may wait on this thread: painted now.
    m_lockWaitLine->repaint();
}

// May be called at any time, also when no wait was ever shown, because both parts test their own
// state. That is why accept and failSave can call it without asking first.
void AddItem::endLockWait()
{
    if (m_lockWaitLine)
        m_lockWaitLine->hide();
    if (m_lockWaitCursor) {
        QApplication::restoreOverrideCursor();
        m_lockWaitCursor = false;
    }
}

// The checks before a new ad or one ad is written. Each failed check shows
// its message and ends the save with nothing written.
bool AddItem::checkForm()
{
    // The text as typed. The checks below use this copy even after an empty field has been set to
    // "0".
    const QString price = ui->price->text();
    if (ui->title->text().trimmed().isEmpty()) {
        showMessage(this, tr("Bitte einen Titel für die Anzeige angeben"), 1);
        return false;
    }
    // toInt gives 0 for an empty field too, so leaving the price out is treated here like typing
    // 0.
    if (price.toInt() == 0 && ui->shpock_active->isChecked() && ui->pricetype_1->isChecked()) {
        showMessage(this,
                    tr("Wenn Du 0,00 als Preis angibst, wird die Anzeige auf shpock als \"Zu verschenken\" "
                       "angezeigt."),
                    0);
        return false;
    }
    if (price.contains(QLatin1Char('.')) || price.contains(QLatin1Char(','))) {
        showMessage(this, tr("Bitte nur volle Beträge als Preis angeben"), 1);
        return false;
    }
    const QString desc = ui->desc->toPlainText();
    if (desc.trimmed().isEmpty()) {
        showMessage(this, tr("Bitte eine Beschreibung für die Anzeige angeben"), 1);
        return false;
    }
    if (desc.contains(QLatin1Char('@'))) {
        showMessage(this,
                    tr("Das @ Zeichen ist in Beschreibungen nicht erlaubt, auch wenn keine E-Mailadresse dahinter "
                       "liegt"),
                    1);
        return false;
    }
    // Has to come before the parse below, which reads the field again. The saves read the field as
    // well, so an empty price is stored as 0.
    if (price.trimmed().isEmpty())
        ui->price->setText(QStringLiteral("0"));
    // Prices are whole numbers; only a stored ad can be changed by a
    // relative amount or a percentage.
    const PriceFormula formula = PriceFormula::parse(ui->price->text());
    if (!formula.isValid() || (itemIds.isEmpty() && formula.isRelative())) {
        showMessage(this, tr("Bitte nur volle Beträge als Preis angeben"), 1);
        return false;
    }

    // Mandatory attributes, then the pickers' choices replace what loading
    // remembered.
    const struct {
        // One row per platform. The last three fields point at the editor's members, so the loop
        // below writes the picker's choice straight to where the saves read it.
        Categories *picker;
        QCheckBox *active;
        QString *categoryId;
        // Null where the picker's path is not taken over; here only eBay has a target for it.
        QString *categoryText;
        // Null for Quoka, which means two things: no required attributes are asked for and none
        // are taken over.
        QString *attributes;
    } pickers[] = {
        { ebayCategories, ui->ebay_active, &ebayCategoryId, &ebayCategoryText, &ebayAttributes },
        { marktdeCategories, ui->marktde_active, &marktdeCategoryId, nullptr, &marktdeAttributes },
        { quokaCategories, ui->quoka_active, &quokaCategoryId, nullptr, nullptr },
        { gebrauchtCategories, ui->gebraucht_active, &gebrauchtCategoryId, nullptr, &gebrauchtAttributes },
        { shpockCategories, ui->shpock_active, &shpockCategoryId, nullptr, &shpockAttributes },
        { willhabenCategories, ui->willhaben_active, &willhabenCategoryId, nullptr, &willhabenAttributes },
        { locantoCategories, ui->locanto_active, &locantoCategoryId, nullptr, &locantoAttributes },
    };
    // When a later platform fails, the members of the earlier ones have already been replaced.
    // That does no harm to the next attempt, because the next OK reads the pickers again.
    for (const auto &p : pickers) {
        // A picker without its tree (not loaded yet, still downloading, or
        // none could be had) shows nothing of the ad: it keeps what it had.
        if (!p.picker || !p.picker->showsTree() || !p.active->isChecked())
            continue;
        // Tested before anything of this platform is overwritten, so a failed check leaves its
        // remembered category and attributes as they were.
        if (p.attributes) {
            const QString missing = p.picker->missingRequiredAttributes();
            if (!missing.isEmpty()) {
                showMessage(this, tr("Es wurden nicht alle Pflichtattribute ausgefüllt: %1").arg(missing), 1);
                return false;
            }
            *p.attributes = p.picker->attributesText();
        }
        *p.categoryId = p.picker->categoryId();
        if (p.categoryText)
            *p.categoryText = p.picker->categoryPath();
    }

    // What the category check needs for one platform. The id is held as a pointer to the member,
    // which by now contains the picker's choice or, where no tree is shown, what was loaded with
    // the ad.
    struct CategoryCheck
    {
        QCheckBox *active;
        const QString *categoryId;
        QString message;
    };
    QList<CategoryCheck> checks;
    // The two lists differ in how eBay is named, a new ad taking the tab's own text, and in their
    // order. Only the first missing category is told, so the order decides the message: with
    // willhaben and Locanto both missing, a new ad names willhaben and a stored one Locanto.
    if (itemIds.isEmpty()) {
        const QString ebayTab = ui->tabWidget->tabText(ui->tabWidget->indexOf(ui->ebayKlPage));
        checks = {
            { ui->ebay_active, &ebayCategoryId, tr("Es wurde noch keine Kategorie für %1 ausgewählt").arg(ebayTab) },
            { ui->marktde_active, &marktdeCategoryId, tr("Es wurde noch keine Kategorie für markt.de ausgewählt") },
            { ui->quoka_active, &quokaCategoryId, tr("Es wurde noch keine Kategorie für Quoka ausgewählt") },
            { ui->gebraucht_active, &gebrauchtCategoryId,
              tr("Es wurde noch keine Kategorie für gebraucht.de ausgewählt") },
            { ui->shpock_active, &shpockCategoryId, tr("Es wurde noch keine Kategorie für shpock ausgewählt") },
            { ui->willhaben_active, &willhabenCategoryId, tr("Es wurde noch keine Kategorie für willhaben ausgewählt") },
            { ui->locanto_active, &locantoCategoryId, tr("Es wurde noch keine Kategorie für Locanto ausgewählt") },
        };
    } else {
        checks = {
            { ui->ebay_active, &ebayCategoryId, tr("Es wurde noch keine Kategorie für eBay Kleinanzeigen ausgewählt") },
            { ui->marktde_active, &marktdeCategoryId, tr("Es wurde noch keine Kategorie für markt.de ausgewählt") },
            { ui->quoka_active, &quokaCategoryId, tr("Es wurde noch keine Kategorie für Quoka ausgewählt") },
            { ui->gebraucht_active, &gebrauchtCategoryId,
              tr("Es wurde noch keine Kategorie für gebraucht.de ausgewählt") },
            { ui->shpock_active, &shpockCategoryId, tr("Es wurde noch keine Kategorie für shpock ausgewählt") },
            { ui->locanto_active, &locantoCategoryId, tr("Es wurde noch keine Kategorie für Locanto ausgewählt") },
            { ui->willhaben_active, &willhabenCategoryId,
              tr("Es wurde noch keine Kategorie für willhaben ausgewählt") },
        };
    }
    for (const CategoryCheck &c : qAsConst(checks)) {
        if (c.active->isChecked() && isMissing(*c.categoryId)) {
            showMessage(this, c.message, 1);
            return false;
        }
    }
    // A stored ad may be saved with all platforms switched off, a new one may not.
    if (itemIds.isEmpty()) {
        bool any = false;
        for (QCheckBox *box : { ui->ebay_active, ui->marktde_active, ui->quoka_active, ui->shpock_active,
                                ui->willhaben_active, ui->locanto_active })
            any = any || box->isChecked();
        if (!any) {
            showMessage(this, tr("Bitte mindestens für eine Plattform Angaben machen"), 1);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Values of the form

int AddItem::accountValue(const QComboBox *box)
{
    // A box without a selection has no data, which becomes an empty text before valueOrZero gets
    // it.
    return valueOrZero(box->currentData().toString()).toInt();
}

// The pictures of the slots in order, empty slots left out, each brought
// into the ad-picture folder. A new ad stops at a missing file; one ad
// leaves it out. False (after a message) when the save must stop.
bool AddItem::collectPictures(PictureStore &store, QStringList *names, QString *thumb)
{
    // Decides how strict the loop is about a missing file. Nothing is in the database at this
    // point; the copies made here are provisional until the save calls keepCopies.
    const bool newItem = itemIds.isEmpty();
    for (PictureWidget *slot : qAsConst(pictureSlots)) {
        const QString path = slot->picturePath;
        // Skipping empty slots closes the gaps: with slots 1 and 3 filled, names holds two
        // entries, and pictureAssignments writes them to "image" and "image2".
        if (path.isEmpty())
            continue;
        if (!QFileInfo(path).isFile()) {
            if (!newItem)
                continue;
            showMessage(this, tr("Das Bild %1 existiert nicht, bitte entfernen oder tauschen").arg(path), 0);
            return false;
        }
        QString name;
        if (!store.store(path, &name)) {
            showMessage(this,
                        newItem ? tr("Konnte Bild %1 nicht kopieren, bitte entfernen oder tauschen").arg(path)
                                : tr("Konnte Bild %1 nicht kopieren").arg(path),
                        2);
            return false;
        }
        *names << name;
    }
    *thumb = names->isEmpty() ? QString() : QStringLiteral("thumb_") + names->first();
    return true;
}

// The thumbnail of the first picture, made once the save is committed (the
// ad list makes a missing one later).
void AddItem::writeThumbnail(const QStringList &names)
{
    // The first name is also the one collectPictures put behind "thumb_" for the image_thumb
    // column. That column is written with the save, the file only here.
    if (!names.isEmpty() && db)
        loadImageWithThumbnail(db->adImagesPath() + names.first(), db->thumbnailsPath());
}

// The columns a new ad and the save of one ad take alike from the form.
QList<QPair<QString, QVariant>> AddItem::formAssignments() const
{
    // The contact fields count only while the contact block is switched on
    // (a template may bring contact data the user then switched off).
    const bool contact = ui->showContact->isChecked();
    // With the contact block off its columns are still listed, with empty values, so saving a
    // stored ad clears the contact data it had. The switches of gebraucht.de, shpock, willhaben
    // and Locanto are missing here because they belong to the platform rows, not to the items
    // table.
    return {
        { QStringLiteral("ebay_active"), ui->ebay_active->isChecked() ? 1 : 0 },
        { QStringLiteral("marktde_active"), ui->marktde_active->isChecked() ? 1 : 0 },
        { QStringLiteral("quoka_active"), ui->quoka_active->isChecked() ? 1 : 0 },
        { QStringLiteral("adtype"), ui->adtype->currentData().toInt() },
        { QStringLiteral("company"), 0 },
        { QStringLiteral("account"), accountValue(ui->account) },
        { QStringLiteral("account_marktde"), accountValue(ui->account_marktde) },
        { QStringLiteral("account_quoka"), accountValue(ui->account_quoka) },
        { QStringLiteral("notes"), ui->notes->toPlainText().trimmed() },
        { QStringLiteral("autoresponder"), ui->AutoResponder->toPlainText().trimmed() },
        { QStringLiteral("free_01"), ui->free01->text().trimmed() },
        { QStringLiteral("free_02"), ui->free02->text().trimmed() },
        { QStringLiteral("free_03"), ui->free03->text().trimmed() },
        { QStringLiteral("free_04"), ui->free04->text().trimmed() },
        { QStringLiteral("free_05"), ui->free05->text().trimmed() },
        { QStringLiteral("myname"), contact ? ui->myname->text().trimmed() : QString() },
        { QStringLiteral("myphone"), contact ? ui->myphone->text().trimmed() : QString() },
        { QStringLiteral("street"), contact ? ui->street->text().trimmed() : QString() },
        { QStringLiteral("postalcode"), contact ? postalCodeValue() : QString() },
    };
}

// The price type and the options of the form.
QList<QPair<QString, QVariant>> AddItem::optionAssignments() const
{
    // The position in this list is the number stored as pricetype: pricetype_3 checked gives 3.
    // Another order would change what is stored.
    const QList<QRadioButton *> priceTypes = { ui->pricetype_0, ui->pricetype_1, ui->pricetype_2, ui->pricetype_3,
                                               ui->pricetype_4 };
    return {
        { QStringLiteral("pricetype"), checkedNumber(priceTypes) },
        { QStringLiteral("disableextend"), ui->DisableAutoExtend->isChecked() ? 1 : 0 },
        { QStringLiteral("shippingprovided"), ui->ShipOptionQuoka->currentData().toString() },
    };
}

QList<QPair<QString, QVariant>> AddItem::pictureAssignments(const QStringList &names) const
{
    // One column for each slot, filled or not. With three slots and two names, "image" and
    // "image2" get the names and "image3" is emptied; if it were left out, a removed picture would
    // stay in the row.
    QList<QPair<QString, QVariant>> columns;
    for (int n = 1; n <= pictureSlots.size(); ++n)
        columns << qMakePair(pictureColumn(n), QVariant(n <= names.size() ? names.at(n - 1) : QString()));
    return columns;
}

// Tells the seller why the save failed. It returns false in all cases, so a save can end with
// "return failSave(...)"; the transaction is then left without a commit.
bool AddItem::failSave(const QString &text, const QString &driverText)
{
    endLockWait();
    // The driver's text is enough to recognise a commit without an answer. The caller's text is
    // not used then, because it claims that the ad was not saved.
    if (DbErrorText::saysAnswerLost(driverText)) {
        // Never "not saved": the server may have stored it.
        showMessage(this,
                    driverText + QStringLiteral("\n\n")
                        + tr("Deine Eingaben bleiben in diesem Fenster. Bitte sieh in der Anzeigenliste nach, ob die "
                             "Änderung gespeichert ist, bevor Du erneut speicherst."),
                    2);
        return false;
    }
    QString german = text;
    // The form keeps what was typed: the seller saves again later.
    if (db && db->isMySql && DbErrorText::isConnectionLoss(db->lastErrorCode(), driverText))
        german += QLatin1Char(' ')
            + tr("Die Verbindung zum Datenbankserver ist unterbrochen. Deine Eingaben bleiben in diesem Fenster; "
                 "speichere erneut, sobald der Server wieder erreichbar ist.");
    showMessage(this, DbErrorText::withDriverText(german, driverText), 2);
    return false;
}

// ---------------------------------------------------------------------------
// A save whose COMMIT got no answer

AddItem::Stored AddItem::findUnconfirmed()
{
    // Looks for the row of the unanswered save. Unknown means the read failed; No means the row is
    // missing or a written column differs; Yes means all the remembered columns match.
    bool ok = false;
    const QList<QVariantMap> rows = EditorSql::select(
        db, QStringLiteral("SELECT * FROM items WHERE id = ?") + FolderSql::settledRead(db), { m_unconfirmed.id }, &ok);
    if (!ok)
        return Stored::Unknown;
    const QVariantMap row = rows.value(0);
    if (row.isEmpty())
        return Stored::No;
    for (auto it = m_unconfirmed.written.constBegin(); it != m_unconfirmed.written.constEnd(); ++it) {
        // Compared as text, because the database can return another type than the one remembered,
        // such as a number for "5". One differing column is enough for No.
        if (row.value(it.key()).toString() != it.value().toString())
            return Stored::No;
    }
    return Stored::Yes;
}

// Called straight after a commit without an answer, while the picture copies are still
// provisional. True means the save was found and the window is finishing; false leaves it open
// with the message shown.
bool AddItem::settleUnconfirmed(const QString &failed, PictureStore &store, const QStringList &pictures)
{
    const QString unknown = DbErrorText::answerLost();
    switch (findUnconfirmed()) {
    case Stored::Yes: {
        // The stored row names these copies, so they must stay.
        store.keepCopies();
        // Copied and reset before finishSaved, which emits a signal and closes the window: nothing
        // that runs from there may still find an open question.
        const UnconfirmedSave found = m_unconfirmed;
        m_unconfirmed = UnconfirmedSave();
        finishSaved(found.id, found.newAd, pictures);
        return true;
    }
    case Stored::No:
        // The question is answered, so the next OK saves in the normal way. keepCopies is not
        // called, since no row names the new copies.
        m_unconfirmed = UnconfirmedSave();
        showMessage(this,
                    failed + QLatin1Char(' ')
                        + tr("Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; "
                             "nachgesehen: die Anzeige wurde nicht gespeichert. Deine Eingaben bleiben in diesem "
                             "Fenster, speichere erneut."),
                    2);
        return false;
    case Stored::Unknown:
        // m_unconfirmed stays set, and the next save asks again through checkUnconfirmed before it
        // writes.
        break;
    }
    // The stored row may name the picture copies.
    store.keepCopies();
    showMessage(this,
                DbErrorText::withDriverText(
                    unknown + QLatin1Char(' ')
                        + tr("Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst "
                             "nach, ob die Anzeige gespeichert ist, und speichert sie nicht doppelt."),
                    db->lastError),
                1);
    return false;
}

// Settles an earlier unanswered save before a new one begins. True tells the caller to go on with
// its save. False tells it to stop and return *done, which is true when the ad is stored after
// all.
bool AddItem::checkUnconfirmed(bool *done)
{
    *done = false;
    // An id of 0 means that no save is waiting for an answer.
    if (m_unconfirmed.id == 0)
        return true;
    switch (findUnconfirmed()) {
    case Stored::Unknown:
        showMessage(this,
                    DbErrorText::withDriverText(
                        DbErrorText::answerLost() + QLatin1Char(' ')
                            + tr("Es lässt sich noch nicht nachsehen, ob die Anzeige gespeichert ist; damit sie nicht "
                                 "doppelt gespeichert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem "
                                 "Fenster, versuche es gleich noch einmal."),
                        db->lastError),
                    1);
        // Not knowing ends this attempt too: writing now could create the ad twice or apply a
        // relative price a second time. The question stays open for the next OK.
        return false;
    case Stored::No:
        m_unconfirmed = UnconfirmedSave();
        return true;
    case Stored::Yes:
        break;
    }
    // The reset has to come before saveOneItem below, which calls this method again and would
    // otherwise meet the same open question.
    const UnconfirmedSave found = m_unconfirmed;
    m_unconfirmed = UnconfirmedSave();
    // From here on the editor holds a stored ad, so a further OK updates this row even if the save
    // below fails. m_newAdFound remembers that the ad is new to the rest of the program, and
    // finishSaved still announces it.
    if (found.newAd) {
        // The new ad is stored: what the form holds now goes into that row.
        itemIds = QStringList{ QString::number(found.id) };
        m_newAdFound = true;
        *done = saveOneItem();
        // False although the save may have succeeded: saveOneItem has done the work, and
        // saveNewItem must not insert a second row.
        return false;
    }
    // A price changed by an amount or a percentage stood once: not again.
    if (PriceFormula::parse(ui->price->text()).isRelative()) {
        finishSaved(found.id, false, {});
        *done = true;
        return false;
    }
    // A fixed price can be written again without harm, since the second save sets the same value.
    // The normal save goes on and also takes what was typed since.
    return true;
}

// The common end of a save that is known to be stored. savedItemId is set before the signal goes
// out, and finish comes last because it closes the window.
void AddItem::finishSaved(qint64 id, bool newAd, const QStringList &pictures)
{
    writeThumbnail(pictures);
    savedItemId = int(id);
    if (newAd || m_newAdFound)
        emit neueanzeige(savedItemId, currentFolder);
    finish(QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// A new ad

bool AddItem::saveNewItem()
{
    if (!db)
        return false;
    // A lost answer from an earlier attempt is settled first; otherwise the same ad could be
    // inserted twice.
    bool done = false;
    if (!checkUnconfirmed(&done))
        return done;
    // The pictures are copied before the transaction opens, so no database lock is held while
    // files are being written.
    PictureStore store(db->adImagesPath(), Clock::now());
    QStringList names;
    QString thumb;
    if (!collectPictures(store, &names, &thumb))
        return false;

    // Title and time are kept in variables because they serve twice: they go into the row, and
    // after a commit without an answer findUnconfirmed compares the row with exactly these texts.
    const QString title = ui->title->text().trimmed();
    const QString readin = FolderSql::nowText();
    // Sale mode decides which price column is named at all; the other one is left out of the
    // INSERT. checkForm has refused relative prices for a new ad, so the text can be converted as
    // a plain number.
    QList<Assignment> columns = {
        { QStringLiteral("image_thumb"), thumb },
        { QStringLiteral("folder"), targetFolder },
        { QStringLiteral("title"), title },
        { QStringLiteral("keywords"), ui->TrackingEdit->text() },
        { QStringLiteral("categoryid"), ebayCategoryId },
        { QStringLiteral("category"), ebayCategoryText },
        { QStringLiteral("marktdecatid"), marktdeCategoryId },
        { QStringLiteral("quokacatid"), quokaCategoryId },
        { QStringLiteral("attribute"), shownAttributes(ebayCategories, ebayAttributes) },
        { QStringLiteral("marktdecatattr"), shownAttributes(marktdeCategories, marktdeAttributes) },
        { QStringLiteral("desc"), ui->desc->toPlainText().trimmed() },
        { saleMode ? QStringLiteral("sale_price") : QStringLiteral("price"),
          ui->price->text().trimmed().toLongLong() },
        { QStringLiteral("sale_on"), saleMode ? ui->city->currentText() : QString() },
        { QStringLiteral("sku"), ui->sku->text().trimmed() },
        { QStringLiteral("marker"), ui->Marker->currentData().toInt() },
        { QStringLiteral("readin"), readin },
    };
    // The lists are joined into one statement, so a column may stand in only one of them.
    columns << formAssignments() << optionAssignments() << pictureAssignments(names);

    // Row, change log, platform rows and state are written in this one transaction. A return
    // before the commit leaves none of them behind.
    FolderTransaction transaction(db);
    if (!transaction.isOpen())
        return failSave(tr("Datensatz konnte nicht gespeichert werden."), transaction.reason());
    // Comes first because the log entry and the platform rows need the new id.
    const qint64 id = insertRow(db, QStringLiteral("items"), columns);
    if (id == 0)
        return failSave(tr("Datensatz konnte nicht gespeichert werden."), db->lastError);
    ItemChangeLog log(db);
    if (!log.add(id, tr("wurde neu erstellt")))
        return failSave(tr("Datensatz konnte nicht gespeichert werden."), db->lastError);

    // The failure texts are only marked for translation in the table; tr(p.failure) translates the
    // one that is needed. The values are category id, category text, attributes, account, active
    // and title, and only shpock has a title of its own.
    const struct {
        const char *code;
        const char *failure;
        PlatformRowStore::Values values;
    } platforms[] = {
        { "gebraucht.de", QT_TR_NOOP("Die Daten für gebraucht.de konnten nicht gespeichert werden."),
          { gebrauchtCategoryId, gebrauchtCategoryText, gebrauchtAttributes, accountValue(ui->account_gebraucht),
            ui->gebraucht_active->isChecked(), QString() } },
        { "shpock", QT_TR_NOOP("Die Daten für shpock konnten nicht gespeichert werden."),
          { shpockCategoryId, shpockCategoryText, shpockAttributes, accountValue(ui->account_shpock),
            ui->shpock_active->isChecked(), ui->ShpockTitle->text() } },
        { "willhaben.at", QT_TR_NOOP("Die Daten für willhaben konnten nicht gespeichert werden."),
          { willhabenCategoryId, willhabenCategoryText, willhabenAttributes, accountValue(ui->account_willhaben),
            ui->willhaben_active->isChecked(), QString() } },
        { "Locanto.de", QT_TR_NOOP("Die Daten für Locanto konnten nicht gespeichert werden."),
          { locantoCategoryId, locantoCategoryText, locantoAttributes, accountValue(ui->account_locanto),
            ui->locanto_active->isChecked(), QString() } },
    };
    PlatformRowStore rows(db, log);
    for (const auto &p : platforms) {
        // The last argument is false: for a new ad there is no earlier content that could have
        // changed.
        if (!rows.save(QLatin1String(p.code), id, p.values, false))
            return failSave(tr(p.failure), db->lastError);
    }
    if (!AdWrites(db).setStates(AdSelection::one(id), { { QStringLiteral("do_update"), 1 } }).ok())
        return failSave(tr("Datensatz konnte nicht gespeichert werden."), db->lastError);
    if (!transaction.commit()) {
        // A refused commit has stored nothing and can be told as a failure. Without an answer both
        // outcomes are possible, so the row is looked up by the id the INSERT returned.
        if (!transaction.answerLost())
            return failSave(tr("Datensatz konnte nicht gespeichert werden."), transaction.reason());
        // The row, if it stands, has this id, title and time.
        m_unconfirmed = { id, true, { { QStringLiteral("title"), title }, { QStringLiteral("readin"), readin } } };
        return settleUnconfirmed(tr("Datensatz konnte nicht gespeichert werden."), store, names);
    }

    // Only now do the picture copies become permanent. On the failing paths above this call is not
    // reached, and the copies go.
    store.keepCopies();
    finishSaved(id, true, names);
    return true;
}

// ---------------------------------------------------------------------------
// One ad

bool AddItem::saveOneItem()
{
    // Only the first id is saved here; several ads go through saveBulk.
    const QVariantList numeric = EditorSql::numericIds(itemIds);
    if (!db || numeric.isEmpty())
        return false;
    const qint64 id = numeric.first().toLongLong();
    bool done = false;
    if (!checkUnconfirmed(&done))
        return done;

    PictureStore store(db->adImagesPath(), Clock::now());
    QStringList names;
    QString thumb;
    if (!collectPictures(store, &names, &thumb))
        return false;

    // The price is not in this list. It can depend on the stored price and is handed to writeTexts
    // separately.
    QList<Assignment> columns = {
        { QStringLiteral("marker"), ui->Marker->currentData().toInt() },
        { QStringLiteral("title"), ui->title->text().trimmed() },
        { QStringLiteral("categoryid"), ebayCategoryId },
        { QStringLiteral("category"), ebayCategoryText },
        { QStringLiteral("marktdecatid"), marktdeCategoryId },
        { QStringLiteral("quokacatid"), quokaCategoryId },
        { QStringLiteral("desc"), ui->desc->toPlainText().trimmed() },
        { QStringLiteral("keywords"), ui->TrackingEdit->text() },
    };
    columns << formAssignments()
            << Assignment(QStringLiteral("sku"), ui->sku->text().trimmed())
            << Assignment(QStringLiteral("sale_ship_country"), ui->land->text());
    // Without any entry in the box the column is left out, so the stored value stays instead of
    // being emptied.
    if (saleMode && ui->city->count() > 0)
        columns << Assignment(QStringLiteral("sale_on"), ui->city->currentText());
    columns << optionAssignments();
    columns << pictureAssignments(names);
    // The remembered attributes: checkForm has renewed them for a ticked platform whose tree is
    // shown, and otherwise they are what was there before.
    columns << Assignment(QStringLiteral("image_thumb"), thumb)
            << Assignment(QStringLiteral("attribute"), ebayAttributes)
            << Assignment(QStringLiteral("marktdecatattr"), marktdeAttributes);

    const QString priceColumn = saleMode ? QStringLiteral("sale_price") : QStringLiteral("price");
    const PriceFormula price = PriceFormula::parse(ui->price->text());

    const QString failed = tr("Datensatz konnte nicht gespeichert werden.");
    FolderTransaction transaction(db);
    if (!transaction.isOpen())
        return failSave(tr("Datensatz konnte nicht gespeichert werden."), transaction.reason());
    // The ad's row is the save's from here on; held again elsewhere since
    // the editor looked, nothing is written and the editor waits anew.
    QString heldText;
    // The transaction is already open, so the locks this takes last until it ends. If the row is
    // held, the flag makes accept start another round, which is why no message is shown.
    if (probeRowLock(id, &heldText) == RowLock::Held) {
        m_rowTakenAgain = true;
        return false;
    }
    bool ok = false;
    // Read after the locks are taken, so on MySQL no other session can change the row between this
    // read and the write. The new price, the change log and the check for a changed price all
    // start from it.
    const QVariantMap before = itemRow(db, id, &ok);
    if (!ok)
        return failSave(failed, db->lastError);
    if (before.isEmpty()) {
        showMessage(this, tr("Der Datensatz ist nicht mehr vorhanden"), 0);
        return false;
    }
    // Unless the ad is held for the publishing worker (AdHold); a change of
    // the price counts from the price just read.
    const AdWriteResult written =
        EditorSql::writeTexts(db, { id }, columns, priceColumn, &price,
                              { { id, before.value(priceColumn).toLongLong() } });
    if (!written.ok())
        return failSave(failed, db->lastError.isEmpty() ? written.error : db->lastError);
    if (!written.gone.isEmpty()) {
        showMessage(this, tr("Der Datensatz ist nicht mehr vorhanden"), 0);
        return false;
    }
    // The price just read goes along with the write as the expected one. If the row holds another
    // price by then, a relative change would count from the wrong amount, so the seller is asked
    // to save again.
    if (!written.unmatched.isEmpty()) {
        showMessage(this,
                    tr("Der Preis der Anzeige wurde eben an anderer Stelle geändert. Deine Änderungen wurden nicht "
                       "gespeichert; das Fenster bleibt offen, speichere sie erneut."),
                    1);
        return false;
    }
    if (!written.held.isEmpty()) {
        // The window stays open with what was typed: saved once the run has ended.
        showMessage(this,
                    tr("Die Anzeige wird gerade inseriert oder auf der Plattform geprüft. Deine Änderungen wurden "
                       "nicht gespeichert; das Fenster bleibt offen, speichere sie, wenn das Inserieren "
                       "abgeschlossen ist."),
                    1);
        return false;
    }
    // Read back because the stored row, not the form, tells the result: a relative price, for
    // instance, is a number only now. The log, the article search and the check after a lost
    // commit use this row.
    const QVariantMap after = itemRow(db, id, &ok);
    if (!ok || after.isEmpty())
        return failSave(failed, db->lastError);

    // An ad online from the active or paused folder takes the shop article
    // of the same SKU.
    const QString sku = after.value(QStringLiteral("sku")).toString();
    // Only an ad without an external id takes one over, so an existing link to an article is not
    // replaced.
    const int folder = after.value(QStringLiteral("folder")).toInt();
    if (!sku.isEmpty() && after.value(QStringLiteral("externalid")).toString().isEmpty()
        && (folder == -9 || folder == -7)) {
        // Several articles can share the SKU; the one with the lowest id is taken, so repeated
        // saves choose the same one.
        const QList<QVariantMap> articles = EditorSql::select(
            db,
            QStringLiteral("SELECT quantity, externalid FROM items WHERE sku = ? AND folder > 0 AND externalid IS NOT "
                           "NULL AND externalid <> '' ORDER BY id LIMIT 1"),
            { sku }, &ok);
        if (!ok)
            return failSave(failed, db->lastError);
        // No article with this SKU is not an error, the ad simply stays as it is. "after" was read
        // before this write, so the quantity and external id set here do not appear in the
        // comparison for the change log.
        if (!articles.isEmpty()
            && !EditorSql::writeTexts(db, { id },
                                      { { QStringLiteral("quantity"), articles.first().value(QStringLiteral("quantity")) },
                                        { QStringLiteral("externalid"),
                                          articles.first().value(QStringLiteral("externalid")) },
                                        { QStringLiteral("external_change"), QStringLiteral("2001-01-01 00:00:00") } })
                    .ok())
            return failSave(failed, db->lastError);
    }

    ItemChangeLog log(db);
    bool generalChanged = false;
    // Has to run before the platform rows, because it sets generalChanged, which they are given.
    // The text document's own flag tells whether the description was edited.
    if (!log.logItemUpdate(id, before, after, false, pictureSlots.size(), ui->desc->document()->isModified(),
                           &generalChanged))
        return failSave(failed, db->lastError);

    // Shares the log with the ad's entry. generalChanged lets the store know that the ad's common
    // content changed, even when the platform's own values are the same.
    PlatformRowStore rows(db, log);
    if (!rows.save(QStringLiteral("shpock"), id,
                   { shpockCategoryId, shpockCategoryText, shpockAttributes, accountValue(ui->account_shpock),
                     ui->shpock_active->isChecked(), ui->ShpockTitle->text() },
                   generalChanged))
        return failSave(tr("Die Daten für shpock konnten nicht gespeichert werden."), db->lastError);
    if (!rows.save(QStringLiteral("willhaben.at"), id,
                   { willhabenCategoryId, willhabenCategoryText, willhabenAttributes,
                     accountValue(ui->account_willhaben), ui->willhaben_active->isChecked(), QString() },
                   generalChanged))
        return failSave(tr("Die Daten für willhaben konnten nicht gespeichert werden."), db->lastError);
    if (!transaction.commit()) {
        if (!transaction.answerLost())
            return failSave(failed, transaction.reason());
        // What the save left in the row, to be found there if it stands.
        QVariantMap written;
        // The values are taken from the row read back, not from the form: the database may store a
        // value in another shape than typed, and the later comparison would then wrongly say that
        // the ad was not saved.
        for (const Assignment &c : qAsConst(columns))
            written.insert(c.first, after.value(c.first));
        // Added separately because the price is not part of columns.
        written.insert(priceColumn, after.value(priceColumn));
        m_unconfirmed = { id, false, written };
        return settleUnconfirmed(failed, store, names);
    }

    store.keepCopies();
    // Passed as not new, yet an ad that was found after a lost answer is still announced, because
    // finishSaved also looks at m_newAdFound.
    finishSaved(id, false, names);
    return true;
}

// ---------------------------------------------------------------------------
// Rows of the further platforms, for the openers and the saves

bool AddItem::savePlatformRow(const QString &platform, const QString &categoryId, const QString &categoryText,
                              const QString &attributes, int account, bool active, const QString &itemId,
                              bool contentChanged, const QString &title)
{
    // Writes one platform row with its own log and opens no transaction. A caller that needs this
    // row and other writes to stand or fall together has to open one around the call.
    ItemChangeLog log(db);
    PlatformRowStore rows(db, log);
    return rows.save(platform, itemId.toLongLong(), { categoryId, categoryText, attributes, account, active, title },
                     contentChanged);
}

PlatformRowStore::Changes AddItem::bulkPlatformChanges(const QString &categoryId, const QString &categoryText,
                                                      const QString &attributes, const QComboBox *account,
                                                      const QCheckBox *active)
{
    // Starts with nothing to change; only what was really chosen in the bulk form is filled in
    // below.
    PlatformRowStore::Changes changes;
    // An empty id (a category with sub-categories chosen) changes nothing.
    changes.categoryId = categoryId.isEmpty() ? QStringLiteral("NONE") : categoryId;
    changes.categoryText = categoryText;
    changes.attributes = attributes;
    // The first entry, index 0, and no selection, index -1, both leave the accounts of the ads as
    // they are.
    if (account->currentIndex() >= 1)
        changes.account = account->currentData().toInt();
    // The partly checked state stands for "leave as it is": active is not set then, and each ad
    // keeps its own switch.
    if (active->checkState() != Qt::PartiallyChecked)
        changes.active = active->checkState() == Qt::Checked;
    return changes;
}

bool AddItem::saveBulkPlatformRow(const QString &platform, const QString &categoryId, const QString &categoryText,
                                  const QString &attributes, const QComboBox *account, const QCheckBox *active,
                                  const QString &itemId, bool contentChanged)
{
    // The counterpart of savePlatformRow for the bulk edit: the same set-up and again no
    // transaction of its own, but the store gets a set of changes in place of full values, so
    // untouched fields keep what each ad has.
    ItemChangeLog log(db);
    PlatformRowStore rows(db, log);
    return rows.saveBulk(platform, itemId.toLongLong(),
                         bulkPlatformChanges(categoryId, categoryText, attributes, account, active), contentChanged);
}
