#pragma once

#include <QObject>
#include <QString>

class MainWindow;
class QuestionDialog;

// Opens the enquiry to a seller (QuestionDialog, not modal, in the window's
// list of open windows) for the selected search result or for the ad of an
// activity entry, and follows up a sent enquiry: the ad's row, a desktop
// notification, an activity entry and a wake-up of the conversation worker.
class EnquiryActions : public QObject
{
    Q_OBJECT

public:
    explicit EnquiryActions(MainWindow *window);

    static EnquiryActions *of(MainWindow *window);

    void fromAdList();
    void fromActivity(const QString &itemRowId);

public slots:
    void enquirySent(int id, QString title, QString itemid);

private:
    // Shows the message and returns false when no account of the platform exists.
    bool hasAccountFor(const QString &platform, const QString &shownName);
    QuestionDialog *open(const QString &adId, const QString &platform, const QString &rowId, const QString &title);

    MainWindow *w;
};
