/*
 * A network access manager that hands requests to Qt's own implementation unchanged and adds a
 * UUID text fixed at construction.
 */
#include "MyNetworkAccessManager.h"

#include <QUuid>

MyNetworkAccessManager::MyNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
    , id(QUuid::createUuid().toString())
{
}

MyNetworkAccessManager::~MyNetworkAccessManager() = default;

QNetworkReply *MyNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                     QIODevice *outgoingData)
{
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}
