/*
 * Checks four routines that read a number from field text and keep it within a minimum and
 * maximum, using one data table. Each row gives the text, the bounds and the expected results.
 * VerifyText must return the bounded number and MinMax the bounded text. Increment and Decrement
 * must return the text one step up or down, never outside the bounds.
 */
#include "core/field_values.h"
#include "test_main.h"

#include <limits>

class TestFieldValues : public QObject {
    Q_OBJECT
private slots:
    void routines_boundTheFieldValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("verified");
        QTest::addColumn<QString>("minMax");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        // Builds one row, taking the three expected texts as Latin-1 literals so that each row
        // fits in one call.
        auto row = [](const char *name, const QString &text, qint64 min, qint64 max, qint64 v, const char *mm,
                      const char *up, const char *down) {
            QTest::newRow(name) << text << min << max << v << QString::fromLatin1(mm) << QString::fromLatin1(up)
                                << QString::fromLatin1(down);
        };
        row("empty", "", 0, 15, 0, "0", "1", "0");
        row("abc", "abc", 0, 15, 0, "0", "1", "0");
        // Only the leading digits count: "12abc" reads as 12, so one step gives 13 and 11.
        row("leading number", "12abc", 0, 15, 0, "12", "13", "11");
        // Text below the minimum reads as the minimum, and a step up still yields "0" here, unlike
        // the empty row, where up gives "1".
        row("negative", "-5", 0, 15, 0, "0", "0", "0");
        // Fractions are cut toward zero: 3.7 reads as 3 and steps to 4 and 2.
        row("fraction", "3.7", 0, 15, 3, "3", "4", "2");
        row("negative fraction", "-3.7", 0, 15, 0, "0", "0", "0");
        row("zero", "0", 0, 15, 0, "0", "1", "0");
        row("at max", "15", 0, 15, 15, "15", "15", "14");
        // Above the maximum, a step down also stays at 15 instead of going to 14.
        row("above max", "16", 0, 15, 15, "15", "15", "15");
        row("far above", "300", 0, 15, 15, "15", "15", "15");
        row("empty, min 20", "", 20, 70, 20, "20", "20", "20");
        row("inside 20..70", "50", 20, 70, 50, "50", "51", "49");
        row("at min 20", "20", 20, 70, 20, "20", "21", "20");
        row("at max 70", "70", 20, 70, 70, "70", "70", "69");
        // Numbers too large for 64 bits read as the lowest bound, not the highest, and neither
        // step moves them.
        row("beyond 64 bits reads as the lowest", "99999999999999999999999", 0, 255, 0, "0", "0", "0");
        row("huge negative", "-99999999999999999999999", 0, 255, 0, "0", "0", "0");
        row("exponent overflow", "1e999", 0, 255, 0, "0", "0", "0");
        row("digits beyond the double range", QString(400, QLatin1Char('9')), 0, 255, 0, "0", "0", "0");
        row("exponent underflow", "1e-400", 0, 255, 0, "0", "1", "0");
        row("exponent", "1e2", 0, 255, 100, "100", "101", "99");
        row("nan", "nan", 0, 15, 0, "0", "1", "0");
        row("inf", "inf", 0, 15, 0, "0", "1", "0");
        // With the bounds at the qint64 limits, an out-of-range value still reads as the minimum,
        // and one step up gives the minimum plus one without overflowing.
        row("full 64-bit range, beyond it", "99999999999999999999", std::numeric_limits<qint64>::min(),
            std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), "-9223372036854775808",
            "-9223372036854775807", "-9223372036854775808");
        row("full 64-bit range, inside it", "-12345678901234", std::numeric_limits<qint64>::min(),
            std::numeric_limits<qint64>::max(), -12345678901234, "-12345678901234", "-12345678901233",
            "-12345678901235");
        row("lowest 64-bit", "-99999999999999999999", std::numeric_limits<qint64>::min(),
            std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), "-9223372036854775808",
            "-9223372036854775807", "-9223372036854775808");
    }
    void routines_boundTheFieldValue()
    {
        QFETCH(QString, text);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        // The result is cast to qint64 so that QTEST compares it with the qint64 column.
        QTEST(qint64(VerifyText(text, min, max)), "verified");
        QTEST(MinMax(text, min, max), "minMax");
        QTEST(Increment(text, min, max), "up");
        QTEST(Decrement(text, min, max), "down");
    }
};

QNC_TEST_MAIN(TestFieldValues)
#include "test_field_values.moc"
