#pragma once

#include <QPalette>
#include <QString>
#include <QVariant>

// The program's own dark look: Fusion style, a dark palette and menu rules.
class DarkTheme
{
public:
    // "darkmode" of "local.setup" in the data directory: 1 dark, 0 light,
    // -1 (also when missing) follow the desktop.
    static int darkModeSetting(const QString &dataPath);

    // Dark when the setting says so, or when it follows the desktop and the
    // desktop's "AppsUseLightTheme" equals 0.
    static bool isWanted(int darkModeSetting, const QVariant &appsUseLightTheme);

    static QPalette palette();
    static QString menuStyleSheet();

    // Makes Fusion, the palette and the menu style sheet the application's.
    static void apply();
};
