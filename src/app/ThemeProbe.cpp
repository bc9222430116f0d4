/*
 * Answers whether the desktop is light or dark, from the registry on Windows and from the palette
 * elsewhere, through one probe that can be swapped for the whole program.
 */
#include "ThemeProbe.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSettings>

namespace {
ThemeProbe *g_probe = nullptr;
}

ThemeProbe::~ThemeProbe() = default;

QVariant ThemeProbe::appsUseLightTheme() const
{
#ifdef Q_OS_WIN
    QSettings personalize(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                         "CurrentVersion\\Themes\\Personalize"),
                          QSettings::NativeFormat);
    return personalize.value(QStringLiteral("AppsUseLightTheme"));
#else
    // The palette needs a GUI application; without one the answer is the invalid QVariant.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QVariant();
    const QPalette desktop = QGuiApplication::palette();
    // Window 40 under text 230 gives 0 (dark); equal lightness counts as light.
    const bool dark = desktop.color(QPalette::Window).lightness()
                      < desktop.color(QPalette::WindowText).lightness();
    return QVariant(dark ? 0 : 1);
#endif
}

ThemeProbe *ThemeProbe::current()
{
    static ThemeProbe systemProbe;
    return g_probe ? g_probe : &systemProbe;
}

void ThemeProbe::setCurrent(ThemeProbe *probe)
{
    g_probe = probe;
}
