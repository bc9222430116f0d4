/*
 * Publishes an ad by walking through willhaben's web wizard, in which every step is a page
 * addressed by a flow token ending in the step number. postAd reads the first token, and
 * stepAddress derives the later ones from it. The order is fixed: basic data, pictures, delivery
 * if offered, upselling, then pay and publish. The ad's id is known from the picture step on, but
 * is handed to the caller only once the last step confirms success. Each stage writes its pages or
 * headers to a step log, and m_error, m_refusal and m_currentAdId describe the outcome.
 */
#include "Api_Willhaben.h"

#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>

namespace {

const QString kFourLines = QStringLiteral("\n\n\n\n");

// Looks for name=" as plain text within the tag, so an attribute in single quotes is not found.
QString attribute(const QString &tag, const QString &name)
{
    return textBetween(tag, name + QStringLiteral("=\""), QStringLiteral("\""));
}

// Every tag text from an occurrence of marker to the next ">".
QStringList tagsFrom(const QString &page, const QString &marker)
{
    // Each text starts at the marker and not at the "<", so attributes written before the marker
    // are missing from it. A tag that is never closed yields the rest of the page.
    QStringList tags;
    int at = page.indexOf(marker);
    while (at >= 0) {
        const int end = page.indexOf(QLatin1Char('>'), at);
        tags << (end < 0 ? page.mid(at) : page.mid(at, end - at));
        at = page.indexOf(marker, at + marker.size());
    }
    return tags;
}

// Reduces a stored path to its bare file name, with either kind of slash as separator, so that it
// can be looked up in the ad pictures folder.
QString pictureName(const QString &stored)
{
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(name).fileName();
}

} // namespace

// Replaces the last character of the first token with the step number: "e1s1" becomes "e1s3" for
// step 3. Steps up to 1 use the token as it was read. This relies on m_firstToken being filled and
// ending in a one-digit step, so postAd must have read it before.
QString Api_Willhaben::stepAddress(int step) const
{
    const QString token = step <= 1 ? m_firstToken : m_firstToken.left(m_firstToken.size() - 1) + QString::number(step);
    return webUrl(QStringLiteral("/iad/adinput/bap?execution=") + ApiRequest::queryValue(token));
}

// Sends one wizard form, with the step's own address passed as both arguments of browserRequest.
// basicData chooses the headers of a normal page form; the other steps use those of a script
// request. The reply is returned unjudged, since each caller reads the Location header or the
// status in its own way.
ApiReply Api_Willhaben::wizardPost(const QString &address, const QByteArray &body, bool basicData)
{
    QNetworkRequest request = browserRequest(address, address);
    if (basicData) {
        request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    } else {
        request.setRawHeader("Accept", "*/*");
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded; charset=UTF-8");
    }
    const ApiReply reply =
        ApiRequest::post(*m_manager, request, body, ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000));
    for (const auto &header : reply.headers) {
        if (header.first.toLower() == "location")
            qInfo() << header.first << urlForLog(QString::fromUtf8(header.second));
    }
    return reply;
}

// Builds the error text for refused basic data from the page the wizard redirected to. Its list
// items are joined with blanks, so "<li>A</li><li>B</li>" gives "A B". Without a location, or
// without list items on the page, the general text remains.
QString Api_Willhaben::basicDataFailure(const QString &location)
{
    QString error = tr("Beim übermitteln der Grunddaten ist ein Fehler aufgetreten");
    if (location.isEmpty())
        return error;
    const QString page = getPage(location, location, true);
    writeStepLog(QStringLiteral("willhaben_step_1_fail.html"), page);
    QString list = textBetween(page, QStringLiteral("error-message"), QStringLiteral("</ul>"));
    QStringList messages;
    while (list.contains(QLatin1String("<li>"))) {
        QString message = textBetween(list, QStringLiteral("<li>"), QStringLiteral("</li>"));
        message.remove(QStringLiteral("<b>"));
        message.remove(QStringLiteral("</b>"));
        messages << message;
        // An item that is never closed would leave the list unchanged and the loop endless, hence
        // the break. The 5 below is the length of "</li>".
        const int end = list.indexOf(QLatin1String("</li>"));
        if (end < 0)
            break;
        list = list.mid(end + 5);
    }
    if (!messages.isEmpty())
        error = messages.join(QLatin1Char(' '));
    return error;
}

// Publishes a new ad, or changes the existing one when the item already carries an online id. adId
// is written only on success. After a failure m_error holds the text, and m_refusal tells whether
// the ad may be online all the same.
bool Api_Willhaben::postAd(const QVariantMap &item, QString &adId, const QString &locationId, const QString &unused)
{
    Q_UNUSED(locationId);
    Q_UNUSED(unused);
    m_error.clear();
    m_refusal = PublishRefusal::None;
    if (!ensureLogin())
        return false;

    // An ad that is already online must not run through the wizard, which would create a second
    // one. m_currentAdId is set before editAdText and read back after it, so the caller gets the
    // id that is valid after the edit.
    const QString onlineId = item.value(QStringLiteral("ip_itemid")).toString();
    if (!onlineId.isEmpty()) {
        m_currentAdId = onlineId;
        const bool ok = editAdText(item);
        if (ok)
            adId = m_currentAdId;
        return ok;
    }

    // 1. The wizard and its flow token.
    const QString first = getPage(webUrl(QStringLiteral("/iad/anzeigenaufgabe/marktplatz?adTypeId=67&productId=67")),
                                  webUrl(QStringLiteral("/iad/anzeigenaufgabe?xtatc=INT-10")), true);
    m_firstToken = attribute(textBetween(first, QStringLiteral("name=\"execution\""), QStringLiteral(">")),
                             QStringLiteral("value"));
    // Second source for the token: the first "execution=" on the page, read up to the next double
    // quote.
    if (m_firstToken.isEmpty())
        m_firstToken = textBetween(first, QStringLiteral("execution="), QStringLiteral("\""));
    if (m_firstToken.isEmpty()) {
        m_error = tr("willhaben scheint Änderungen vorgenommen zu haben, bitte Kalvento Support kontaktieren und "
                     "prüfen lassen");
        return false;
    }
    qInfo() << "EX" << m_firstToken;

    // 2. Basic data.
    const QByteArray basicData = basicDataForm(item, true).body();
    const ApiReply step1 = wizardPost(stepAddress(1), basicData, true);
    writeStepLog(QStringLiteral("willhaben_step_1_after_post.html"),
                 stepAddress(1) + kFourLines + QString::fromLatin1(basicData) + kFourLines + headerLines(step1));
    // The Location header is the sign of success: only an address with "execution" and "s2" in it
    // shows that the wizard moved on to step 2. If siteAddress returns nothing, the same check
    // fails and basicDataFailure falls back to its general text.
    const QString rawLocation = headerValue(step1, "location");
    const QString location = rawLocation.isEmpty() ? QString() : siteAddress(rawLocation);
    if (!location.contains(QLatin1String("execution")) || !location.contains(QLatin1String("s2"))) {
        m_error = basicDataFailure(location);
        return false;
    }

    // 3. The picture step names the new ad.
    const QString picturePage = getPage(location, stepAddress(1), true);
    writeStepLog(QStringLiteral("willhaben_step_2_before_image_post.html"), location + kFourLines + picturePage);
    const QString newAdId = textBetween(picturePage, QStringLiteral("adId="), QStringLiteral("&"));
    if (newAdId.isEmpty()) {
        m_error = tr("Habe keine AdId erhalten");
        return false;
    }
    qInfo() << "Habe adId" << newAdId << "bekommen";
    qInfo() << "Neuer Ex Code" << stepAddress(2);

    // The keys are "image", "image2" and so on up to "image12"; there is no "image1". Names
    // without a file are dropped here, and the stored name is passed on unchanged because
    // uploadImage shortens it itself.
    QStringList pictures;
    for (int n = 1; n <= 12; ++n) {
        const QString name = item.value(n == 1 ? QStringLiteral("image") : QStringLiteral("image") + QString::number(n))
                                 .toString();
        if (!name.isEmpty() && QFileInfo::exists(picturesFolder() + pictureName(name)))
            pictures << name;
    }
    // Pictures go up before the step is confirmed, under the id the picture page has just named. A
    // failure here ends the publishing with the wizard still at step 2.
    if (!uploadImage(newAdId, pictures))
        return false;

    const ApiReply step2 = wizardPost(stepAddress(2), FormEncoder().add(QStringLiteral("_eventId_proceed"), QString()).body(),
                                      false);
    writeStepLog(QStringLiteral("willhaben_step_2_after_post.html"), headerLines(step2));

    // 4. Delivery (when offered) and upselling.
    int current = 3;
    // An offered delivery page shifts the rest by one. Without it, upselling is step 3 and
    // publishing step 4; with it, delivery takes step 3, upselling 4 and publishing 5. Both
    // numbers have to move together.
    int last = 4;
    qInfo() << "Neuer newex3 Code" << stepAddress(current);
    QString page = getPage(stepAddress(current), stepAddress(current), true);
    writeStepLog(QStringLiteral("willhaben_step_3_before.html"), page);
    // Delivery is always declined with the opt-out choice. The page is then loaded again for the
    // new step, because the upselling markers below must come from that page.
    if (page.contains(QLatin1String("deliveryOption"))) {
        FormEncoder delivery;
        delivery.add(QStringLiteral("currentDeliveryOption"), QStringLiteral("unselected"))
            .add(QStringLiteral("currentDeliveryCarrier"), QStringLiteral("unselected"))
            .add(QStringLiteral("deliveryOption"), QStringLiteral("optout"))
            .add(QStringLiteral("deliveryOptionOptout"), QStringLiteral("on"))
            .add(QStringLiteral("deliveryCarrier"), QStringLiteral("unselected"))
            .add(QStringLiteral("_eventId_proceed"), QString());
        const ApiReply shipped = wizardPost(stepAddress(current), delivery.body(), false);
        writeStepLog(QStringLiteral("willhaben_step_3_after_ship.html"), headerLines(shipped));
        current = 4;
        last = 5;
        qInfo() << "Neuer newex3 Code" << stepAddress(current);
        page = getPage(stepAddress(current), stepAddress(current), true);
        writeStepLog(QStringLiteral("willhaben_step_3_before.html"), page);
    }

    // The group markers say which choices the page showed; a product the
    // page preselects may cost money and is never sent, so nothing is booked.
    FormEncoder upselling;
    for (const QString &tag : tagsFrom(page, QStringLiteral("name=\"_upsellingProductGroups"))) {
        // Only markers the page itself sets to "on" are sent back, each under its full name as
        // found in the tag.
        if (attribute(tag, QStringLiteral("value")) != QLatin1String("on"))
            continue;
        upselling.add(attribute(tag, QStringLiteral("name")), QStringLiteral("on"));
        qInfo() << "add query for" << attribute(tag, QStringLiteral("name")) << "on";
    }
    // This loop only writes to the log. Nothing it finds is added to the form.
    for (const QString &tag : tagsFrom(page, QStringLiteral("id=\"productId-"))) {
        if (tag.contains(QLatin1String("checked")))
            qInfo() << "willhaben: preselected product left out:" << attribute(tag, QStringLiteral("name"))
                    << attribute(tag, QStringLiteral("value"));
    }
    upselling.add(QStringLiteral("_eventId_proceed"), QString());
    const ApiReply upsold = wizardPost(stepAddress(current), upselling.body(), false);
    writeStepLog(QStringLiteral("willhaben_step_3_after.html"), headerLines(upsold));

    // 5. Pay and publish: the Location alone decides.
    qInfo() << "Neuer Ex Code" << stepAddress(last);
    const QString lastPage = getPage(stepAddress(last), stepAddress(last), true);
    writeStepLog(QStringLiteral("willhaben_step_4_before.html"), lastPage);
    const ApiReply published =
        wizardPost(stepAddress(last), FormEncoder().add(QStringLiteral("_eventId_payAndPublish"), QString()).body(), false);
    qInfo() << "Step 4 result";
    writeStepLog(QStringLiteral("willhaben_step_4_after.html"), headerLines(published));
    const QString result = headerValue(published, "location");
    // A Location without "error=false" counts as failure, and so does a missing one. With no
    // Location, status 200 leaves the outcome open and gives MaybePublished. A Location that
    // reports an error is a plain refusal, unless outcomeUnknown says otherwise.
    if (!result.contains(QLatin1String("error=false"))) {
        m_error = tr("Unbekannter Fehler beim inserieren");
        // Only a result address that says otherwise tells that the ad was not made.
        if (ApiRequest::outcomeUnknown(published) || (result.isEmpty() && published.httpStatus < 400)) {
            m_refusal = PublishRefusal::MaybePublished;
            // The picture step named the ad: the check asks for it by its id.
            m_currentAdId = newAdId;
        }
        return false;
    }
    // Only now does the id reach the caller; failures before the last step leave adId and
    // m_currentAdId without it.
    m_currentAdId = newAdId;
    adId = newAdId;
    m_error.clear();
    return true;
}
