/*
 * Opens chat channels in floating windows and answers private posts with a refusal when private
 * chats are switched off. A chat starts either from startChatWith(), which asks the server for the
 * channel id and hands the answer to openChannel(), or from showChatPopUp(), which already has the
 * id. Both end in openChatPopUp(), which reuses the channel's view in m_views or builds a new dock
 * window. Requests go through the static post() on another thread, while their answers are handled
 * in callbacks that may touch widgets.
 */
#include "PrivateChats.h"

#include <QApplication>
#include <QDebug>
#include <QDockWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <exception>

#include "CommunityRequests.h"
#include "CommunityWidget.h"
#include "common/PaletteHelpers.h"
#include "db/Dbfunc.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

// The main window has to be the direct QObject parent, because openChatPopUp() searches its direct
// children by type. The object name plays no part in that search.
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
    // The marker stays outside tr(), so it is the same in every language.
    return QStringLiteral("[DC-N] ") + tr("Dieser Nutzer akzeptiert keine Direktnachrichten");
}

// Entries are weak pointers that turn null when a view is destroyed. They stay in m_views, so they
// are filtered out here.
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
    const QString url = downloadServerUrl(QStringLiteral("/kalvento_v2/v2_getdirectmessagechannel.php"));
    // The token and both ids are copied into the fields here, so the request itself needs neither
    // qApp nor this object.
    const CommunityFields fields{ { QStringLiteral("token"), qApp->property("communityToken").toString() },
                                  { QStringLiteral("id1"), qApp->property("socketUserid").toString() },
                                  { QStringLiteral("id2"), partnerId } };
    // The channel is only looked up (the same for both users every time):
    // "Abbrechen" leaves nothing to tell.
    const QPointer<PrivateChats> self(this);
    // The object may be gone by the time the answer arrives, so the callback goes through the
    // QPointer instead of this.
    PeerWait::start<Reply>(
        m_mainWindow, tr("Der private Chat wird geöffnet..."), [url, fields] { return post(url, fields); },
        [self](const Reply &reply) {
            if (self)
                self->openChannel(reply);
        });
}

// The refusal is read right after the request, as it belongs to the last reply. Being static, the
// function can run on a worker thread without touching members.
PrivateChats::Reply PrivateChats::post(const QString &url, const CommunityFields &fields)
{
    Reply reply;
    reply.body = postCommunityForm(url, fields);
    reply.refusal = lastReplyRefusal();
    return reply;
}

// Tests the answer in three steps, each with its own message and return: a stated refusal, a body
// without "Success", and a missing channel id.
void PrivateChats::openChannel(const Reply &reply)
{
    const QString refused = tr("An diesen Benutzer können keine Nachrichten gesendet werden");
    if (!reply.refusal.isEmpty()) {
        showMessage(m_mainWindow, refused + QStringLiteral(": ") + reply.refusal, 1);
        return;
    }
    if (!reply.body.contains(QLatin1String("Success"))) {
        showMessage(m_mainWindow, refused, 1);
        return;
    }
    // Text that is not a JSON object yields an empty id, and so does a ChannelId that is a number,
    // since toString() converts only JSON strings. An empty id must not go further, because it
    // stands for the main channel.
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body.toUtf8());
    const QString channelId = doc.isObject() ? doc.object().value(QStringLiteral("ChannelId")).toString() : QString();
    if (channelId.isEmpty()) {
        showMessage(m_mainWindow, refused, 1);
        return;
    }
    openChatPopUp(m_db, m_mainWindow, channelId, tr("Privater Chat"), true);
}

// With forceOpen false, a channel that already has a view is left as it is. Unless private chats
// are accepted, no window opens and the refusal is posted into the channel instead, provided there
// is a token.
void PrivateChats::showChatPopUp(QString id, QString title, bool forceOpen)
{
    if (m_db->getOption(QStringLiteral("private_accepted"), QStringLiteral("0")) == QLatin1String("1")) {
        openChatPopUp(m_db, m_mainWindow, id, title, forceOpen);
        return;
    }
    const QString token = qApp->property("communityToken").toString();
    if (token.isEmpty())
        return;
    // The refusal goes out in the background; nobody waits for it, so its
    // answer is only logged.
    const QString url = downloadServerUrl(QStringLiteral("/kalvento_v2/v2_send.php"));
    const CommunityFields fields{ { QStringLiteral("token"), token },
                                  { QStringLiteral("message"), refusalText() },
                                  { QStringLiteral("cid"), id } };
    // The callback captures only the channel id, so it does not depend on this object's members.
    // The logged texts are cut to 100 and 300 characters.
    PeerCall::start<Reply>(this, [url, fields] { return post(url, fields); }, [id](const Reply &reply) {
        if (!reply.body.contains(QLatin1String("Success")))
            qWarning() << "The refusal of a private chat was not taken, channel" << id.left(100)
                       << (reply.refusal.isEmpty() ? reply.body.left(300) : reply.refusal);
    });
}

void openChatPopUp(Dbfunc *db, QWidget *mainWindow, const QString &channelId, const QString &title, bool forceOpen)
{
    if (qApp->property("windowIsOpen").toInt() == 1)
        return;
    auto *chats = mainWindow->findChild<PrivateChats *>(QString(), Qt::FindDirectChildrenOnly);
    if (!chats)
        return;
    try {
        // qAsConst keeps the loop from detaching the shared list. A destroyed view is skipped, so
        // its channel gets a new window below.
        for (const auto &view : qAsConst(chats->m_views)) {
            if (!view || view->channelId() != channelId)
                continue;
            // The function returns with or without forceOpen, which keeps one view per channel.
            // Closing a dock window merely hides it by default, so show() brings it back with its
            // view.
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
        // The main channel, whose id is empty, and dark palettes keep the inherited background.
        if (!channelId.isEmpty() && !isDarkPalette()) {
            QPalette palette = window->palette();
            palette.setColor(QPalette::All, QPalette::Window, Qt::white);
            window->setPalette(palette);
        }
        // The main window is the parent only at first: setWidget() below hands the view to the
        // dock window, which then owns it.
        auto *view = new CommunityWidget(db, mainWindow, channelId, chats->m_community);
        view->setTitle(title);
        view->hostWindow = window;
        view->setOwnerWindow(mainWindow);
        window->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
        window->setAllowedAreas(Qt::NoDockWidgetArea);
        window->setFloating(true);
        window->setWidget(view);
        // Each channel has its own geometry key; channel "57" reads "ChatPopUp/Geometry_57".
        const QByteArray saved = QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"))
                                     .value(QStringLiteral("ChatPopUp/Geometry_") + channelId)
                                     .toByteArray();
        if (saved.isEmpty()) {
            // Without a saved geometry the window sits inside the top right corner of the main
            // window. Both QRect corners are inclusive, hence the width - 1. For a main window at
            // 100,50 that is 1200 wide and a view 400 wide, right is 1299 - 10 = 1289 and left is
            // 890, while top is 80 and bottom 429, giving 400 by 350.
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
        // The view is registered once its window is set up, so an exception before this point
        // leaves no entry for the channel.
        chats->m_views.append(view);
        view->applyTextSize();
        view->refresh();
    } catch (const std::exception &ex) {
        // This is a free function, so tr() is called through PrivateChats to get a translation
        // context.
        showMessage(nullptr, PrivateChats::tr("Chat konnte aufgrund eines Fehlers nicht geöffnet werden: %1")
                                 .arg(QString::fromLocal8Bit(ex.what())),
                    2);
    } catch (...) {
        showMessage(nullptr, PrivateChats::tr("Chat konnte aufgrund eines Fehlers nicht geöffnet werden"), 2);
    }
}
