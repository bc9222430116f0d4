#pragma once

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// A home of its own for a test that builds the real main window: the data
// directory under a temporary XDG_DATA_HOME, the settings beside it.
class ProgramHome
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("share/Kalvento/")); }

    // Points the program's data and settings at this home.
    bool use() const
    {
        if (!m_dir.isValid())
            return false;
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("share"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
        return QDir().mkpath(dataDir());
    }

    // The program of this home uses the MySQL database of these settings,
    // reached on port (a relay in front of the server, say).
    bool useMySql(MySqlSettings settings, int port) const
    {
        settings.port = port;
        return port > 0 && settings.write(dataDir() + QStringLiteral("mysql.setup"));
    }

    // The database as after a first start whose privacy terms were
    // accepted; fill writes what the test needs before the window opens.
    void accepted(const std::function<void(Dbfunc &)> &fill = {}) const
    {
        {
            Dbfunc db(dataDir(), nullptr);
            db.setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
            if (fill)
                fill(db);
        }
        Dbfunc::removeAllConnections();
    }

    // A start without accounts offers the settings dialog: closes it
    // whenever it comes up, for as long as owner lives.
    static void rejectSettingsDialogs(QObject *owner)
    {
        auto *timer = new QTimer(owner);
        QObject::connect(timer, &QTimer::timeout, owner, [] {
            if (auto *setup = qobject_cast<Setup *>(QApplication::activeModalWidget()))
                setup->reject();
        });
        timer->start(20);
    }

    // Right after the window of such a start is built: waits until that
    // dialog came and went, so that no later test meets it in place of a
    // dialog of its own.
    template <typename Window>
    static bool startSettingsDone(Window *window)
    {
        QSignalSpy closed(window, &Window::settingsClosed);
        return closed.wait(10000) || closed.count() > 0;
    }

    // An action that ended the program (QCoreApplication::quit) leaves the
    // quit flag set, which ends every later local event loop of this test
    // process at once, as in a program that is going down. The next start
    // is a new process: exec() clears the flag again.
    static void endedProgramRestarts()
    {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

private:
    QTemporaryDir m_dir;
};
