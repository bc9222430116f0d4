#include "AppEnvironment.h"
#include "MainWindow.h"
#include "SingleInstance.h"
#include "StartupTrace.h"
#include "adlist/ItemListWidget.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    StartupTrace::mark("main");
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    // Windows of plain raster surfaces: on X11 a window that could hold
    // OpenGL children is made through GLX, which loads the graphics driver
    // with the first window. Only the log-in browser draws with OpenGL; it
    // lifts this before its window is made (accounts/LoginBrowser.cpp).
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    AppEnvironment::applyStoredScaling();

    QApplication app(argc, argv);
    StartupTrace::mark("application");
    if (AppEnvironment::wantsFusionStyle(app.devicePixelRatio()))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    app.setProperty("Country", QStringLiteral("Germany"));
    // Wayland compositors match the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kalvento.Kalvento"));

    SingleInstance lock;
    if (!lock.tryLock()) {
        QMessageBox box(QMessageBox::Critical, QString(),
                        QCoreApplication::translate("main", "Das Programm wurde bereits gestartet."));
        box.exec();
        return 0;
    }

    QFont font = QApplication::font();
    if (AppEnvironment::raiseSmallFont(font))
        QApplication::setFont(font);

    StartupTrace::mark("window construction");
    MainWindow window;
    if (window.startupFailed())
        return 0;
    StartupTrace::mark("window constructed");
    window.show();
    StartupTrace::watch(&window, window.findChild<ItemListWidget *>(QStringLiteral("itemlist")));
    return app.exec();
}
