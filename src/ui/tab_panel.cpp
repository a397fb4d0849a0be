/*
 * Builds a tab bar over a framed pane plus one page widget per caption, and lays them out by hand
 * so that each page starts exactly BarHeight below the panel's top. The bar's currentChanged
 * drives showPage, which shows only the chosen page. resizeEvent keeps the bar, the frame and the
 * pages sized to the panel.
 */
#include "ui/tab_panel.h"

#include <QFrame>
#include <QResizeEvent>
#include <QTabBar>

TabPanel::TabPanel(const QStringList &captions, QWidget *parent) : QWidget(parent)
{
    m_bar = new QTabBar(this);
    // The bar draws no base line of its own; the pane instead starts one pixel above the bar's
    // bottom edge.
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    m_pane = frame;
    for (const QString &caption : captions) {
        m_bar->addTab(caption);
        auto *page = new QWidget(this);
        page->move(0, BarHeight);
        m_pages << page;
    }
    connect(m_bar, &QTabBar::currentChanged, this, &TabPanel::showPage);
    // This call is needed because the first addTab already made index 0 current before the
    // connect, and no later signal repeats it. With no captions the loop in showPage does nothing.
    showPage(0);
}

int TabPanel::currentIndex() const
{
    return m_bar->currentIndex();
}

void TabPanel::setCurrentIndex(int i)
{
    m_bar->setCurrentIndex(i);
}

void TabPanel::showPage(int i)
{
    for (int k = 0; k < m_pages.size(); ++k)
        m_pages[k]->setVisible(k == i);
}

void TabPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize s = event->size();
    m_bar->setGeometry(0, 0, s.width(), BarHeight);
    // Example: a 525x468 panel gets its frame at y 23 with height 445, and its pages at y 24 with
    // height 444.
    m_pane->setGeometry(0, BarHeight - 1, s.width(), s.height() - BarHeight + 1);
    for (QWidget *page : m_pages)
        page->setGeometry(0, BarHeight, s.width(), s.height() - BarHeight);
}
