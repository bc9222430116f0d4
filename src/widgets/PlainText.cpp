#include "PlainText.h"

#include <QLabel>

void makePlainTextLabel(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(label->textInteractionFlags() & ~Qt::LinksAccessibleByMouse
                                   & ~Qt::LinksAccessibleByKeyboard);
}

void setPlainText(QLabel *label, const QString &text)
{
    makePlainTextLabel(label);
    label->setText(text);
}
