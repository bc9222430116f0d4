/*
 * Publishes, changes and ends ads. postAd picks a template by account type and by whether an item
 * id is given, fills it with the texts from sentText, the pictures and the location, and sends it
 * by one of three routes. publishReply judges the answer, keeps the new id in itemId and sends the
 * further pictures. After a failure m_refusal tells whether a new ad may be online all the same,
 * which matters before anyone tries again. endAd stands apart and uses its own fixed mutation.
 */
#include "Api_Shpock.h"
#include "ShpockTemplate.h"

#include "common/AppProperties.h"
#include "common/TextBetween.h"
#include "common/TextFiles.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "common/JsonNumbers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace {

// Both limits count UTF-16 units, as QString::left does, so an emoji usually takes two.
constexpr int kTitleLength = 45;
constexpr int kDescriptionLength = 1000;

const char kDelistDocument[] =
    "mutation DelistItem($itemId: ID!, $reason: DelistItemReason!, $message: String) {\n"
    "  delistItem(itemId: $itemId, reason: $reason, message: $message) {\n"
    "    success\n"
    "    __typename\n"
    "  }\n"
    "}\n";

// The first array named "existingImages" anywhere in the reply.
QJsonValue findExistingImages(const QJsonValue &value)
{
    // Searches depth first: the object's own member, then everything below it. Callers must test
    // the result with isArray, since an empty array is a valid find and null means that nothing
    // was found.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // A member of that name that is no array does not end the search.
        const QJsonValue direct = object.value(QStringLiteral("existingImages"));
        if (direct.isArray())
            return direct;
        for (const QJsonValue &member : object) {
            const QJsonValue found = findExistingImages(member);
            if (found.isArray())
                return found;
        }
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            const QJsonValue found = findExistingImages(element);
            if (found.isArray())
                return found;
        }
    }
    return QJsonValue();
}

// The messages "a" and "b" give "a b". Blank messages leave an empty text, which the callers
// replace with a general one.
QString joinedMessages(const QJsonArray &errors)
{
    QString text;
    for (const QJsonValue &e : errors)
        text += QLatin1Char(' ') + e.toObject().value(QStringLiteral("message")).toString();
    return text.trimmed();
}

// Keeps a name from the item data inside the picture folder: "a.jpg" passes, while "x/a.jpg", ".."
// and an empty name do not.
bool isBareName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String("..") && name != QLatin1String(".");
}

} // namespace

// The templates lie in one text property, each between <tag> and </tag>. An unknown tag and a
// block that is no operation both give an empty string, so callers need a single test.
QString Api_Shpock::definitionBlock(const QString &tag)
{
    const QString block = textBetween(AppProperties::text("shpockdata"), QLatin1Char('<') + tag + QLatin1Char('>'),
                                      QStringLiteral("</") + tag + QLatin1Char('>'));
    // Only an operation template (a request body in JSON with its query) is sent.
    return ShpockTemplate::isOperation(block) ? block : QString();
}

// "color=red|size=M" becomes [{"name":"color","value":"red"},{"name":"size","value":"M"}].
QString Api_Shpock::serializedProperties(const QString &attributes)
{
    QJsonArray list;
    for (const QString &entry : attributes.split(QLatin1Char('|'))) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // An entry needs exactly one equals sign: "size" has one part and "a=b=c" has three, so
        // both are left out.
        if (parts.size() != 2)
            continue;
        list.append(QJsonObject{ { QStringLiteral("name"), parts.at(0) }, { QStringLiteral("value"), parts.at(1) } });
    }
    // Empty text instead of "[]" tells postAd to leave the template's own member alone.
    if (list.isEmpty())
        return QString();
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// Uses the same function as postAd, so the text shown equals the text sent.
QString Api_Shpock::preparedDescription(const QVariantMap &item) const
{
    return sentText(item, db).description;
}

// The single place where title, description and price get their final form. The order counts:
// expand, add the footer, expand again, then cut.
SentAdText Api_Shpock::sentText(const QVariantMap &item, Dbfunc *db)
{
    SentAdText sent;
    QString description = item.value(QStringLiteral("desc")).toString();
    // Expanded before the footer is looked for, so a footer that a shortcut brings in is
    // recognised and not added twice.
    expandTextShortcuts(item, description, db);
    const QString footer = item.value(QStringLiteral("footer")).toString();
    if (!footer.isEmpty() && !description.contains(footer))
        description += QStringLiteral("\r\n\r\n") + footer;
    // The second run reaches shortcuts inside the footer just added.
    expandTextShortcuts(item, description, db);
    // Cut last, so the footer counts towards the limit: 990 characters plus 4 for the line breaks
    // and 20 for the footer make 1014, and the last 14 are dropped.
    sent.description = description.left(kDescriptionLength);
    // A title kept for this marketplace goes before the general one.
    QString title = item.value(QStringLiteral("ip_title")).toString();
    if (title.isEmpty())
        title = item.value(QStringLiteral("title")).toString();
    sent.title = title.left(kTitleLength);
    // The marketplace takes whole currency units.
    sent.price = QString::number(qint64(std::llround(item.value(QStringLiteral("price")).toDouble())));
    return sent;
}

// adId is written only on success. On false the caller finds the reason in errorText and the state
// of a new ad in m_refusal.
bool Api_Shpock::postAd(const QVariantMap &item, QString &adId, const QString &locationId, const QString &unused)
{
    Q_UNUSED(locationId);
    Q_UNUSED(unused);
    errorText.clear();
    // Reset before the first return, so a failure ahead of sending does not carry the verdict of
    // an earlier call.
    m_refusal = PublishRefusal::None;
    if (!ensureLoggedIn()) {
        if (errorText.isEmpty())
            errorText = tr("Die Anmeldung bei shpock ist fehlgeschlagen");
        return false;
    }
    const QString givenId = item.value(QStringLiteral("ip_itemid")).toString().trimmed();
    // An item id means a change, none means a new ad; company accounts have their own pair of
    // templates.
    const QString tag = isCompany ? (givenId.isEmpty() ? QStringLiteral("ListItem_Plus") : QStringLiteral("EditItem_Plus"))
                                  : (givenId.isEmpty() ? QStringLiteral("ListItemNEW") : QStringLiteral("EditItemEDIT"));
    const QString document = definitionBlock(tag);
    const QString addImage = definitionBlock(QStringLiteral("AddItemImage"));
    // The picture template is used only after the ad is online. Its absence must be noticed here,
    // while nothing has been sent.
    if (document.isEmpty() || addImage.isEmpty()) {
        errorText = tr("Die Inseratsinformationen konnten nicht geladen werden, versuche es später noch mal");
        return false;
    }
    // publishReply replaces this with the new id. For a change it stays the given one, so adId is
    // right in both cases.
    itemId = givenId;

    const SentAdText sent = sentText(item, db);
    // The placeholders of the publishing templates.
    QJsonObject values;
    values.insert(QStringLiteral("title"), sent.title);
    // Turned back into a number, so that the price enters the values as a JSON number and not as
    // text.
    values.insert(QStringLiteral("price"), sent.price.toLongLong());
    values.insert(QStringLiteral("desc"), sent.description);
    values.insert(QStringLiteral("category"), item.value(QStringLiteral("ip_catid")).toString());
    values.insert(QStringLiteral("itemid"), itemId);
    values.insert(QStringLiteral("currency"), item.value(QStringLiteral("accountcurrency")).toString());
    const QString properties = serializedProperties(item.value(QStringLiteral("ip_catattr")).toString());

    // Only a change from a company account asks for the pictures already stored with the item.
    if (isCompany && !itemId.isEmpty()) {
        const QString getItem = definitionBlock(QStringLiteral("GetItem"));
        QJsonValue existing = QJsonArray();
        if (!getItem.isEmpty()) {
            const QString reply =
                graphQlRequest(businessUrl(), ShpockTemplate::body(getItem, { { QStringLiteral("itemid"), itemId } }));
            const QJsonValue found = findExistingImages(QJsonDocument::fromJson(reply.toUtf8()).object());
            if (found.isArray())
                existing = found;
        }
        values.insert(QStringLiteral("existingImages"), existing);
    }

    // Pictures that exist in the ad picture folder, at most 5 (10 for a
    // business account).
    const int limit = item.value(QStringLiteral("iscompany")).toInt() == 1 ? 10 : 5;
    const QDir folder(pictureFolder());
    QStringList pictures;
    QJsonArray files;
    // The keys are "image", "image2" up to "image12". Gaps do no harm: with only "image" and
    // "image3" usable, two pictures are taken.
    for (int n = 1; n <= 12 && pictures.size() < limit; ++n) {
        const QString key = n == 1 ? QStringLiteral("image") : QStringLiteral("image") + QString::number(n);
        const QString name = item.value(key).toString();
        // Unusable names are skipped here because upload would give up the whole request for one
        // missing file.
        if (!isBareName(name) || pictureFolder().isEmpty() || !QFileInfo(folder.filePath(name)).isFile())
            continue;
        pictures << name;
        // One null per picture: in a GraphQL multipart request the file parts take the place of
        // these nulls, in the order filesMap gives them.
        files.append(QJsonValue::Null);
    }
    values.insert(QStringLiteral("files"), files);
    values.insert(QStringLiteral("photocount"), pictures.size());

    const QString city = item.value(QStringLiteral("citylong")).toString();
    if (city.isEmpty()) {
        errorText = tr("Hinterlege Deine Adresse in den Kontoeinstellungen");
        return false;
    }
    // locationSearch can return an empty result without an error text of its own, so one is set
    // here for every such case.
    const QString location = locationSearch(city);
    if (location.isEmpty()) {
        errorText = tr("Adresse nicht gefunden, bitte Kontoeinstellungen prüfen");
        return false;
    }
    values.insert(QStringLiteral("location"), location);

    // Filled first, because replaceMember works on the finished operation and not on the template
    // text.
    QJsonObject operation = ShpockTemplate::filled(document, values);
    // The attribute list stands in place of the whole member
    // "serializedProperties": "[]".
    if (!properties.isEmpty())
        ShpockTemplate::replaceMember(operation, QStringLiteral("serializedProperties"), QStringLiteral("[]"),
                                      properties);
    const QByteArray body = ShpockTemplate::body(operation);
    // The requests made so far may have left their marks in both members. publishReply shows
    // errorText when the reply is empty, so from here on they must speak of the publishing request
    // alone.
    errorText.clear();
    answerLost = false;
    QString reply;
    // A company account sends all pictures at once, a change from another account sends none, and
    // a new ad takes only the first along; publishReply adds the others.
    if (isCompany)
        reply = uploadImages(businessUrl(), body, pictures);
    else if (!itemId.isEmpty())
        reply = graphQlRequest(apiUrl(), body);
    else
        reply = uploadFile(apiUrl(), body, pictures);
    // Copied now, because publishReply may upload further pictures and each upload overwrites
    // answerLost.
    const bool lost = answerLost;
    if (!publishReply(reply, pictures, addImage)) {
        // A new item whose answer was lost or named no id may be online.
        if (givenId.isEmpty() && (lost || m_refusal == PublishRefusal::MaybePublished))
            m_refusal = PublishRefusal::MaybePublished;
        else
            m_refusal = PublishRefusal::None;
        return false;
    }
    adId = itemId;
    return true;
}

// Judges the answer from the crudest sign to the finest: known error text, unreadable JSON,
// reported errors, a refused item, then the id. Refusals that the marketplace states clearly leave
// m_refusal alone; unclear answers set it to MaybePublished.
bool Api_Shpock::publishReply(const QString &reply, const QStringList &pictures, const QString &addImage)
{
    // Looked for in the raw text, so it is found whether or not the reply is JSON.
    if (reply.contains(QLatin1String("Unexpected server"))) {
        qWarning() << "shpock publishing failed:" << reply.left(2000);
        errorText = tr("Ein uns unbekannter Fehler ist aufgetreten. Bitte den Support kontaktieren");
        m_refusal = PublishRefusal::MaybePublished;
        return false;
    }
    const QJsonDocument parsed = QJsonDocument::fromJson(reply.toUtf8());
    if (!parsed.isObject()) {
        // An empty reply keeps the errorText set by the upload, such as a picture that could not
        // be read.
        if (!reply.isEmpty())
            errorText = reply.left(2000);
        if (errorText.isEmpty())
            errorText = tr("Keine gültige Antwort von shpock beim Einstellen");
        // A garbled success answer tells nothing about the item.
        if (httpStatus >= 200 && httpStatus < 300)
            m_refusal = PublishRefusal::MaybePublished;
        return false;
    }
    const QJsonObject root = parsed.object();
    const QJsonArray errors = root.value(QStringLiteral("errors")).toArray();
    if (!errors.isEmpty()) {
        errorText = joinedMessages(errors);
        if (errorText.isEmpty())
            errorText = tr("shpock hat das Inserat abgelehnt");
        return false;
    }
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    const QJsonObject listItem = data.value(QStringLiteral("listItem")).toObject();
    // Only an explicit false is a refusal; a missing or non-boolean "success" goes on to the id
    // check.
    if (listItem.contains(QStringLiteral("success")) && !listItem.value(QStringLiteral("success")).toBool(true)) {
        errorText = joinedMessages(listItem.value(QStringLiteral("errors")).toArray());
        if (errorText.isEmpty())
            errorText = tr("shpock hat das Inserat abgelehnt");
        return false;
    }
    const QJsonValue newId = listItem.value(QStringLiteral("id"));
    if (newId.isString() || newId.isDouble()) {
        itemId = JsonNumbers::idText(newId);
        if (itemId.isEmpty()) {
            errorText = tr("Unbekannter Fehler! Frag mal den Support :)");
            m_refusal = PublishRefusal::MaybePublished;
            return false;
        }
        if (!isCompany) {
            const QString logs = db ? db->logsPath() : QString();
            // Starts at 1 because the first picture went along with the ad. Five pictures mean
            // four more requests, one after the other.
            for (int i = 1; i < pictures.size(); ++i) {
                const QJsonObject values{ { QStringLiteral("itemid"), itemId },
                                          { QStringLiteral("filename"), pictures.at(i) } };
                // The ad is already online, so a further picture that fails is logged but does not
                // turn the result into a failure.
                const QString saved = errorText;
                const QString answer = uploadItemImage(apiUrl(), ShpockTemplate::body(addImage, values), pictures.at(i));
                if (answer.isEmpty())
                    qWarning() << "shpock further picture not sent:" << errorText;
                errorText = saved;
                if (!logs.isEmpty())
                    writeTextFile(QDir(logs).filePath(QStringLiteral("shpock_call_result_image_%1.log").arg(i)),
                                  answer.isEmpty() ? errorText : answer);
            }
            errorText.clear();
        }
        return true;
    }
    // The answer to a change names the item under "editItem". itemId already holds the right id
    // then.
    if (data.value(QStringLiteral("editItem")).toObject().contains(QStringLiteral("id")))
        return true;
    // Readable, free of errors, yet without an id: whether the ad exists is open, so the caller
    // must not take it as refused.
    errorText = tr("Unbekannter Fehler! Frag mal den Support :)");
    m_refusal = PublishRefusal::MaybePublished;
    return false;
}

// Succeeds only on an explicit confirmation; silence, errors and an unexpected shape all return
// false with a text.
bool Api_Shpock::endAd(const QString &adId)
{
    errorText.clear();
    if (!ensureLoggedIn()) {
        if (errorText.isEmpty())
            errorText = tr("Die Anmeldung bei shpock ist fehlgeschlagen");
        return false;
    }
    QJsonObject variables{ { QStringLiteral("itemId"), adId },
                           { QStringLiteral("reason"), QStringLiteral("Other") },
                           { QStringLiteral("message"), QJsonValue::Null } };
    const QString reply = graphQlRequest(apiUrl(), operationBody(QString::fromLatin1(kDelistDocument), variables));
    const QJsonDocument parsed = QJsonDocument::fromJson(reply.toUtf8());
    if (!parsed.isObject()) {
        // An empty reply gets a text of its own, as errorText would otherwise be blank.
        errorText = reply.isEmpty() ? tr("Keine Antwort von shpock beim Beenden") : reply.left(2000);
        return false;
    }
    if (!parsed.object().value(QStringLiteral("errors")).toArray().isEmpty()) {
        errorText = tr("Anzeige konnte auf shpock nicht beendet werden");
        qWarning() << "shpock delist refused:" << reply.left(2000);
        return false;
    }
    // A missing step in this chain yields an empty object and finally false, so no separate checks
    // are needed.
    if (parsed.object()
            .value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("delistItem"))
            .toObject()
            .value(QStringLiteral("success"))
            .toBool(false))
        return true;
    errorText = tr("Unbekannter Fehler beim beenden auf shpock");
    qWarning() << "shpock delist without success:" << reply.left(2000);
    return false;
}
