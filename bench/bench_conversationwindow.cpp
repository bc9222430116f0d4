#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "FakeMobileApi.h"
#include "FakePublicPages.h"

#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "messages/ConversationPopUp.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>

// Conversation windows opened in turn (50 messages each), every other one
// about the own eBay Kleinanzeigen ad (public profile) and the others about
// another user's ad (stock list and ad page), the fakes answering after
// 100 ms. Figures: the time until a window is on screen with its messages,
// painted (its side panel fills afterwards from the event loop), the time
// until the side panel is filled, and the heap per
// hidden window after many were opened. KV_BENCH_CONVERSATIONWINDOW_FULL=1
// opens 200 windows with latency and 500 for the memory; the default 20
// and 50.
namespace {

QString record(int n)
{
    QJsonArray messages;
    for (int i = 0; i < 50; ++i)
        messages.append(QJsonObject{ { QStringLiteral("boundness"), i % 2 ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND") },
                                     { QStringLiteral("type"), QStringLiteral("MESSAGE") },
                                     { QStringLiteral("textShort"),
                                       QStringLiteral("Nachricht %1 zu Anzeige %2: Ist das Sofa noch zu haben? Ich könnte am Samstag "
                                                      "vorbeikommen, siehe https://example.org/sofa/%1")
                                           .arg(i)
                                           .arg(n) },
                                     { QStringLiteral("receivedDate"),
                                       QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(i * 600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) } });
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { QStringLiteral("messages"), messages } }).toJson(QJsonDocument::Compact));
}

} // namespace

KV_BENCH("conversationwindow")
{
    const bool full = qEnvironmentVariableIntValue("KV_BENCH_CONVERSATIONWINDOW_FULL") == 1;
    const int timed = full ? 200 : 20;
    const int kept = full ? 500 : 50;
    setMessageBoxHandler([](const MessageBoxRequest &) { return true; });

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *fixture = new EbayKlFixture;
    auto *profiles = new FakeMobileApi;
    profiles->install();
    profiles->addAccount(fixture->account.username, QStringLiteral("Geheim+1 &x"));
    auto *pages = new FakePublicPages;
    pages->install();
    const int account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", fixture->account.username },
                                           { "password", fixture->account.password }, { "active", 1 } },
                                         QStringLiteral("accounts"));
    AccountDatabase::storeToken(*db, account, fixture->account.token);

    const int total = timed + kept;
    QStringList ids;
    db->database.transaction();
    for (int n = 0; n < total; ++n) {
        const bool own = n % 2 == 0;
        const QString user = QString::number(1000 + n);
        if (own)
            profiles->addProfile(user, FakeMobileApi::sampleProfile());
        else
            pages->setSellerPage(user, FakePublicPages::sampleSellerPage());
        pages->setAdPage(QString::number(5000 + n), FakePublicPages::sampleAdPage());
        ids << QString::number(db->insertRecord({ { "account", account }, { "platform", "eBay Kleinanzeigen" },
                                                  { "cid", QStringLiteral("c-%1").arg(n) }, { "adid", QString::number(5000 + n) },
                                                  { "adtitle", QStringLiteral("Sofa %1").arg(n) }, { "role", own ? "seller" : "buyer" },
                                                  { "buyername", "Erika" }, { "useridbuyer", own ? user : QStringLiteral("7") },
                                                  { "sellername", "Max" }, { "useridseller", own ? QStringLiteral("7") : user },
                                                  { "receiveddate", "2024-03-10 12:00:00" }, { "jsontextdata", record(n) } },
                                                QStringLiteral("conversationsx")));
    }
    db->database.commit();

    QMainWindow main;
    main.resize(1400, 900);
    main.show();
    QCoreApplication::processEvents();

    auto openInTurn = [&](int from, int count, double *shownWorst, double *shownSum, double *openSum) {
        for (int i = from; i < from + count; ++i) {
            QElapsedTimer t;
            t.start();
            // Shown: the window on screen with its messages, painted; the
            // side panel follows from the event loop.
            openConversationPopUp(db.get(), &main, ids.at(i));
            ConversationPopUp *w = nullptr;
            for (ConversationPopUp *candidate : conversationPopUps(&main))
                if (candidate->conversationId == ids.at(i))
                    w = candidate;
            if (!w)
                continue;
            // What the event loop does first: the layout shows the new
            // widgets; then the paint (the side panel's timer comes after).
            QCoreApplication::sendPostedEvents();
            if (w->dock)
                w->dock->repaint();
            const double shown = (w->dock && w->dock->isVisible() && !w->paneWidgets.isEmpty()) ? t.nsecsElapsed() / 1e6 : -1;
            while (w->sidePanelIsPending() && t.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            const double opened = t.nsecsElapsed() / 1e6;
            const double seen = shown < 0 ? opened : shown;
            if (shownWorst)
                *shownWorst = qMax(*shownWorst, seen);
            if (shownSum)
                *shownSum += seen;
            if (openSum)
                *openSum += opened;
            // The user reads it and closes it; it stays hidden in the list.
            w->dock->hide();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };

    fixture->relay.server().latencyMs = 100;
    profiles->server().latencyMs = 100;
    pages->server().latencyMs = 100;
    double worst = 0, sum = 0, openSum = 0;
    openInTurn(0, timed, &worst, &sum, &openSum);
    BenchRegistry::report(QStringLiteral("conversation window: shown and painted with its messages (50 messages, side panel at 100 ms), mean of %1").arg(timed),
                          sum / timed, "ms");
    BenchRegistry::report(QStringLiteral("conversation window: messages shown, slowest"), worst, "ms");
    BenchRegistry::report(QStringLiteral("conversation window: side panel filled, mean"), openSum / timed, "ms");

    profiles->server().latencyMs = 0;
    pages->server().latencyMs = 0;
    const double before = BenchRegistry::heapInUseMb();
    openInTurn(timed, kept, nullptr, nullptr, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double after = BenchRegistry::heapInUseMb();
    BenchRegistry::report(QStringLiteral("conversation window: hidden windows kept"), conversationPopUps(&main).size(), "windows");
    BenchRegistry::report(QStringLiteral("conversation window: heap per hidden window (%1 windows)").arg(kept),
                          (after - before) * 1024.0 / kept, "KB");

    for (QDockWidget *dock : main.findChildren<QDockWidget *>())
        delete dock;
    setMessageBoxHandler({});
    ServiceEndpoints::instance().reload();
}
