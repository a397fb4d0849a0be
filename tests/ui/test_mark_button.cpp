/*
 * Checks that a MarkButton draws its caption at the chosen alignment and inset, that a mark paints
 * most of its face green without moving or thinning the caption, and that clearing the mark
 * removes the green. Each button is grabbed into an RGB32 image and scored by counting exact-green
 * pixels and dark ink pixels (grey below 90), while the ink columns give the caption's horizontal
 * extent. GetGreenBackground is also checked to return a wholly green pixmap of the asked size, a
 * distinct one per call.
 */
#include "test_main.h"
#include "ui/mark_button.h"

#include <QImage>
#include <cstdlib>

namespace {

bool isMarkGreen(QRgb c)
{
    // Masking off alpha makes only exact pure green count, so caption edges blended with green do
    // not.
    return (c & 0xFFFFFF) == 0x00FF00;
}
bool isCaptionInk(QRgb c)
{
    return qGray(c) < 90;
}

// Columns [first, last] in which the caption's ink appears; (-1, -1) when there is none.
std::pair<int, int> inkColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    // Scans column by column and stops a column at its first ink pixel, since only whether the
    // column has ink matters.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (isCaptionInk(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

int inkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += isCaptionInk(image.pixel(x, y));
    }
    return n;
}

int greenPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += isMarkGreen(image.pixel(x, y));
    }
    return n;
}

QImage picture(MarkButton &b)
{
    // Converting to RGB32 gives pixel() values in one known format for the colour tests.
    return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestMarkButton : public QObject {
    Q_OBJECT
private slots:
    void mark_fillsTheFaceAndLeavesTheCaptionReadable_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("inset");
        QTest::newRow("Set: left, 2 in") << int(Qt::AlignLeft) << 2;
        QTest::newRow("Get: right, 4 in") << int(Qt::AlignRight) << 4;
    }
    void mark_fillsTheFaceAndLeavesTheCaptionReadable()
    {
        QFETCH(int, alignment);
        QFETCH(int, inset);
        MarkButton b(QStringLiteral("Get Alarm Delays"));
        b.setFixedSize(120, 22);
        b.setCaptionAlignment(Qt::Alignment(alignment), inset);

        const QImage plain = picture(b);
        QCOMPARE(greenPixels(plain), 0);
        const auto [first, last] = inkColumns(plain);
        QVERIFY(first >= 0);
        // Ink may start up to 4 pixels past the inset: with inset 2 the first ink column must lie
        // in 2..6; on the right, with width 120 and inset 4, the last must lie in 111..115.
        if (alignment == Qt::AlignLeft)
            QVERIFY2(first >= inset && first <= inset + 4, qPrintable(QString::number(first)));
        else
            QVERIFY2(last <= b.width() - 1 - inset && last >= b.width() - 1 - inset - 4,
                     qPrintable(QString::number(last)));

        b.setMark(GetGreenBackground(b.width(), b.height()));
        QVERIFY(b.hasMark());
        const QImage marked = picture(b);
        // Most of the face is green, and the caption is drawn over it where it was (the edges
        // of its letters blend with the green instead of grey).
        QVERIFY(greenPixels(marked) > b.width() * b.height() / 2);
        const auto [markedFirst, markedLast] = inkColumns(marked);
        QVERIFY(std::abs(markedFirst - first) <= 1);
        QVERIFY(std::abs(markedLast - last) <= 1);
        // At least 80% of the plain caption's dark pixels must stay dark over the green.
        QVERIFY2(inkPixels(marked) * 10 >= inkPixels(plain) * 8,
                 qPrintable(QStringLiteral("%1 of %2").arg(inkPixels(marked)).arg(inkPixels(plain))));

        b.clearMark();
        QVERIFY(!b.hasMark());
        QCOMPARE(greenPixels(picture(b)), 0);
    }

    void greenBackground_isANewWhollyGreenPictureOfTheSize()
    {
        const QPixmap first = GetGreenBackground(120, 22);
        const QPixmap second = GetGreenBackground(120, 22);
        QCOMPARE(first.size(), QSize(120, 22));
        QCOMPARE(greenPixels(first.toImage().convertToFormat(QImage::Format_RGB32)), 120 * 22);
        // Different cache keys show the two calls returned separate pixmaps, not one shared
        // picture.
        QVERIFY(first.cacheKey() != second.cacheKey());
    }
};

QNC_TEST_MAIN(TestMarkButton)
#include "test_mark_button.moc"
