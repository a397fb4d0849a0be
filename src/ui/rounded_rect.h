#pragma once

#include <QColor>
#include <QWidget>

// A rounded rectangle with a fill colour and a thin border, drawn over its whole rectangle.
// Setting the fill repaints this rectangle only, and only when the colour changes.
class RoundedRect : public QWidget {
    Q_OBJECT
public:
    explicit RoundedRect(QWidget *parent = nullptr);

    void setFill(const QColor &fill);
    QColor fill() const { return m_fill; }
    void setBorder(const QColor &border);
    QColor border() const { return m_border; }
    void setCorner(int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill{Qt::white};
    QColor m_border{Qt::black};
    int m_cornerWidth = 4;
    int m_cornerHeight = 4;
};
