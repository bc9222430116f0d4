#pragma once

#include <QMap>
#include <QString>

// httpJsonRequest (HttpHelpers.h) that also tells how the exchange ended:
// *networkError gets its QNetworkReply::NetworkError (OperationCanceledError
// after the time-out, ProtocolUnknownError for an address that is no http
// or https address with a host), so a caller can tell a host nobody answers
// at from one that was too slow.
QString httpJsonExchange(const QString &url, const QString &body, const QMap<QString, QString> &headers,
                         int timeoutSeconds, int *statusCode, int *networkError);
