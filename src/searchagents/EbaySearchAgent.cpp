#include "EbaySearchAgent.h"

#include "common/WorkerWait.h"
#include "db/Dbfunc.h"

#include <QFile>

EbaySearchAgent::EbaySearchAgent(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
}

EbaySearchAgent::~EbaySearchAgent() = default;

void EbaySearchAgent::doWork()
{
    bool down = false;
    while (!down) {
        waitSeconds(60, down, m_wake);
        removeQueuedFiles();
    }
    emit finished();
}

void EbaySearchAgent::DoSearchNow(bool what)
{
    Q_UNUSED(what)
    m_wake = true;
}

void EbaySearchAgent::addFileToDelete(QString filename)
{
    if (!m_filesToDelete.contains(filename))
        m_filesToDelete.append(filename);
}

void EbaySearchAgent::removeQueuedFiles()
{
    for (const QString &file : qAsConst(m_filesToDelete))
        QFile::remove(file);
    m_filesToDelete.clear();
}

void EbaySearchAgent::doSetReaded(QString id, int fromFolder)
{
    Dbfunc db(QStringLiteral("EbaySearchAgent"));
    if (db.execSql(QStringLiteral("UPDATE items SET messageunread = 0 WHERE id = '%1'").arg(Dbfunc::escapeSql(id))))
        emit ChangeFolderCount(fromFolder, -1, false);
}
