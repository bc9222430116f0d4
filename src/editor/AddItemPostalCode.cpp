// The places of the postal code: from the cache table "ziplist", else from
// the marketplace (PostalCodeLookup, off the window's thread), whose answer
// is cached.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "PostalCodeLookup.h"
#include "common/PeerCall.h"
#include "db/Dbfunc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

QString coordinate(const QJsonValue &value)
{
    return QString::number(value.toDouble(), 'g', 6);
}

} // namespace

void AddItem::on_postalcode_textChanged(const QString &text)
{
    if (saleMode)
        return;
    // A newer code supersedes the look-up of the one before.
    const bool dropped = dropPlacesLookup();
    ui->city->clear();
    ui->city->setEnabled(false);
    if (text.length() == 5 && db) {
        const DbRows cached =
            db->selectRows(QStringLiteral("SELECT zipname, zipid FROM ziplist WHERE zipcode = ?"), { text });
        if (cached.isEmpty()) {
            lookUpPlaces(text);
            return;
        }
        for (const DbRow &row : cached)
            ui->city->addItem(row.value(QStringLiteral("zipname")).toString(),
                              row.value(QStringLiteral("zipid")).toString());
        ui->city->setEnabled(cached.size() > 1);
    }
    // An OK that waited for the dropped look-up saves what is there now.
    if (dropped)
        runPendingClose();
}

// Asks the marketplace for the places of the code off the window's thread
// and lists them once they come, when the code is still the same. Until
// then the editor is busy: an OK waits for the places, so the save takes
// the place the seller sees.
void AddItem::lookUpPlaces(const QString &text)
{
    PostalCodeLookup *lookup = &PostalCodeLookup::current();
    ++m_busy;
    m_placesCall = PeerCall::start<QString>(
        this, [lookup, text] { return lookup->lookup(text); },
        [this, text](const QString &reply) {
            m_placesCall = nullptr;
            if (ui->postalcode->text() == text && !reply.isEmpty())
                listLookedUpPlaces(reply);
            endBusy();
        });
}

bool AddItem::dropPlacesLookup()
{
    if (!m_placesCall)
        return false;
    m_placesCall->cancel();
    m_placesCall = nullptr;
    --m_busy;
    return true;
}

void AddItem::keepStoredPlace(const QString &placeId)
{
    m_storedPlaceCode = ui->postalcode->text().trimmed();
    m_storedPlace = placeId;
    selectStoredPlace();
}

void AddItem::selectStoredPlace()
{
    if (ui->postalcode->text().trimmed() != m_storedPlaceCode)
        return;
    const int place = ui->city->findData(m_storedPlace);
    if (place >= 0)
        ui->city->setCurrentIndex(place);
}

QString AddItem::postalCodeValue() const
{
    QString value = ui->postalcode->text().trimmed();
    if (saleMode)
        return value;
    if (ui->city->isEnabled() && ui->city->currentIndex() >= 0)
        value += QLatin1Char('[') + ui->city->currentData().toString() + QLatin1Char(']');
    // The places of the stored code could not be listed: its place stays.
    else if (ui->city->count() == 0 && !m_storedPlace.isEmpty() && value == m_storedPlaceCode)
        value += QLatin1Char('[') + m_storedPlace + QLatin1Char(']');
    return value;
}

void AddItem::listLookedUpPlaces(const QString &reply)
{
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QStringLiteral("{ \"data\":%1}").arg(reply).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Json Fehler bei Postleitzahlabfrage: " << error.errorString();
        return;
    }
    const QJsonValue data = doc.object().value(QStringLiteral("data"));
    if (data.isArray()) {
        const QString code = ui->postalcode->text().trimmed();
        for (const QJsonValue &value : data.toArray()) {
            const QJsonObject place = value.toObject();
            const QString name = place.value(QStringLiteral("name")).toString();
            const QString id = QString::number(place.value(QStringLiteral("id")).toVariant().toLongLong());
            ui->city->addItem(name, id);
            db->execSql(QStringLiteral("INSERT INTO ziplist (zipname, zipid, zipcode, ziplat, ziplng) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        { name, id, code, coordinate(place.value(QStringLiteral("lat"))),
                          coordinate(place.value(QStringLiteral("lng"))) });
        }
    }
    ui->city->setEnabled(ui->city->count() > 1);
    selectStoredPlace();
}
