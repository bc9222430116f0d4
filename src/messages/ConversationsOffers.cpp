// Shpock offers and deals, and the block list dialog.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "BlockList.h"
#include "ConversationListRole.h"
#include "ConversationOffers.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

#include <QApplication>

using namespace ConversationListRole;

// Common path of the three offer slots, with step carrying a ConversationOffers::Step as an int.
// Only the first selected conversation is handled, however many are marked.
void Conversations::runOffer(int step)
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    const auto which = static_cast<ConversationOffers::Step>(step);
    // Accepting an offer and confirming a deal pass lastOfferAmount on unchanged. Only a counter
    // offer asks for an amount and a comment, and declining that question ends the step before
    // anything is prepared.
    double amount = lastOfferAmount;
    QString comment;
    if (which == ConversationOffers::Step::CounterOffer && !ConversationOffers::askCounterOffer(this, lastOfferAmount, &amount, &comment))
        return;
    // The callbacks capture the id and not the list item, because the item may be gone when Shpock
    // answers.
    const QString id = ids.first();
    const ConversationOffers::Prepared prepared = ConversationOffers::prepare(db, id);
    if (prepared.result != ConversationOffers::Result::Done)
        return;
    // The request runs off the window's thread; the record is written here
    // once Shpock took the step.
    PeerWait::start<ConversationOffers::Outcome>(
        this, tr("Warte auf Shpock..."),
        [prepared, which, amount, comment] { return ConversationOffers::request(prepared, which, amount, comment); },
        [this, id, which, amount, comment](const ConversationOffers::Outcome &out) {
            // A refused step leaves the record and the draft as they were, so the user can simply
            // try again.
            if (out.result != ConversationOffers::Result::Done) {
                showMessage(this, out.error, 1);
                return;
            }
            // Recorded before the redraw, because renderPane reads the conversation from the
            // database. The redraw shows whatever is selected by then, which need not be this
            // conversation.
            ConversationOffers::record(db, id, which, amount, comment);
            // Looked up again: the list may have changed meanwhile.
            if (QListWidgetItem *item = rowById(id))
                item->setData(Draft, QString());
            on_messagelist_itemSelectionChanged();
        },
        [this] {
            // After a cancel nothing is recorded here.
            ConversationOffers::tellCancelled(this);
            emit DoMessagesNow(true);
        });
}

void Conversations::acceptDeal()
{
    runOffer(int(ConversationOffers::Step::ConfirmDeal));
}

void Conversations::acceptOffer()
{
    runOffer(int(ConversationOffers::Step::AcceptOffer));
}

void Conversations::makeAnOffer()
{
    runOffer(int(ConversationOffers::Step::CounterOffer));
}

void Conversations::on_BlockListButton_clicked()
{
    // The property stays at 1 for as long as exec() runs, which is until the dialog closes. No
    // return may be put between the two setProperty calls, or it would stay at 1.
    qApp->setProperty("windowIsOpen", 1);
    auto *dialog = new BlockList(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    dialog->deleteLater();
    qApp->setProperty("windowIsOpen", 0);
}
