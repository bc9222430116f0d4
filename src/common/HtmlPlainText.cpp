#include "HtmlPlainText.h"

#include <QUrl>
#include <QVariant>

HtmlPlainText::HtmlPlainText()
{
    setUndoRedoEnabled(false);
}

QString HtmlPlainText::convert(const QString &html)
{
    setHtml(html);
    return toPlainText();
}

QString HtmlPlainText::of(const QString &html)
{
    HtmlPlainText document;
    return document.convert(html);
}

QVariant HtmlPlainText::loadResource(int, const QUrl &)
{
    return QVariant();
}
