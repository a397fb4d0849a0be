#pragma once

#include <QWidget>

class QToolButton;

// Up/down arrows beside a number field: two small buttons that take no keyboard focus and
// report Up and Down separately. Holding a button repeats.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
