#pragma once

#include <QNetworkAccessManager>
#include <QString>

// The program's network access manager; every synchronous helper and several
// adapters send their requests through one.
class MyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit MyNetworkAccessManager(QObject *parent = nullptr);
    ~MyNetworkAccessManager() override;

    // A UUID in braces, made at construction.
    const QString id;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;
};
