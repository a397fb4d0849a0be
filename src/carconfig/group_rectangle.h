#pragma once

#include <QColor>
#include <QWidget>

// A settings group's rectangle on a configurator page: filled light grey, with white edges one
// pixel wide. While the group is marked for programming its fill turns light blue.
class GroupRectangle : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb Idle = 0xF0F0F0;
    static constexpr QRgb Marked = 0xC0D0F0;

    explicit GroupRectangle(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &colour);
    // Light blue while marked, light grey otherwise.
    void setMarked(bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill{QRgb(Idle)};
};
