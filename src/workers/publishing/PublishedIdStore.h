#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QString>

class Dbfunc;
class EbayKl_Lister;
class PublicationJournal;

// The marketplace id a first publication of one ad got on one platform.
struct PublishedId
{
    qint64 itemId = 0;
    QString platform;        // "eBay Kleinanzeigen", "markt.de", "shpock" or "willhaben.at"
    qint64 account = 0;      // the account the ad was published under
    qint64 platformRow = 0;  // ip_items_platforms.ip_id (shpock, willhaben)
    QString adId;            // the marketplace's id
    QString at;              // when the marketplace answered, local time

    // The journal line of kind "id", and back (false for a line that lacks
    // the item, the platform or the id).
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject &entry, PublishedId *id);
};

// Writes the marketplace id of a first publication through the journal:
// the id goes into the journal first, then into the ad's row, and leaves
// the journal once the row holds it. settle() finishes what a refused write
// or a crash left: an id that is in the journal but not in the database is
// written, and its ad is held (items.is_edit ListerSql::kIdNotStored) with
// a text that names the id, for the seller to check and release. An id
// never replaces another one stored meanwhile: the ad is held with both
// ids in its text instead.
class PublishedIdStore
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    PublishedIdStore(EbayKl_Lister &lister, Dbfunc *db, PublicationJournal &journal);

    // True when the ad's row holds the id now.
    bool store(const PublishedId &id);
    // Settles the journal's ids; returns the ads whose ids could not be
    // settled yet (the pick and the start-up recovery leave them alone).
    QSet<qint64> settle();

    // The ad's state after a first publication on its platform, with the
    // id and the account it was listed under; the number of rows written (-1: the statement failed). The id
    // goes only where none is stored or the same one: a row holding another
    // id (another listing, made meanwhile) is not written, and storedOther,
    // when given, receives that id.
    static int write(Dbfunc *db, const PublishedId &id, QString *storedOther = nullptr);
    // The text of an ad held after its id was taken from the journal.
    static QString heldText(const PublishedId &id);
    // The text of an ad held because its row holds another id (stored).
    static QString otherIdText(const PublishedId &id, const QString &stored);
    // Where the seller releases such an ad, by the folder it lies in.
    static QString releaseWays();

private:
    enum class Stored { Yes, No, Unknown };
    Stored isStored(const PublishedId &id);
    bool holdWithIds(qint64 itemId, const QList<PublishedId> &ids, QString &text);

    EbayKl_Lister &lister;
    Dbfunc *db;
    PublicationJournal &journal;
};
