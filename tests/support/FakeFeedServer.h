#pragma once

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The maker's feed server on 127.0.0.1: one script "/feedcloud/check.php"
// and the published pictures below "/feedcloud/images/".
//  - GET ?filename=<name>: "FALSE" when no picture of that name is stored,
//    else "TRUE" (checkReply, when set, answers instead).
//  - POST image=<base64>&filename=<name>: stores the picture, "done".
//  - POST content=<base64>&targetContentFile=<key>: stores the feed text
//    under the key; feedStatus is the reply's status.
// Form bodies are read as the program's form encoder writes them: pairs
// split at "&" and "=", percent-decoded, a "+" is a "+" (never a blank).
// No credentials: the server asks for none.
class FakeFeedServer : public QObject
{
    Q_OBJECT
public:
    explicit FakeFeedServer(QObject *parent = nullptr);

    FakeHttpServer &server() { return m_server; }
    // The base address the program is given ("feedserver").
    QString address() const { return m_server.url(QStringLiteral("/")); }

    // The form fields of a body, in order.
    static QList<QPair<QString, QByteArray>> formFields(const QByteArray &body);

    QHash<QString, QByteArray> pictures; // remote name -> bytes
    QHash<QString, QByteArray> feeds;    // feed key -> feed text (UTF-8)
    QList<QByteArray> feedBodies;        // raw bodies of the feed uploads
    QList<QByteArray> pictureBodies;     // raw bodies of the picture uploads
    // False: bodies are not kept and pictures only by name (benchmarks).
    bool keepBodies = true;
    int checks = 0;
    int pictureUploads = 0;
    int feedUploads = 0;

    // Scripted answers: the check (null: as stored), the picture upload
    // (null: "done"), the status and body of a feed upload.
    FakeHttpServer::Reply *checkReply = nullptr;
    QByteArray uploadReply;
    int feedStatus = 200;
    QByteArray feedReply;

private:
    FakeHttpServer::Reply handle(const FakeHttpServer::Request &request);

    FakeHttpServer m_server;
};
