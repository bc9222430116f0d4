#pragma once

#include <QString>

class QTranslator;

// Installs, once at start-up, the program's own translation (from the
// resources) and Qt's base translation (from "translations" beside the
// program) for one language. German is the source language, so a missing
// file simply leaves the German texts. Lives until the process ends.
class LanguageLoader
{
public:
    explicit LanguageLoader(const QString &localeName);

    // "de_DE" gives "de"; a name without "_" is taken whole.
    static QString languageOf(const QString &localeName);
    static QString programTranslationPath(const QString &language);

    bool programTranslationInstalled() const { return m_programInstalled; }
    bool baseTranslationInstalled() const { return m_baseInstalled; }

private:
    QTranslator *m_program = nullptr;
    QTranslator *m_base = nullptr;
    bool m_programInstalled = false;
    bool m_baseInstalled = false;
};
