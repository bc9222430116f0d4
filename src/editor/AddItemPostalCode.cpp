// The places of the postal code: from the cache table "ziplist", else from
// the marketplace (PostalCodeLookup), whose answer is cached.

#include "AddItem.h"
#include "ui_AddItem.h"

#include "PostalCodeLookup.h"
#include "db/Dbfunc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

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
    ui->city->clear();
    ui->city->setEnabled(false);
    if (text.length() != 5 || !db)
        return;

    const DbRows cached =
        db->selectRows(QStringLiteral("SELECT zipname, zipid FROM ziplist WHERE zipcode = ?"), { text });
    if (!cached.isEmpty()) {
        for (const DbRow &row : cached)
            ui->city->addItem(row.value(QStringLiteral("zipname")).toString(),
                              row.value(QStringLiteral("zipid")).toString());
        ui->city->setEnabled(cached.size() > 1);
        return;
    }

    // The marketplace is asked outside the line edit's own signal: the wait
    // runs a local event loop, in which the editor may even be deleted.
    // While loading, the stored place is selected right after, so the
    // answer is awaited here.
    ++m_busy;
    if (m_loading)
        lookUpPlaces(text);
    else
        QTimer::singleShot(0, this, [this, text] { lookUpPlaces(text); });
}

// Asks the marketplace for the places of the code and caches them. Called
// with m_busy raised by one; the editor may be closed or deleted, or the
// field changed, while the answer is awaited.
void AddItem::lookUpPlaces(const QString &text)
{
    QString reply;
    if (ui->postalcode->text() == text) {
        QPointer<AddItem> self(this);
        reply = PostalCodeLookup::current().lookup(text);
        if (!self)
            return;
    }
    const bool stale = ui->postalcode->text() != text;
    if (!stale && !reply.isEmpty())
        listLookedUpPlaces(reply);
    endBusy();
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
}
