#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

#include "BulkItemEdit.h"
#include "PlatformRowStore.h"
#include "UnconfirmedBulkEdits.h"

class PeerCall;

class Categories;
class DroppedPictures;
class TypedChanges;
class ActionProgress;
class PictureStore;
class Dbfunc;
class PictureWidget;
class QComboBox;
class QCheckBox;
class QGridLayout;
class QWidget;

namespace Ui {
class AddItem;
}

// The ad editor: writes a new ad, edits one ad, edits several ads at once
// (bulk edit), starts a new ad from an existing one (template) or edits the
// sale record of a sold ad.
//
// The opener decides how it is shown: the new-ad action shows it non-modal
// and listens to neueanzeige/RemoveMeFromList, the other actions run it
// window-modal with exec(). An editor whose ad vanished before it was shown,
// or whose accounts could not be read, ends during construction
// (closedAtLoad()); the opener then does not show it.
//
// Saving is accept() (OK): it checks the form, writes the ad in one
// transaction and ends the dialog with result Accepted (1) only when
// everything was written; savedItemId is then the ad's id, and a new ad
// also emits neueanzeige(id, currentFolder). Any failure shows a German
// message and keeps the window open with its contents; nothing is written
// and the picture copies of that attempt are removed. With several ids the
// save is a bulk edit (bulkMode) of what the user changed.
class AddItem : public QDialog
{
    Q_OBJECT

public:
    AddItem(Dbfunc *db, int currentFolder, QWidget *parent, const QStringList &itemIds, bool asTemplate);
    ~AddItem() override;

    // Turns an editor that loaded one ad into the maker of a new ad.
    void setTemplateMode();
    // Account id of the current shpock account entry, 0 without one.
    int selectedShpockAccount() const;
    static QString valueOrZero(const QString &text);

    // The row of one further platform ("gebraucht.de", "shpock",
    // "willhaben.at", "Locanto.de") of the ad, with every value of its tab;
    // inserted when missing. False with the text in db->lastError.
    bool savePlatformRow(const QString &platform, const QString &categoryId, const QString &categoryText,
                         const QString &attributes, int account, bool active, const QString &itemId,
                         bool contentChanged, const QString &title);
    // The same for a bulk edit: only what the tab changed (account box past
    // its first entry, activation box not partially checked, category not
    // "NONE" or empty, attributes not empty).
    bool saveBulkPlatformRow(const QString &platform, const QString &categoryId, const QString &categoryText,
                             const QString &attributes, const QComboBox *account, const QCheckBox *active,
                             const QString &itemId, bool contentChanged);

    // True when the editor ended while loading (its ad is gone or could not
    // be read, or the accounts could not be read).
    bool closedAtLoad() const { return m_closedAtLoad; }
    // What the seller reads when the accounts an editor needs could not be
    // read (the driver's text after it).
    static QString accountsUnread(const QString &driverText);
    // The bulk edits of unknown outcome this editor looks up before it
    // writes, and where it leaves its own (the opener's list outlives the
    // editor); without one the editor keeps a list of its own.
    void shareUnconfirmedBulkEdits(UnconfirmedBulkEdits *edits) { m_bulkEdits = edits ? edits : &m_ownBulkEdits; }
    // A bulk save is the first part of the opener's action: its progress
    // (over the opener's window, with its "Abbrechen") is handed on in
    // *next once the save is done, for the action to go on in; without
    // one it closes with the save.
    void handSaveProgressTo(std::unique_ptr<ActionProgress> *next) { m_saveProgressOut = next; }
    // True while a postal code lookup or a category picker's attribute load
    // runs; OK and closing wait for it. A picker's tree download or
    // suggestions do not count: they end with the editor; nor does a
    // picker without a tree, whose form the save does not read.
    bool isBusy() const;
    // True once the seller changed anything in the form since it was
    // filled; the program asks before it quits over such an editor.
    bool hasTypedChanges() const;
    // What ends the window: its own close, or the end of the program.
    enum class Ending { Window, Program };
    // Whether the seller's unsaved changes may go: true without any, else
    // the seller is asked in this window (raised). The changes stay until
    // dropTypedChanges().
    bool changesMayGo(Ending ending);
    // Closing drops them without a question (the seller was asked already).
    void dropTypedChanges();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- State shared with the save, the category pickers and the opener ---
    QList<PictureWidget *> pictureSlots;
    QStringList itemIds;
    // Two or more ads are edited at once: only marked fields, boxes moved
    // from their first entry and set check boxes are written.
    bool bulkMode = false;
    int targetFolder = -10;
    int savedItemId = 0;
    bool templateMode = false;
    bool saleMode = false;
    bool willhabenEditable = false;
    bool ebayEditable = false;
    bool marktdeEditable = false;
    bool quokaEditable = false;
    bool hasQuokaId = false;
    bool hasWillhabenItemId = false;
    bool gebrauchtEditable = false;
    bool shpockEditable = false;
    bool locantoEditable = false;
    QString willhabenAttributes, ebayAttributes, marktdeAttributes, gebrauchtAttributes, shpockAttributes,
        locantoAttributes;
    QString willhabenCategoryId, willhabenCategoryText;
    QString ebayCategoryId, ebayCategoryText;
    QString marktdeCategoryId;
    QString quokaCategoryId;
    QString gebrauchtCategoryId, gebrauchtCategoryText;
    QString shpockCategoryId, shpockCategoryText;
    QString locantoCategoryId, locantoCategoryText;
    int currentFolder = 0;
    Ui::AddItem *ui = nullptr;
    Dbfunc *db = nullptr;
    bool picturesLoaded = false;
    QPointer<Categories> ebayCategories, marktdeCategories, quokaCategories, gebrauchtCategories,
        shpockCategories, locantoCategories, willhabenCategories;
    QMap<QString, QString> textShortcuts;

public slots:
    void accept() override;
    void reject() override;

    // Switches the price field and the five visible price types.
    void setPriceEnabled(bool enabled);
    // Builds the picture slots from the ad's row (column -> value).
    void GenerateImages(const QVariantMap &data);
    // Places picture files into the first empty slots.
    void handleFileSaveAsBeforeCloseSelected(const QStringList &fileNames);

signals:
    void neueanzeige(int id, int folder);
    void RemoveMeFromList(QWidget *window);

private slots:
    // Title, counters and the changed mark of the bulk edit.
    void on_title_textChanged(const QString &text);
    void on_title_textEdited(const QString &text);
    void on_price_textEdited(const QString &text);
    void on_myname_textEdited(const QString &text);
    void on_myphone_textEdited(const QString &text);
    void on_street_textEdited(const QString &text);
    void on_postalcode_textEdited(const QString &text);
    void on_sku_textEdited(const QString &text);
    void on_free01_textEdited(const QString &text);
    void on_free02_textEdited(const QString &text);
    void on_free03_textEdited(const QString &text);
    void on_free04_textEdited(const QString &text);
    void on_free05_textEdited(const QString &text);
    void on_TrackingEdit_textEdited(const QString &text);
    void on_land_textChanged(const QString &text);
    void on_notes_textChanged();
    void on_AutoResponder_textChanged();
    void on_desc_textChanged();
    void on_myname_textChanged(const QString &text);
    void on_myphone_textChanged(const QString &text);
    void on_ShpockTitle_textChanged(const QString &text);
    void on_AllesGross_clicked();
    void on_Bullets_clicked();

    // Platform switches.
    void on_ebay_active_toggled(bool checked);
    void on_marktde_active_toggled(bool checked);
    void on_quoka_active_toggled(bool checked);
    void on_gebraucht_active_toggled(bool checked);
    void on_shpock_active_toggled(bool checked);
    void on_locanto_active_toggled(bool checked);
    void on_willhaben_active_toggled(bool checked);
    void on_ebay_active_stateChanged(int state);
    void on_marktde_active_stateChanged(int state);
    void on_quoka_active_stateChanged(int state);
    void on_gebraucht_active_stateChanged(int state);
    void on_shpock_active_stateChanged(int state);
    void on_locanto_active_stateChanged(int state);
    void on_willhaben_active_stateChanged(int state);

    void on_account_quoka_currentIndexChanged(int index);
    void on_account_shpock_currentIndexChanged(const QString &text);
    void on_showContact_toggled(bool checked);
    void on_showContact_stateChanged(int state);
    void on_buttonBox_helpRequested();

    void on_postalcode_textChanged(const QString &text);

    void on_tabWidget_currentChanged(int index);
    void on_loadFilesButton_clicked();
    void on_saveImagesButton_clicked();
    void on_removeFilesButton_clicked();

private:
    // The shipping preset of each Quoka account (its stored "currency"
    // column), by account id. Kept here rather than in application
    // properties, which the worker threads must not see change.
    QMap<int, QString> quokaShipping;

    // Construction (AddItem.cpp)
    void prepareForm();
    // False (the editor ended, the seller told) when the accounts could not
    // be read: an editor without its account boxes would store its ad
    // without them.
    bool loadAccounts();
    // Ends the editor during construction with a message (closedAtLoad()).
    void endAtLoad(const QString &text, int kind);
    void restoreWindowSize();
    void saveFormSettings();
    void fillMarkerBox();
    void finish(int result);
    void endBusy();
    void runPendingClose();

    // Loading (AddItemLoad.cpp)
    void loadItem();
    void loadOneItem();
    void loadNewItem();
    void loadBulkEdit();
    void applyPlatformRows(const QVariantMap &row, bool lockFolder);
    void applyFolderPresets();

    // Saving (AddItemSave.cpp, AddItemBulk.cpp)
    bool checkForm();
    bool saveNewItem();
    bool saveOneItem();
    bool saveBulk();
    // Shows text (German), then the driver's own words below it.
    bool failSave(const QString &text, const QString &driverText = QString());
    // A save that waits for a lock held elsewhere: a busy cursor and a line
    // beside the buttons saying what it waits for; endLockWait takes both
    // away.
    void showLockWait(qint64 waitedMs, qint64 mostMs);
    void endLockWait();
    // Before the save of one ad on the shared database: while another
    // session holds the ad's row or one of its platform rows, the editor
    // waits serving events (looking again every kLockProbeMs) and Abbrechen
    // ends the wait with nothing written. False when the save must not go on (cancelled, or the wait's
    // bound passed: told).
    enum class RowLock { Free, Held };
    RowLock probeRowLock(qint64 id, QString *driverText);
    bool waitForUnlockedAd(qint64 id);
    static constexpr int kLockProbeMs = 250;
    class QLabel *m_lockWaitLine = nullptr;
    bool m_lockWaitCursor = false;
    class QEventLoop *m_lockWaitLoop = nullptr;
    bool m_lockWaitCancelled = false;
    // The save found the ad's row held again after the look: it wrote
    // nothing and waits anew.
    bool m_rowTakenAgain = false;
    // A save whose COMMIT got no answer (it may stand): what it wrote is
    // looked for in the database before anything is written again, so a
    // second OK never stores the ad twice.
    struct UnconfirmedSave
    {
        qint64 id = 0;
        bool newAd = false;
        QVariantMap written;   // column -> value as the save left it
    };
    enum class Stored { Yes, No, Unknown };
    Stored findUnconfirmed();
    // After the lost answer: reread, then done (true), or the window stays
    // with the text of what is known.
    bool settleUnconfirmed(const QString &failed, PictureStore &store, const QStringList &pictures);
    // Before a save: false when it must not write (the earlier save's
    // outcome is still unknown, or it stood and nothing is left to write).
    bool checkUnconfirmed(bool *done);
    void finishSaved(qint64 id, bool newAd, const QStringList &pictures);
    // The same for a bulk edit (AddItemBulk.cpp): after its lost answer,
    // and before the next bulk save writes anything.
    bool settleBulk(const BulkItemEdit::Result &result, PictureStore &store);
    bool checkBulkUnconfirmed(bool relativePrice, bool *done);
    bool finishBulk(const BulkItemEdit::Result &result, PictureStore &store,
                    std::unique_ptr<ActionProgress> progress = nullptr);
    QString postalCodeValue() const;
    static int accountValue(const QComboBox *box);
    bool collectPictures(PictureStore &store, QStringList *names, QString *thumb);
    void writeThumbnail(const QStringList &names);
    QList<QPair<QString, QVariant>> formAssignments() const;
    QList<QPair<QString, QVariant>> optionAssignments() const;
    QList<QPair<QString, QVariant>> pictureAssignments(const QStringList &names) const;
    static PlatformRowStore::Changes bulkPlatformChanges(const QString &categoryId, const QString &categoryText,
                                                         const QString &attributes, const QComboBox *account,
                                                         const QCheckBox *active);

    // Postal code (AddItemPostalCode.cpp)
    void lookUpPlaces(const QString &text);
    void listLookedUpPlaces(const QString &reply);
    // The place stored with the ad's postal code: selected once the places
    // of the code are listed, and saved again while they are not known.
    void keepStoredPlace(const QString &placeId);
    void selectStoredPlace();
    // Drops the running look-up of places; true when there was one.
    bool dropPlacesLookup();

    // Fields (AddItemFields.cpp)
    void markChanged(QWidget *field);
    void platformToggled(QCheckBox *box, QComboBox *account, Categories *picker, bool editable, bool checked);

    // Pages (AddItemPages.cpp)
    void loadHistory();
    void loadPictures();
    void openPicker(int page);
    void askSuggestions(Categories *picker);
    // Abbrechen, the X or Escape over changes of the seller: asks whether
    // they may go; true without changes.
    bool mayDropTypedChanges();
    // The picker's attribute text, or kept while it has no tree to show.
    QString shownAttributes(Categories *picker, const QString &kept) const;
    bool placeInFirstEmptySlot(const QString &file);

    std::unique_ptr<DroppedPictures> m_droppedPictures;
    TypedChanges *m_typed = nullptr;
    bool m_closedAtLoad = false;
    bool m_loading = false;
    bool m_closing = false;
    int m_busy = 0;
    // The look-up of the places of the postal code, one at a time.
    QPointer<PeerCall> m_placesCall;
    QString m_storedPlaceCode;
    QString m_storedPlace;
    bool m_acceptPending = false;
    UnconfirmedSave m_unconfirmed;
    // A bulk edit whose COMMIT got no answer, until it is looked up: this
    // editor's own, and the list it is kept in with any earlier one.
    BulkItemEdit::Mark m_bulkUnconfirmed;
    bool m_bulkPending = false;
    UnconfirmedBulkEdits m_ownBulkEdits;
    UnconfirmedBulkEdits *m_bulkEdits = &m_ownBulkEdits;
    std::unique_ptr<ActionProgress> *m_saveProgressOut = nullptr;
    // The new ad was found stored after a lost answer; its later save
    // still tells the opener of a new ad.
    bool m_newAdFound = false;
    bool m_rejectPending = false;
};
