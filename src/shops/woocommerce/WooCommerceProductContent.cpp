#include "WooCommerceProductContent.h"

#include "shops/ShopPicture.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"

#include "common/HttpHelpers.h"
#include "common/JsonNumbers.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "common/TextRules.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>
#include <QStringList>

namespace {

const int kMaxWooPictures = 20;

bool isTrue(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

} // namespace

WooCommerceProductContent::WooCommerceProductContent(Shopware &worker, const QJsonObject &product)
    : m_worker(worker)
    , m_product(product)
{
}

QString WooCommerceProductContent::text(const char *member) const
{
    return m_product.value(QLatin1String(member)).toString();
}

QString WooCommerceProductContent::productId() const
{
    return JsonNumbers::idText(m_product.value(QStringLiteral("id")));
}

QString WooCommerceProductContent::description() const
{
    const CurrentShopInterface &c = m_worker.current;
    QString description = c.descriptionSource == 1 ? text("description") : text("short_description");
    if (c.withProperties) {
        const QString separator = c.fixText.contains(QLatin1String("REMOVEHTML[")) ? QStringLiteral("<br>")
                                                                                   : QStringLiteral("\r\n");
        const QJsonArray attributes = m_product.value(QStringLiteral("attributes")).toArray();
        if (!attributes.isEmpty())
            description += separator + tr("Eigenschaften");
        for (const QJsonValue &value : attributes) {
            const QJsonObject attribute = value.toObject();
            if (!isTrue(attribute.value(QStringLiteral("visible"))))
                continue;
            QStringList options;
            for (const QJsonValue &option : attribute.value(QStringLiteral("options")).toArray())
                options << option.toString();
            description += separator + attribute.value(QStringLiteral("name")).toString() + QStringLiteral(": ")
                + options.join(QStringLiteral(", "));
        }
        if (!text("weight").isEmpty())
            description += separator + tr("Gewicht: ") + text("weight") + QStringLiteral("kg");
        const QJsonObject dimensions = m_product.value(QStringLiteral("dimensions")).toObject();
        const QString length = dimensions.value(QStringLiteral("length")).toString();
        if (!length.isEmpty()) {
            description += separator + tr("Länge: ") + length + QStringLiteral("cm");
            description += separator + tr("Breite: ") + dimensions.value(QStringLiteral("width")).toString()
                + QStringLiteral("cm");
            description += separator + tr("Höhe: ") + dimensions.value(QStringLiteral("height")).toString()
                + QStringLiteral("cm");
        }
    }
    applyTextRules(description, text("sku"), c.fixText);
    description.replace(QStringLiteral("§title§"), text("name"));
    return description;
}

QString WooCommerceProductContent::title() const
{
    QString title = text("name");
    const QString &rules = m_worker.current.fixText;
    if (rules.contains(QLatin1String("ADDTOTITLE[")))
        title += QLatin1Char(' ') + textBetween(rules, QStringLiteral("ADDTOTITLE["), QStringLiteral("]")).trimmed();
    return title;
}

QString WooCommerceProductContent::price() const
{
    return parsePriceText(text("price"), true, false);
}

std::optional<int> WooCommerceProductContent::stock()
{
    const QJsonArray variations = m_product.value(QStringLiteral("variations")).toArray();
    bool managed = false;
    int sum = 0;
    for (const QJsonValue &variation : variations) {
        const QString path = QStringLiteral("products/") + ApiRequest::pathSegment(productId())
            + QStringLiteral("/variations/") + ApiRequest::pathSegment(JsonNumbers::idText(variation));
        const ApiReply reply = m_worker.wooCommerceGet(m_worker.wooCommerceUrl(path, {}), 0);
        QString error = reply.ok ? QString() : reply.errorText;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody, &parseError);
        if (error.isEmpty() && parseError.error != QJsonParseError::NoError)
            error = parseError.errorString();
        // JSON that is no object reads as a variation without stock management.
        const QJsonObject object = document.object();
        if (!error.isEmpty()) {
            m_worker.lastError = tr("Artikelvarianten können nicht eingelesen werden: %1").arg(error);
            qWarning().noquote() << m_worker.lastError;
            return std::nullopt;
        }
        if (isTrue(object.value(QStringLiteral("manage_stock")))) {
            managed = true;
            sum += JsonNumbers::wholeInt(object.value(QStringLiteral("stock_quantity")), 0);
        }
    }
    if (managed)
        return sum;
    if (isTrue(m_product.value(QStringLiteral("manage_stock"))))
        return JsonNumbers::wholeInt(m_product.value(QStringLiteral("stock_quantity")), 0);
    return 1;
}

QString WooCommerceProductContent::pictureAddress(const QString &src) const
{
    if (!src.contains(QLatin1String("://")) && src.size() > 1 && src.startsWith(QLatin1Char('/'))) {
        QString base = m_worker.current.shopUrl;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base + src;
    }
    return src;
}

QString WooCommerceProductContent::pictureName(const QString &address) const
{
    return ShopPicture::fileName({ productId(), md5Hex(m_worker.current.interfaceUid + address) },
                                 ShopPicture::extensionOfUrl(address));
}

WooCommerceProductContent::Pictures WooCommerceProductContent::pictures(const QString &folder) const
{
    Pictures out;
    for (const QJsonValue &value : m_product.value(QStringLiteral("images")).toArray()) {
        const QString address = pictureAddress(value.toObject().value(QStringLiteral("src")).toString());
        if (address.isEmpty() || out.columns.size() >= kMaxWooPictures)
            continue;
        const QString name = pictureName(address);
        if (!ShopPicture::store(address, folder, name, true)) {
            qWarning().noquote() << "Can't download" << ShopRequest::addressForLog(QUrl(address)) << "to" << name;
            continue;
        }
        const int n = out.columns.size() + 1;
        out.columns << qMakePair(n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n), name);
        if (n == 1)
            out.firstPath = QDir(folder).filePath(name);
    }
    return out;
}
