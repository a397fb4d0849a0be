/*
 * Checks how a cell's fill colour and its level 0 to 2 map onto each other in both directions, how
 * NextLevel steps through the levels, that a mouse press only emits MouseDown with its
 * coordinates, and how the cell paints. Each data-driven slot has a matching _data slot that adds
 * named columns and rows, and the body fetches those columns by name, so the body runs once per
 * row.
 */
#include "test_main.h"
#include "ui/level_cell.h"

#include <QImage>
#include <QSignalSpy>

namespace {

// Builds the colour from a packed ARGB value so the alpha byte takes part. The rows below rely on
// this to tell an almost opaque colour apart from the opaque one.
QColor rgba(QRgb c)
{
    return QColor::fromRgba(c);
}

} // namespace

class TestLevelCell : public QObject {
    Q_OBJECT
private slots:
    // Only the three exact level colours have a level; any other colour, however near, is 0.
    void getLevel_readsTheFillColourExactly_data()
    {
        // The next column is the colour expected after one NextLevel call. Black advances to the
        // level-1 colour, but every unmatched colour advances to black, even though GetLevel reads
        // 0 for both.
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("next");
        const QColor black = rgba(0xFF000000);
        const QColor dim = rgba(0xFFC0C000);
        const QColor full = rgba(0xFFFFFF00);
        QTest::newRow("black") << black << 0 << dim;
        QTest::newRow("&hC0C000") << dim << 1 << full;
        QTest::newRow("&hFFFF00") << full << 2 << black;
        QTest::newRow("&hC0C001, one unit off") << rgba(0xFFC0C001) << 0 << black;
        QTest::newRow("&hBFC000, one unit off") << rgba(0xFFBFC000) << 0 << black;
        QTest::newRow("&hFFFE00, one unit off") << rgba(0xFFFFFE00) << 0 << black;
        // Alpha 0xFE with the same RGB still reads 0, so the match includes the alpha byte as well
        // as the RGB.
        QTest::newRow("&hFFFF00 not quite opaque") << rgba(0xFEFFFF00) << 0 << black;
        QTest::newRow("black not quite opaque") << rgba(0xFE000000) << 0 << black;
        QTest::newRow("white") << rgba(0xFFFFFFFF) << 0 << black;
    }
    void getLevel_readsTheFillColourExactly()
    {
        QFETCH(QColor, fill);
        QFETCH(int, level);
        QFETCH(QColor, next);
        CustomDesktopRectangle cell;
        cell.setFillColor(fill);
        // GetLevel returns qint64, and QCOMPARE needs both sides of one type, so the fetched int
        // is widened.
        QCOMPARE(cell.GetLevel(), qint64(level));
        cell.NextLevel();
        // Packed rgba values are compared rather than QColor objects. This checks alpha too and
        // ignores how each colour was built.
        QCOMPARE(cell.FillColor().rgba(), next.rgba());
    }

    void setLevel_givesTheLevelColourAndBlackForAnythingElse_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<int>("reads");
        QTest::addColumn<uint>("fill");
        QTest::newRow("2") << qint64(2) << 2 << 0xFFFFFF00u;
        QTest::newRow("1") << qint64(1) << 1 << 0xFFC0C000u;
        QTest::newRow("0") << qint64(0) << 0 << 0xFF000000u;
        // Out-of-range levels must all give black and read back 0. In the last row the value is
        // 4294967298, whose low 32 bits are 2, so a 32-bit cut of the argument would wrongly give
        // level 2.
        QTest::newRow("3") << qint64(3) << 0 << 0xFF000000u;
        QTest::newRow("-1") << qint64(-1) << 0 << 0xFF000000u;
        QTest::newRow("2 + 2^32") << (qint64(1) << 32) + 2 << 0 << 0xFF000000u;
    }
    void setLevel_givesTheLevelColourAndBlackForAnythingElse()
    {
        QFETCH(qint64, level);
        QFETCH(int, reads);
        QFETCH(uint, fill);
        CustomDesktopRectangle cell;
        cell.setFillColor(QColor(Qt::white)); // none of the three, so the call has to set the colour
        cell.SetLevel(level);
        QCOMPARE(cell.GetLevel(), qint64(reads));
        QCOMPARE(cell.FillColor().rgba(), QRgb(fill));
    }

    void nextLevel_cyclesZeroOneTwoZero()
    {
        CustomDesktopRectangle cell;
        // From 0, four steps must give 1, 2, 0, 1: the wrap from 2 back to 0 and one step past it.
        cell.SetLevel(0);
        QList<qint64> seen;
        for (int i = 0; i < 4; ++i) {
            cell.NextLevel();
            seen << cell.GetLevel();
        }
        QCOMPARE(seen, (QList<qint64>{1, 2, 0, 1}));
    }

    // A press is reported and changes nothing by itself; the border is not a level.
    void press_isReportedAndLeavesTheCellAsItIs()
    {
        CustomDesktopRectangle cell;
        // QColor(QRgb) sets alpha to opaque, which is why the border reads back later as
        // 0xFF000000 and not 0.
        cell.setBorderColor(QColor(QRgb(0x000000)));
        cell.SetLevel(1);
        // The cell has to be shown and exposed before a simulated press reaches it.
        cell.resize(15, 15);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        QSignalSpy pressed(&cell, &CustomDesktopRectangle::MouseDown);
        // The press is at (4, 9). The first spied signal must carry x and then y as its first two
        // arguments.
        QTest::mousePress(&cell, Qt::LeftButton, {}, QPoint(4, 9));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), 4);
        QCOMPARE(pressed.at(0).at(1).toInt(), 9);
        QCOMPARE(cell.GetLevel(), qint64(1));
        QCOMPARE(cell.BorderColor().rgba(), 0xFF000000u);
    }

    // What shows is the level: a one-pixel border around a fill of the level's colour.
    void painting_showsBorderAndFill()
    {
        CustomDesktopRectangle cell;
        cell.resize(15, 15);
        cell.setBorderColor(QColor(QRgb(0x000000)));
        cell.SetLevel(2);
        // grab() renders the widget without showing it. Converting to RGB32 and masking with
        // 0xFFFFFF drops alpha, so only RGB is compared.
        const QImage image = cell.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // On a 15 by 15 cell, (0,0) and (14,7) lie on the edge and must be border black. (1,1) is
        // already fill colour, so the border is exactly one pixel wide.
        QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, 0x000000u);
        QCOMPARE(image.pixel(14, 7) & 0xFFFFFF, 0x000000u);
        QCOMPARE(image.pixel(7, 7) & 0xFFFFFF, 0xFFFF00u);
        QCOMPARE(image.pixel(1, 1) & 0xFFFFFF, 0xFFFF00u);
        cell.SetLevel(1);
        // A new level repaints in its colour. This grab skips the format conversion and masks
        // alpha away instead.
        QCOMPARE(cell.grab().toImage().pixel(7, 7) & 0xFFFFFF, 0xC0C000u);
    }
};

// The .moc include after this line is needed because this source file declares a Q_OBJECT class.
QNC_TEST_MAIN(TestLevelCell)
#include "test_level_cell.moc"
