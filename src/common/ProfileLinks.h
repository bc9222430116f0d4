#pragma once

#include <QString>
#include <QVariantMap>

// The partner's name of a conversation row (columns "platform",
// "buyername"/"useridbuyer" or "sellername"/"useridseller") as a link to his
// profile on that platform, or as plain text where the platform has none.
// The result is HTML: names are escaped; the link colour is the placeholder
// "TEXTCOLOR", which the view replaces by its text colour.
QString buyerProfileLink(const QVariantMap &conversation);
QString sellerProfileLink(const QVariantMap &conversation);
