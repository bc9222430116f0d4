#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class PlentySetupSession;
class QComboBox;
class QWidget;

// The shop's sales prices as choices of the dialog's price box: the list
// of sales prices, then each one's names; the German external name is the
// entry's text, the sales price id its value. The requests run off the
// window's thread (read), the box is filled on it (fill).
class PlentySetupPrices
{
    Q_DECLARE_TR_FUNCTIONS(SetupPlentymarkets)

public:
    struct Name
    {
        int salesPriceId = 0;
        QString text;
    };
    // The German names in the shop's order, as far as the requests went;
    // failure is empty when every request succeeded, else the message
    // that says why the rest is missing.
    struct Read
    {
        QList<Name> names;
        QString failure;
    };

    // The requests, on the thread of a PeerCall: once that is cancelled
    // nothing more is sent.
    static Read read(PlentySetupSession &session);

    // Puts the names read into the box: an entry of the same value (also
    // the "Unbekanntes Feld" of a stored choice) is replaced; the stored
    // choice becomes current once the shop names it. A failure is shown
    // over dialog after the names read before it. True when nothing failed
    // (the price types count as loaded).
    static bool fill(QWidget *dialog, const Read &read, QComboBox *priceField, int priceTypeId);
};
