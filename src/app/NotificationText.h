#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QSystemTrayIcon;

// The text every sender hands to the desktop notification: title, "§§§",
// message, and optionally "§§§" and the path of a sound file.
struct NotificationText
{
    QString title;
    QString message;
    QString soundPath;

    // Decodes entities, drops "WATCHNEG" and splits the parts. A text without
    // a separator is a message under the title "Kalvento".
    static NotificationText parse(const QString &text);
    // Builds a notification text; the outside parts lose any separator they
    // hold, so an ad title or a partner name cannot add parts of its own.
    static QString compose(const QString &title, const QString &message, const QString &soundPath = QString());
    // Removes every separator from a text that came from outside.
    static QString stripSeparator(const QString &text);
    // Only the program's own sounds are played: sounds from its resources
    // (":/…", "qrc:/…"), the files named in allowedFiles (the sound files
    // chosen in the settings) and existing files inside one of
    // allowedFolders (the data directory, where the search agents' sounds
    // lie), links resolved; anything else is refused.
    static bool isAllowedSound(const QString &path, const QStringList &allowedFiles,
                               const QStringList &allowedFolders = QStringList());

    // Shows a desktop notification. Title and message carry outside text
    // (buyer names, first lines of messages, search results, peers' errors)
    // and the desktop's notification service (freedesktop notifications)
    // may read markup in them: there both go out escaped (forServer), so
    // every tag arrives as its characters. Windows and macOS show their
    // balloons as plain text and get the texts as they are. Tests install
    // their own shower, which gets the texts as the service would.
    static void show(QSystemTrayIcon *tray, const QString &title, const QString &message, int ms);
    static QString forServer(const QString &text);
    static void setShower(std::function<void(const QString &title, const QString &message)> shower);

    // Plays a sound file once, fire and forget; tests install their own player.
    static void playSound(const QString &path);
    static void setSoundPlayer(std::function<void(const QString &path)> player);
};
