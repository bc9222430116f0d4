#include "LanguageLoader.h"

#include <QtTest>

// Translators stay installed for the rest of the process, as at start-up;
// each case checks right after its own loader.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageOfLocaleName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("de_DE") << "de_DE" << "de";
        QTest::newRow("en_US") << "en_US" << "en";
        QTest::newRow("bare") << "de" << "de";
        QTest::newRow("empty") << "" << "";
    }

    void languageOfLocaleName()
    {
        QFETCH(QString, locale);
        QTEST(LanguageLoader::languageOf(locale), "language");
    }

    void shippedTranslationsExist_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
        QTest::newRow("it") << "it";
    }

    void shippedTranslationsExist()
    {
        QFETCH(QString, language);
        LanguageLoader probe(QStringLiteral("xx_XX")); // registers the resources
        QTranslator t;
        QVERIFY(t.load(LanguageLoader::programTranslationPath(language)));
    }

    void englishIsInstalledAndLogged()
    {
        QTest::ignoreMessage(QtInfoMsg, "Translator for en_US installed");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Try to load base translation from"));
        LanguageLoader loader(QStringLiteral("en_US"));
        QVERIFY(loader.programTranslationInstalled());
        // A text that exists in the program is translated.
        QCOMPARE(QCoreApplication::translate("main", "Das Programm wurde bereits gestartet."),
                 QStringLiteral("The program is already running."));
        // Qt's platform texts come through our file as well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }

    // No translations folder beside the test, as beside an installed
    // program: Qt's German catalogue comes from Qt's own folder, when the
    // system has it (Debian: qttranslations5-l10n).
    void unknownLanguageKeepsGermanAndStillLooksForBase()
    {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Try to load base translation from"));
        LanguageLoader loader(QStringLiteral("nl_NL"));
        QVERIFY(!loader.programTranslationInstalled());
        const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        QCOMPARE(loader.baseTranslationInstalled(), QFileInfo::exists(qtFolder + QStringLiteral("/qt_de.qm")));
        if (loader.baseTranslationInstalled())
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void baseTranslationFromFolderBesideProgram()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        QDir().mkpath(folder);
        // Any valid .qm will do as Qt's base file: copy one of ours.
        LanguageLoader probe(QStringLiteral("xx_XX"));
        QFile::remove(folder + QStringLiteral("/qt_it.qm"));
        QVERIFY(QFile::copy(LanguageLoader::programTranslationPath(QStringLiteral("it")),
                            folder + QStringLiteral("/qt_it.qm")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Load base translation from"));
        LanguageLoader loader(QStringLiteral("it_IT"));
        QVERIFY(loader.baseTranslationInstalled());
        QDir(folder).removeRecursively();
    }

    // A locale without a catalogue of its own runs in German with Qt's
    // German base translation ("Abbrechen", "Ja", "Nein").
    void withoutCatalogueGermanWithQtsGermanBase_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("POSIX") << "POSIX";
        QTest::newRow("unknown") << "xx_XX";
        QTest::newRow("empty") << "";
    }
    void withoutCatalogueGermanWithQtsGermanBase()
    {
        QFETCH(QString, locale);
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        QDir().mkpath(folder);
        LanguageLoader probe(QStringLiteral("xx_XX"));
        QFile::remove(folder + QStringLiteral("/qt_de.qm"));
        // Any catalogue with texts will do as Qt's German file.
        QVERIFY(QFile::copy(LanguageLoader::programTranslationPath(QStringLiteral("it")),
                            folder + QStringLiteral("/qt_de.qm")));
        LanguageLoader loader(locale);
        QDir(folder).removeRecursively();
        QCOMPARE(loader.language(), QStringLiteral("de"));
        QVERIFY(!loader.programTranslationInstalled());
        QVERIFY(loader.baseTranslationInstalled());
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
