#pragma once

#include <QDialog>

namespace Ui {
class SupportAct;
}

// The support instruction: writes one option that no other window offers,
// as support staff tell the user (key as typed, value as typed).
class SupportAct : public QDialog
{
    Q_OBJECT

public:
    explicit SupportAct(QWidget *parent);
    ~SupportAct() override;

public slots:
    void accept() override;

private:
    Ui::SupportAct *ui;
};
