#include "PlentySetupPrices.h"

#include "PlentySetupSession.h"

#include "widgets/MessageBoxes.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

bool plentyJson(QWidget *dialog, const QString &reply, bool wantArray, QJsonDocument &document)
{
    QJsonParseError error;
    document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && (wantArray ? document.isArray() : document.isObject()))
        return true;
    showMessage(dialog,
                PlentySetupPrices::tr("JSON error: %1")
                    .arg(error.error != QJsonParseError::NoError ? error.errorString()
                                                                 : PlentySetupPrices::tr("Die Rückgabe ist kein Objekt")),
                1);
    return false;
}

} // namespace

bool PlentySetupPrices::load(QWidget *dialog, PlentySetupSession &session, QComboBox *priceField, int priceTypeId)
{
    QJsonDocument list;
    if (!plentyJson(dialog, session.get(QStringLiteral("/rest/items/sales_prices")), false, list))
        return false;
    for (const QJsonValue &e : list.object().value(QStringLiteral("entries")).toArray()) {
        const QJsonValue idValue = e.toObject().value(QStringLiteral("id"));
        const qint64 id = idValue.isString() ? idValue.toString().toLongLong() : qint64(idValue.toDouble());
        const QString reply = session.get(QStringLiteral("/rest/items/sales_prices/%1/names").arg(id));
        if (reply.isEmpty()) {
            showMessage(dialog, tr("Preistypen konnte nicht abgerufen werden, Token gültig?"), 1);
            return false;
        }
        QJsonDocument names;
        if (!plentyJson(dialog, reply, true, names))
            return false;
        for (const QJsonValue &n : names.array()) {
            const QJsonObject name = n.toObject();
            if (name.value(QStringLiteral("lang")).toString() != QLatin1String("de"))
                continue;
            const int value = name.value(QStringLiteral("salesPriceId")).toVariant().toInt();
            const int old = priceField->findData(value);
            const bool wasCurrent = old >= 0 && old == priceField->currentIndex();
            if (old >= 0)
                priceField->removeItem(old);
            priceField->addItem(name.value(QStringLiteral("nameExternal")).toString(), value);
            if (value == priceTypeId || wasCurrent)
                priceField->setCurrentIndex(priceField->count() - 1);
            break;
        }
    }
    return true;
}
