/*
 * Reads and writes the nested category format. parse() unwraps the outer objects down to the
 * top-level array, and compose() wraps such an array again, so its output parses back to the same
 * list.
 */
#include "CategoryTreeText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

bool CategoryTreeText::parse(const QString &text, QJsonArray *topLevel, QString *error, bool requireEntries)
{
    *topLevel = QJsonArray();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    QString reason;
    if (parseError.error != QJsonParseError::NoError) {
        reason = QCoreApplication::translate("Categories", "Die Kategoriedatei ist unvollständig oder kein JSON (%1).")
                     .arg(parseError.errorString());
    } else {
        // A missing or wrongly typed step yields an empty object, so the chain needs no checks in
        // between. The array test below catches any break in it.
        const QJsonValue value = doc.object().value(QStringLiteral("category")).toObject().value(QStringLiteral("value"));
        const QJsonValue list = value.toObject().value(QStringLiteral("category"));
        if (!doc.isObject() || !list.isArray()) {
            reason = QCoreApplication::translate("Categories", "Die Kategoriedatei hat nicht das erwartete Format.");
        } else {
            *topLevel = list.toArray();
            if (requireEntries && topLevel->isEmpty())
                reason = QCoreApplication::translate("Categories", "Die Kategoriedatei enthält keine Kategorien.");
        }
    }
    // On success this stores an empty string, which clears an earlier reason in the caller's
    // variable.
    if (error)
        *error = reason;
    return reason.isEmpty();
}

// An empty array gives a text that parse() accepts, unless requireEntries is set.
QString CategoryTreeText::compose(const QJsonArray &topLevel)
{
    const QJsonObject value{{QStringLiteral("category"), topLevel}};
    const QJsonObject category{{QStringLiteral("value"), value}};
    const QJsonObject root{{QStringLiteral("category"), category}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QJsonObject CategoryTreeText::category(const QString &id, const QString &name)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("localized-name"), QJsonObject{{QStringLiteral("value"), name}}}};
}
