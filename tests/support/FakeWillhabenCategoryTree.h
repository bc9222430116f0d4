#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QString>

// willhaben's category path service on 127.0.0.1:
// GET "/ajax/categorytree/pathfromroot/69/<id>?isAnimalPermitted=false"
// with "Accept: application/json" answers the path registered for the id
// (a JSON array from the root down), 404 with an error object for any
// other id or without the header. Counts the requests per id.
class FakeWillhabenCategoryTree : public QObject
{
    Q_OBJECT
public:
    explicit FakeWillhabenCategoryTree(QObject *parent = nullptr);

    FakeHttpServer &server() { return m_server; }
    // The base address the program is given ("willhabenweb").
    QString address() const { return m_server.url(QStringLiteral("/")); }

    void setPath(const QString &categoryId, const QByteArray &json) { m_paths.insert(categoryId, json); }
    int requests(const QString &categoryId) const { return m_requests.value(categoryId); }
    int requestCount() const;

private:
    FakeHttpServer m_server;
    QHash<QString, QByteArray> m_paths;
    QHash<QString, int> m_requests;
};
