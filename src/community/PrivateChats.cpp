#include "PrivateChats.h"

#include <QApplication>
#include <QDockWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <exception>

#include "CommunityRequests.h"
#include "CommunityWidget.h"
#include "common/PaletteHelpers.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

PrivateChats::PrivateChats(Dbfunc *db, QWidget *mainWindow, Community *community)
    : QObject(mainWindow)
    , m_db(db)
    , m_mainWindow(mainWindow)
    , m_community(community)
{
    setObjectName(QStringLiteral("privateChats"));
}

QString PrivateChats::refusalText()
{
    return QStringLiteral("[DC-N] ") + tr("Dieser Nutzer akzeptiert keine Direktnachrichten");
}

QList<CommunityWidget *> PrivateChats::views() const
{
    QList<CommunityWidget *> list;
    for (const auto &view : m_views)
        if (view)
            list.append(view);
    return list;
}

void PrivateChats::startChatWith(const QString &partnerId)
{
    if (m_db->getOption(QStringLiteral("private_accepted"), QStringLiteral("0")) == QLatin1String("0")) {
        showMessage(m_mainWindow,
                    tr("Um private Nachrichten zu senden, musst Du selbst Nachrichten akzeptieren. Klicke auf "
                       "Community, Community Einstellungen, um diese zu aktivieren"),
                    1);
        return;
    }
    if (partnerId.isEmpty())
        return;
    const QString reply
        = postCommunityForm(downloadServerUrl(QStringLiteral("/kalvento_v2/v2_getdirectmessagechannel.php")),
                            { { QStringLiteral("token"), qApp->property("communityToken").toString() },
                              { QStringLiteral("id1"), qApp->property("socketUserid").toString() },
                              { QStringLiteral("id2"), partnerId } });
    const QString refused = tr("An diesen Benutzer können keine Nachrichten gesendet werden");
    if (!reply.contains(QLatin1String("Success"))) {
        showMessage(m_mainWindow, refused, 1);
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    const QString channelId = doc.isObject() ? doc.object().value(QStringLiteral("ChannelId")).toString() : QString();
    if (channelId.isEmpty()) {
        showMessage(m_mainWindow, refused, 1);
        return;
    }
    openChatPopUp(m_db, m_mainWindow, channelId, tr("Privater Chat"), true);
}

void PrivateChats::showChatPopUp(QString id, QString title, bool forceOpen)
{
    if (m_db->getOption(QStringLiteral("private_accepted"), QStringLiteral("0")) == QLatin1String("1")) {
        openChatPopUp(m_db, m_mainWindow, id, title, forceOpen);
        return;
    }
    const QString token = qApp->property("communityToken").toString();
    if (token.isEmpty())
        return;
    postCommunityForm(downloadServerUrl(QStringLiteral("/kalvento_v2/v2_send.php")),
                      { { QStringLiteral("token"), token },
                        { QStringLiteral("message"), refusalText() },
                        { QStringLiteral("cid"), id } });
}

void openChatPopUp(Dbfunc *db, QWidget *mainWindow, const QString &channelId, const QString &title, bool forceOpen)
{
    if (qApp->property("windowIsOpen").toInt() == 1)
        return;
    auto *chats = mainWindow->findChild<PrivateChats *>(QString(), Qt::FindDirectChildrenOnly);
    if (!chats)
        return;
    try {
        for (const auto &view : qAsConst(chats->m_views)) {
            if (!view || view->channelId() != channelId)
                continue;
            if (forceOpen) {
                view->refresh();
                if (view->hostWindow) {
                    view->hostWindow->show();
                    view->hostWindow->activateWindow();
                    view->hostWindow->raise();
                }
            }
            return;
        }
        auto *window = new QDockWidget(mainWindow);
        window->setWindowTitle(title);
        if (!channelId.isEmpty() && !isDarkPalette()) {
            QPalette palette = window->palette();
            palette.setColor(QPalette::All, QPalette::Window, Qt::white);
            window->setPalette(palette);
        }
        auto *view = new CommunityWidget(db, mainWindow, channelId, chats->m_community);
        view->setTitle(title);
        view->hostWindow = window;
        view->setOwnerWindow(mainWindow);
        window->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
        window->setAllowedAreas(Qt::NoDockWidgetArea);
        window->setFloating(true);
        window->setWidget(view);
        const QByteArray saved = QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"))
                                     .value(QStringLiteral("ChatPopUp/Geometry_") + channelId)
                                     .toByteArray();
        if (saved.isEmpty()) {
            const QRect main = mainWindow->geometry();
            const int width = view->width();
            const int right = main.right() - 10;
            window->setGeometry(QRect(QPoint(right - (width - 1), main.top() + 30),
                                      QPoint(right, main.top() + 379)));
        } else {
            window->restoreGeometry(saved);
        }
        window->show();
        window->raise();
        window->activateWindow();
        chats->m_views.append(view);
        view->applyTextSize();
        view->refresh();
    } catch (const std::exception &ex) {
        showMessage(nullptr, PrivateChats::tr("Chat konnte aufgrund eines Fehlers nicht geöffnet werden: %1")
                                 .arg(QString::fromLocal8Bit(ex.what())),
                    2);
    } catch (...) {
        showMessage(nullptr, PrivateChats::tr("Chat konnte aufgrund eines Fehlers nicht geöffnet werden"), 2);
    }
}
