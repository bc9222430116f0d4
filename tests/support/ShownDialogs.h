#pragma once

// Reads the program's real message and question dialogs as they are shown
// (no handler seam): every ConfirmDialog that comes up modal is read (its
// heading and text labels as they are drawn) and closed with No / OK.
// Header-only, like MessageBoxRecorder.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QTimer>

class ShownDialogs : public QObject
{
public:
    struct Label
    {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool opensLinks = false;
        bool linksClickable = false;
        // Plain text, or rich text whose displayed words are the text itself.
        bool literal() const
        {
            return format == Qt::PlainText && !opensLinks && !linksClickable;
        }
    };
    struct Shown
    {
        Label heading;
        Label text;
    };

    ShownDialogs()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QList<Shown> shown;

private:
    static Label read(QLabel *label)
    {
        Label l;
        if (!label)
            return l;
        l.text = label->text();
        l.format = label->textFormat();
        l.opensLinks = label->openExternalLinks();
        l.linksClickable = label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        return l;
    }

    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("ConfirmDialog") || !dialog->isVisible())
            return;
        Shown s;
        s.heading = read(dialog->findChild<QLabel *>(QStringLiteral("HeaderLabel")));
        s.text = read(dialog->findChild<QLabel *>(QStringLiteral("ContentLabel")));
        shown << s;
        dialog->reject();
    }

    QTimer m_timer;
};
