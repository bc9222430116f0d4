/*
 * Finds the willhaben category of an ad and turns its stored attribute text into feed elements.
 * resolve picks id, text and attributes from the database, path fetches the category's branch of
 * the tree from the web service, and attributeElements combines both without touching the database
 * or network. Texts and paths are cached by category id for the life of the object. Failed lookups
 * are cached too, so a category without an answer is not asked for again.
 */
#include "WillhabenFeedCategories.h"

#include "FeedText.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "platforms/ApiRequest.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString willhabenTreeId(const QJsonValue &value)
{
    // Brings ids to one form, so the JSON number 15 and the JSON string "15" both compare equal to
    // "15". A missing or non-numeric id becomes "0".
    return QString::number(value.toVariant().toLongLong());
}

// The node of the path that is the category itself.
QJsonObject willhabenCategoryNode(const QJsonArray &path, const QString &categoryId)
{
    // Compared as text, so categoryId must be in plain decimal form. Without a match the empty
    // object has no attributes, and later label lookups come back empty.
    for (const QJsonValue &node : path)
        if (willhabenTreeId(node.toObject().value(QStringLiteral("treeId"))) == categoryId)
            return node.toObject();
    return QJsonObject();
}

// The label of the first value with that tree id of the first attribute
// the test accepts; empty when there is none.
template <typename Test>
QString willhabenValueLabel(const QJsonObject &node, const QString &valueId, Test accepts)
{
    for (const QJsonValue &a : node.value(QStringLiteral("treeAttributes")).toArray()) {
        const QJsonObject attribute = a.toObject();
        if (!accepts(attribute))
            continue;
        for (const QJsonValue &v : attribute.value(QStringLiteral("possibleValues")).toArray()) {
            const QJsonObject value = v.toObject();
            if (willhabenTreeId(value.value(QStringLiteral("treeId"))) == valueId)
                return value.value(QStringLiteral("label")).toString();
        }
        return QString();
    }
    return QString();
}

// Codes of the tree name elements of the feed: nothing that could end or
// open markup.
bool isWillhabenElementName(const QString &code)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return name.match(code).hasMatch();
}

// The value is wrapped as CDATA, but the name goes into the tags unchanged. Callers must have
// checked it with isWillhabenElementName first.
QString willhabenAttributeLine(const QString &name, const QString &value)
{
    return QStringLiteral("\t\t\t<") + name + QLatin1Char('>') + feedCdata(value) + QStringLiteral("</") + name
        + QStringLiteral(">\r\n");
}

} // namespace

WillhabenFeedCategories::WillhabenFeedCategories(Dbfunc &db, const QString &categoryFile)
    : m_db(db)
    , m_file(categoryFile)
{
}

QString WillhabenFeedCategories::categoryText(const QString &file, const QString &categoryId)
{
    // The file is searched as text, not parsed, so the blank after the colon matters. For id 12,
    // '"id": "12", "value": "Autos", "categ' gives "Autos". The closing quote in the search text
    // keeps 12 from matching 123.
    const QString entry = textBetween(file, QStringLiteral("\"id\": \"") + categoryId + QLatin1Char('"'),
                                      QStringLiteral("\"categ"));
    return textBetween(entry, QStringLiteral("value\": \""), QStringLiteral("\""));
}

QString WillhabenFeedCategories::text(const QString &categoryId)
{
    auto found = m_texts.constFind(categoryId);
    // An empty text is stored as well, so an id missing from the file is searched for only once.
    if (found == m_texts.constEnd())
        found = m_texts.insert(categoryId, categoryText(m_file, categoryId));
    return found.value();
}

// Copies the preset of the folder that meets the condition. The condition becomes part of the SQL,
// so it must be fixed text with one "?" for value. category is written only when the folder has a
// willhaben id; resolve relies on this to keep its fallback.
bool WillhabenFeedCategories::folderPreset(const QString &condition, const QVariant &value, WillhabenCategory *category)
{
    const DbRows rows = m_db.selectRows(
        QStringLiteral("SELECT cat_willhaben, cat_text_willhaben, attr_willhaben FROM folders WHERE ") + condition, { value });
    if (rows.isEmpty())
        return false;
    const DbRow &folder = rows.first();
    const QString id = folder.value(QStringLiteral("cat_willhaben")).toString();
    if (id.isEmpty())
        return false;
    category->id = id;
    category->text = folder.value(QStringLiteral("cat_text_willhaben")).toString();
    category->attributes = folder.value(QStringLiteral("attr_willhaben")).toString();
    return true;
}

bool WillhabenFeedCategories::resolve(const DbRow &item, WillhabenCategory *category)
{
    // The ad's platform row is filled in first as the fallback. A folder preset found below
    // replaces all three fields together, so the id of one source is never mixed with the
    // attributes of another.
    category->id = item.value(QStringLiteral("ip_catid")).toString();
    category->attributes = item.value(QStringLiteral("ip_catattr")).toString();
    category->text = category->id.isEmpty() ? QString() : text(category->id);

    const QString externalId = item.value(QStringLiteral("externalid")).toString();
    if (!externalId.isEmpty()) {
        const DbRows links =
            m_db.selectRows(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id=?"), { externalId });
        for (const DbRow &link : links) {
            const QString folder = link.value(QStringLiteral("folder_id")).toString();
            // The first linked folder with a preset ends the search; folders without one are
            // passed over.
            if (folderPreset(QStringLiteral("externalid=? LIMIT 1"), folder, category))
                return true;
        }
    }
    bool whole = false;
    const qint64 folder = item.value(QStringLiteral("folder")).toLongLong(&whole);
    // Reached only when no linked folder had a preset. A folder value that is not a number is
    // skipped.
    if (whole && folderPreset(QStringLiteral("id=?"), folder, category))
        return true;
    // No folder had a preset, so the values of the platform row stand.
    if (!category->id.isEmpty())
        return true;
    qInfo() << "cat not found :(";
    return false;
}

QJsonArray WillhabenFeedCategories::path(const QString &categoryId)
{
    auto found = m_paths.constFind(categoryId);
    if (found != m_paths.constEnd())
        return found.value();
    // Cache hits return before this, so the counter shows real requests only.
    ++m_requests;
    const QString reply = httpJsonRequest(
        ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("willhabenweb")),
                            QStringLiteral("/ajax/categorytree/pathfromroot/69/"))
            + ApiRequest::pathSegment(categoryId) + QStringLiteral("?isAnimalPermitted=false"),
        QString(), { { QStringLiteral("Accept"), QStringLiteral("application/json") } }, 30);
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    // An error object, broken JSON or an empty reply is kept as an empty array. The ad can still
    // be written then, but with raw attribute values instead of labels.
    return m_paths.insert(categoryId, document.isArray() ? document.array() : QJsonArray()).value();
}

// Works in three steps: delivery ways from two fixed ids, then the multi-valued attributes along
// the whole path, then the single "name=value" entries against the category's own node. With an
// empty path the middle step adds nothing.
WillhabenAttributeElements WillhabenFeedCategories::attributeElements(const QString &categoryId,
                                                                      const QString &attributes,
                                                                      const QJsonArray &path)
{
    WillhabenAttributeElements out;
    const QString lower = attributes.toLower();
    QStringList delivery;
    if (lower.contains(QLatin1String("2536=1")))
        delivery << QStringLiteral("Selbstabholung");
    if (lower.contains(QLatin1String("2537=1")))
        delivery << QStringLiteral("Versand");
    out.delivery = delivery.join(QStringLiteral(", "));

    // Multi-valued attributes: every value whose tree id is chosen ("<id>=1").
    for (const QJsonValue &n : path) {
        for (const QJsonValue &a : n.toObject().value(QStringLiteral("treeAttributes")).toArray()) {
            const QJsonObject attribute = a.toObject();
            // Without a code there is no element name to write the values under.
            if (!attribute.contains(QLatin1String("code")))
                continue;
            const QString code = attribute.value(QStringLiteral("code")).toString();
            QStringList codes;
            for (const QJsonValue &v : attribute.value(QStringLiteral("possibleValues")).toArray()) {
                const QJsonObject value = v.toObject();
                if (attributes.contains(willhabenTreeId(value.value(QStringLiteral("treeId"))) + QStringLiteral("=1")))
                    codes << value.value(QStringLiteral("code")).toString();
            }
            // An attribute with no chosen value gets no line. Several chosen codes share one
            // element, joined as "A, B".
            if (!codes.isEmpty() && isWillhabenElementName(code))
                out.lines += willhabenAttributeLine(code, codes.join(QStringLiteral(", ")));
        }
    }

    const QJsonObject node = willhabenCategoryNode(path, categoryId);
    static const QRegularExpression strip(QStringLiteral("[^a-zA-Z0-9 -]"));
    for (const QString &entry : attributes.split(QLatin1Char('|'))) {
        // Passes over empty parts, such as the one an empty attribute text gives, and guarantees
        // that parts.at(1) exists.
        if (!entry.contains(QLatin1Char('=')))
            continue;
        const QStringList parts = entry.split(QLatin1Char('='));
        const QString name = parts.at(0);
        const QString value = parts.at(1);
        if (entry.contains(QLatin1String("Zustand"))) {
            const QString found = willhabenValueLabel(node, value, [](const QJsonObject &attribute) {
                return attribute.value(QStringLiteral("name")).toString() == QLatin1String("Zustand");
            });
            // For "Zustand=23" this adds the label of value 23 in the category's node, or "23"
            // itself when the node has none.
            out.conditions << (found.isEmpty() ? value : found);
            continue;
        }
        // These two are already in out.delivery.
        if (entry.contains(QLatin1String("2536=1")) || entry.contains(QLatin1String("2537=1")))
            continue;
        QString element = name.toUpper();
        // Umlauts are spelled out before strip deletes what is not ASCII: "Größe" becomes
        // "GROESSE" rather than losing letters.
        element.replace(QStringLiteral("Ä"), QStringLiteral("AE"));
        element.replace(QStringLiteral("Ö"), QStringLiteral("OE"));
        element.replace(QStringLiteral("Ü"), QStringLiteral("UE"));
        element.replace(QStringLiteral("ß"), QStringLiteral("SS"));
        element.remove(strip);
        // A blank ends an element name: "Art des Angebots" is written as
        // ART_DES_ANGEBOTS. What still is no element name (a leading digit
        // or hyphen) is left out, as the codes are.
        element.replace(QLatin1Char(' '), QLatin1Char('_'));
        // This also drops the "<id>=1" entries handled above, since their name begins with a
        // digit; "4711=1" is not written a second time.
        if (element.isEmpty() || element.at(0).isDigit() || !isWillhabenElementName(element))
            continue;
        // The lookup uses the name as stored, not the rewritten element name. An attribute of that
        // name without possibleValues is passed over, so it does not end the search.
        const QString found = willhabenValueLabel(node, value, [&name](const QJsonObject &attribute) {
            return attribute.value(QStringLiteral("name")).toString() == name
                && attribute.contains(QLatin1String("possibleValues"));
        });
        // A value that is no known tree id, such as free text, is written as it stands.
        out.lines += willhabenAttributeLine(element, found.isEmpty() ? value : found);
    }
    return out;
}
