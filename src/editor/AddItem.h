#pragma once

#include <QWidget>

// The ad editor window. It leaves the main window's list of open windows
// through RemoveMeFromList when it closes.
class AddItem : public QWidget
{
    Q_OBJECT

public:
    explicit AddItem(QWidget *parent = nullptr);
    ~AddItem() override;

signals:
    void RemoveMeFromList(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;
};
