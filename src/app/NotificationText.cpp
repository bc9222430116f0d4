/*
 * Packs a notification into one string and takes it apart again, decides which sound paths may be
 * played, and hands title, message and sound to the desktop. compose and parse share kSeparator,
 * so text built by one can be read by the other. Output goes to a replacement function if one is
 * set, otherwise to the tray icon or QSound. Both replacements are process-wide and stay in force
 * until they are set again.
 */
#include "NotificationText.h"

#include "common/HtmlEntities.h"

#include <QDir>
#include <QFileInfo>
#include <QSound>
#include <QSystemTrayIcon>

namespace {
const QString kSeparator = QStringLiteral("§§§");
std::function<void(const QString &)> &player()
{
    static std::function<void(const QString &)> p;
    return p;
}
std::function<void(const QString &, const QString &)> &shower()
{
    static std::function<void(const QString &, const QString &)> s;
    return s;
}
}

NotificationText NotificationText::parse(const QString &text)
{
    QString cleaned = htmlUnescape(text);
    cleaned.remove(QStringLiteral("WATCHNEG"));
    // Empty parts are kept so that positions hold: "A§§§§§§s.wav" gives title A, an empty message
    // and sound s.wav. Parts after the third are ignored.
    const QStringList parts = cleaned.split(kSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    NotificationText result;
    if (parts.size() < 2) {
        result.title = QStringLiteral("Kalvento");
        result.message = cleaned;
        return result;
    }
    result.title = parts.at(0);
    result.message = parts.at(1);
    if (parts.size() > 2)
        result.soundPath = parts.at(2);
    return result;
}

QString NotificationText::stripSeparator(const QString &text)
{
    QString t = text;
    t.remove(kSeparator);
    return t;
}

QString NotificationText::compose(const QString &title, const QString &message, const QString &soundPath)
{
    QString text = stripSeparator(title) + kSeparator + stripSeparator(message);
    if (!soundPath.isEmpty())
        text += kSeparator + soundPath;
    return text;
}

bool NotificationText::isAllowedSound(const QString &path, const QStringList &allowedFiles,
                                      const QStringList &allowedFolders)
{
    const QString p = path.trimmed();
    if (p.isEmpty())
        return false;
    if (p.startsWith(QLatin1String(":/")) || p.startsWith(QLatin1String("qrc:/")))
        return !p.contains(QLatin1String(".."));
    // Compared as absolute paths with links unresolved, so a chosen file matches even when it does
    // not exist. A relative path counts from the working directory.
    const QString canonical = QFileInfo(p).absoluteFilePath();
    for (const QString &allowed : allowedFiles) {
        if (!allowed.trimmed().isEmpty() && QFileInfo(allowed.trimmed()).absoluteFilePath() == canonical)
            return true;
    }
    if (!QDir::isAbsolutePath(p))
        return false;
    const QFileInfo file(p);
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !file.isFile())
        return false;
    for (const QString &folder : allowedFolders) {
        const QString root = QFileInfo(folder.trimmed()).canonicalFilePath();
        // The added slash ends the match at a folder border: root /data/s accepts /data/s/a.wav
        // but not /data/s2/a.wav. A missing folder has an empty canonical path and matches
        // nothing.
        if (!root.isEmpty() && real.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString NotificationText::forServer(const QString &text)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The system's balloons show their texts as plain text.
    return text;
#else
    // The desktop's notification service may read markup in them.
    return text.toHtmlEscaped();
#endif
}

void NotificationText::show(QSystemTrayIcon *tray, const QString &title, const QString &message, int ms)
{
    const QString shownTitle = forServer(title);
    const QString shownMessage = forServer(message);
    // An installed shower takes precedence and gets no ms; with neither shower nor tray, nothing
    // is shown.
    if (shower())
        shower()(shownTitle, shownMessage);
    else if (tray)
        tray->showMessage(shownTitle, shownMessage, QSystemTrayIcon::Information, ms);
}

void NotificationText::setShower(std::function<void(const QString &title, const QString &message)> s)
{
    shower() = std::move(s);
}

void NotificationText::playSound(const QString &path)
{
    if (player())
        player()(path);
    else
        QSound::play(path);
}

void NotificationText::setSoundPlayer(std::function<void(const QString &path)> p)
{
    player() = std::move(p);
}
