#include "LanguageLoader.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The build places Qt's own translations beside this test as beside the
// program. Translators stay installed for the rest of the process, as at
// start-up; each case checks right after its own loader, the newest
// translator answering first.
class TestQtTranslations : public QObject
{
    Q_OBJECT

    static QString folder()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/");
    }

    static QString buttonText(QDialogButtonBox::StandardButton which)
    {
        QDialogButtonBox box(which);
        return box.button(which)->text();
    }

private slots:
    void initTestCase()
    {
        for (const char *language : { "de", "en", "it" }) {
            const QString file = folder() + QStringLiteral("qt_%1.qm").arg(QLatin1String(language));
            QVERIFY2(QFile::exists(file), qPrintable(file + QStringLiteral(" was not placed by the build")));
        }
    }

    // A catalogue whose module files are missing does not load: the program
    // starts all the same and Qt's dialogs keep their English texts.
    void catalogueWithoutItsModulesKeepsEnglish()
    {
        const QString module = folder() + QStringLiteral("qtbase_de.qm");
        const QString aside = module + QStringLiteral(".aside");
        QVERIFY(QFile::rename(module, aside));
        struct Restore {
            QString from, to;
            ~Restore() { QFile::rename(from, to); }
        } restore{ aside, module };

        LanguageLoader loader(QStringLiteral("de_DE"));
        QVERIFY(!loader.baseTranslationInstalled());
        QCOMPARE(buttonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    }

    void qtTextsInProgramLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<bool>("installed");
        // English first: a language loaded later answers before it. Qt's
        // English file is empty, so the application does not take it; the
        // English texts are Qt's own.
        QTest::newRow("en_GB") << "en_GB" << "Cancel" << "&Yes" << "Look in:" << false;
        // No catalogue of the program's own: German, Qt's texts too.
        QTest::newRow("C") << "C" << "Abbrechen" << "&Ja" << "Suchen in:" << true;
        QTest::newRow("POSIX") << "POSIX" << "Abbrechen" << "&Ja" << "Suchen in:" << true;
        QTest::newRow("it_IT") << "it_IT" << "Annulla" << "&Sì" << "Cerca in:" << true;
        QTest::newRow("de_DE") << "de_DE" << "Abbrechen" << "&Ja" << "Suchen in:" << true;
    }

    void qtTextsInProgramLanguage()
    {
        QFETCH(QString, locale);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Load base translation from"));
        LanguageLoader loader(locale);
        QTEST(loader.baseTranslationInstalled(), "installed");
        QTEST(buttonText(QDialogButtonBox::Cancel), "cancel");
        QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QTEST(question.button(QMessageBox::Yes)->text(), "yes");
        QTEST(QCoreApplication::translate("QFileDialog", "Look in:"), "lookIn");
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
