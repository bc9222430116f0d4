#pragma once

#include <QDialog>
#include <QStringList>

class Dbfunc;

namespace Ui {
class SearchAndReplace;
}

// "Suchen und Ersetzen": changes the ticked fields of the given ads at once.
// The search text may carry the marker "%%%%" at its start (replace up to
// the key) or its end (replace from the key on); an empty search inserts
// the replacement before or after the text. Everything is checked before
// anything is written, and written in chunks of a few hundred ads, each
// in one transaction.
class SearchAndReplace : public QDialog
{
    Q_OBJECT

public:
    SearchAndReplace(const QStringList &itemIds, Dbfunc *db, QWidget *parent = nullptr);
    ~SearchAndReplace() override;

    // A ticked field is shown on the marketplaces (set by OK).
    bool platformFieldChosen = false;
    // The ads whose fields changed (set by OK), in the order given.
    QStringList changedIds() const { return m_changed; }

    // Online ads (in -9 or -7) whose shown fields change go to the outbox in
    // the same chunk that changes them, so no ad is changed without being
    // queued for its update. Set before OK.
    void setQueueOnlineAds(bool queue) { m_queueOnline = queue; }
    struct QueuedAd
    {
        QString id;
        int countedFolder;   // the folder count it leaves (-9: its own active folder)
    };
    // The ads moved to the outbox (set by OK), in the order written.
    QList<QueuedAd> queuedAds() const { return m_queued; }
    // How long OK wrote (set by OK): the list's refresh after it continues
    // the action's progress.
    qint64 writeMs() const { return m_writeMs; }

    void fillFieldList();
    void saveWindowState();

    Ui::SearchAndReplace *form() const { return ui; }

    // The new value of one field, or false when the search does not apply.
    // Public for the benchmark and the tests.
    struct Rule
    {
        QString search;
        QString replacement;
        Qt::CaseSensitivity cs = Qt::CaseSensitive;
        bool appendWhenEmpty = false;
    };
    static bool apply(const Rule &rule, QString &value);
    // An empty text, or why the search text cannot be used.
    static QString markerError(const QString &search);

public slots:
    void accept() override;
    void reject() override;
    void on_buttonBox_helpRequested();

private:
    struct Field
    {
        QString name;     // display name
        QString column;
        bool platform;
    };
    static QList<Field> fields();
    // Writes the changes in chunks; true when the dialog may close (all
    // written, or some chunks written before one failed or the seller
    // cancelled: m_writeFailed).
    bool write(const Rule &rule, const QStringList &columns);

    Ui::SearchAndReplace *ui;
    QStringList m_ids;
    QStringList m_changed;
    QList<QueuedAd> m_queued;
    bool m_queueOnline = false;
    qint64 m_writeMs = 0;
    bool m_writeFailed = false;
    // While the changes are written, "Abbrechen" stops after the chunk
    // being written (m_cancelled).
    bool m_writing = false;
    bool m_cancelled = false;
    Dbfunc *m_db;
};
