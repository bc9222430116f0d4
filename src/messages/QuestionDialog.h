#pragma once

#include <QDialog>
#include <QString>

class Dbfunc;

// The enquiry to the seller of another user's ad. While open it stands in
// the main window's list of open windows; it leaves that list through the
// main window's RemoveMeFromList(QWidget*) when it closes.
class QuestionDialog : public QDialog
{
    Q_OBJECT

public:
    QuestionDialog(Dbfunc *db, const QString &itemId, QWidget *parent = nullptr);
    ~QuestionDialog() override;

    QString itemId() const { return m_itemId; }

signals:
    void RemoveMeFromList(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Dbfunc *m_db;
    QString m_itemId;
};
