/*
 * Fetches the shop's sales prices and turns them into entries of a combo box. The work is split in
 * two: read sends one request for the list and then one per price for its names, gathering plain
 * values without touching a widget, and fill carries those values into the box. A reply is judged
 * by the status the session keeps of its last get, so it has to be checked before the next request
 * on the same session. The first failure ends the reading, yet the names gathered until then are
 * still handed on.
 */
#include "PlentySetupPrices.h"

#include "PlentySetupSession.h"
#include "ShopSetupSupport.h"

#include "common/PeerCall.h"
#include "widgets/MessageBoxes.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The text of a request that brought no answer of the shop's to read: a
// time-out, a server fault, a wrong address or a token the shop refused.
QString unanswered(const PlentySetupSession &session)
{
    const QString failed = PlentySetupPrices::tr("Preistypen konnte nicht abgerufen werden, Token gültig?");
    const int status = session.lastGetStatus();
    const int error = session.lastGetNetworkError();
    QString why = ShopSetup::unansweredText(error, status, false);
    // The second lookup is only asked when the first has no text; if both are empty, the general
    // sentence stands alone.
    if (why.isEmpty())
        why = ShopSetup::testFaultText(ShopSetup::testFault(error, status, true));
    return why.isEmpty() ? failed : failed + QStringLiteral("\n\n") + why;
}

// The reply of one request as JSON of the wanted kind; false with the
// failure's text. An error status is never data, whatever its body holds.
bool plentyJson(const PlentySetupSession &session, const QString &reply, bool wantArray, QJsonDocument &document,
                QString &failure)
{
    const int status = session.lastGetStatus();
    // Status 0, when no answer came, is below 200 and so fails here too.
    if (reply.isEmpty() || status < 200 || status >= 300) {
        failure = unanswered(session);
        return false;
    }
    QJsonParseError error;
    document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && (wantArray ? document.isArray() : document.isObject()))
        return true;
    // Well-formed JSON of the wrong kind needs its own text, because errorString would then report
    // that no error occurred.
    failure = PlentySetupPrices::tr("JSON error: %1")
                  .arg(error.error != QJsonParseError::NoError ? error.errorString()
                                                               : PlentySetupPrices::tr("Die Rückgabe ist kein Objekt"));
    return false;
}

} // namespace

PlentySetupPrices::Read PlentySetupPrices::read(PlentySetupSession &session)
{
    Read read;
    QJsonDocument list;
    if (!plentyJson(session, session.get(QStringLiteral("/rest/items/sales_prices")), false, list, read.failure))
        return read;
    // A missing "entries" gives an empty array: no names, but no failure either.
    for (const QJsonValue &e : list.object().value(QStringLiteral("entries")).toArray()) {
        // A cancelled read leaves failure empty, so the caller has to know of the cancellation
        // from the call itself and not from this result.
        if (PeerCall::cancelledHere())
            return read;
        const QJsonValue idValue = e.toObject().value(QStringLiteral("id"));
        // The id is accepted as a JSON string or number; 7 and "7" both ask for
        // "/rest/items/sales_prices/7/names".
        const qint64 id = idValue.isString() ? idValue.toString().toLongLong() : qint64(idValue.toDouble());
        QJsonDocument names;
        if (!plentyJson(session, session.get(QStringLiteral("/rest/items/sales_prices/%1/names").arg(id)), true, names,
                        read.failure))
            return read;
        for (const QJsonValue &n : names.array()) {
            const QJsonObject name = n.toObject();
            if (name.value(QStringLiteral("lang")).toString() != QLatin1String("de"))
                continue;
            read.names.append({ name.value(QStringLiteral("salesPriceId")).toVariant().toInt(),
                                name.value(QStringLiteral("nameExternal")).toString() });
            // The first German name wins; a price without one adds no entry.
            break;
        }
    }
    return read;
}

bool PlentySetupPrices::fill(QWidget *dialog, const Read &read, QComboBox *priceField, int priceTypeId)
{
    for (const Name &name : read.names) {
        const int old = priceField->findData(name.salesPriceId);
        // Noted before the removal, since removeItem shifts the current index. If the box stands
        // on an "Unbekanntes Feld" of value 7 and the shop names price 7, the old entry goes, the
        // named one is appended and becomes current again.
        const bool wasCurrent = old >= 0 && old == priceField->currentIndex();
        if (old >= 0)
            priceField->removeItem(old);
        priceField->addItem(name.text, name.salesPriceId);
        if (name.salesPriceId == priceTypeId || wasCurrent)
            priceField->setCurrentIndex(priceField->count() - 1);
    }
    if (read.failure.isEmpty())
        return true;
    showMessage(dialog, read.failure, 1);
    return false;
}
