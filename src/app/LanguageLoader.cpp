#include "LanguageLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

static void initTranslationResources()
{
    // The translations live in a static library; this pulls them in.
    Q_INIT_RESOURCE(kalvento_translations);
}

// Where Qt's catalogue of the language lies: in "translations" beside the
// program when the build placed it there, else in Qt's own folder (an
// installed program, whose system has Qt's translations installed).
static QString qtTranslationFolder(const QString &catalogue)
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations/");
    if (QFileInfo::exists(beside + catalogue))
        return beside;
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
}

LanguageLoader::LanguageLoader(const QString &localeName)
{
    initTranslationResources();

    // Qt's platform menu and button texts, so that they reach our
    // translation files and through them translate Qt's own texts.
    QCoreApplication::translate("MAC_APPLICATION_MENU", "Services");
    QCoreApplication::translate("MAC_APPLICATION_MENU", "Hide %1");
    QCoreApplication::translate("MAC_APPLICATION_MENU", "Hide Others");
    QCoreApplication::translate("MAC_APPLICATION_MENU", "Show All");
    QCoreApplication::translate("MAC_APPLICATION_MENU", "Preferences...");
    QCoreApplication::translate("MAC_APPLICATION_MENU", "Quit %1");
    QCoreApplication::translate("MAC_APPLICATION_MENU", "About %1");
    QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCoreApplication::translate("QPlatformTheme", "Retry");
    QCoreApplication::translate("QPlatformTheme", "Abort");
    QCoreApplication::translate("QPlatformTheme", "Reset");
    QCoreApplication::translate("QPlatformTheme", "Close");
    QCoreApplication::translate("QPlatformTheme", "Apply");
    QCoreApplication::translate("QPlatformTheme", "&Yes");
    QCoreApplication::translate("QPlatformTheme", "&No");
    QCoreApplication::translate("QPlatformTheme", "OK");
    QCoreApplication::translate("QPlatformTheme", "Help");

    QString language = languageOf(localeName);

    m_program = new QTranslator;
    if (m_program->load(programTranslationPath(language))) {
        if (QCoreApplication::installTranslator(m_program)) {
            m_programInstalled = true;
            qInfo().noquote() << QStringLiteral("Translator for %1 installed").arg(localeName);
        }
    } else {
        // No catalogue of its own ("C", "POSIX", a language we do not
        // ship): the program runs in German, its source language, and
        // Qt's own buttons and dialogs follow in German too.
        language = QStringLiteral("de");
    }
    m_language = language;

    m_base = new QTranslator;
    const QString catalogue = QStringLiteral("qt_") + language + QStringLiteral(".qm");
    const QString folder = qtTranslationFolder(catalogue);
    qInfo() << "Try to load base translation from" << folder;
    if (m_base->load(catalogue, folder)) {
        qInfo() << "Load base translation from" << folder;
        m_baseInstalled = QCoreApplication::installTranslator(m_base);
    }
}

LanguageLoader::~LanguageLoader()
{
    for (QTranslator *translator : { m_program, m_base }) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QString LanguageLoader::languageOf(const QString &localeName)
{
    const int cut = localeName.indexOf(QLatin1Char('_'));
    return cut < 0 ? localeName : localeName.left(cut);
}

QString LanguageLoader::programTranslationPath(const QString &language)
{
    return QStringLiteral(":/languages/languages/TranslationExample_") + language + QStringLiteral(".qm");
}
