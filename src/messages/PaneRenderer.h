#pragma once

#include "MessageBubbles.h"

#include <QJsonArray>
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
        bool appended = false;   // append() added to the drawing (else nothing changed)
        RenderState state;
    };
    // One place of a drawing: a note or a message, by its index.
    struct PlanItem
    {
        bool note = false;
        int index = 0;
    };
    // Draws the record of the row (rebuilt from the older text table when
    // blank). beforeBubble sees every message before its bubble is made.
    Outcome draw(const QVariantMap &row, const BubbleContext &context, const BubbleView &view, bool accountExists,
                 const std::function<void(const QJsonObject &)> &beforeBubble = {});

    // After a new message of the conversation drawn last: adds what is new
    // below the bubbles (the tail of buttons and hints drawn anew) and the
    // print document's body after a fresh beginPrint. Changes nothing and
    // reports appended false when the drawing cannot simply grow (an edited
    // or removed message, other notes, another conversation): the caller
    // draws anew then. The new bubbles and the tail look like the drawing
    // they join (appendView); view only says what the caller leaves alone.
    Outcome append(const QVariantMap &row, const BubbleContext &context, const BubbleView &view, bool accountExists);
    // The view an append with the given one draws in: the last drawing's
    // look, the given one's dealings with the reply area and the print head.
    BubbleView appendView(const BubbleView &view) const;

    QLabel *label(const QString &html, const QString &styleSheet);
    // False while the widgets of a long conversation's earlier part are
    // still being added (from the event loop).
    bool isComplete() const;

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
    // What a drawing step makes: the widget, its print block, or both.
    enum class Part { WidgetAndPrint, PrintOnly, WidgetOnly };
    // The items a long conversation draws at once; the rest follow in
    // steps of kDeferredChunk.
    static constexpr int kEagerItems = 12;
    static constexpr int kDeferredChunk = 4;
    struct Deferred
    {
        PlanItem item;
        Bubble bubble;
    };

    void place(QWidget *w);
    void addBubble(const Bubble &bubble, const BubbleView &view);
    void drawDeferred(quint64 generation);
    void addNote(const QVariantMap &note, const BubbleView &view, const BubbleContext &context, Part part = Part::WidgetAndPrint);
    void addPictures(const QJsonObject &message, const QString &styleSheet, bool logUnreadable, Part part);
    void addPaymentNotice(const QJsonObject &record, const BubbleContext &context);
    bool addOfferButtons(const QVariantMap &row, const RenderState &state);
    void addHint(const QVariantMap &row, const QString &json);
    void addTracking(const QString &id);
    void drawItems(const QList<PlanItem> &plan, int from, const QJsonArray &messages, const QList<QVariantMap> &notes,
                   const BubbleContext &context, const BubbleView &view, bool accountExists, RenderState &state,
                   const std::function<void(const QJsonObject &)> &beforeBubble);
    void drawTail(const QVariantMap &row, const QString &json, const BubbleView &view, Outcome &out);

    PaneTarget t;
    // The last drawing, for append().
    bool m_appendable = false;
    BubbleView m_view;
    bool m_accountExists = false;
    QString m_id;
    QList<PlanItem> m_plan;
    QJsonArray m_messages;
    QList<QVariantMap> m_notes;
    RenderState m_state;
    QString m_printBody;     // the print blocks of the drawn items
    int m_tailStart = 0;     // layout index where the tail starts
    int m_tailWidgets = 0;   // widgets before the tail
    // The earlier part of a long conversation, added later.
    QList<Deferred> m_deferred;
    int m_deferredNext = 0;
    int m_deferredAt = 1;       // layout index of the next one
    int m_insertAt = -1;        // while placing above: the layout index; -1 appends
    int m_insertWidgetAt = 0;   // ... and the place in the widget list
    quint64 m_generation = 0;   // a new drawing stops the steps of the last one
    BubbleView m_deferView;
    BubbleContext m_deferContext;
    bool m_deferAccount = false;
    QJsonArray m_deferMessages;
    QList<QVariantMap> m_deferNotes;
    bool m_anchorBottom = false;
    int m_keepFromBottom = 0;   // the distance from the end the user looks at
    bool m_adjusting = false;
};
