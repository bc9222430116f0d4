#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariantMap>

// What differs between the views that draw a conversation: the message
// centre's pane, its quiet rebuild after a new message, and the
// conversation window. Held as data so that the one renderer serves all.
struct BubbleView
{
    bool accountInSender = true;  // " (account)" behind the platform
    bool adNumberOnFirst = true;  // the first bubble carries the ad number
    bool paperColours = true;     // own colours become black on white in print
    bool clickableNotes = true;   // notes are ClickLabels with their properties
    bool noteThroughLinks = true; // note text through RemoveLinks and <br>
    bool paymentNotice = true;
    bool trackingAndSending = true;
    bool logUnreadable = true;    // warn about pictures that cannot be read
    bool headClosed = false;      // "</head>" in the print document's opening
    bool touchesReply = true;     // draft, attachments, buttons, frame state
    bool bubbleDate = true;       // bubbles carry their "datetime" property
    bool picturesWithoutAccount = false; // pictures also when the account is gone
    bool notesWithoutMessages = false;   // a record without "messages" still shows notes, hints, buttons
    bool buttonsAfterHints = false;      // offer buttons below the hint and the tracking number
    int focusDelayMs = 400;

    static BubbleView pane();
    static BubbleView rebuild();
    // The conversation window: the pane's drawing with its own order.
    static BubbleView window();
};

// The inputs a bubble needs besides the message itself.
struct BubbleContext
{
    QVariantMap row;                       // the conversationsx row
    QString ownName;
    QString ownBubbleColor;
    QString ownTextColor;
    QMap<QString, QString> accountNames;
    int textSize = 9;
    QDate today;                           // of the drawing; null: asked per bubble
};

// State of one rendering, started anew each time.
struct RenderState
{
    bool firstBubble = true;
    bool sold = false;
    bool offerClosed = false;
    QString lastType;
    QString lastDirection;
    double lastOfferAmount = 0;
};

struct Bubble
{
    QString senderLine;
    QString text;       // the bubble text (HTML, remote parts escaped)
    QString styleSheet;
    QString labelHtml;
    QString printBlock;
    QString receivedDate; // as stored
};

// Turns one message of a conversation's record into its bubble and its
// print block. Every text from the other party, the ad or the platform is
// escaped exactly once before it joins the HTML.
class MessageBubbles
{
    Q_DECLARE_TR_FUNCTIONS(Conversations)

public:
    static Bubble build(const QJsonObject &message, const BubbleContext &context, const BubbleView &view,
                        RenderState &state);
    // The label text: sender line in bold, the text, the date right-aligned.
    static QString layout(int textSize, const QString &senderLine, const QString &text, const QString &dateText);
    // One block of the print document.
    static QString printBlock(const QString &styleSheet, const QString &paragraph);
    // The style sheet of a bubble as the print document wants it.
    static QString paperStyle(QString styleSheet);
    // "dd.MM.yyyy HH:mm Uhr" and the shorter pane form (today, yesterday).
    static void dateTexts(const QString &receivedDate, QString *fullDate, QString *shownDate);
    static void dateTexts(const QString &receivedDate, const QDate &today, QString *fullDate, QString *shownDate);
    // Plain text from outside as HTML: escaped, line breaks as <br>.
    static QString plainToHtml(const QString &text);
};
