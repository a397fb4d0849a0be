#pragma once

#include <QColor>
#include <QWidget>

// The three levels of a light output or a sequencer slot, shown as a fill colour: 0 black,
// 1 &hC0C000 (dim), 2 &hFFFF00 (full). The colour is the level; nothing else is kept.
namespace levelcell {

constexpr QRgb Level0 = 0xFF000000;
constexpr QRgb Level1 = 0xFFC0C000;
constexpr QRgb Level2 = 0xFFFFFF00;

// The fill colour of a level; every value other than 1 and 2 is black.
QColor colourOf(qint64 level);
// The level a fill colour shows: exact colour equality (opacity included), any other colour 0.
int levelOf(const QColor &fill);
// The fill after one press: black to dim, dim to full, any other colour (full included) black.
QColor nextColour(const QColor &fill);

} // namespace levelcell

// A square cell whose fill colour is its level. It keeps no other state and does not react to
// a press on its own: a press is reported through MouseDown, and whoever handles it decides.
class CustomDesktopRectangle : public QWidget {
    Q_OBJECT
public:
    explicit CustomDesktopRectangle(QWidget *parent = nullptr);

    void NextLevel();
    qint64 GetLevel() const;
    void SetLevel(qint64 level);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor &fill);
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor &border);
    int BorderThickness() const { return m_thickness; }
    void setBorderThickness(int thickness);

signals:
    // A mouse button went down in the cell, at (x, y) in the cell's own coordinates.
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_fill{QRgb(levelcell::Level0)};
    QColor m_border{QRgb(levelcell::Level0)};
    int m_thickness = 1;
};
