#pragma once

#include "MessageBubbles.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class Dbfunc;
class PanePictures;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The widgets and members a conversation is drawn into: the message
// centre's pane and a conversation window each hand over theirs.
struct PaneTarget
{
    Dbfunc *db = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *contents = nullptr;       // parent of every widget a drawing adds
    QVBoxLayout *layout = nullptr;
    QWidget *dialogParent = nullptr;   // parent of the pictures' save dialog
    PanePictures *pictures = nullptr;
    QString *printHtml = nullptr;
    QList<QWidget *> *widgets = nullptr;
    QList<QObject *> *menus = nullptr;
    double *lastOfferAmount = nullptr;
};

// The one renderer of a conversation: bubbles, notes, pictures, payment
// notice, hints, tracking number and offer buttons, and the print
// document. What differs between the views is the BubbleView; the caller
// does what only it has (read marking, reply area, title, side panel).
class PaneRenderer : public QObject
{
    Q_OBJECT

public:
    PaneRenderer(const PaneTarget &target, QObject *parent);

    // Empties the area (widgets hidden and deleted later: a drawing may
    // start from a signal of one of them), adds the stretch, releases the
    // picture menus and starts the offer amount at 0.
    void reset();
    // The print document's opening with its head and title.
    void beginPrint(const QVariantMap &row, const BubbleView &view);
    void endPrint();

    struct Outcome
    {
        bool readable = false;   // the record was JSON
        bool drawn = false;      // messages or notes were drawn
        bool messages = false;   // ... an object with "messages"
        bool offerButtons = false;
        bool hideReply = false;  // offer buttons, or a closed offer
        QString flaggingText;    // the payment notice's text for the reply field
        RenderState state;
    };
    // Draws the record of the row (rebuilt from the older text table when
    // blank). beforeBubble sees every message before its bubble is made.
    Outcome draw(const QVariantMap &row, const BubbleContext &context, const BubbleView &view, bool accountExists,
                 const std::function<void(const QJsonObject &)> &beforeBubble = {});

    QLabel *label(const QString &html, const QString &styleSheet);

    // The inputs of the bubbles: the own name ("Du über" the account's
    // name), colours, account names and text size; accountExists tells
    // whether the conversation's account row is there.
    static BubbleContext bubbleContext(Dbfunc *db, const QVariantMap &row, const QString &ownBubbleColor,
                                       const QString &ownTextColor, const QMap<QString, QString> &accountNames, int textSize,
                                       bool *accountExists);

signals:
    void noteDoubleClicked(QString noteId);
    void acceptDealClicked();
    void acceptOfferClicked();
    void makeAnOfferClicked();

private:
    void addNote(const QVariantMap &note, const BubbleView &view, const BubbleContext &context);
    void addPictures(const QJsonObject &message, const QString &styleSheet, bool logUnreadable);
    void addPaymentNotice(const QJsonObject &record, const BubbleContext &context);
    bool addOfferButtons(const QVariantMap &row, const RenderState &state);
    void addHint(const QVariantMap &row, const QString &json);
    void addTracking(const QString &id);

    PaneTarget t;
};
