#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class Dbfunc;
class QComboBox;
class QPlainTextEdit;
class QWidget;

// What the reply areas of the message centre and the conversation window
// share: bubble colours, text shortcuts, account names, the template box
// and the pictures a drop may attach.
class ReplyArea
{
    Q_DECLARE_TR_FUNCTIONS(Conversations)

public:
    // The own bubbles' background and text colour, by whether the palette's
    // text is light.
    static void ownBubbleColours(QString *background, QString *text);
    // Shortcut word to text, rows with an empty word skipped.
    static QMap<QString, QString> textShortcuts(Dbfunc *db);
    // Account id to the account's name, its user name when the name is empty.
    static QMap<QString, QString> accountNames(Dbfunc *db);
    // Replaces the word before the cursor when it is a shortcut word (any
    // letter case); true when it did.
    static bool expandShortcut(QPlainTextEdit *field, const QMap<QString, QString> &shortcuts);
    // "Text aus Vorlage wählen...", the templates of all accounts and of
    // this one, "Vorlagen bearbeiten" (data "edittemplates").
    static void fillTemplateBox(QComboBox *box, Dbfunc *db, const QString &accountId);
    // A template with the placeholders of the ad, then of the conversation,
    // filled; unchanged when the conversation is gone.
    static QString expandTemplate(Dbfunc *db, const QString &conversationId, const QString &text);
    // Into an empty field as its whole text, else at the cursor.
    static void insertTemplate(QPlainTextEdit *field, const QString &text);
    // A picture by the text after the last dot of its name.
    static bool isPictureName(const QString &file);
    static QString attachButtonText(int count);
    // Writes the print document to "_temp.html" in the pdf folder and opens
    // it; a file that cannot be written is told, never an older one opened.
    static void printConversation(QWidget *parent, Dbfunc *db, const QString &html);
    // "Bilder auswählen": the chosen files, none when cancelled.
    static QStringList pickPictures(QWidget *parent);
};
