#pragma once

#include <QString>
#include <QTextDocument>

// The plain text of outside HTML (shop texts, imported cells, descriptions
// sent on), as a rich-text document shows it; pictures leave nothing in it.
// The document loads nothing the text names: no style sheet (<link
// rel=stylesheet>, @import in <style>), no picture, neither from a file, a
// pipe, a share nor an address; every resource it is asked for is a blank
// picture, so also a text view that shows it (setDocument) and lays it out
// opens nothing by name. One document may convert many texts one after
// the other.
class HtmlPlainText : public QTextDocument
{
public:
    HtmlPlainText();

    QString convert(const QString &html);
    // The same with a document of its own.
    static QString of(const QString &html);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
