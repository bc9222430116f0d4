// The community members of the main window: the start-up of the chat (the
// account check, or a new account, and the user-list worker), the community
// list with its header and context menu, and the private chats.

#include "MainWindow.h"

#include "WorkerThreads.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QThread>

#include <memory>

#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "community/CommunityThread.h"
#include "community/CommunityWidget.h"
#include "community/PrivateChats.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"

namespace {

// 32 lower-case hex characters from the system's secure random source.
QString newCommunityPassword()
{
    QString password;
    // Each 32-bit number is padded to 8 digits, so four of them always give 32. Without the zeros
    // 255 would be "ff" instead of "000000ff" and the length would vary.
    for (int i = 0; i < 4; ++i)
        password += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return password;
}

} // namespace

void MainWindow::InitComThread()
{
    // Nothing is started while a check is under way or once the worker exists, so repeated calls
    // do no harm to a running chat.
    if (m_communityWorker || community.isCheckingAccount())
        return;
    // Made before the connection below, because showChatPopUp() drops the request when there is no
    // such object. The unique connection keeps a repeated start from opening each pop-up twice.
    if (!m_privateChats)
        m_privateChats = new PrivateChats(db, this, &community);
    connect(&community, &Community::showChatPopUp, this, &MainWindow::showChatPopUp, Qt::UniqueConnection);

    const QString name = db->getOption(QStringLiteral("CommunityName"), QString());
    const QString stored = db->getOption(QStringLiteral("CommunityPassword"), QString());
    CredentialCipher cipher(CredentialCipher::Kind::Settings);
    QString password = stored.isEmpty() ? QString() : cipher.decryptText(stored);
    if (!stored.isEmpty() && cipher.lastError() != CredentialCipher::ErrorNone)
        password = stored;   // stored in plain text by an earlier version
    // Both parts are needed: a stored name without a password leads to a new account. Its name
    // ends in the current milliseconds, which keeps names made at different moments apart.
    const bool known = !name.isEmpty() && !password.isEmpty();
    const QString checkedName = known ? name
                                      : QStringLiteral("zDemo") + QString::number(QDateTime::currentMSecsSinceEpoch());
    // New credentials live only in the lambda below until the check succeeds. After a failed check
    // nothing is stored, and the next start makes up new ones.
    const QString checkedPassword = known ? password : newCommunityPassword();

    // The check runs beside the window (the relay may be silent up to its
    // time-out); the user list starts when it has ended, so that its first
    // poll carries the token a good check brought.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&community, &Community::accountChecked, this,
                    [this, once, known, checkedName, checkedPassword](bool ok) {
                        // This handler serves one answer only; left connected, it would run again
                        // after a later check with the old name and password. The handle sits
                        // behind a shared pointer because the lambda is built before connect()
                        // returns it.
                        disconnect(*once);
                        if (!ok) {
                            qWarning() << "Can't connect community accout with" << checkedName;
                            // The line under the folder tree says what the
                            // chat dock says, not "Aktualisiere...".
                            updateCommunityHeader(community.accountRefused() ? tr("Chat-Anmeldung abgelehnt")
                                                                             : Community::unreachableHeader());
                        } else if (!known) {
                            // The cipher of the outer function is gone by the time the answer
                            // arrives, so a new one of the same kind is made; decryptText() must
                            // be able to read this at the next start.
                            CredentialCipher cipher(CredentialCipher::Kind::Settings);
                            db->setOption(QStringLiteral("CommunityName"), checkedName);
                            db->setOption(QStringLiteral("CommunityPassword"), cipher.encryptText(checkedPassword));
                            qInfo() << "Success";
                        }
                        // Runs after a failed check as well. It comes after the options are
                        // written, since startCommunityWorker() reads the name from there.
                        startCommunityWorker();
                    });
    // Started last, when the handler is connected, so that the answer cannot be missed.
    community.startAccountCheck(checkedName, checkedPassword, osName());
}

void MainWindow::startCommunityWorker()
{
    // The check can end while the program is closing, and then no new thread may be started.
    if (m_communityWorker || isAppDown())
        return;
    // "Demo" is used when no name is stored, as after a failed check of a new account.
    m_communityWorker = new CommunityThread(db->getOption(QStringLiteral("CommunityName"), QStringLiteral("Demo")));
    m_communityThread = new QThread;
    if (!m_workerThreads)
        m_workerThreads = new WorkerThreads(this);
    m_workerThreads->adopt(m_communityWorker, m_communityThread);
    // The worker's signals and the window's slots belong to different threads, so the calls go
    // through the receiver's event loop. The connections below without a type leave this to Qt,
    // which queues as well when the signal comes from a thread other than the receiver's.
    const auto queued = Qt::QueuedConnection;
    connect(this, &MainWindow::SendNewUsernameToComm, m_communityWorker, &CommunityThread::updateUsername, queued);
    connect(m_communityThread, &QThread::started, m_communityWorker, &CommunityThread::doWork, queued);
    connect(m_communityWorker, &CommunityThread::setNewHeader, this, &MainWindow::updateCommunityHeader, queued);
    connect(m_communityWorker, &CommunityThread::mainAlert, this, &MainWindow::mainAlert, queued);
    connect(m_communityWorker, &CommunityThread::addCommunityItem, this, &MainWindow::addCommunityItem);
    connect(m_communityWorker, &CommunityThread::removeCommunityItem, this, &MainWindow::removeCommunityItem);
    connect(&community, &Community::userOffline, m_communityWorker, &CommunityThread::userOffline);
    // Comes after all connections, because doWork() hangs on the thread's started() signal, which
    // is sent only once.
    WorkerThreads::start(m_communityThread, QThread::LowestPriority);
}

void MainWindow::addCommunityItem(QString itemName, QString coImg)
{
    if (!communityListModel)
        return;
    QString name = itemName;
    QString id;
    // "abc|||17" is shown as "abc" with the id "17". Without the separator, or with nothing after
    // it, the name itself serves as the id.
    if (itemName.contains(QLatin1String("|||"))) {
        const QStringList parts = itemName.split(QStringLiteral("|||"));
        name = parts.value(0);
        id = parts.value(1);
    }
    auto *item = new QStandardItem(QIcon(coImg), name);
    // The private chat reads its partner from this role, so it is filled for each member, first
    // with the name and then with the id if there is one.
    item->setData(name, Qt::UserRole + 100);
    if (!id.isEmpty())
        item->setData(id, Qt::UserRole + 100);
    communityListModel->appendRow(item);
    communityListModel->sort(0, Qt::AscendingOrder);
}

void MainWindow::removeCommunityItem(QString itemName)
{
    if (!communityListModel)
        return;
    // Compares the shown text and not the id, so the bare name is needed here. One row at most is
    // removed, the lowest with that name.
    for (int row = communityListModel->rowCount() - 1; row >= 0; --row) {
        if (communityListModel->item(row, 0)->text() == itemName) {
            communityListModel->removeRow(row);
            return;
        }
    }
}

void MainWindow::updateCommunityHeader(QString stat)
{
    if (communityListModel)
        communityListModel->setHeaderData(0, Qt::Horizontal, stat, Qt::EditRole);
}

void MainWindow::on_CommunityView_customContextMenuRequested(const QPoint &pos)
{
    if (!m_communityMenu) {
        m_communityMenu = new QMenu(this);
        m_communityMenu->addAction(ui->actionPrivate_Nachricht_senden);
    }
    // The menu is built once and reused, so the action has to be set anew each time: it is enabled
    // only when the click fell on a member.
    ui->actionPrivate_Nachricht_senden->setEnabled(ui->CommunityView->indexAt(pos).isValid());
    // The position is relative to the viewport, not to the whole view with its header. popup()
    // returns at once and does not wait for a choice.
    m_communityMenu->popup(ui->CommunityView->viewport()->mapToGlobal(pos));
}

void MainWindow::on_actionPrivate_Nachricht_senden_triggered()
{
    if (!m_privateChats)
        return;
    // A view without a model has no selection model, which counts as nothing selected.
    const QModelIndexList selected = ui->CommunityView->selectionModel()
                                         ? ui->CommunityView->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    // The option test comes first: without acceptance the hint shows even
    // when nothing is selected.
    if (db->getOption(QStringLiteral("private_accepted"), QStringLiteral("0")) != QLatin1String("0")
        && selected.isEmpty())
        return;
    // Reached with an empty id only when private chats are not yet accepted.
    m_privateChats->startChatWith(selected.isEmpty() ? QString()
                                                     : selected.first().data(Qt::UserRole + 100).toString());
}

void MainWindow::showChatPopUp(QString id, QString title, bool forceOpen)
{
    if (m_privateChats)
        m_privateChats->showChatPopUp(id, title, forceOpen);
}
