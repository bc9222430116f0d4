#pragma once

#include "platforms/ApiRequest.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// One GET of a shop importer against a shop's REST interface, through the
// program's request pattern (ApiRequest: time-out guard, gzip, German error
// texts, no redirects). Every shop request has a time-out: 30 s unless the
// caller names one ("shoprequest" in the time-outs of ServiceEndpoints
// overrides the default). Failures are logged with the address cut before
// its query, which may carry a shop's credentials.
class ShopRequest
{
public:
    static constexpr int kTimeoutSeconds = 30;

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // The time-out of a shop request in ms: the "shoprequest" setting, else
    // 30 s.
    static int timeoutMs();
    // GET of url with the headers; timeoutMs 0 takes timeoutMs().
    static ApiReply get(QNetworkAccessManager &manager, const QUrl &url, const Headers &headers = {},
                        int timeoutMs = 0);
    // The German reason of a failed reply, with the shop's own message
    // when its body is an error object that carries one
    // ("… HTTP 401 …: Invalid or missing auth").
    static QString failureText(const ApiReply &reply);
    // The page total a shop names in a reply header (e.g.
    // "X-WP-TotalPages", any case); 0 when the reply names none.
    static int totalPages(const ApiReply &reply, const QByteArray &header);
    // The address as it may appear in a log line or an error text: without
    // query, fragment and user information.
    static QString addressForLog(const QUrl &url);
};
