#include "HtmlPlainText.h"

#include <QImage>
#include <QUrl>
#include <QVariant>

HtmlPlainText::HtmlPlainText()
{
    setUndoRedoEnabled(false);
}

QString HtmlPlainText::convert(const QString &html)
{
    setHtml(html);
    // Each picture stands in the text as an object character.
    return toPlainText().remove(QChar::ObjectReplacementCharacter);
}

QString HtmlPlainText::of(const QString &html)
{
    HtmlPlainText document;
    return document.convert(html);
}

QVariant HtmlPlainText::loadResource(int, const QUrl &)
{
    // Not an empty variant or a null picture: for those the layout loads
    // the picture by its name itself. A style sheet asked for gets a
    // picture, which is no style sheet, so none is applied.
    static const QImage blank = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    return blank;
}
