#include "Conversations.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

Conversations::Conversations(QWidget *parent)
    : QWidget(parent)
    , m_list(new QListWidget)
    , m_area(new QTextBrowser)
    , m_reply(new QTextEdit)
    , m_backToAd(new QPushButton(tr("Zurück zur Anzeige")))
    , m_showArchive(new QPushButton(tr("Archiv")))
    , m_basePointSize(QApplication::font().pointSize())
{
    setObjectName(QStringLiteral("Conversations"));
    m_showArchive->setObjectName(QStringLiteral("ShowArchiv"));
    m_showArchive->setCheckable(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_backToAd);
    layout->addWidget(m_showArchive);
    layout->addWidget(m_list);
    layout->addWidget(m_area);
    layout->addWidget(m_reply);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &Conversations::UpdateButtons);
    connect(m_showArchive, &QPushButton::toggled, this, &Conversations::UpdateButtons);
}

Conversations::~Conversations() = default;

void Conversations::hideBackToAd()
{
    m_backToAd->hide();
}

QWidget *Conversations::messageArea() const
{
    return m_area;
}

void Conversations::applyTextSize()
{
    const int size = qMax(1, m_basePointSize + qApp->property("TextSizeSteps").toInt());
    QFont font = m_area->font();
    font.setPointSize(size);
    m_area->setFont(font);
    font = m_reply->font();
    font.setPointSize(size);
    m_reply->setFont(font);
}

bool Conversations::isArchiveShown() const
{
    return m_showArchive->isChecked();
}

QString Conversations::selectedConversationId() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return QStringLiteral("0");
    return selected.first()->data(Qt::UserRole).toString();
}

void Conversations::reloadList(int folder, const QString &filter, bool force)
{
    Q_UNUSED(filter)
    Q_UNUSED(force)
    m_adFilter = ConversationFilter();
    currentFolder = folder;
}

void Conversations::reloadList(int folder, const ConversationFilter &filter)
{
    m_adFilter = filter;
    currentFolder = folder;
}

void Conversations::showBackToAd(int folder)
{
    m_backToAdFolder = folder;
    m_backToAd->show();
}

void Conversations::refreshRow(const QString &id)
{
    Q_UNUSED(id)
}

void Conversations::removeRow(const QString &id)
{
    for (int row = m_list->count() - 1; row >= 0; --row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == id)
            delete m_list->takeItem(row);
    }
}

void Conversations::messageArrived(const QString &id, bool moveToTop)
{
    Q_UNUSED(id)
    Q_UNUSED(moveToTop)
}

void Conversations::setMarker(int marker)
{
    Q_UNUSED(marker)
}

void Conversations::messageSendDone(bool success, QString errorText, QString conversationId)
{
    Q_UNUSED(success)
    Q_UNUSED(errorText)
    Q_UNUSED(conversationId)
}
