#include "AppEnvironment.h"
#include "MainWindow.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    AppEnvironment::applyStoredScaling();

    QApplication app(argc, argv);
    if (AppEnvironment::wantsFusionStyle(app.devicePixelRatio()))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    app.setProperty("Country", QStringLiteral("Germany"));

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

    MainWindow window;
    if (window.startupFailed())
        return 0;
    window.show();
    return app.exec();
}
