#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class ConversationPopUp;

// The side panel of a conversation window: the ad's picture, title link,
// number, price, figures, stock, and the other party's details (read from
// the marketplace's public profile and pages on eBay Kleinanzeigen), and
// the own ad's buttons. Remote texts are escaped before they join the
// labels' HTML.
class ConversationSidePanel
{
    Q_DECLARE_TR_FUNCTIONS(ConversationPopUp)

public:
    struct Figures
    {
        QString activeSince = QStringLiteral("-");
        QString ads = QStringLiteral("0");
        QString followers = QStringLiteral("0");
        QString replySpeed = QStringLiteral("-");
        QString rating = QStringLiteral("0");
    };

    // Everything but the ad buttons; the window calls it after it is shown. The other party's
    // public details (the buyer's profile; the seller's stock list and the
    // ad page) are read in the background (the window's profileCall) at
    // every fill, and fill in when they come: none is kept between fills.
    static void fill(ConversationPopUp *window, const QVariantMap &row);
    // The own ad's buttons, from the database alone.
    static void fillAdButtons(ConversationPopUp *window, const QVariantMap &row);
    // The figures of a public profile reply; the defaults for a failed or
    // unreadable one.
    static Figures fromProfile(const QString &reply);
    // "TOP!", "OK (r)", "NAJA (r)" or "? (r)".
    static QString ratingText(double r);
};
