/*
 * Decides whether the dark look is wanted and builds it. The decision works on plain values:
 * darkModeSetting() reads the file, the caller supplies the desktop's value, and isWanted()
 * combines both. apply() takes no decision itself; it installs style, palette and menu rules on
 * the running application, which must already exist.
 */
#include "DarkTheme.h"

#include <QApplication>
#include <QSettings>
#include <QStyleFactory>

int DarkTheme::darkModeSetting(const QString &dataPath)
{
    // The file name is appended as it is, so dataPath has to end with a separator.
    QSettings local(dataPath + QStringLiteral("local.setup"), QSettings::IniFormat);
    return local.value(QStringLiteral("darkmode"), -1).toInt();
}

bool DarkTheme::isWanted(int darkModeSetting, const QVariant &appsUseLightTheme)
{
    if (darkModeSetting == 1)
        return true;
    // A stored 0 stays light whatever the desktop says. With -1 a desktop value that could not be
    // read counts as light, which is why validity is tested before the comparison with 0.
    return darkModeSetting == -1 && appsUseLightTheme.isValid() && appsUseLightTheme == QVariant(0);
}

QPalette DarkTheme::palette()
{
    QPalette p;
    const QColor grey(127, 127, 127);
    // This writes the active, inactive and disabled groups at once. A disabled() call for the same
    // role must therefore come after it, or its grey would be overwritten.
    const auto all = [&p](QPalette::ColorRole role, const QColor &colour) {
        p.setBrush(QPalette::All, role, QBrush(colour));
    };
    const auto disabled = [&p](QPalette::ColorRole role, const QColor &colour) {
        p.setBrush(QPalette::Disabled, role, QBrush(colour));
    };
    all(QPalette::Window, QColor(53, 53, 53));
    all(QPalette::WindowText, QColor(233, 233, 233));
    disabled(QPalette::WindowText, grey);
    all(QPalette::Base, QColor(42, 42, 42));
    all(QPalette::AlternateBase, QColor(66, 66, 66));
    all(QPalette::ToolTipBase, Qt::white);
    all(QPalette::ToolTipText, Qt::white);
    all(QPalette::Text, Qt::white);
    disabled(QPalette::Text, grey);
    all(QPalette::Dark, QColor(35, 35, 35));
    all(QPalette::Shadow, QColor(20, 20, 20));
    all(QPalette::Button, QColor(53, 53, 53));
    all(QPalette::ButtonText, Qt::white);
    disabled(QPalette::ButtonText, grey);
    all(QPalette::BrightText, Qt::red);
    all(QPalette::Link, QColor(42, 130, 218));
    all(QPalette::Highlight, QColor(0, 86, 149));
    // A selection in a disabled view turns grey instead of blue, matching the grey text set for it
    // below.
    disabled(QPalette::Highlight, QColor(80, 80, 80));
    all(QPalette::HighlightedText, Qt::white);
    disabled(QPalette::HighlightedText, grey);
    return p;
}

QString DarkTheme::menuStyleSheet()
{
    // Builds one rule from a selector and a resource path, in the form selector {  image:
    // url("path");}. Only unchecked states get an image here.
    const auto indicator = [](const QString &selector, const QString &image) {
        return selector + QStringLiteral(" {  image: url(\"") + image + QStringLiteral("\");}");
    };
    // name() gives the colour as #rrggbb, the form a style sheet takes: 66, 66, 66 becomes
    // #424242. These rules repeat palette tones as literals, so a change to the palette does not
    // reach the menus by itself.
    return QStringLiteral("QMenu::separator { background-color: ") + QColor(66, 66, 66).name()
           + QStringLiteral("; height: 1px; color: #F0F0F0;}")
           + QStringLiteral("QMenu::item {background-color: ") + QColor(42, 42, 42).name()
           + QStringLiteral(";}") + QStringLiteral("QMenu::item:selected {color: ")
           + QColor(233, 233, 233).name() + QStringLiteral("; background-color: ")
           + QColor(10, 96, 149).name() + QStringLiteral(";}")
           + indicator(QStringLiteral("QMenu::indicator:non-exclusive:unchecked"),
                       QStringLiteral(":/styleimg/styleimg/checkbox_unchecked.png"))
           + indicator(QStringLiteral("QMenu::indicator:non-exclusive:unchecked:selected"),
                       QStringLiteral(":/styleimg/styleimg/checkbox_unchecked_disabled.png"))
           + indicator(QStringLiteral("QMenu::indicator:exclusive:unchecked"),
                       QStringLiteral(":/styleimg/styleimg/radio_unchecked.png"))
           + indicator(QStringLiteral("QMenu::indicator:exclusive:unchecked:selected"),
                       QStringLiteral(":/styleimg/styleimg/radio_unchecked_disabled.png"));
}

void DarkTheme::apply()
{
    // The style goes first because changing the application style can reset the palette, which
    // would undo the dark colours. The application takes ownership of the created style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette());
    qApp->setStyleSheet(menuStyleSheet());
}
