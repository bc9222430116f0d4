// Shpock offers and deals, and the block list dialog.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "BlockList.h"
#include "ConversationListRole.h"
#include "ConversationRecord.h"
#include "MakeAnOffer.h"
#include "common/PlatformMatch.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiFactory.h"
#include "platforms/shpock/Api_Shpock.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QJsonObject>
#include <QLocale>

using namespace ConversationListRole;

namespace {

struct OfferTarget
{
    QString id;
    QString cidLong;
    bool hasAccount = false;
    AccountItem account;
};

// The first selected conversation, kept by id, and its account.
bool offerTarget(Dbfunc *db, const QList<QListWidgetItem *> &selected, OfferTarget *target)
{
    if (selected.isEmpty())
        return false;
    target->id = selected.first()->data(Id).toString();
    target->cidLong = selected.first()->data(CidLong).toString();
    const QList<QVariantMap> rows = FolderSql::selectBound(
        db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { selected.first()->data(Account).toLongLong() });
    target->hasAccount = !rows.isEmpty();
    if (target->hasAccount)
        target->account = AccountDatabase::fromRow(rows.first());
    return true;
}

// The account's Shpock adapter, built as everywhere else in the program.
std::unique_ptr<Api_Shpock> shpockFor(const AccountItem &account, Dbfunc *db, QString *error)
{
    return ApiFactory::createAs<Api_Shpock>(account, db, error);
}

// A refused action always shows a German text; the marketplace's own words,
// when it gave some, follow it.
QString refusalText(const QString &detail)
{
    const QString lead = Conversations::tr("Shpock hat die Aktion nicht angenommen");
    return detail.trimmed().isEmpty() ? lead : lead + QStringLiteral("\n\n") + detail.trimmed();
}

} // namespace

void Conversations::recordOfferAction(const QString &conversationId, const QJsonObject &entry)
{
    if (ConversationRecord::append(db, conversationId, entry) == ConversationRecord::Result::NoRow)
        return;
    // Looked up again: the call may have let the list change.
    if (QListWidgetItem *item = rowById(conversationId))
        item->setData(Draft, QString());
    on_messagelist_itemSelectionChanged();
}

void Conversations::runOfferStep(OfferStep step)
{
    OfferTarget target;
    // Only a Shpock account has offers: any other gets no call at all.
    if (!offerTarget(db, ui->messagelist->selectedItems(), &target) || !target.hasAccount
        || PlatformMatch::ofConversation(target.account.platform) != PlatformMatch::Platform::Shpock)
        return;
    const double amount = lastOfferAmount;
    QString error;
    std::unique_ptr<Api_Shpock> api = shpockFor(target.account, db, &error);
    const bool ok = api
        && (step == OfferStep::ConfirmDeal ? api->confirmDeal(target.cidLong) : api->acceptOffer(target.cidLong));
    if (!ok) {
        showMessage(this, refusalText(api ? api->lastError() : error), 1);
        return;
    }
    api.reset();
    const QString text = step == OfferStep::ConfirmDeal
        ? tr("Verkauft! Du hast den Deal bestätigt")
        : tr("Du hast das Angebot über %1 akzeptiert, Dein Partner muss den Deal noch bestätigen").arg(QLocale().toCurrencyString(amount));
    recordOfferAction(target.id, { { QStringLiteral("boundness"), QStringLiteral("OUTBOUND") },
                                   { QStringLiteral("receivedDate"), FolderSql::nowText() },
                                   { QStringLiteral("textShort"), text },
                                   { QStringLiteral("type"), step == OfferStep::ConfirmDeal ? QStringLiteral("cdc") : QStringLiteral("ao") },
                                   { QStringLiteral("offer"), amount },
                                   { QStringLiteral("accepted"), 1 } });
}

void Conversations::acceptDeal()
{
    runOfferStep(OfferStep::ConfirmDeal);
}

void Conversations::acceptOffer()
{
    runOfferStep(OfferStep::AcceptOffer);
}

void Conversations::makeAnOffer()
{
    OfferTarget target;
    if (!offerTarget(db, ui->messagelist->selectedItems(), &target))
        return;
    qApp->setProperty("windowIsOpen", 1);
    auto *dialog = new MakeAnOffer(this, lastOfferAmount);
    dialog->setWindowModality(Qt::WindowModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    qApp->setProperty("windowIsOpen", 0);
    const double amount = dialog->amount();
    const QString comment = dialog->comment();
    dialog->deleteLater();
    if (!accepted || !target.hasAccount || target.account.platform != QLatin1String("shpock"))
        return;
    QString error;
    std::unique_ptr<Api_Shpock> api = shpockFor(target.account, db, &error);
    if (!api || !api->makeOffer(target.cidLong, amount, comment)) {
        showMessage(this, refusalText(api ? api->lastError() : error), 1);
        return;
    }
    api.reset();
    recordOfferAction(target.id, { { QStringLiteral("boundness"), QStringLiteral("OUTBOUND") },
                                   { QStringLiteral("receivedDate"), FolderSql::nowText() },
                                   { QStringLiteral("textShort"), comment },
                                   { QStringLiteral("type"), QStringLiteral("mo") },
                                   { QStringLiteral("offer"), amount } });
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
