#pragma once

#include <QStringList>
#include <QWidget>

class QTabBar;

// A tab panel whose pages have a fixed, known origin: the tab bar has a fixed height and each
// page starts right below it, so designed window coordinates convert exactly.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 24;

    TabPanel(const QStringList &captions, QWidget *parent);

    QWidget *page(int i) const { return m_pages.at(i); }
    int count() const { return m_pages.size(); }
    int currentIndex() const;
    void setCurrentIndex(int i);
    QTabBar *tabBar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPage(int i);

    QTabBar *m_bar;
    QWidget *m_pane;
    QList<QWidget *> m_pages;
};
