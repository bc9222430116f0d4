#include "LoginBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>

#include <memory>

QT_BEGIN_NAMESPACE
// Qt GUI's own (exported for Qt WebEngine): the context every OpenGL context
// of the program shares its resources with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

QString &moduleFolder()
{
    static QString folder;
    return folder;
}

QOpenGLContext *&shareContext()
{
    static QOpenGLContext *context = nullptr;
    return context;
}

void deleteShareContext()
{
    delete shareContext();
    shareContext() = nullptr;
}

// Qt WebEngine draws through a context that shares with one of the whole
// program. Linked in, it makes it while the application is constructed;
// loaded later, it is made here, right before, so the browser draws as it
// would have.
void provideShareContext()
{
    if (QOpenGLContext::globalShareContext() || shareContext())
        return;
    auto context = std::make_unique<QOpenGLContext>();
    // Without OpenGL the browser draws in software (it says so in the log).
    if (!context->create())
        return;
    shareContext() = context.release();
    qt_gl_set_global_share_context(shareContext());
    qAddPostRoutine(deleteShareContext);
}

LoginBrowserFactory loadFactory(QString *error)
{
    static QLibrary library;
    static LoginBrowserFactory factory = nullptr;
    if (factory)
        return factory;
    provideShareContext();
    library.setFileName(LoginBrowser::moduleFile());
    if (library.load())
        factory = reinterpret_cast<LoginBrowserFactory>(library.resolve(KV_LOGIN_BROWSER_FACTORY));
    if (!factory && error)
        *error = library.errorString();
    return factory;
}

} // namespace

std::unique_ptr<LoginBrowser> LoginBrowser::create(QWidget *parent, const Setup &setup, const Events &events,
                                                   QString *error)
{
    // The program makes its windows as plain raster surfaces (main.cpp); the
    // browser's window must be able to hold the view's OpenGL surface. Only
    // windows made from now on are affected.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    const LoginBrowserFactory factory = loadFactory(error);
    return std::unique_ptr<LoginBrowser>(factory ? factory(parent, setup, events) : nullptr);
}

void LoginBrowser::setModuleFolder(const QString &folder)
{
    moduleFolder() = folder;
}

QString LoginBrowser::moduleFile()
{
    const QString name = QStringLiteral("kalvento_webengine.so");
    if (!moduleFolder().isEmpty())
        return QDir(moduleFolder()).filePath(name);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    if (programFolder.exists(name))
        return programFolder.filePath(name);
    // Installed: <prefix>/bin/kalvento and <prefix>/lib/kalvento/ (the
    // install rules, cmake/KalventoInstall.cmake).
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../lib/kalvento/") + name));
}
