/*
 * Helpers for writing replies, all static and without state of their own: each call works on the
 * field, box or database handed in. The maps from textShortcuts() and accountNames() are snapshots
 * the caller keeps; the shortcut map is what expandShortcut() searches. A template goes from
 * fillTemplateBox() as item data through expandTemplate() into the field by insertTemplate().
 */
#include "ReplyArea.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "common/TextFiles.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

// Reads the text colour a push button gets and looks for the start of its "#rrggbb" name:
// "#ffffff" counts as light, "#f0f0f0" does not and gets the fixed pair. darker(150) cuts the
// highlight's brightness to two thirds, from 240 to 160 for example.
void ReplyArea::ownBubbleColours(QString *background, QString *text)
{
    QPushButton probe;
    const QString textName = probe.palette().color(QPalette::Text).name();
    if (textName.contains(QLatin1String("#fff")) || textName.contains(QLatin1String("#fcfc"))) {
        *background = QApplication::palette().color(QPalette::Highlight).darker(150).name();
        *text = QApplication::palette().color(QPalette::HighlightedText).name();
    } else {
        *background = QStringLiteral("#6a8db5");
        *text = QStringLiteral("#ffffff");
    }
}

// Empty words are left out because expandShortcut() finds an empty word when the cursor follows a
// blank, and such a key would then match.
QMap<QString, QString> ReplyArea::textShortcuts(Dbfunc *db)
{
    QMap<QString, QString> map;
    for (const DbRow &row : db->selectRows(QStringLiteral("SELECT * FROM textshortcuts"))) {
        const QString key = row.value(QStringLiteral("shortcut")).toString();
        if (!key.isEmpty())
            map.insert(key, row.value(QStringLiteral("mtext")).toString());
    }
    return map;
}

QMap<QString, QString> ReplyArea::accountNames(Dbfunc *db)
{
    QMap<QString, QString> map;
    for (const DbRow &row : db->selectRows(QStringLiteral("SELECT username, accountname, id FROM accounts"))) {
        const QString name = row.value(QStringLiteral("accountname")).toString();
        map.insert(row.value(QStringLiteral("id")).toString(), name.isEmpty() ? row.value(QStringLiteral("username")).toString() : name);
    }
    return map;
}

// Takes the text from the last blank up to the cursor as the word; other characters, a bracket for
// example, belong to it. In "Hallo mfg" with the cursor at 9, start stops at 6 and the word is
// "mfg". Without a match the field stays untouched.
bool ReplyArea::expandShortcut(QPlainTextEdit *field, const QMap<QString, QString> &shortcuts)
{
    QTextCursor cursor = field->textCursor();
    const int p = cursor.positionInBlock();
    if (p == 0)
        return false;
    const QString block = cursor.block().text();
    int start = p;
    while (start > 0 && block.at(start - 1) != QLatin1Char(' '))
        --start;
    const QString word = block.mid(start, p - start);
    for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it) {
        if (it.key().toLower() != word.toLower())
            continue;
        // The word ends at the cursor, so its start in the document is the cursor's position less
        // its length. The end is noted first because setPosition moves the cursor.
        const int end = cursor.position();
        cursor.setPosition(end - word.size());
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(it.value());
        field->setTextCursor(cursor);
        return true;
    }
    return false;
}

// Signals are blocked for the whole refill, so a slot connected to the box does not take it for a
// choice of the user. An account id that is not a number becomes 0, which leaves the templates for
// all accounts.
void ReplyArea::fillTemplateBox(QComboBox *box, Dbfunc *db, const QString &accountId)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(tr("Text aus Vorlage wählen..."), QString());
    box->insertSeparator(1);
    for (const QVariantMap &row : FolderSql::selectBound(db, QStringLiteral("SELECT * FROM messagetemplates WHERE account = 0 OR account = ? "
                                                                           "ORDER BY messagename ASC"),
                                                         { accountId.toLongLong() })) {
        box->addItem(row.value(QStringLiteral("messagename")).toString(), row.value(QStringLiteral("messagetext")).toString());
        // A row with separator 1 gets a line below it.
        if (row.value(QStringLiteral("separator")).toInt() == 1)
            box->insertSeparator(box->count());
    }
    box->insertSeparator(box->count());
    box->addItem(tr("Vorlagen bearbeiten"), QStringLiteral("edittemplates"));
    box->setCurrentIndex(0);
}

// The ad is found by either of its two id columns; if it is gone, just the conversation's row is
// applied. The second pass works on the text the first one left.
QString ReplyArea::expandTemplate(Dbfunc *db, const QString &conversationId, const QString &text)
{
    QString t = text;
    const QList<QVariantMap> conv
        = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
    if (conv.isEmpty())
        return t;
    const QString adId = conv.first().value(QStringLiteral("adid")).toString();
    const QList<QVariantMap> ad
        = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM items WHERE itemid = ? OR marktdeid = ? LIMIT 1"), { adId, adId });
    if (!ad.isEmpty())
        expandTextShortcuts(ad.first(), t, db);
    expandTextShortcuts(conv.first(), t, db);
    return t;
}

// A field holding nothing but blanks counts as empty and loses them. Otherwise a selection is
// replaced by the text.
void ReplyArea::insertTemplate(QPlainTextEdit *field, const QString &text)
{
    if (field->toPlainText().trimmed().isEmpty())
        field->setPlainText(text);
    else
        field->textCursor().insertText(text);
}

bool ReplyArea::isPictureName(const QString &file)
{
    // Without a dot lastIndexOf gives -1, so the whole name is taken as the suffix.
    const QString suffix = file.mid(file.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    for (const char *kind : { "jpg", "jpeg", "png", "bmp", "gif", "heic" }) {
        // Containing the kind is enough: "foto.PNG" passes as "png", and so does "bild.jpg_gross".
        if (suffix.contains(QLatin1String(kind)))
            return true;
    }
    return false;
}

QString ReplyArea::attachButtonText(int count)
{
    return count == 0 ? tr("Anhang") : tr("Anhang (%1)").arg(count);
}

QStringList ReplyArea::pickPictures(QWidget *parent)
{
    return QFileDialog::getOpenFileNames(
        parent, tr("Bilder auswählen"), QString(),
        tr("Alle Bildformate") + QStringLiteral(" (*.jpg *.jpeg *.png *.heic *.bmp);;JPEG (*.jpg *.jpeg);;PNG (*.png);;HEIF (*.heic);;Bitmaps (*.bmp)"));
}

// The file name is fixed, so a new print document replaces the last one. An empty path means there
// is no pdf folder, and writing is then not tried.
void ReplyArea::printConversation(QWidget *parent, Dbfunc *db, const QString &html)
{
    const QString folder = db->pdfPath();
    const QString file = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("_temp.html"));
    if (file.isEmpty() || !writeTextFile(file, html)) {
        showMessage(parent, tr("Die Druckdatei konnte nicht geschrieben werden: %1").arg(file.isEmpty() ? tr("kein Ordner \"pdf\"") : file), 2);
        return;
    }
    // Opens in whatever program the system has set for HTML files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
