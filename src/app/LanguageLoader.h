#pragma once

#include <QString>

class QTranslator;

// Installs, once at start-up, the program's own translation (from the
// resources) and Qt's base translation (from "translations" beside the
// program, else from Qt's own translation folder) for one language. German is the source language: a language
// without a catalogue of its own runs in German, with Qt's German base
// translation. Its translators stay installed while it lives.
class LanguageLoader
{
public:
    explicit LanguageLoader(const QString &localeName);
    // Removes its translators: the texts follow the loader made after it.
    ~LanguageLoader();
    LanguageLoader(const LanguageLoader &) = delete;
    LanguageLoader &operator=(const LanguageLoader &) = delete;

    // "de_DE" gives "de"; a name without "_" is taken whole.
    static QString languageOf(const QString &localeName);
    static QString programTranslationPath(const QString &language);

    bool programTranslationInstalled() const { return m_programInstalled; }
    bool baseTranslationInstalled() const { return m_baseInstalled; }
    // The language the program runs in ("de" when the asked one has no
    // catalogue).
    QString language() const { return m_language; }

private:
    QTranslator *m_program = nullptr;
    QTranslator *m_base = nullptr;
    bool m_programInstalled = false;
    bool m_baseInstalled = false;
    QString m_language;
};
