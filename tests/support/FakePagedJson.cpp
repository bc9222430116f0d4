/*
 * Cuts stored item arrays into pages and answers each request from the list stored for its path.
 * serve() stores the list and registers the route, answer() works out page and size and adds the
 * headers, and pageBody() builds the body. The list is looked up anew for each request, so changes
 * made through list() show from the next one. Call serve() for a path before list(), which creates
 * a missing entry and would make serve() take the path as registered.
 */
#include "FakePagedJson.h"

#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

FakePagedJson::FakePagedJson(QObject *parent)
    : QObject(parent)
{
}

void FakePagedJson::serve(const List &list)
{
    const bool known = m_lists.contains(list.path);
    m_lists.insert(list.path, list);
    if (known)
        return;
    // The handler captures the path and not the list, so a list that replaces this one is served
    // by the same route.
    const QString path = list.path;
    m_server.on(QByteArray(), path, [this, path](const FakeHttpServer::Request &request) {
        return answer(path, request);
    });
}

QList<int> FakePagedJson::pagesAsked(const QString &path) const
{
    return m_asked.value(path);
}

QByteArray FakePagedJson::pageBody(const List &list, int page, int size)
{
    QJsonArray items;
    // Page 3 with size 100 starts at index 200. A page past the end gives an empty array, and so
    // does page 0, whose start is negative.
    const int first = (page - 1) * size;
    for (int i = first; i >= 0 && i < list.items.size() && i < first + size; ++i)
        items.append(list.items.at(i));
    if (list.wrap)
        return list.wrap(items, list.items.size());
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

FakeHttpServer::Reply FakePagedJson::answer(const QString &path, const FakeHttpServer::Request &request)
{
    const List &list = m_lists[path];
    if (list.authorised && !list.authorised(request))
        return list.unauthorised;
    int size = list.pageSize;
    if (!list.sizeItem.isEmpty() && request.query.hasQueryItem(list.sizeItem))
        size = request.query.queryItemValue(list.sizeItem).toInt();
    // A size item that is 0 or no number converts to 0; the minimum of 1 keeps the divisions below
    // valid.
    size = qMax(1, size);
    int page = 1;
    if (list.paging == Paging::PageNumber)
        page = qMax(1, request.query.queryItemValue(list.pageItem).toInt());
    else
        page = qMax(0, request.query.queryItemValue(list.offsetItem).toInt()) / size + 1;
    // Noted before a replacement reply or RepeatLast comes into play, so pagesAsked() shows the
    // page the client wanted. Refused requests have already returned and are not noted.
    m_asked[path] << page;

    if (list.pageReplies.contains(page) && size >= list.repliesFromSize)
        return list.pageReplies.value(page);

    // Rounds up: 201 items at 100 a page make 3 pages. An empty list has 0 pages, so even page 1
    // falls under afterLast.
    const int pages = (list.items.size() + size - 1) / size;
    FakeHttpServer::Reply reply;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    if (!list.totalPagesHeader.isEmpty())
        reply.headers << qMakePair(list.totalPagesHeader, QByteArray::number(pages));
    if (!list.totalHeader.isEmpty())
        reply.headers << qMakePair(list.totalHeader, QByteArray::number(list.items.size()));
    if (list.linkHeader) {
        auto pageUrl = [&](int n) {
            // The request's other query items, such as the size, are kept in the address; just the
            // page number changes.
            QUrlQuery query(request.query);
            query.removeAllQueryItems(list.pageItem);
            query.addQueryItem(list.pageItem, QString::number(n));
            QUrl address(m_server.url(path));
            address.setQuery(query);
            return address.toEncoded();
        };
        QByteArray link;
        if (page < pages)
            link += '<' + pageUrl(page + 1) + ">; rel=\"next\", ";
        link += '<' + pageUrl(qMax(1, pages)) + ">; rel=\"last\"";
        reply.headers << qMakePair(QByteArray("Link"), link);
    }
    reply.gzip = list.gzip;
    if (page > pages) {
        switch (list.afterLast) {
        case AfterLast::EmptyPage:
            break;
        case AfterLast::RepeatLast:
            page = qMax(1, pages);
            break;
        case AfterLast::NotFound:
            reply.status = 404;
            reply.body = "{\"code\":\"not_found\",\"message\":\"Seite nicht gefunden\"}";
            return reply;
        }
    }
    reply.body = pageBody(list, page, size);
    return reply;
}
