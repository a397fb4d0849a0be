/*
 * Builds two arrow tool buttons inside a widget that takes no focus and forwards their clicks as
 * Up and Down; auto-repeat makes a held button emit clicked again and again.
 */
#include "ui/up_down.h"

#include <QResizeEvent>
#include <QToolButton>

UpDown::UpDown(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto make = [this](Qt::ArrowType arrow) {
        auto *b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 7));
        return b;
    };
    m_up = make(Qt::UpArrow);
    m_down = make(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &UpDown::Up);
    connect(m_down, &QToolButton::clicked, this, &UpDown::Down);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    m_up->setGeometry(0, 0, w, h / 2);
    // The lower button takes the odd pixel: a height of 21 gives the up button 10 pixels and the
    // down button 11.
    m_down->setGeometry(0, h / 2, w, h - h / 2);
}
