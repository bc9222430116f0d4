/*
 * Keeps Qt from reading markup or links into text shown by labels and tool tips.
 */
#include "PlainText.h"

#include <QLabel>
#include <QTextDocument>

void makePlainTextLabel(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    // Clears just the two link flags, so a label whose text can be selected stays selectable.
    label->setTextInteractionFlags(label->textInteractionFlags() & ~Qt::LinksAccessibleByMouse
                                   & ~Qt::LinksAccessibleByKeyboard);
}

void setPlainText(QLabel *label, const QString &text)
{
    makePlainTextLabel(label);
    label->setText(text);
}

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;   // no tool tip at all
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
