/*
 * Fetches willhaben web pages and reads what the program needs straight out of their JSON or HTML
 * text. Category suggestions and the profile page are single reads through getPage. The contact
 * form takes more steps: log in, load the ad page, copy its hidden fields into a new form, post
 * that and judge the outcome by phrases in the answer page. m_error and answerLost carry the
 * result of that last path beyond its bool.
 */
#include "Api_Willhaben.h"

#include "common/CategoryMatchItem.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/JsonNumbers.h"
#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

// --- Category suggestions ------------------------------------------------------------

QList<CategoryMatchItem *> Api_Willhaben::getCategorySuggestions(const QString &title)
{
    // Each item is created with new and no pointer to it is kept here, so the returned list is the
    // only holder. An unreadable answer gives an empty list, just like an answer without
    // suggestions.
    QList<CategoryMatchItem *> result;
    const QString address = webUrl(QStringLiteral("/iad/ajax/bapinput/category/suggestions?title=")
                                   + QString::fromLatin1(FormEncoder::encode(title, FormEncoder::Charset::Utf8))
                                   + QStringLiteral("&adTypeId=67&productId=67"));
    const QString body = getPage(address, webUrl(QString()), false);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &parseError);
    if (!document.isObject()) {
        qWarning() << "willhaben category suggestions:" << parseError.errorString();
        return result;
    }
    for (const QJsonValue &suggestionValue : document.object().value(QStringLiteral("suggestions")).toArray()) {
        const QJsonObject suggestion = suggestionValue.toObject();
        // Suggestions that stop at an inner node of the category tree are left out, so that only
        // leaf categories are offered.
        if (!suggestion.value(QStringLiteral("pathToLeafNode")).toBool())
            continue;
        QStringList names;
        // Overwritten on each pass, so the last path entry wins: a path "A" (treeId 10), "B"
        // (treeId 25) yields the id "25" and the text "A - B". An empty path would leave "0".
        int treeId = 0;
        for (const QJsonValue &entryValue : suggestion.value(QStringLiteral("categoryPath")).toArray()) {
            const QJsonObject entry = entryValue.toObject();
            names << entry.value(QStringLiteral("name")).toString();
            treeId = JsonNumbers::wholeInt(entry.value(QStringLiteral("treeId")));
        }
        result << new CategoryMatchItem(QString::number(treeId), htmlUnescape(names.join(QStringLiteral(" - "))),
                                        QString());
    }
    return result;
}

// --- Profile page -----------------------------------------------------------------------

QString Api_Willhaben::getProfilePage()
{
    // The kind of account decides which address is asked. The text goes back unparsed, so the
    // caller has to know which of the two it receives.
    if (isCompany())
        return getPage(webUrl(QStringLiteral("/iad/admin")), QString(), true);
    return getPage(webUrl(QStringLiteral("/webapi/iad/user/me")), webUrl(QString()), true);
}

// --- Contact form ---------------------------------------------------------------------------

bool Api_Willhaben::sendContactForm(const QString &message, const QString &adPageUrl)
{
    // Both results are reset before the first early return, so a refusal below cannot show the
    // error or the lost-answer state of an earlier message.
    m_error.clear();
    answerLost = false;
    // This check comes before the login and the page load, so an address outside the site causes
    // no request at all.
    if (!isWebUrl(QUrl(adPageUrl))) {
        m_error = tr("Nachricht konnte nicht gesendet werden");
        return false;
    }
    if (!ensureLogin())
        return false;
    const QString page = getPage(adPageUrl, webUrl(QString()), true);
    const QString box = textBetween(page, QStringLiteral("contact-form-box"), QStringLiteral("</form>"));
    const QString action = textBetween(box, QStringLiteral("action=\""), QStringLiteral("\""));
    // The action is an HTML attribute, so entities such as "&amp;" must be decoded before it is
    // used as an address. A missing action becomes "/", while an empty result from siteAddress
    // stops the sending.
    const QString target = siteAddress(action.isEmpty() ? QStringLiteral("/") : htmlUnescape(action));
    if (target.isEmpty()) {
        qWarning() << "willhaben contact form goes to another host:" << urlForLog(action);
        m_error = tr("Nachricht konnte nicht gesendet werden");
        return false;
    }

    FormEncoder form(FormEncoder::Charset::Latin1);
    const QString marker = QStringLiteral("type=\"hidden\"");
    QString rest = page;
    int at = rest.indexOf(marker);
    while (at >= 0) {
        // The tag text begins at the marker, so only attributes written after type="hidden" are
        // found. Both quote styles are tried for the name and the value.
        const QString tag = textBetween(rest.mid(at), QString(), QStringLiteral("/>"));
        QString name = textBetween(tag, QStringLiteral("name=\""), QStringLiteral("\""));
        if (name.isEmpty())
            name = textBetween(tag, QStringLiteral("name='"), QStringLiteral("'"));
        QString value = textBetween(tag, QStringLiteral("value=\""), QStringLiteral("\""));
        if (value.isEmpty())
            value = textBetween(tag, QStringLiteral("value='"), QStringLiteral("'"));
        // The page's own value for this field is replaced, because it selects the action that the
        // post triggers.
        if (name == QLatin1String("userAction"))
            value = QStringLiteral("email.send");
        form.add(name, value);
        // Cutting behind the marker just handled makes the text shorter on every pass, which is
        // what ends the loop.
        rest = rest.mid(at + marker.size());
        at = rest.indexOf(marker);
    }
    form.add(QStringLiteral("text"), message);

    QNetworkRequest request = browserRequest(target, adPageUrl);
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    const ApiReply reply = ApiRequest::post(*m_manager, request, form.body(),
                                            ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000));
    // Set before the answer text is examined, so the caller can tell a refused message from one
    // whose fate is unknown, whichever return follows.
    answerLost = ApiRequest::outcomeUnknown(reply);
    // Latin-1 maps every byte to a character, so decoding cannot fail, and the phrases searched
    // for are plain ASCII. These phrases decide the result, not the HTTP status.
    const QString answer = QString::fromLatin1(reply.rawBody);
    if (answer.contains(QLatin1String("wurde erfolgreich versendet")))
        return true;
    if (answer.contains(QLatin1String("Deine Anfrage konnte nicht")))
        m_error = tr("Du musst eine Nachricht manuell über willhaben senden und die Bedingungen akzeptieren");
    else
        m_error = tr("Nachricht konnte nicht gesendet werden");
    return false;
}
