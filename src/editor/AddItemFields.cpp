// How the editor's fields react: title limits and window title, counters,
// the changed mark of the bulk edit, text tools and shortcuts, platform
// switches, account boxes, contact block and help.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "ChangedMark.h"
#include "categories/Categories.h"
#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Read anew on each call, so a changed application property takes effect at the next title check.
// The property name must be spelled exactly as here, or the fallback of 65 applies.
int ebayTitleLimit()
{
    const QVariant property = qApp->property("ebaymaxlegth");
    return property.isValid() ? property.toInt() : 65;
}

} // namespace

// Ignores its argument and reads everything from the form, so the platform switches can call it
// with an empty string. The field allows the largest limit among the checked platforms, not the
// smallest. With Shpock (45) and Quoka (100) checked, 60 characters can be typed, and the info
// shows that one platform allows less.
void AddItem::on_title_textChanged(const QString &)
{
    const int ebay = ebayTitleLimit();
    const struct {
        QCheckBox *box;
        int limit;
    } limits[] = { { ui->shpock_active, 45 },    { ui->locanto_active, 54 }, { ui->ebay_active, ebay },
                   { ui->gebraucht_active, 80 }, { ui->quoka_active, 100 },  { ui->marktde_active, 255 },
                   { ui->willhaben_active, 255 } };

    bool anyChecked = false;
    // Also the lower bound: a checked platform can only raise it. With nothing checked, the widest
    // limit of 255 applies instead.
    int limit = 45;
    for (const auto &l : limits) {
        if (l.box->isChecked()) {
            anyChecked = true;
            limit = qMax(limit, l.limit);
        }
    }
    if (!anyChecked)
        limit = 255;

    bool showInfo = false;
    // With several ads the switches do not say where each ad is placed, so the widest limit
    // applies and the info is always shown.
    if (itemIds.size() > 1) {
        limit = 255;
        showInfo = true;
    }
    // If the text is cut, the nested run finds the limit already set and does not come back here,
    // so the recursion ends. The comparison also avoids setting the same limit on each keystroke.
    if (ui->title->maxLength() != limit)
        ui->title->setMaxLength(limit); // may cut the text and run this slot again

    // Must be read after the limit is set: a title of 80 characters under a limit of 65 is counted
    // as 65 here, not as 80.
    const int length = ui->title->text().length();
    for (const auto &l : limits)
        if (l.box->isChecked() && l.limit < limit && length > l.limit)
            showInfo = true;
    ui->TitleInfo->setVisible(showInfo);

    ui->TitleLabel->setText(tr("Titel (%1/%2) *").arg(length).arg(ui->title->maxLength()));

    const bool marktde = ui->marktde_active->isChecked();
    ui->pricetype_3->setVisible(marktde && !saleMode);
    ui->pricetype_4->setVisible(marktde && !saleMode);

    // willhaben takes offers only. For a single ad, index 1 (wanted) is set back to 0 and the box
    // is locked. The message comes once, because afterwards the index is no longer 1. A bulk edit
    // is left out, since there index 0 means "no change".
    if (ui->willhaben_active->isChecked() && itemIds.size() <= 1) {
        if (ui->adtype->currentIndex() == 1) {
            showMessage(this,
                        tr("Für willhaben.at kann kein Gesuch erstellt werden, diese Funktion wird von der "
                           "Plattform nicht unterstützt. Ich ändere den Anzeigentyp auf")
                            + QStringLiteral(" \"") + tr("Ich biete an") + QLatin1Char('"'),
                        0);
            ui->adtype->setCurrentIndex(0);
        }
        ui->adtype->setEnabled(false);
    } else {
        ui->adtype->setEnabled(true);
    }

    // Fetched again because the text may have been cut above. Template mode is tested first and
    // wins over the number of ads.
    const QString title = ui->title->text();
    if (templateMode)
        setWindowTitle(title.isEmpty() ? tr("Aus Vorlage") : tr("Aus Vorlage: %1").arg(title));
    else if (itemIds.isEmpty())
        setWindowTitle(title.isEmpty() ? tr("Neue Anzeige") : tr("Neue Anzeige: %1").arg(title));
    else if (itemIds.size() == 1)
        setWindowTitle(title.isEmpty() ? tr("Bearbeiten") : tr("Bearbeiten: %1").arg(title));
    else
        setWindowTitle(tr("Mehrere Anzeigen gebündelt bearbeiten"));
}

// Marks a field as changed, only in the bulk edit.
void AddItem::markChanged(QWidget *field)
{
    // saveBulk writes only marked fields. Elsewhere the marks have no use, so the slots below can
    // call this without checking the mode.
    if (!bulkMode)
        return;
    ChangedMark::mark(field, field == ui->AutoResponder);
}

// textEdited comes only from the user's typing, not from setText(). Filling these fields from code
// therefore does not mark them as changed.
void AddItem::on_title_textEdited(const QString &) { markChanged(ui->title); }
void AddItem::on_price_textEdited(const QString &) { markChanged(ui->price); }
void AddItem::on_myname_textEdited(const QString &) { markChanged(ui->myname); }
void AddItem::on_myphone_textEdited(const QString &) { markChanged(ui->myphone); }
void AddItem::on_street_textEdited(const QString &) { markChanged(ui->street); }
void AddItem::on_postalcode_textEdited(const QString &) { markChanged(ui->postalcode); }
void AddItem::on_sku_textEdited(const QString &) { markChanged(ui->sku); }
void AddItem::on_free01_textEdited(const QString &) { markChanged(ui->free01); }
void AddItem::on_free02_textEdited(const QString &) { markChanged(ui->free02); }
void AddItem::on_free03_textEdited(const QString &) { markChanged(ui->free03); }
void AddItem::on_free04_textEdited(const QString &) { markChanged(ui->free04); }
void AddItem::on_free05_textEdited(const QString &) { markChanged(ui->free05); }
void AddItem::on_TrackingEdit_textEdited(const QString &) { markChanged(ui->TrackingEdit); }
// textChanged also fires when code sets the text, so in a bulk edit any such call after bulkMode
// is set marks the field, and saveBulk would write it to all ads. The same holds for notes,
// AutoResponder and the description.
void AddItem::on_land_textChanged(const QString &) { markChanged(ui->land); }
void AddItem::on_notes_textChanged() { markChanged(ui->notes); }
void AddItem::on_AutoResponder_textChanged() { markChanged(ui->AutoResponder); }

void AddItem::on_desc_textChanged()
{
    const int length = ui->desc->toPlainText().length();
    ui->DescLabel->setText(length == 0 ? tr("Beschreibung *") : tr("Beschreibung (%1 Zeichen) *").arg(length));
    markChanged(ui->desc);
}

// The counter hangs on textChanged so that it is also right after the field is filled from code;
// the mark for the same field hangs on textEdited.
void AddItem::on_myname_textChanged(const QString &text)
{
    ui->NameLabel->setText(tr("Name (%1/%2)").arg(text.length()).arg(ui->myname->maxLength()));
}

void AddItem::on_myphone_textChanged(const QString &text)
{
    ui->PhoneLabel->setText(tr("Telefon (%1/%2)").arg(text.length()).arg(ui->myphone->maxLength()));
}

void AddItem::on_ShpockTitle_textChanged(const QString &text)
{
    ui->ShpockTitleLabel->setText(tr("Eigener Titel (%1/%2)").arg(text.length()).arg(ui->ShpockTitle->maxLength()));
}

void AddItem::on_AllesGross_clicked()
{
    QTextCursor cursor = ui->desc->textCursor();
    if (!cursor.hasSelection())
        return;
    // selectedText() separates paragraphs by a special Unicode character instead of a line break.
    // It is turned into '\n' so that insertText() builds the same paragraphs again.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Replaces the selection. The result can be longer than the original: "Straße" becomes
    // "STRASSE".
    cursor.insertText(selected.toUpper());
}

void AddItem::on_Bullets_clicked()
{
    QTextCursor cursor = ui->desc->textCursor();
    if (!cursor.hasSelection())
        return;
    QStringList lines = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).split(QLatin1Char('\n'));
    // Blank lines stay blank: "Neu", "", "OVP" becomes "• Neu", "", "• OVP". Existing bullets are
    // not recognised, so a second click adds another one.
    for (QString &line : lines)
        if (!line.isEmpty())
            line.prepend(QString(QChar(0x2022)) + QLatin1Char(' '));
    cursor.insertText(lines.join(QLatin1Char('\n')));
}

// Return or Enter after a text shortcut replaces the shortcut by its text.
bool AddItem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Works only on plain text fields that have this filter installed; other objects, or an empty
    // shortcut list, keep the normal handling.
    auto *edit = qobject_cast<QPlainTextEdit *>(watched);
    if (!edit || textShortcuts.isEmpty())
        return QDialog::eventFilter(watched, event);

    QTextCursor cursor = edit->textCursor();
    const int p = cursor.positionInBlock();
    // At the start of a line there is no word to replace. It also guards the search below: p - 1
    // would be -1, which lastIndexOf() takes as "start from the last character".
    if (p == 0)
        return false;
    const QString blockText = cursor.block().text();
    const int space = blockText.lastIndexOf(QLatin1Char(' '), p - 1);
    // The word runs from the last space to the cursor; text after the cursor is ignored. In "Hallo
    // mfg" with the cursor at 9, the space is at 5 and the word is the 3 characters from 6, "mfg".
    // Without a space, -1 + 1 gives 0, the start of the line.
    const QString word = blockText.mid(space + 1, p - space - 1).toLower();
    for (auto it = textShortcuts.cbegin(); it != textShortcuts.cend(); ++it) {
        if (it.key().toLower() != word)
            continue;
        // Moves the cursor back over the word while the anchor stays, which selects just the
        // shortcut for removal.
        cursor.setPosition(cursor.position() - word.length(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(it.value());
        edit->setTextCursor(cursor);
        // Swallows the key, so that Return inserts the text without also starting a new line.
        // Without a match, false lets the field handle it as usual.
        return true;
    }
    return false;
}

// One platform switch: its account box and category trees follow it, unless
// the ad is online there and was opened from the active or paused folder.
void AddItem::platformToggled(QCheckBox *, QComboBox *account, Categories *picker, bool editable, bool checked)
{
    if ((currentFolder == -9 || currentFolder == -7) && !itemIds.isEmpty() && !editable)
        return;
    account->setEnabled(checked);
    // With several ads the trees stay usable even if the platform is unchecked, so a category can
    // be set without touching the switch. The picker can be null, so it is tested first.
    if (picker)
        picker->setTreesEnabled(itemIds.size() > 1 || checked);
}

void AddItem::on_ebay_active_toggled(bool checked)
{
    platformToggled(ui->ebay_active, ui->account, ebayCategories, ebayEditable, checked);
}

void AddItem::on_marktde_active_toggled(bool checked)
{
    platformToggled(ui->marktde_active, ui->account_marktde, marktdeCategories, marktdeEditable, checked);
}

void AddItem::on_quoka_active_toggled(bool checked)
{
    platformToggled(ui->quoka_active, ui->account_quoka, quokaCategories, quokaEditable, checked);
    // The shipping box belongs to Quoka alone, so it is handled here. In a bulk edit it stays
    // usable, because saveBulk reads it independently of the switch.
    ui->ShipOptionQuoka->setEnabled(checked || itemIds.size() > 1);
}

void AddItem::on_gebraucht_active_toggled(bool checked)
{
    platformToggled(ui->gebraucht_active, ui->account_gebraucht, gebrauchtCategories, gebrauchtEditable, checked);
}

void AddItem::on_shpock_active_toggled(bool checked)
{
    platformToggled(ui->shpock_active, ui->account_shpock, shpockCategories, shpockEditable, checked);
}

void AddItem::on_locanto_active_toggled(bool checked)
{
    platformToggled(ui->locanto_active, ui->account_locanto, locantoCategories, locantoEditable, checked);
}

void AddItem::on_willhaben_active_toggled(bool checked)
{
    platformToggled(ui->willhaben_active, ui->account_willhaben, willhabenCategories, willhabenEditable, checked);
}

// toggled() stays silent when a three-state box moves between partially and fully checked;
// stateChanged() does not. Title limit, info and price types are therefore worked out again on
// every state.
void AddItem::on_ebay_active_stateChanged(int) { on_title_textChanged(QString()); }
void AddItem::on_marktde_active_stateChanged(int) { on_title_textChanged(QString()); }
void AddItem::on_quoka_active_stateChanged(int) { on_title_textChanged(QString()); }
void AddItem::on_gebraucht_active_stateChanged(int) { on_title_textChanged(QString()); }
void AddItem::on_shpock_active_stateChanged(int) { on_title_textChanged(QString()); }
void AddItem::on_locanto_active_stateChanged(int) { on_title_textChanged(QString()); }
void AddItem::on_willhaben_active_stateChanged(int) { on_title_textChanged(QString()); }

void AddItem::on_account_quoka_currentIndexChanged(int index)
{
    // The preset is only for new ads; an existing ad keeps its own shipping option. A negative
    // index means that the box has no selection, for instance while it is being emptied.
    if (!itemIds.isEmpty() || index < 0)
        return;
    const auto preset = quokaShipping.constFind(ui->account_quoka->itemData(index).toInt());
    if (preset == quokaShipping.constEnd())
        return;
    const QString value = *preset;
    QString data;
    if (value == QLatin1String("p"))
        data = QStringLiteral("pick");
    else if (value == QLatin1String("s"))
        data = QStringLiteral("ship");
    else if (value == QLatin1String("ps"))
        data = QStringLiteral("pickship");
    // An unknown preset, or one without an entry in the box, gives -1 and leaves the choice alone.
    // Passing -1 on would clear the selection. Example: "ps" looks for the entry with the data
    // "pickship".
    const int entry = data.isEmpty() ? -1 : ui->ShipOptionQuoka->findData(data);
    if (entry >= 0)
        ui->ShipOptionQuoka->setCurrentIndex(entry);
}

void AddItem::on_account_shpock_currentIndexChanged(const QString &text)
{
    // The signal can come while there is no picker yet. The text is only logged; loadCats() gets
    // no account from here.
    if (!shpockCategories)
        return;
    qInfo() << "RELOAD SHPOCK CATS" << text;
    shpockCategories->loadCats();
}

void AddItem::on_showContact_toggled(bool checked)
{
    // For a single ad the box shows or hides the contact block. In a bulk edit it means removal,
    // which the next slot handles.
    if (itemIds.size() <= 1)
        ui->contactPanel->setVisible(checked);
}

void AddItem::on_showContact_stateChanged(int state)
{
    if (itemIds.size() <= 1)
        return;
    // Matches saveBulk, which reads the same state as "remove the address". Locking the fields
    // shows that their contents will not be used.
    const bool remove = state == Qt::Checked;
    for (QWidget *w : { static_cast<QWidget *>(ui->street), static_cast<QWidget *>(ui->postalcode),
                        static_cast<QWidget *>(ui->myname), static_cast<QWidget *>(ui->myphone) })
        w->setEnabled(!remove);
    // The city box comes back only if there is something to choose. saveBulk checks whether it is
    // enabled before adding the place to the postal code.
    ui->city->setEnabled(!remove && ui->city->count() > 1);
}

void AddItem::on_buttonBox_helpRequested()
{
    QString base = qApp->property("helpurl").toString();
    if (base.isEmpty())
        base = ServiceEndpoints::instance().url(QStringLiteral("helpurl"));
    // Removes all trailing slashes, not just one, so that the path appended below always follows
    // exactly one.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    openUrlInBrowser(base + QStringLiteral("/help-neu"));
}
