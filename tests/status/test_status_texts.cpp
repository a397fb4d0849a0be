/*
 * Checks statustext::VersionToString against a table: zero and below read "--", and a positive
 * value shows its last four digits as one digit, a point, two digits and a letter for the last
 * digit, with no letter when that digit is 0, so 1234 reads "1.23D".
 */
#include "status/status_texts.h"
#include "test_main.h"

class TestStatusTexts : public QObject {
    Q_OBJECT
private slots:
    void versionToString_showsLastFourDigitsWithLetter_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "--";
        QTest::newRow("negative") << qint64(-1) << "--";
        QTest::newRow("very negative") << qint64(-12345) << "--";
        QTest::newRow("1") << qint64(1) << "0.00A";
        QTest::newRow("10") << qint64(10) << "0.01";
        QTest::newRow("1000") << qint64(1000) << "1.00";
        QTest::newRow("1230") << qint64(1230) << "1.23";
        QTest::newRow("1234") << qint64(1234) << "1.23D";
        QTest::newRow("3200") << qint64(3200) << "3.20";
        QTest::newRow("3210") << qint64(3210) << "3.21";
        QTest::newRow("3211") << qint64(3211) << "3.21A";
        QTest::newRow("9999") << qint64(9999) << "9.99I";
        // Only the last four digits count. 10000 keeps 0000 and reads "0.00", but it is positive,
        // so it is not "--". The largest qint64 ends in 5807 and reads "5.80G".
        QTest::newRow("10000") << qint64(10000) << "0.00";
        QTest::newRow("12345") << qint64(12345) << "2.34E";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "5.80G";
    }
    void versionToString_showsLastFourDigitsWithLetter()
    {
        QFETCH(qint64, version);
        QFETCH(QString, text);
        QCOMPARE(statustext::VersionToString(version), text);
    }
};

QNC_TEST_MAIN(TestStatusTexts)
#include "test_status_texts.moc"
