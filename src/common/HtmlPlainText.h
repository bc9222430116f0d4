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
// No text is lost to markup Qt's parser misreads: <link>, <meta>, <base>
// and <head> tags are taken out first; an ended <title>, <script>,
// <style> or comment goes whole, an unended one keeps all that follows;
// and where Qt's plain text still lacks a letter or digit that stands
// outside the markup (text in a table outside its cells, a tag without
// end), the text without its markup is taken instead.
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
