#pragma once

#include "EndAnswers.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

namespace Ui {
class EndAd;
}

// "Anzeigen beenden": asks whether the ad was sold (price, platform, buyer
// conversation, shipping address, tracking number) and on which of the
// platforms it is online it is to be ended. It changes no stored data; the
// caller reads the answers after acceptance.
//
// Callers: the end action (window-modal, for the selected ads), the folder
// tree's end window for an ad dropped into a sale folder (targetFolder), and
// the conversation window (non-modal, no platform choice; detected by the
// parent's class "ConversationPopUp").
class EndAd : public QDialog
{
    Q_OBJECT

public:
    // The flags tell on which platforms the ads are online; kalaydo is never
    // offered (kept for callers that pass it). conversationId 0 lets the user
    // pick among the conversations of adIds (marketplace ad ids).
    EndAd(QWidget *parent, bool ebay, bool markt, bool kalaydo, bool willhaben, bool shpock, bool quoka,
          int salePrice, int conversationId, QStringList adIds, int targetFolder = 0);
    ~EndAd() override;

    bool endEbay() const;
    bool endMarkt() const;
    bool endQuoka() const;
    bool endShpock() const;
    bool endWillhaben() const;
    bool notEndPlease() const;
    bool isSale() const;
    bool notShipped() const;
    int salePrice() const;
    QString saleOn() const;
    int conversationId() const;
    QString recipient() const;
    QString street() const;
    QString zip() const;
    QString city() const;
    QString country() const;
    QString trackingNumber() const;
    int targetFolder() const { return m_targetFolder; }

    // Every answer at once (the sale as the dialog reports it).
    EndAnswers answers() const;

    // "Heute, 14:05", "Gestern, …", "Vorgestern, …" or "dd.MM.yyyy HH:mm";
    // empty for an unreadable date.
    static QString conversationDateText(const QString &receivedDate, const QDate &today);

    // The answer ends the dialog; its handlers may run the end, whose calls
    // serve events: a deletion asked for meanwhile waits until done() has
    // returned, so that the dialog is not deleted inside its own signals.
    void done(int result) override;

public slots:
    void updateOk();

protected:
    bool event(QEvent *event) override;

private slots:
    void on_EndEbay_toggled(bool checked);
    void on_EndMarkt_toggled(bool checked);
    void on_EndQuoka_toggled(bool checked);
    void on_EndShpock_toggled(bool checked);
    void on_EndWillhaben_toggled(bool checked);
    void on_IsSale_toggled(bool checked);
    void on_NotEndPlease_toggled(bool checked);
    void on_treeWidget_itemSelectionChanged();
    void on_Verschicken_toggled(bool checked);

private:
    void loadConversations(const QStringList &adIds);
    void fixSize();

    bool loading = true;
    Ui::EndAd *ui;
    bool platformChoiceHidden = false;
    qint32 m_conversationId = 0;
    int m_targetFolder = 0;
    bool m_inDone = false;
    bool m_deleteAsked = false;
};
