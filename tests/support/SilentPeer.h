#pragma once

// A peer that accepts every connection and never answers, and what a test
// sees while the program waits for it: the busy dialog over the window,
// the window's thread serving its events, and "Abbrechen". Header-only.

#include "BusyWait.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QPixmap>
#include <QScreen>
#include <QGuiApplication>
#include <QtTest>

#include <functional>

class SilentPeer
{
public:
    SilentPeer() { m_server.listen(QHostAddress::LocalHost, 0); }
    bool isListening() const { return m_server.isListening(); }
    QString url(const QString &path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Connections accepted so far (kept open, never answered).
    int connections()
    {
        while (m_server.hasPendingConnections())
            m_server.nextPendingConnection();
        return m_server.findChildren<QTcpSocket *>().size();
    }

    struct Seen
    {
        bool asked = false;          // a connection reached the peer
        bool dialogShown = false;    // the busy dialog was over the window
        qint64 longestGapMs = -1;    // the window's thread away from its events
        int ticks = 0;               // a 10 ms timer's ticks within 300 ms
        qint64 closedAfterMs = -1;   // from the click on "Abbrechen" to the dialog gone
        qint64 returnedAfterMs = -1; // from that click until start had returned
    };

    // Runs start (which may wait in a loop of its own until its request
    // has ended, or return at once); once the request reached the peer,
    // looks at the window for 300 ms and clicks "Abbrechen".
    Seen cancelWhenAsked(QWidget *window, const std::function<void()> &start)
    {
        Seen seen;
        bool looked = false;
        QElapsedTimer sinceCancel;
        // Looks only once the request is out: start may serve events
        // before it sends (a nested loop of its own).
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (connections() == 0)
                return;
            poll.stop();
            seen.asked = true;
            int ticks = 0;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
            tick.start(10);
            seen.longestGapMs = BusyWait::longestGapWithin(300);
            seen.ticks = ticks;
            const QPointer<QProgressDialog> dialog = BusyWait::dialogOver(window);
            seen.dialogShown = dialog && dialog->isVisible();
            // KV_SCREENSHOT=<folder>: the screen as the seller sees the wait.
            if (dialog && !qEnvironmentVariableIsEmpty("KV_SCREENSHOT")) {
                static int shot = 0;
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QStringLiteral("%1/silent-%2-%3.png")
                        .arg(qEnvironmentVariable("KV_SCREENSHOT"), QString::fromLatin1(QTest::currentDataTag()))
                        .arg(++shot));
            }
            sinceCancel.start();
            if (BusyWait::clickCancel(dialog)) {
                while (dialog && dialog->isVisible() && sinceCancel.elapsed() < 5000)
                    QTest::qWait(1);
                seen.closedAfterMs = sinceCancel.elapsed();
            }
            looked = true;
        });
        poll.start(10);
        start();
        QElapsedTimer waited;
        waited.start();
        while (!looked && waited.elapsed() < 20000)
            QTest::qWait(10);
        if (sinceCancel.isValid())
            seen.returnedAfterMs = sinceCancel.elapsed();
        return seen;
    }

private:
    QTcpServer m_server;
};

// The checks every silent-peer walk shares.
#define KV_VERIFY_CANCELLED_AT_ONCE(seen)                                                                              \
    do {                                                                                                               \
        QVERIFY((seen).asked);                                                                                         \
        QVERIFY((seen).dialogShown);                                                                                   \
        QVERIFY2((seen).longestGapMs < BusyWait::kAnswersWithinMs, qPrintable(QString::number((seen).longestGapMs))); \
        QVERIFY2((seen).ticks >= 10, qPrintable(QString::number((seen).ticks)));                                      \
        QVERIFY2((seen).closedAfterMs >= 0 && (seen).closedAfterMs < BusyWait::kAnswersWithinMs,                       \
                 qPrintable(QString::number((seen).closedAfterMs)));                                                   \
        QVERIFY2((seen).returnedAfterMs >= 0 && (seen).returnedAfterMs < 2000,                                         \
                 qPrintable(QString::number((seen).returnedAfterMs)));                                                 \
    } while (false)
