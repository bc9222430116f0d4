#include "CommunityWidget.h"

#include <QApplication>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "widgets/ResizeTextEdit.h"

CommunityWidget::CommunityWidget(Dbfunc *db, QWidget *parent, const QString &channelId,
                                 Community *community)
    : QWidget(parent)
    , m_db(db)
    , m_channelId(channelId)
    , m_community(community)
    , m_view(new QTextBrowser)
    , m_input(new ResizeTextEdit)
    , m_basePointSize(QApplication::font().pointSize())
{
    setObjectName(QStringLiteral("CommunityWidget"));
    m_input->setObjectName(QStringLiteral("textEdit"));
    m_input->setMaximumHeight(60);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    layout->addWidget(m_input);
    connect(m_input, &ResizeTextEdit::sendEnterPressed, this, &CommunityWidget::sendTypedMessage);
    applyTextSize();
}

CommunityWidget::~CommunityWidget() = default;

void CommunityWidget::applyTextSize()
{
    const int size = qMax(1, m_basePointSize + qApp->property("TextSizeSteps").toInt());
    QFont font = m_view->font();
    font.setPointSize(size);
    m_view->setFont(font);
    font = m_input->font();
    font.setPointSize(size);
    m_input->setFont(font);
}

void CommunityWidget::reloadMessages()
{
    m_view->clear();
}

void CommunityWidget::setOwnerWindow(QWidget *window)
{
    m_owner = window;
}

void CommunityWidget::sendTypedMessage()
{
    // Sending reaches the chat server once the chat client exists.
    m_input->clear();
}
