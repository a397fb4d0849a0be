#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle that frames a group of controls and holds them: they show, hide and move
// with it. It is drawn as its fill colour inside a line of the given thickness, whose top and
// left edges take the top-left colour and whose bottom and right edges the bottom-right colour.
// A group of the car-decoder configurator is filled &hF0F0F0 with white edges, and light blue
// (&hC0D0F0) while the group is marked for programming.
class GroupRectangle : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb GroupFill = 0xF0F0F0;
    static constexpr QRgb MarkedFill = 0xC0D0F0;

    explicit GroupRectangle(QWidget *parent = nullptr);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor &fill);
    QColor TopLeftColor() const { return m_topLeft; }
    void setTopLeftColor(const QColor &colour);
    QColor BottomRightColor() const { return m_bottomRight; }
    void setBottomRightColor(const QColor &colour);
    int BorderThickness() const { return m_thickness; }
    void setBorderThickness(int thickness);

    // The fill of a group marked for programming (ticked) or not.
    void setMarked(bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill{QRgb(GroupFill)};
    QColor m_topLeft{QRgb(0xFFFFFF)};
    QColor m_bottomRight{QRgb(0xFFFFFF)};
    int m_thickness = 1;
};
