#include "InstalledProgram.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

// The installed program on an X display: its windows carry the class that
// the desktop entry's StartupWMClass names, so that the desktop puts them
// under the menu's entry and its icon. The classes are read with xwininfo
// and xprop (Debian: x11-utils).
class TestInstalledWindow : public QObject
{
    Q_OBJECT

private:
    // The WM_CLASS values ("instance", "class") of the display's windows.
    static QSet<QString> windowClasses()
    {
        QSet<QString> classes;
        const QString tree = InstalledProgram::runTool(
            QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
        QRegularExpression id(QStringLiteral("^\\s*(0x[0-9a-f]+)\\s"), QRegularExpression::MultilineOption);
        for (auto match = id.globalMatch(tree); match.hasNext();) {
            const QString said = InstalledProgram::runTool(QStringLiteral("xprop"),
                { QStringLiteral("-id"), match.next().captured(1), QStringLiteral("WM_CLASS") });
            const QRegularExpressionMatch value
                = QRegularExpression(QStringLiteral("WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\"")).match(said);
            if (value.hasMatch())
                classes.insert(value.captured(2));
        }
        return classes;
    }

private slots:
    void windowClassIsTheDesktopEntrys()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("xprop and xwininfo are not installed (Debian: x11-utils)");
        InstalledProgram program;
        QString error;
        QVERIFY2(program.install(&error), qPrintable(error));
        QSettings entry(
            program.file(QStringLiteral("share/applications/de.kalvento.Kalvento.desktop")), QSettings::IniFormat);
        const QString wmClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QVERIFY(!wmClass.isEmpty());
        QSet<QString> classes;
        QVERIFY2(program.runUntilMapped(
                     QStringLiteral("xcb"), [&classes] { classes = windowClasses(); }, &error),
            qPrintable(error));
        QCOMPARE(classes, QSet<QString>({ wmClass }));
    }
};

QTEST_GUILESS_MAIN(TestInstalledWindow)
#include "tst_installedwindow_xvfb.moc"
