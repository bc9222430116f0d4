#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

// "Löschen" and "Auswahl aus der Datenbank entfernen": by the folder shown,
// cancels the planning (-3) or the publishing (-2) of the selected ads, or
// deletes them for good with their picture rows, thumbnails and folder
// links; the re-read action removes ads (or conversations) so that the next
// synchronisation reads them in again.
class DeleteAction
{
    Q_DECLARE_TR_FUNCTIONS(DeleteAction)

public:
    explicit DeleteAction(const AdActionHost &host)
        : h(host)
    {
    }

    void run();
    void reread(const QString &question);

private:
    // After the database pass: removes the files no row uses any more and
    // marks the rows (and the clipboard's ids) to go.
    void takeOut(class AdActionFrame &frame, const QStringList &removed, class PictureFiles &pictures);
    void rereadConversations(Conversations *centre, const QString &question);

    AdActionHost h;
};
