/*
 * Asks an online service about each selected ad and stores the answer in the ad's database rows.
 * run() splits its argument into entries, fetches a reply for each and passes it to readReply(),
 * which only turns text into a Result and touches neither database nor window. The verdict then
 * decides what run() writes and which signals it sends through the worker. Both ways out of run()
 * send the final status, the release for a new check and one notification, in that order.
 */
#include "OnlineAdCheck.h"

#include "ImageCleaner.h"

#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Follows the keys down through nested objects. A missing key or a value that is no object gives
// Undefined instead of an error, so callers can ask for a deep path without testing each level.
QJsonValue member(QJsonValue v, const QStringList &path)
{
    for (const QString &key : path) {
        if (!v.isObject())
            return QJsonValue(QJsonValue::Undefined);
        v = v.toObject().value(key);
    }
    return v;
}

// The price columns of an online ad that the reply told.
AdValues knownPrice(const OnlineAdCheck::Result &result)
{
    // Only columns the reply spoke of are listed, so a price or type it left out keeps its stored
    // value. The list may be empty.
    AdValues columns;
    if (result.priceTypeKnown)
        columns.append({ QStringLiteral("pricetype"), result.priceType });
    if (!result.price.isEmpty())
        columns.append({ QStringLiteral("price"), result.price });
    return columns;
}

} // namespace

OnlineAdCheck::OnlineAdCheck(ImageCleaner &worker)
    : m_worker(worker)
{
}

QString OnlineAdCheck::priceText(double price)
{
    // Infinity and NaN would be printed as words, which are no use in a price column.
    if (!std::isfinite(price))
        return QStringLiteral("0");
    // Two decimals are printed, then zeros at the end are cut: 12.5 becomes "12.50" and then
    // "12.5", while 1000000 becomes "1000000.00" and then "1000000". The test for the point keeps
    // the zeros of a whole number from being cut.
    QString text = QString::number(price, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative amount such as -0.001 is rounded to "-0.00" and shortened to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Result starts out as NotChecked, so each early return without a verdict means that the reply
// proved nothing about the ad.
OnlineAdCheck::Result OnlineAdCheck::readReply(const QString &reply)
{
    Result result;
    if (reply.trimmed().isEmpty())
        return result;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return result;
    // Valid JSON that is no object, such as an array, leaves the ad alone, yet run() does not
    // count it as unchecked.
    if (!doc.isObject()) {
        result.verdict = Verdict::NoChange;
        return result;
    }
    const QJsonValue root(doc.object());
    const QJsonValue status = member(root, { QStringLiteral("ad"), QStringLiteral("value"), QStringLiteral("ad-status"),
                                             QStringLiteral("value") });
    if (!status.isString() || status.toString().isEmpty())
        return result;
    const QString state = status.toString();
    // The comparison is exact, and any other non-empty status counts as Gone.
    if (state != QLatin1String("ACTIVE") && state != QLatin1String("PAUSED") && state != QLatin1String("DELAYED")) {
        result.verdict = Verdict::Gone;
        return result;
    }
    result.verdict = Verdict::Online;
    const QJsonValue amount = member(root, { QStringLiteral("ad"), QStringLiteral("value"), QStringLiteral("price"),
                                             QStringLiteral("amount"), QStringLiteral("value") });
    const QJsonValue type = member(root, { QStringLiteral("ad"), QStringLiteral("value"), QStringLiteral("price"),
                                           QStringLiteral("price-type"), QStringLiteral("value") });
    const QString typeText = type.toString();
    // An amount that cannot be read is unknown, never 0; a free ad costs 0.
    if (amount.isDouble())
        result.price = priceText(amount.toDouble());
    else if (typeText == QLatin1String("FREE"))
        result.price = QStringLiteral("0");
    // A missing type and the type 0 both leave priceType at 0; this flag tells them apart, so that
    // knownPrice() does not overwrite the column when nothing was said.
    result.priceTypeKnown = type.isString();
    if (typeText == QLatin1String("PLEASE_CONTACT"))
        result.priceType = 1;
    else if (typeText == QLatin1String("FREE"))
        result.priceType = 2;
    else if (!type.isUndefined() && typeText != QLatin1String("SPECIFIED_AMOUNT"))
        qInfo() << "Preistyp ist" << typeText;
    return result;
}

void OnlineAdCheck::run(const QString &argument)
{
    AccountDatabase db(QStringLiteral("SearchAgentCleaner"));
    bool read = false;
    const QList<AccountItem> accounts =
        db.listAccounts(QStringLiteral("platform LIKE 'ebay kleinanzeigen' AND active = 1 ORDER BY id"), &read);
    // An empty list has two causes, a failed query and no active account, and read picks the
    // matching message.
    if (!read || accounts.isEmpty()) {
        emit m_worker.getStatus(tr("Fertig"), 100, 100);
        emit m_worker.setCanCheckAds();
        emit m_worker.sendNotification(
            read ? tr("Es ist kein aktives Konto vorhanden")
                 : DbErrorText::withDriverText(tr("Die Konten konnten nicht gelesen werden, keine Anzeige wurde "
                                                  "geprüft, ihr Zustand bleibt unverändert."),
                                               db.lastError));
        return;
    }
    QString factoryError;
    auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(accounts.first(), &db, &factoryError);
    // Splitting an empty text would give one empty entry, which would then be counted as an ad not
    // checked.
    const QStringList entries = argument.isEmpty() ? QStringList() : argument.split(QStringLiteral("§§§"));
    int inRun = 0;
    int notChecked = 0;
    for (int i = 0; i < entries.size(); ++i) {
        // Leaves only the loop, so the closing signals are still sent.
        if (isAppDown())
            break;
        if (++inRun > kRun) {
            qInfo() << "sleep 4 seconds";
            pauseMs(kPauseMs);
            inRun = 0;
        }
        // An entry is the id, "|||" and the title. "S_12|||Lamp" gives "S_12" and "Lamp"; the
        // second call takes everything after the first separator, so a title may contain "|||"
        // itself.
        const QString adId = entries.at(i).section(QStringLiteral("|||"), 0, 0);
        const QString title = entries.at(i).section(QStringLiteral("|||"), 1);
        emit m_worker.getStatus(tr("Prüfe %1").arg(title), entries.size(), i);
        // If the adapter could not be created, each entry ends here and is counted, and no request
        // is made.
        if (adId.trimmed().isEmpty() || !api) {
            ++notChecked;   // never published on eBay Kleinanzeigen: no row to key on
            continue;
        }
        // The service is asked without the "S_", while the database lookup and the signals keep
        // the id as it came: "S_12" is requested as "12".
        const QString requestId = QString(adId).remove(QStringLiteral("S_"));
        const QString reply = api->getAdDetails(requestId);
        const Result result = readReply(reply);
        QList<qlonglong> rows;
        // The rows are looked up only for the two verdicts that write something.
        if (result.verdict == Verdict::Gone || result.verdict == Verdict::Online) {
            for (const DbRow &row : db.selectRows(QStringLiteral("SELECT id FROM items WHERE itemid = ?"), { adId }))
                rows << row.value(QStringLiteral("id")).toLongLong();
        }
        AdWrites writes(&db);
        switch (result.verdict) {
        case Verdict::NotChecked:
            qInfo() << "Reading GetAdDetails Json failed" << api->lastError();
            ++notChecked;
            break;
        case Verdict::NoChange:
            break;
        case Verdict::Gone:
            writes.setStates(AdSelection::of(rows), { { QStringLiteral("state"), QStringLiteral("DELETEDAGENT") } });
            emit m_worker.setAdIsOk(false, adId, QString());
            break;
        case Verdict::Online:
            // PAUSED and DELAYED ads are stored as ACTIVE too, since readReply() folds the three
            // states into one verdict.
            writes.setStates(AdSelection::of(rows), { { QStringLiteral("state"), QStringLiteral("ACTIVE") } });
            if (!knownPrice(result).isEmpty())
                writes.writeTexts(AdSelection::of(rows), knownPrice(result));
            emit m_worker.setAdIsOk(true, adId, result.price);
            break;
        }
    }
    emit m_worker.getStatus(tr("Fertig"), 100, 100);
    emit m_worker.setCanCheckAds();
    if (notChecked > 0)
        emit m_worker.sendNotification(tr("%1 der ausgewählten Anzeigen konnten nicht geprüft werden, ihr Zustand "
                                          "bleibt unverändert")
                                           .arg(notChecked));
    else
        emit m_worker.sendNotification(tr("Alle ausgewählten Anzeigen wurden auf Aktualität geprüft"));
}
