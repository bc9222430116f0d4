#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>

#include <functional>

// A shop's paged JSON lists on 127.0.0.1, the base of the shop fakes. Each
// list answers one path; the page is chosen by a page number or an offset
// query item, its size by a size item (else pageSize). After the last page
// the list answers "[]" (or the wrapped empty page), its last page again, or
// an error. Single pages can be replaced by any reply (an error body, a
// stall that never finishes), every page can be sent gzip-encoded, and the
// whole server can speak TLS (server().enableTls()). A list may demand
// credentials (authorised); requests without them get its unauthorised
// reply.
class FakePagedJson : public QObject
{
    Q_OBJECT
public:
    enum class Paging { PageNumber, Offset };
    enum class AfterLast { EmptyPage, RepeatLast, NotFound };

    struct List
    {
        QString path;
        QJsonArray items;
        int pageSize = 100;
        Paging paging = Paging::PageNumber;
        QString pageItem = QStringLiteral("page");      // PageNumber: 1, 2, ...
        QString offsetItem = QStringLiteral("start");   // Offset: 0, size, ...
        QString sizeItem = QStringLiteral("per_page");  // empty: always pageSize
        AfterLast afterLast = AfterLast::EmptyPage;
        QByteArray totalPagesHeader;                    // e.g. "X-WP-TotalPages"
        QByteArray totalHeader;                         // e.g. "X-WP-Total"
        // A "Link" header with the rel="next" (while pages follow) and
        // rel="last" addresses, as the WordPress REST API sends it.
        bool linkHeader = false;
        bool gzip = false;
        // The body of one page (its items, the list's total); the array
        // itself unless set (Shopware: {"success":true,"total":n,"data":[...]}).
        std::function<QByteArray(const QJsonArray &, int)> wrap;
        // Page number (from 1) to the reply that takes its place, for
        // requests of at least repliesFromSize items a page (2: a probe for
        // one item, Shopware's "limit=1", still gets the list).
        QHash<int, FakeHttpServer::Reply> pageReplies;
        int repliesFromSize = 1;
        std::function<bool(const FakeHttpServer::Request &)> authorised;
        FakeHttpServer::Reply unauthorised;
    };

    explicit FakePagedJson(QObject *parent = nullptr);

    FakeHttpServer &server() { return m_server; }
    QString url(const QString &path = QString()) const { return m_server.url(path); }

    // Serves the list at its path (replacing a list served there before).
    void serve(const List &list);
    List &list(const QString &path) { return m_lists[path]; }
    // The page numbers asked for at a path, in order.
    QList<int> pagesAsked(const QString &path) const;

    // The body of a page of the list (what the fake sends for it).
    static QByteArray pageBody(const List &list, int page, int size);

private:
    FakeHttpServer::Reply answer(const QString &path, const FakeHttpServer::Request &request);

    FakeHttpServer m_server;
    QHash<QString, List> m_lists;
    QHash<QString, QList<int>> m_asked;
};
