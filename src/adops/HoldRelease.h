#pragma once

#include "db/AdWriteResult.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Dbfunc;
class QWidget;

// The seller's release of ads a publication holds, wherever they lie (the
// outbox, the planned ads, "Aktiv" and "Reserviert"): one question per kind
// of hold that the seller may end (a claim another workstation never
// finished, a check the marketplace refuses, an id that could not be
// stored), naming the ads and why they are held. Only the holds asked about
// are released, each only while it is still the hold the seller was asked
// about, and no marketplace is called for them. A claim or a check that
// runs on this workstation is never released here: its worker ends it.
class HoldRelease
{
    Q_DECLARE_TR_FUNCTIONS(HoldRelease)

public:
    // What becomes of a released ad, told in the question.
    enum class Then {
        BackToFolder,   // into its former folder, not published
        Outbox,         // into the outbox as a new listing; an ad with an id is not offered
        StayInPlace     // stays where it lies with its stored ids, nothing sent
    };

    HoldRelease(QWidget *window, Dbfunc *db, Then then);

    // Asks about the held ads among ids that lie in folder, under the
    // window title.
    void ask(const QList<qlonglong> &ids, int folder, const QString &title);
    // Whether the seller released the ad's hold.
    bool released(qlonglong id) const { return m_released.contains(id); }

    // A write (result) left the ad alone as held, and the seller released
    // it: the hold ends with the columns (bound values), while the ad still
    // lies in the folder asked about, and the ad's id leaves result.held.
    // True when the ad was written, by the write or by the release; a
    // failed release is result.error.
    bool releaseHeld(qlonglong id, AdWriteResult &result, const QStringList &columns,
                     const QVariantList &values) const;

private:
    struct Release
    {
        QList<int> from;       // the holds asked about
        QString workstation;   // the workstation holding it (empty: any)
        int folder = 0;        // where the ad lay
    };
    // The held ads among ids in folder by condition, those of this
    // workstation (or of none, outside the outbox) when ownOnly.
    QList<qlonglong> heldAmong(const QList<qlonglong> &ids, int folder, const QString &condition, bool ownOnly) const;
    // The ads among ids in folder claimed or held for a check by another
    // workstation, by its name.
    QMap<QString, QList<qlonglong>> claimedElsewhere(const QList<qlonglong> &ids, int folder) const;
    QString elsewhereQuestion(const QString &workstation, const QStringList &titles) const;
    QString unstoredQuestion(const QList<qlonglong> &ids) const;

    QWidget *m_window;
    Dbfunc *m_db;
    Then m_then;
    QHash<qlonglong, Release> m_released;
};
