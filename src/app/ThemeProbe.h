#pragma once

#include <QVariant>

// Asks the desktop whether it uses a dark app theme. On Windows it reads
// "AppsUseLightTheme" from the personalisation key of the registry; elsewhere
// it answers from the desktop's palette (0 for dark, 1 for light). Tests put
// a probe of their own in place with setCurrent().
class ThemeProbe
{
public:
    virtual ~ThemeProbe();

    // The value of "AppsUseLightTheme"; invalid when the desktop says nothing.
    virtual QVariant appsUseLightTheme() const;

    // The probe in use: the one set, else the system probe.
    static ThemeProbe *current();
    // Not owned; nullptr restores the system probe.
    static void setCurrent(ThemeProbe *probe);
};
