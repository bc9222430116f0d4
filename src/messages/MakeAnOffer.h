#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class MakeAnOffer;
}

// Asks for the amount and an optional comment of a counter-offer.
class MakeAnOffer : public QDialog
{
    Q_OBJECT

public:
    MakeAnOffer(QWidget *parent, double amount);
    ~MakeAnOffer() override;

    double amount() const;
    QString comment() const;

private:
    Ui::MakeAnOffer *ui;
};
