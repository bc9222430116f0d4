#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class JtlLookups;
class QComboBox;

// The source lists of the JTL-Wawi dialog (price, description, title, stock
// handling, picture set): their built-in entries, the entries read from the
// JTL-Wawi database, and the stored value that no entry carries. Such a
// value (a free field removed in JTL-Wawi, or a list whose database entries
// could not be read) gets an entry "Unbekanntes Feld" of its own and becomes
// current, so saving the dialog untouched writes it back. A later
// successful connection test still fills the list and takes the stored
// value over when the database offers it.
class JtlSetupLists
{
    Q_DECLARE_TR_FUNCTIONS(SetupJtl)

public:
    JtlSetupLists(QComboBox *price, QComboBox *description, QComboBox *title, QComboBox *stock, QComboBox *pictures);

    // Empties the five lists, gives them their built-in entries and makes
    // the first one current.
    void reset();

    // The entries the JTL-Wawi database offers the lists (read on any
    // thread, with the database's default language).
    struct DatabaseEntries
    {
        QStringList texts;
        QStringList prices;
        QMap<int, QString> pictureSets;
    };
    static DatabaseEntries read(JtlLookups &lookups);
    // Appends the database entries to every list that holds none yet.
    void fillFromDatabase(const DatabaseEntries &entries);

    // Makes the entry carrying the stored value current (compared as a
    // number); a value no entry carries gets an "Unbekanntes Feld" entry.
    static void selectStored(QComboBox *box, int value);
private:
    static void addBuiltIn(QComboBox *box, const QList<QPair<int, QString>> &entries, bool textData);
    static void appendFields(QComboBox *box, const QStringList &fields);
    static void appendPlatforms(QComboBox *box, const QMap<int, QString> &platforms);
    static bool holdsDatabaseEntries(const QComboBox *box);
    // Removes the "Unbekanntes Feld" entries, runs fill and makes the value
    // that was current current again (an unknown entry when the filled list
    // still lacks it), without signals: the caller refreshes what depends on
    // the list.
    template <typename Fill> static void refill(QComboBox *box, Fill fill);

    QComboBox *m_price;
    QComboBox *m_description;
    QComboBox *m_title;
    QComboBox *m_stock;
    QComboBox *m_pictures;
};
