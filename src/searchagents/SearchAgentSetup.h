#pragma once

#include <QDialog>

namespace Ui {
class SearchAgentSetup;
}

// The settings that hold for all search agents: ignore words for every
// agent ("globalignore") and whether an ad found by several agents is filed
// only once ("a_noduplicate"). The filing reads both on every call.
class SearchAgentSetup : public QDialog
{
    Q_OBJECT

public:
    explicit SearchAgentSetup(QWidget *parent = nullptr);
    ~SearchAgentSetup() override;

public slots:
    void accept() override;

private:
    Ui::SearchAgentSetup *ui;
};
