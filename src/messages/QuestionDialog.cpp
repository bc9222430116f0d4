#include "QuestionDialog.h"

#include <QCloseEvent>

QuestionDialog::QuestionDialog(Dbfunc *db, const QString &itemId, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_itemId(itemId)
{
    setWindowTitle(tr("Anfrage stellen"));
}

QuestionDialog::~QuestionDialog() = default;

void QuestionDialog::closeEvent(QCloseEvent *event)
{
    emit RemoveMeFromList(this);
    QDialog::closeEvent(event);
}
