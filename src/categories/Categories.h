#pragma once

#include "folders/CategoryPicker.h"

#include "common/AccountItem.h"

#include <QDialog>
#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class AttributeForm;
class CategoryMatchItem;
class CategorySource;
class Dbfunc;
class PeerCall;
class QJsonObject;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Ui {
class Categories;
}

// The category picker and attribute editor of one marketplace, embedded in
// a tab of the ad editor or of the folder preset dialog (adding it to the
// tab's layout makes it an ordinary child widget).
//
// It shows category suggestions for the ad title or folder name, the
// platform's category tree and the attribute form of the chosen category.
// The creator reads categoryId(), categoryPath() and attributesText() when
// it saves.
//
// Platform codes (any case): "ebay kleinanzeigen", "markt.de", "Quoka",
// "shpock", "willhaben.at". Trees come from category files of the data
// directory (the eBay Kleinanzeigen tree from the relay service, cached in
// the options); what needs a marketplace adapter goes through
// CategorySource.
//
// Trees and attributes are downloaded off the window's thread. A tree load
// requested while a tree or attribute load runs is done afterwards;
// suggestions asked for while suggestions load are fetched afterwards for
// the latest text.
class Categories : public QDialog, public CategoryPicker
{
    Q_OBJECT

public:
    // Data roles of the tree entries.
    static constexpr int IdRole = Qt::UserRole;                 // category id
    static constexpr int AttributesRole = Qt::UserRole + 100;   // values entered for the entry

    Categories(Dbfunc *db, const QString &categoryId, const QString &attributes, const QString &platform,
               QWidget *parent);
    ~Categories() override;

    QWidget *widget() override { return this; }
    // Enables or disables the category tree and the suggestion list.
    void setTreesEnabled(bool enabled) override;
    void loadSuggestions(const QString &text) override;
    QString categoryId() const override;
    QString categoryPath() const override;
    QString attributesText() const override;
    bool showsTree() const override;

    // "NONE" in an edit of several ads: each ad keeps its own category.
    // Takes effect at the next tree load.
    void setCategoryId(const QString &id);
    // Non-empty while a mandatory attribute of the chosen category is empty.
    QString missingRequiredAttributes() const;
    // True while a tree or attribute load runs. loadFinished() tells when
    // one ended.
    bool isLoading() const { return treeBusy || attributesBusy; }
    // True while the tree waits for its download, which needs nothing of
    // the window around the picker: that window may close meanwhile.
    bool isDownloadingTree() const { return !m_treeCall.isNull(); }
    // True while suggestions are asked for; suggestionsShown() follows.
    bool isLoadingSuggestions() const { return suggestionsBusy; }

    // The Shpock account chosen in the ad editor (0: none); decides between
    // the private and the company category file. Without it the picker asks
    // a parent window of class AddItem for selectedShpockAccount() (an
    // invokable method or a property).
    void setShpockAccountSource(std::function<int()> source);

    // Registers this picker as the one the folder preset dialog builds.
    static void registerAsFolderPicker();

    QTreeWidget *categoryTree() const;
    QTreeWidget *suggestionTree() const;
    QVBoxLayout *attributeLayout() const;
    const AttributeForm &attributeForm() const { return *form; }

signals:
    // A markt.de leaf category was chosen: whether ads in it carry a price.
    // The ad editor connects it to its price fields.
    void priceEnabled(bool enabled);
    // A tree or attribute load ended (isLoading() may still be true when
    // one ran inside the other).
    void loadFinished();
    // The suggestion list was filled anew.
    void suggestionsShown();
    // The seller changed a value of the attribute form (the picker's own
    // filling of it never says so).
    void attributesEdited();

public slots:
    // Refills the category tree for the platform and selects the category.
    void loadCats();
    void on_treeWidget_itemSelectionChanged();
    // Rebuild a category file from the marketplace itself (developer tools,
    // reached only through the meta-object).
    void loadCatsMarktDe();
    void loadCatsQuoka();
    void loadCatsShpock();
    // Check box of a date row: enables or disables its date field.
    void setSelectionMode(bool what);
    // Refills the list that depends on the given (or the signalling) list.
    void currentIndexChangedSlot(int ch, QObject *se = nullptr);
    void loadAttributeEbay();
    void loadAttributeMarktDe();
    void loadAttributeMarktDeFromString(const QString &re);
    void loadAttributeShpock();
    void loadAttributeWillhaben();
    void on_FavoriteTree_itemClicked(QTreeWidgetItem *item, int column);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *ev) override;

private:
    // Tree loading. A download runs off the window's thread (PeerCall)
    // and ends with the picker; buildTree follows with its text.
    struct TreeText
    {
        QString text;
        bool found = true;      // a category file: false when there is none at all
        bool fetched = false;   // eBay Kleinanzeigen: asked of the relay now
        QString fallback;       // the tree cached before the fetch
        QString failure;        // why nothing came, in German
    };
    void startTree();
    void startFileTree();
    void startEbayTree();
    void buildTree(TreeText tree);
    void treeUnavailable(const QString &reason);
    QString shpockFileName() const;
    int chosenShpockAccount() const;
    // False when the picker was destroyed meanwhile.
    bool addCategoryChildren(QTreeWidgetItem *parent, const QJsonArray &children);
    QTreeWidgetItem *makeEntry(const QJsonObject &category) const;
    bool isWanted(const QTreeWidgetItem *entry) const;
    void finishLoad();

    // Attribute loading
    QTreeWidgetItem *selectedLeafFor(QString *id);
    // The description cached for the day under prefix + id (empty when
    // the day has none); stored only with its marker.
    QString cachedDescription(const QString &prefix, const QString &id) const;
    void storeDescription(const QString &prefix, const QString &marker, const QString &id, const QString &text);
    // An answer about the attributes of a category, read off the window's
    // thread.
    struct AttributeAnswer
    {
        QString text;
        QString error;
        int status = 0;
    };
    // Runs work in the busy dialog; build follows with its answer. Abbrechen
    // puts back the category chosen before, its attributes untouched.
    void fetchAttributes(std::function<AttributeAnswer()> work, std::function<void(const AttributeAnswer &)> build);
    // The end of an attribute load started by a click in the tree.
    void endAttributeLoad();
    void buildEbayForm(const QString &caption, QString text, const QString &failure);
    void buildEbayAttributes(const QJsonArray &attributes);
    void buildEbayDependents(const QJsonArray &dependents);
    void buildWillhabenForm(const QString &text, const QString &id);
    void fetchUncached(const QString &platform, const std::function<AttributeAnswer(const QString &)> &fetch,
                       const std::function<void(const QString &text, const QString &id)> &build);
    // The attributes of a platform could not be fetched: said in the form,
    // and in a window once per platform while this window is open.
    void reportAttributeFailure(const QString &platform, const QString &cause);
    QString platformLabel() const;

    // Crawlers: the walks run off the window's thread (any thread), in a
    // busy dialog that can be cancelled; a cancelled walk fails.
    struct Crawl
    {
        QJsonArray top;
        bool failed = false;
    };
    static QJsonArray crawlMarktDeLevel(const QString &id, QSet<QString> &visited, bool &failed);
    static QJsonArray crawlQuokaLevel(const QString &id, QSet<QString> &visited, bool &failed);
    static void crawlShpockChildren(QJsonObject &category, const QString &parentId, const QJsonArray &list);
    static Crawl crawlShpock();
    void startCrawl(const QString &platformName, const QString &fileName, std::function<Crawl()> walk);
    void writeCrawledFile(const QString &fileName, const QJsonArray &topLevel, bool failed);

    void clearSuggestions();
    // Takes the records.
    void showSuggestions(const QList<CategoryMatchItem *> &records);

    Ui::Categories *ui;
    Dbfunc *db;
    QString platform;       // as given
    QString code;           // lower case
    QString m_categoryId;
    QString wantedId;       // the id the running tree load selects
    QString attributeText;
    QString m_categoryPath;
    QPointer<QWidget> parentWindow;
    bool loading = false;
    QTreeWidgetItem *previousItem = nullptr;
    AccountItem ebayAccount;
    std::unique_ptr<AttributeForm> form;
    QList<CategoryMatchItem *> suggestionRecords;
    std::function<int()> shpockAccountSource;

    bool treeBusy = false;
    bool attributesBusy = false;
    // The choice before the click whose attributes load, for Abbrechen.
    struct Choice
    {
        QTreeWidgetItem *item = nullptr;
        QString id;
        QString path;
        QString attributes;
        bool treesEnabled = true;
    };
    Choice m_before;
    QPointer<PeerCall> m_attributeCall;
    QPointer<PeerCall> m_treeCall;         // the tree's download while it runs
    QPointer<PeerCall> m_suggestionCall;   // the suggestions' request while it runs
    bool suggestionsBusy = false;
    bool reloadPending = false;
    bool suggestionPending = false;
    QString pendingSuggestionText;
    // Platforms whose failed attribute request was already shown in a window.
    QSet<QString> m_attributeFailureShown;
};
