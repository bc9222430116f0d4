#pragma once

#include "FakeHttpServer.h"

#include <QList>
#include <QString>

// The maker's download server as the update check and the beta channel see
// it: the appcast with the release's "sparkle:version", the beta feed with
// "currentbeta" and its items, the release and beta installers (served with
// Content-Length), "getsize.php" and the download page. Everything is read
// from the members at each request, so a test changes them between calls.
class FakeDownloadServer
{
public:
    struct BetaItem
    {
        QString date;        // "dd.MM.yyyy HH:mm"
        QString title;
        QString description; // HTML
    };

    FakeDownloadServer();
    // Points the endpoint "makerweb" at this server.
    void install();
    QString base() const;

    // The appcast's version; empty gives an appcast without the attribute.
    QString releaseVersion = QStringLiteral("2.1.046");
    // For both feeds: a closed connection instead of the feed, a status
    // other than 200 (with a short error page), or these bytes instead.
    bool feedDown = false;
    int feedStatus = 200;
    QByteArray feedGarbage;
    // The beta feed's newest build; empty leaves "<currentbeta>" out.
    QString currentBeta = QStringLiteral("2.1.046.23");
    QList<BetaItem> betaItems;
    // The installer's bytes (release and beta alike).
    QByteArray installer = QByteArray(64 * 1024, 'K');
    // Sends the installer's headers and only part of it.
    bool truncateInstaller = false;
    // Sends the installer as a gzip body (Content-Encoding), whatever was asked.
    bool packedInstaller = false;
    // What "getsize.php" answers; empty: the installer's real size.
    QString announcedSize;

    int requestCount(const QString &pathUnderBase) const;
    FakeHttpServer server;

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request &request) const;
    QByteArray appcast() const;
    QByteArray betaFeed() const;
};
