// The bulk edit: what the user changed in the form is collected once,
// confirmed, and written into every selected ad by BulkItemEdit.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "BulkItemEdit.h"
#include "ChangedMark.h"
#include "EditorSql.h"
#include "PictureStore.h"
#include "PictureWidget.h"
#include "PriceFormula.h"
#include "categories/Categories.h"
#include "common/Clock.h"
#include "common/TextBetween.h"
#include "db/AdHold.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using Assignment = BulkItemEdit::Assignment;

// The changes of a bulk edit as they are written and as the user confirms
// them.
struct BulkPlan
{
    // What BulkItemEdit writes: one column and one value for all selected ads. A change that
    // depends on the single ad, such as a relative price, cannot go in here and is handed to the
    // edit separately.
    QList<Assignment> assignments;
    // The lines of the confirmation question, in the order they were added. They need not match
    // the assignments one to one: a price change has a line but no assignment, and some columns
    // are written without a line.
    QStringList descriptions;

    // Leaving out the description passes a null string, so the column is written but not listed
    // for the user. An empty string that is not null would still add a blank line.
    void add(const QString &column, const QVariant &value, const QString &description = QString())
    {
        assignments << Assignment(column, value);
        if (!description.isNull())
            descriptions << description;
    }
};

// For boxes whose first row stands for "no change" in a bulk edit. Index 0 and index -1 (nothing
// selected) both mean that the column stays as it is in every ad.
bool movedOn(const QComboBox *box)
{
    return box->currentIndex() >= 1;
}

// Turns the editor's text ids into numbers. The save, the list of unconfirmed edits and the lookup
// before the next save all use this one conversion, so that they speak of the same ads.
QList<qint64> editedIds(const QStringList &itemIds)
{
    QList<qint64> ids;
    for (const QVariant &id : EditorSql::numericIds(itemIds))
        ids << id.toLongLong();
    return ids;
}

} // namespace

// Returns true only when the edit is stored and the dialog is finished. On false the window stays
// open with the inputs, so the user can correct them and save again. The order matters: settle an
// earlier edit, collect, ask, copy the pictures, ask once more, then write in one run.
bool AddItem::saveBulk()
{
    if (!db)
        return false;
    // In sale mode the same input field stands for the price reached in the sale, which has its
    // own column.
    const QString priceColumn = saleMode ? QStringLiteral("sale_price") : QStringLiteral("price");
    const bool priceChanged = ChangedMark::isMarked(ui->price);
    // Parsed even when the field was not touched, so validity says something only together with
    // priceChanged.
    const PriceFormula price = PriceFormula::parse(ui->price->text());
    // An earlier edit whose outcome is unknown is looked up first.
    bool done = false;
    // False means that this save must stop here. done then tells the caller which way: true if the
    // earlier edit turned out to be this one and the dialog is already finished, false if the user
    // has to act first.
    if (!checkBulkUnconfirmed(priceChanged && price.isValid() && price.isRelative(), &done))
        return done;
    BulkPlan plan;

    // The pickers' current values; one that never opened keeps "NONE". An
    // empty category id (a category with sub-categories is selected)
    // changes nothing.
    auto pickedId = [](Categories *picker) {
        // "NONE" is the mark for "leave the category alone"; the category assignments further down
        // compare against it. Without this step an empty id would pass that comparison and blank
        // the category of every selected ad.
        const QString id = picker->categoryId();
        return id.isEmpty() ? QStringLiteral("NONE") : id;
    };
    // Set when any platform's picker delivers attributes. It leads to one shared warning further
    // down instead of one question per platform.
    bool attributesGiven = false;
    if (ebayCategories) {
        ebayCategoryId = pickedId(ebayCategories);
        ebayCategoryText = ebayCategories->categoryPath();
        ebayAttributes = ebayCategories->attributesText();
        // Empty attribute text means nothing was entered, so what the ads already have is kept.
        if (!ebayAttributes.isEmpty()) {
            plan.add(QStringLiteral("attribute"), ebayAttributes);
            attributesGiven = true;
        }
    }
    if (marktdeCategories) {
        marktdeCategoryId = pickedId(marktdeCategories);
        marktdeAttributes = marktdeCategories->attributesText();
        if (!marktdeAttributes.isEmpty()) {
            plan.add(QStringLiteral("marktdecatattr"), marktdeAttributes);
            attributesGiven = true;
        }
    }
    if (quokaCategories)
        quokaCategoryId = pickedId(quokaCategories);
    // Shpock and willhaben values get no assignment here. They stay in the members and reach the
    // edit through setPlatformChanges, together with their account boxes and switches.
    if (shpockCategories) {
        shpockCategoryId = pickedId(shpockCategories);
        shpockAttributes = shpockCategories->attributesText();
        attributesGiven = attributesGiven || !shpockAttributes.isEmpty();
    }
    if (willhabenCategories) {
        willhabenCategoryId = pickedId(willhabenCategories);
        willhabenAttributes = willhabenCategories->attributesText();
        attributesGiven = attributesGiven || !willhabenAttributes.isEmpty();
    }

    // The price is checked once, before any ad is touched.
    if (priceChanged && !price.isValid()) {
        // An untouched price field is not checked, so a bulk edit of other fields goes through
        // whatever the field contains. Stopping here also means that no picture has been copied
        // yet.
        showMessage(this,
                    tr("Bitte als Preis einen vollen Betrag oder eine Preisanpassung wie +5, -3 oder -10% angeben"),
                    1);
        return false;
    }

    // Attributes replace the stored ones as a whole and have no line in the later confirmation, so
    // they get this question of their own. Answering no leaves before anything is written.
    if (attributesGiven
        && !askQuestion(this, tr("Anzeigenmerkmale bearbeiten"),
                        tr("Du hast Anzeigenmerkmale hinzugefügt. Beim gebündelten Bearbeiten werden dadurch bereits "
                           "bestehende Angaben bei allen ausgewählten Anzeigen überschrieben. Weitermachen?")))
        return false;

    // The stored value is the entry's data, while the confirmation shows its visible text. The
    // account and ad type boxes below work the same way.
    if (movedOn(ui->Marker))
        plan.add(QStringLiteral("marker"), ui->Marker->currentData().toInt(),
                 tr("Markierung: %1").arg(ui->Marker->currentText()));
    if (ChangedMark::isMarked(ui->title))
        plan.add(QStringLiteral("title"), ui->title->text().trimmed(),
                 tr("Neuer Titel: %1").arg(ui->title->text().trimmed()));
    if (ChangedMark::isMarked(ui->desc))
        plan.add(QStringLiteral("desc"), ui->desc->toPlainText().trimmed(), tr("Beschreibung"));
    if (ChangedMark::isMarked(ui->land))
        plan.add(QStringLiteral("sale_ship_country"), ui->land->text(),
                 tr("Änderung Verkaufsland: %1").arg(ui->land->text()));
    // Only the line for the user. The value itself goes to edit.setPrice, because a relative
    // change gives a different result per ad: +5 turns 20 into 25 and 40 into 45.
    if (priceChanged)
        plan.descriptions << tr("Preisänderung: %1").arg(price.text());
    // In a bulk edit this box means "remove the contact data", not "show it". It is read before
    // the postal code so that the column is added either here or in the removal block below, never
    // in both.
    const bool removeContact = ui->showContact->isChecked();
    if (!removeContact && ChangedMark::isMarked(ui->postalcode)) {
        QString value = ui->postalcode->text().trimmed();
        // The chosen place is appended in brackets: postal code 10115 with entry data 77 is stored
        // as 10115[77]. In sale mode the city box holds the platform of the sale instead, so it
        // must not end up in the postal code.
        if (ui->city->isEnabled() && ui->city->currentIndex() >= 0 && !saleMode)
            value += QLatin1Char('[') + ui->city->currentData().toString() + QLatin1Char(']');
        plan.add(QStringLiteral("postalcode"), value, tr("Die Postleitzahl: %1").arg(value));
    }
    if (saleMode && movedOn(ui->city))
        plan.add(QStringLiteral("sale_on"), ui->city->currentText(),
                 tr("Die Plattform, auf der verkauft wurde: %1").arg(ui->city->currentText()));
    if (movedOn(ui->adtype)) {
        plan.add(QStringLiteral("adtype"), ui->adtype->currentData().toInt(),
                 tr("Der Anzeigentyp: %1").arg(ui->adtype->currentText()));
        // Changing the ad type also resets company to 0 in every selected ad. It has no
        // description, so the confirmation does not mention it.
        plan.add(QStringLiteral("company"), 0);
    }
    if (movedOn(ui->account)) {
        const QString text = ui->account->currentText();
        // Only the confirmation uses this shortened name. The column gets the entry's data, so the
        // wording of the box has no effect on what is stored.
        const QString name = text.contains(QLatin1Char('(')) ? textBetween(text, QString(), QStringLiteral("("))
                                                             : text;
        plan.add(QStringLiteral("account"), ui->account->currentData().toInt(),
                 tr("Das eBay Kleinanzeigen Konto auf %1 ändern").arg(name));
    }
    if (movedOn(ui->account_marktde))
        plan.add(QStringLiteral("account_marktde"), ui->account_marktde->currentData().toInt(),
                 tr("Das markt.de Konto auf %1 ändern").arg(ui->account_marktde->currentText()));
    if (movedOn(ui->account_quoka))
        plan.add(QStringLiteral("account_quoka"), ui->account_quoka->currentData().toInt(),
                 tr("Das Quoka Konto auf %1 ändern").arg(ui->account_quoka->currentText()));
    if (ChangedMark::isMarked(ui->notes))
        plan.add(QStringLiteral("notes"), ui->notes->toPlainText().trimmed(), tr("Die Notizen"));
    if (ChangedMark::isMarked(ui->AutoResponder))
        plan.add(QStringLiteral("autoresponder"), ui->AutoResponder->toPlainText().trimmed(),
                 tr("Der Autoresponder-Text"));
    // arg() fills the lowest numbered placeholder present, so a lone %2 still receives the text.
    if (ChangedMark::isMarked(ui->TrackingEdit))
        plan.add(QStringLiteral("keywords"), ui->TrackingEdit->text().trimmed(),
                 tr("Das Trackingnummernfeld auf %2").arg(ui->TrackingEdit->text()));
    // The caption is an edit field too, so the confirmation names the free field by the text shown
    // there. The order of the rows decides the column: row 0 writes free_01, row 4 writes free_05.
    const struct {
        QLineEdit *field;
        QLineEdit *caption;
    } freeFields[] = { { ui->free01, ui->Free01Label },
                       { ui->free02, ui->Free02Label },
                       { ui->free03, ui->Free03Label },
                       { ui->free04, ui->Free04Label },
                       { ui->free05, ui->Free05Label } };
    for (int n = 0; n < 5; ++n) {
        if (ChangedMark::isMarked(freeFields[n].field))
            plan.add(QStringLiteral("free_0%1").arg(n + 1), freeFields[n].field->text().trimmed(),
                     tr("Das Freifeld %1 auf %2").arg(freeFields[n].caption->text(), freeFields[n].field->text()));
    }
    // The four columns are set to a null string with no line each; one common line tells the user.
    // Contact fields that were changed before the box was ticked are ignored, since the other
    // branch is skipped.
    if (removeContact) {
        for (const char *column : { "myname", "myphone", "street", "postalcode" })
            plan.add(QLatin1String(column), QString());
        plan.descriptions << tr("Adresse wird entfernt");
    } else {
        if (ChangedMark::isMarked(ui->myname))
            plan.add(QStringLiteral("myname"), ui->myname->text().trimmed(),
                     tr("Den Kontaktnamen auf %1").arg(ui->myname->text().trimmed()));
        if (ChangedMark::isMarked(ui->myphone))
            plan.add(QStringLiteral("myphone"), ui->myphone->text().trimmed(),
                     tr("Die Telefonnummer auf %1").arg(ui->myphone->text().trimmed()));
        if (ChangedMark::isMarked(ui->street))
            plan.add(QStringLiteral("street"), ui->street->text().trimmed(),
                     tr("Die Strasse auf %1").arg(ui->street->text().trimmed()));
    }
    if (ChangedMark::isMarked(ui->sku))
        plan.add(QStringLiteral("sku"), ui->sku->text().trimmed(), tr("Die SKU auf %1").arg(ui->sku->text().trimmed()));
    // pricetype_none is the "no change" choice of the bulk edit. Otherwise the position in the
    // array is the stored number, so the order of the buttons must not change: pricetype_3 writes
    // 3.
    if (!ui->pricetype_none->isChecked()) {
        const QRadioButton *types[] = { ui->pricetype_0, ui->pricetype_1, ui->pricetype_2, ui->pricetype_3,
                                        ui->pricetype_4 };
        for (int n = 0; n < 5; ++n)
            if (types[n]->isChecked())
                plan.add(QStringLiteral("pricetype"), n, tr("Der Peistyp"));
    }
    // The box has three states. Partially checked matches neither branch and means that each ad
    // keeps its own setting; so an unchecked box is a real change to 0, not the absence of one.
    if (ui->DisableAutoExtend->checkState() == Qt::Checked)
        plan.add(QStringLiteral("disableextend"), 1, tr("Die automatische Verlängerung deaktivieren"));
    else if (ui->DisableAutoExtend->checkState() == Qt::Unchecked)
        plan.add(QStringLiteral("disableextend"), 0, tr("Die automatische Verlängerung aktivieren"));
    if (movedOn(ui->ShipOptionQuoka))
        plan.add(QStringLiteral("shippingprovided"), ui->ShipOptionQuoka->currentData().toString(),
                 tr("Versandoption Quoka auf %1 ändern").arg(ui->ShipOptionQuoka->currentText()));
    // The same three-state rule as above: checked writes 1, unchecked writes 0, partially checked
    // writes nothing. QT_TR_NOOP only marks the texts for translation; the tr() in the loop
    // fetches the translated text.
    const struct {
        QCheckBox *box;
        const char *column;
        const char *on;
        const char *off;
    } switches[] = {
        { ui->ebay_active, "ebay_active", QT_TR_NOOP("Die Plattform eBay Kleinanzeigen aktivieren"),
          QT_TR_NOOP("Die Plattform eBay Kleinanzeigen deaktivieren") },
        { ui->marktde_active, "marktde_active", QT_TR_NOOP("Die Plattform markt.de aktivieren"),
          QT_TR_NOOP("Die Plattform markt.de deaktivieren") },
        { ui->quoka_active, "quoka_active", QT_TR_NOOP("Die Plattform Quoka aktivieren"),
          QT_TR_NOOP("Die Plattform Quoka deaktivieren") },
    };
    for (const auto &s : switches) {
        if (s.box->checkState() == Qt::Checked)
            plan.add(QLatin1String(s.column), 1, tr(s.on));
        else if (s.box->checkState() == Qt::Unchecked)
            plan.add(QLatin1String(s.column), 0, tr(s.off));
    }
    // Id and category path are written together so that they keep matching. The path has no line
    // of its own in the confirmation.
    if (ebayCategoryId != QLatin1String("NONE")) {
        plan.add(QStringLiteral("categoryid"), ebayCategoryId, tr("Die eBay Kleinanzeigen Kategorie"));
        plan.add(QStringLiteral("category"), ebayCategoryText);
    }
    if (marktdeCategoryId != QLatin1String("NONE"))
        plan.add(QStringLiteral("marktdecatid"), marktdeCategoryId, tr("Die markt.de Kategorie"));
    if (quokaCategoryId != QLatin1String("NONE"))
        plan.add(QStringLiteral("quokacatid"), quokaCategoryId, tr("Die Quoka Kategorie"));

    // Pictures: each marked slot; a picture from outside is copied once for
    // all ads, and the copies go again when the edit does not happen.
    PictureStore store(db->adImagesPath(), Clock::now());
    // Slots count from 1 in column names and messages but from 0 in the list, and the first column
    // has no number: slot 1 is image, slot 2 is image2.
    for (int n = 1; n <= pictureSlots.size(); ++n) {
        PictureWidget *slot = pictureSlots.at(n - 1);
        if (!slot->isMarked())
            continue;
        const QString column = n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
        const QString path = slot->picturePath;
        // A marked slot without a path means that the user took the picture out, so the column is
        // emptied in all ads.
        if (path.isEmpty()) {
            plan.add(column, QString(), tr("Bild %1 entfernen").arg(n));
            continue;
        }
        // The file is gone or the path is not a file: this slot is skipped, and the ads keep the
        // picture they have.
        if (!QFileInfo(path).isFile())
            continue;
        QString name;
        // The column gets the name the store hands back, not the path the user picked. One failed
        // copy ends the whole save before the database is touched.
        if (!store.store(path, &name)) {
            showMessage(this, tr("Konnte Bild %1 nicht kopieren").arg(path), 2);
            return false;
        }
        plan.add(column, name, tr("Bild %1 auf: %2").arg(n).arg(name));
    }
    // Written on every bulk edit, even when no picture was changed, and not listed for the user.
    // The assignments are therefore never empty when the edit runs.
    plan.add(QStringLiteral("image_thumb"), QString());

    // Asked after the copying because the picture lines show the new file names. On no, the return
    // drops the copies. With no description at all there is no question and the edit goes on.
    if (!plan.descriptions.isEmpty()
        && !askQuestion(this, tr("Gebündelt bearbeiten"),
                        tr("Die folgenden Änderungen werden durchgeführt:\n\n%1\n\nWeitermachen?")
                            .arg(plan.descriptions.join(QLatin1Char('\n')))))
        return false;

    BulkItemEdit edit(db);
    edit.setAssignments(plan.assignments);
    if (priceChanged)
        edit.setPrice(priceColumn, price);
    edit.setPictureColumns(pictureSlots.size());
    edit.setPlatformChanges(
        bulkPlatformChanges(shpockCategoryId, shpockCategoryText, shpockAttributes, ui->account_shpock,
                            ui->shpock_active),
        bulkPlatformChanges(willhabenCategoryId, willhabenCategoryText, willhabenAttributes, ui->account_willhaben,
                            ui->willhaben_active));

    // Used for both the total of the progress and the run, so the count shown fits the ads that
    // are worked on.
    const QList<qint64> ids = editedIds(itemIds);

    // The progress of the whole action from the OK on, over the opener's
    // window (it outlives this editor and goes on after the save, see
    // handSaveProgressTo); "Abbrechen" during the save rolls the whole
    // edit back. Told a few times a second.
    auto progress = std::make_unique<ActionProgress>(parentWidget(), tr("Anzeigen werden gespeichert..."), ids.size());
    QElapsedTimer told;
    told.start();
    // Returning false asks the edit to stop. Between updates the cancel state is still checked for
    // each call, but the display is refreshed only after 40 ms, at most about 25 times a second.
    // The last step is exempt so that the display reaches the total. The lambda holds progress and
    // told by reference, so both must stay alive until run() returns.
    edit.setProgress([&](int done, int total) {
        if (done != total && told.elapsed() < 40)
            return !progress->cancelled();
        told.restart();
        return progress->advanceTo(done);
    });
    // The results are examined in a fixed order: cancelled, answer lost, refused, saved. The first
    // two must come before the general failure, whose message claims that nothing was changed.
    const BulkItemEdit::Result result = edit.run(ids);
    // The seller reads why without it.
    if (!result.saved)
        progress.reset();

    if (result.cancelled) {
        // The edit is one change: cancelled, it changed nothing.
        showMessage(this, tr("Abgebrochen: keine der ausgewählten Anzeigen wurde geändert."), 0);
        return false;
    }
    // The COMMIT got no answer, so the edit may or may not be stored. Neither success nor failure
    // can be reported before looking it up.
    if (result.answerLost)
        return settleBulk(result, store);
    if (!result.saved) {
        if (DbErrorText::saysAnswerLost(result.error))
            store.keepCopies();   // the stored rows may name them
        // The edit is one change: it failed as a whole. An ad is named only
        // where the database refused that ad's own statement.
        QString text = tr("Die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert.");
        // An id of 0 means that no single ad is to blame. Otherwise the ad is named by title and
        // id, as in "Fahrrad (42)", or by the id alone if it has no title.
        if (result.failedId != 0) {
            const QString ad = result.failedTitle.isEmpty()
                ? QString::number(result.failedId)
                : QStringLiteral("%1 (%2)").arg(result.failedTitle, QString::number(result.failedId));
            text += QLatin1Char(' ') + tr("Die Datenbank hat die Änderung der Anzeige %1 abgelehnt.").arg(ad);
        }
        return failSave(text, result.error);
    }
    return finishBulk(result, store, std::move(progress));
}

// The common end of a stored edit, reached directly from saveBulk or from settleBulk once the
// lookup has found the edit. In the second case no progress is passed, because saveBulk has
// already closed it.
bool AddItem::finishBulk(const BulkItemEdit::Result &result, PictureStore &store, std::unique_ptr<ActionProgress> progress)
{
    // Comes first: from here on the stored rows name these files, and losing them would leave ads
    // with missing pictures.
    store.keepCopies();
    // Ads that disappeared or were held do not undo the edit. The others are stored, so the user
    // gets a notice and the dialog still ends as accepted.
    if (!result.vanished.isEmpty()) {
        QStringList gone;
        for (qint64 id : result.vanished)
            gone << QString::number(id);
        showMessage(this,
                    tr("Diese Anzeigen gibt es nicht mehr, sie wurden übersprungen: %1")
                        .arg(gone.join(QStringLiteral(", "))),
                    1);
    }
    if (!result.held.isEmpty())
        showMessage(this, AdHold::leftAloneMessage(result.held.size()), 1);
    // Moves ownership to the opener before the dialog ends, so the display can go on without this
    // window. If nobody takes it, it closes when this method returns.
    if (progress && m_saveProgressOut)
        *m_saveProgressOut = std::move(progress);
    finish(QDialog::Accepted);
    return true;
}

// ---------------------------------------------------------------------------
// A bulk edit whose COMMIT got no answer

bool AddItem::settleBulk(const BulkItemEdit::Result &result, PictureStore &store)
{
    // The mark identifies this edit in later lookups. It is kept as a member because the next save
    // has to recognise its own earlier edit by it.
    m_bulkUnconfirmed = result.mark;
    // Set before the lookup and cleared on both definite answers. It therefore stays true only
    // while the outcome is unknown.
    m_bulkPending = true;
    switch (BulkItemEdit::lookUp(db, m_bulkUnconfirmed)) {
    case BulkItemEdit::Found::Stored:
        m_bulkPending = false;
        return finishBulk(result, store);
    case BulkItemEdit::Found::NotStored:
        // Now certain that nothing was written, so a new save may apply even a relative price. The
        // picture copies are not kept; the next save makes new ones.
        m_bulkPending = false;
        showMessage(this,
                    tr("Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; "
                       "nachgesehen: die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde "
                       "geändert. Deine Eingaben bleiben in diesem Fenster, speichere erneut."),
                    2);
        return false;
    case BulkItemEdit::Found::Unknown:
        break;
    }
    // Known beyond this window: any later edit of these ads looks first.
    m_bulkEdits->add(m_bulkUnconfirmed, editedIds(itemIds));
    // The stored rows may name the picture copies.
    store.keepCopies();
    showMessage(this,
                DbErrorText::withDriverText(
                    DbErrorText::answerLost() + QLatin1Char(' ')
                        + tr("Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst "
                             "nach, ob die Änderungen gespeichert sind, und ändert die Anzeigen nicht doppelt."),
                    db->lastError),
                1);
    // Not a statement that the edit failed: the window stays open, and the next save starts with
    // checkBulkUnconfirmed.
    return false;
}

// Returns true when saveBulk may write. Returns false when it must stop, and then done is what
// saveBulk returns. Only a relative price makes the difference after a stored edit, because
// repeating it would change the ads a second time.
bool AddItem::checkBulkUnconfirmed(bool relativePrice, bool *done)
{
    *done = false;
    const QList<qint64> ids = editedIds(itemIds);
    // No open edit concerns these ads, which is the usual case. A leftover pending state of this
    // window is cleared as well.
    if (m_bulkEdits->touching(ids).isEmpty()) {
        m_bulkPending = false;
        return true;
    }
    QList<BulkItemEdit::Mark> stood;
    // Checks the open edits that touch these ads and collects in stood those that were stored
    // after all. While the answer is still unknown, nothing may be written.
    switch (m_bulkEdits->settle(db, ids, &stood)) {
    case BulkItemEdit::Found::Unknown:
        showMessage(this,
                    DbErrorText::withDriverText(
                        DbErrorText::answerLost() + QLatin1Char(' ')
                            + tr("Es lässt sich noch nicht nachsehen, ob die Änderungen gespeichert sind; damit keine "
                                 "Anzeige doppelt geändert wird, wurde nichts geschrieben. Deine Eingaben bleiben in "
                                 "diesem Fenster, versuche es gleich noch einmal."),
                        db->lastError),
                    1);
        return false;
    case BulkItemEdit::Found::NotStored:
        m_bulkPending = false;
        return true;
    case BulkItemEdit::Found::Stored:
        break;
    }
    // m_bulkUnconfirmed keeps its last value after an edit is settled, so it counts only while
    // m_bulkPending is set. That is why the flag is cleared after this loop and not before.
    bool ownStood = false;
    for (const BulkItemEdit::Mark &mark : qAsConst(stood))
        ownStood = ownStood || (m_bulkPending && UnconfirmedBulkEdits::sameEdit(mark, m_bulkUnconfirmed));
    m_bulkPending = false;
    // A price changed by an amount or a percentage stood once: not again.
    // Other changes are written once more, to the same values.
    if (!relativePrice)
        return true;
    if (ownStood) {
        // This window's own edit: its inputs are what stood.
        finish(QDialog::Accepted);
        *done = true;
        // False stops saveBulk, but done is true, so its caller still learns that the edit is
        // saved.
        return false;
    }
    // An earlier window's edit of these ads: the seller decides anew.
    showMessage(this,
                tr("Eine frühere gebündelte Änderung dieser Anzeigen, deren Ausgang unbekannt war, ist gespeichert "
                   "(nachgesehen). Damit keine Preisänderung doppelt angewandt wird, wurde nichts geschrieben. Prüfe "
                   "die Preise in der Liste; speichere erneut, wenn sie noch einmal geändert werden sollen."),
                1);
    return false;
}
