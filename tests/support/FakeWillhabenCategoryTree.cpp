/*
 * Serves registered category paths and counts the lookups, so a test can tell whether the program
 * asked again. The constructor's fallback handler does all the answering; setPath() fills the
 * table it reads.
 */
#include "FakeWillhabenCategoryTree.h"

FakeWillhabenCategoryTree::FakeWillhabenCategoryTree(QObject *parent)
    : QObject(parent)
{
    m_server.setFallback([this](const FakeHttpServer::Request &request) {
        FakeHttpServer::Reply reply;
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
        const QString prefix = QStringLiteral("/ajax/categorytree/pathfromroot/69/");
        const QString id = request.path.mid(prefix.size());
        if (request.method != "GET" || !request.path.startsWith(prefix)
            || request.query.queryItemValue(QStringLiteral("isAnimalPermitted")) != QLatin1String("false")) {
            reply.status = 404;
            reply.body = "{\"error\":\"not found\"}";
            return reply;
        }
        // Counted before the id and the Accept header are checked, so those 404 answers count too,
        // while a wrong method, path or query does not.
        ++m_requests[id];
        if (!m_paths.contains(id) || request.header("Accept") != "application/json") {
            reply.status = 404;
            reply.body = "{\"error\":\"not found\"}";
            return reply;
        }
        reply.body = m_paths.value(id);
        return reply;
    });
}

int FakeWillhabenCategoryTree::requestCount() const
{
    int total = 0;
    for (int n : m_requests)
        total += n;
    return total;
}
