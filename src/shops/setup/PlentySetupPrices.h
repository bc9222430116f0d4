#pragma once

#include <QCoreApplication>

class PlentySetupSession;
class QComboBox;
class QWidget;

// The shop's sales prices as choices of the dialog's price box: the list
// of sales prices, then each one's names; the German external name is the
// entry's text, the sales price id its value. An entry of the same value
// (also the "Unbekanntes Feld" of a stored choice) is replaced; the stored
// choice becomes current once the shop names it.
class PlentySetupPrices
{
    Q_DECLARE_TR_FUNCTIONS(SetupPlentymarkets)

public:
    // True when every request succeeded (the price types count as loaded);
    // false after a warning, keeping the entries appended so far.
    static bool load(QWidget *dialog, PlentySetupSession &session, QComboBox *priceField, int priceTypeId);
};
