// Shpock offers and deals, and the block list dialog.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "BlockList.h"
#include "ConversationListRole.h"
#include "ConversationOffers.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>

using namespace ConversationListRole;

void Conversations::runOffer(int step)
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    const auto which = static_cast<ConversationOffers::Step>(step);
    double amount = lastOfferAmount;
    QString comment;
    if (which == ConversationOffers::Step::CounterOffer && !ConversationOffers::askCounterOffer(this, lastOfferAmount, &amount, &comment))
        return;
    const ConversationOffers::Outcome out = ConversationOffers::run(db, ids.first(), which, amount, comment);
    if (out.result == ConversationOffers::Result::Refused) {
        showMessage(this, out.error, 1);
        return;
    }
    if (out.result != ConversationOffers::Result::Done)
        return;
    // Looked up again: the call may have let the list change.
    if (QListWidgetItem *item = rowById(ids.first()))
        item->setData(Draft, QString());
    on_messagelist_itemSelectionChanged();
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
    qApp->setProperty("windowIsOpen", 1);
    auto *dialog = new BlockList(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    dialog->deleteLater();
    qApp->setProperty("windowIsOpen", 0);
}
