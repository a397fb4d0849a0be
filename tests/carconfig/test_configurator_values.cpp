/*
 * Table-driven checks of the carconfig helpers that turn raw register values into display text:
 * speed voltages, time-outs, battery voltages and snooze times. They also cover linear fills of
 * intermediate speed steps, speed defaults, address parsing and clamping, and the battery form
 * layout. Across these tests, version 2 selects the V02 behaviour, while every other version tried
 * (0, 3, 5, 7) behaves as V03.
 */
#include "carconfig/configurator_values.h"
#include "test_main.h"

using namespace carconfig;

class TestConfiguratorValues : public QObject {
    Q_OBJECT
private slots:
    void speedVolts_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("batteryLow");
        QTest::addColumn<QString>("text");
        // For V03 each step is 16 mV and the battery value plays no part: 150 × 0.016 = 2.40, 255
        // × 0.016 = 4.08.
        QTest::newRow("V03 zero") << qint64(3) << 0 << 10 << "0.00";
        QTest::newRow("V03 step 10") << qint64(3) << 10 << 10 << "0.16";
        QTest::newRow("V03 150") << qint64(3) << 150 << 10 << "2.40";
        QTest::newRow("V03 full") << qint64(3) << 255 << 10 << "4.08";
        QTest::newRow("V03 ignores battery") << qint64(3) << 150 << 200 << "2.40";
        QTest::newRow("other version as V03") << qint64(5) << 150 << 200 << "2.40";
        // For V02 a battery value up to 91 picks the low scale of 120 steps per volt (180 / 120 =
        // 1.50, 12 / 120 = 0.10). From 92 up it picks the high scale of 60 (180 / 60 = 3.00, 255 /
        // 60 = 4.25).
        QTest::newRow("V02 low scale 180") << qint64(2) << 180 << 64 << "1.50";
        QTest::newRow("V02 low scale at 91") << qint64(2) << 180 << 91 << "1.50";
        QTest::newRow("V02 high scale at 92") << qint64(2) << 180 << 92 << "3.00";
        QTest::newRow("V02 full, high scale") << qint64(2) << 255 << 255 << "4.25";
        QTest::newRow("V02 12") << qint64(2) << 12 << 64 << "0.10";
    }
    void speedVolts()
    {
        QFETCH(qint64, version);
        QFETCH(int, step);
        QFETCH(int, batteryLow);
        QFETCH(QString, text);
        QCOMPARE(speedVoltsText(version, step, batteryLow), text);
    }

    void timeout_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("step10");
        QTest::addColumn<QString>("text");
        // The rows fit timeout × 1.875 / step10 seconds: 128 × 1.875 / 100 = 2.40, 128 × 1.875 /
        // 120 = 2.00, 255 × 1.875 / 11 = 43.47.
        QTest::newRow("design") << 128 << 100 << "2.40s";
        QTest::newRow("V02 defaults") << 128 << 120 << "2.00s";
        QTest::newRow("zero time-out") << 0 << 100 << "0.00s";
        QTest::newRow("step 11, longest") << 255 << 11 << "43.47s";
        // A step10 of 10 or less gives the message instead of a time, so 11 is the smallest
        // divisor used.
        QTest::newRow("step 10 at 10") << 128 << 10 << "Speedstep(10) to low";
        QTest::newRow("step 10 at 0") << 128 << 0 << "Speedstep(10) to low";
        QTest::newRow("step 10 at 11") << 128 << 11 << "21.82s";
    }
    void timeout()
    {
        QFETCH(int, timeout);
        QFETCH(int, step10);
        QFETCH(QString, text);
        QCOMPARE(timeoutText(timeout, step10), text);
    }

    void batteryVoltages_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<int>("warning");
        QTest::addColumn<int>("critical");
        QTest::addColumn<QString>("warningText");
        QTest::addColumn<QString>("criticalText");
        // V03 works in 0.02 V steps. Critical is 3.00 V plus critical × 0.02, and warning adds
        // warning × 0.02 on top of that. With 10 and 15 that gives 3.30 + 0.20 = 3.50 V, and a
        // warning of 0 equals the critical voltage.
        QTest::newRow("V03 design") << qint64(3) << 10 << 10 << "3.40V" << "3.20V";
        QTest::newRow("V03 critical 15") << qint64(3) << 10 << 15 << "3.50V" << "3.30V";
        QTest::newRow("V03 critical 0") << qint64(3) << 10 << 0 << "3.20V" << "3.00V";
        QTest::newRow("V03 warning 0 equals critical") << qint64(3) << 0 << 7 << "3.14V" << "3.14V";
        QTest::newRow("V03 both full") << qint64(3) << 15 << 15 << "3.60V" << "3.30V";
        // V02 scales warning alone, ignoring critical, with no jump between 91 and 92 unlike the
        // speed scale; the critical text still follows its own 0.02 V steps.
        QTest::newRow("V02 64") << qint64(2) << 64 << 10 << "1.05V" << "3.20V";
        QTest::newRow("V02 ignores critical") << qint64(2) << 64 << 0 << "1.05V" << "3.00V";
        QTest::newRow("V02 91") << qint64(2) << 91 << 10 << "1.49V" << "3.20V";
        QTest::newRow("V02 92") << qint64(2) << 92 << 10 << "1.51V" << "3.20V";
        QTest::newRow("V02 0") << qint64(2) << 0 << 10 << "0.00V" << "3.20V";
        QTest::newRow("V02 255") << qint64(2) << 255 << 10 << "4.18V" << "3.20V";
    }
    void batteryVoltages()
    {
        QFETCH(qint64, version);
        QFETCH(int, warning);
        QFETCH(int, critical);
        QFETCH(QString, warningText);
        QFETCH(QString, criticalText);
        QCOMPARE(warningVoltageText(version, warning, critical), warningText);
        QCOMPARE(criticalVoltageText(critical), criticalText);
    }

    void snooze_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Each unit is 135 seconds, shown as H:MM:SS: 27 × 135 = 3645 s = 1:00:45.
        QTest::newRow("0") << 0 << "0:00:00";
        QTest::newRow("1") << 1 << "0:02:15";
        QTest::newRow("19") << 19 << "0:42:45";
        QTest::newRow("27") << 27 << "1:00:45";
        QTest::newRow("63") << 63 << "2:21:45";
    }
    void snooze()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(snoozeText(value), text);
    }

    void linear_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("steps");
        // Fourteen values lie between the two ends, which are excluded. The offset from first is
        // truncated toward zero before adding. Rising 20 to 255: 235 / 15 = 15.67 becomes 15,
        // giving 35. Falling 100 to 0: −6.67 becomes −6, giving 94 rather than 93.
        QTest::newRow("rising 20 to 255")
            << 20 << 255 << QList<int>{35, 51, 67, 82, 98, 114, 129, 145, 161, 176, 192, 208, 223, 239};
        QTest::newRow("falling 100 to 0, cut toward zero")
            << 100 << 0 << QList<int>{94, 87, 80, 74, 67, 60, 54, 47, 40, 34, 27, 20, 14, 7};
        QTest::newRow("0 to 100") << 0 << 100 << QList<int>{6, 13, 20, 26, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93};
        QTest::newRow("flat") << 77 << 77 << QList<int>(14, 77);
    }
    void linear()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, steps);
        const std::array<int, 14> got = linearFill(first, last);
        QCOMPARE(QList<int>(got.begin(), got.end()), steps);
    }

    void speedDefaults()
    {
        // The rows fit ten per step for V03 (15 gives 150) and twelve per step for V02 (15 gives
        // 180); version 7 follows V03.
        QCOMPARE(speedDefault(V03, 15), 150);
        QCOMPARE(speedDefault(V02, 15), 180);
        QCOMPARE(speedDefault(7, 10), 100);
    }

    void address_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        // The value is clamped to 1..4095, and text that fails to parse, is negative, empty or
        // overflows yields 1. Up and down step from the parsed number before clamping: "0" goes up
        // only to 1, "5000" down stays 4095, and "12ab" still steps to 13 and 11 although its
        // value is 1.
        QTest::newRow("0") << "0" << qint64(1) << "1" << "1";
        QTest::newRow("1") << "1" << qint64(1) << "2" << "1";
        QTest::newRow("2") << "2" << qint64(2) << "3" << "1";
        QTest::newRow("4094") << "4094" << qint64(4094) << "4095" << "4093";
        QTest::newRow("4095") << "4095" << qint64(4095) << "4095" << "4094";
        QTest::newRow("5000") << "5000" << qint64(4095) << "4095" << "4095";
        QTest::newRow("12.9 truncates") << "12.9" << qint64(12) << "13" << "11";
        QTest::newRow("-7") << "-7" << qint64(1) << "1" << "1";
        QTest::newRow("letters") << "abc" << qint64(1) << "1" << "1";
        QTest::newRow("empty") << "" << qint64(1) << "1" << "1";
        QTest::newRow("leading number, then letters") << "12ab" << qint64(1) << "13" << "11";
        QTest::newRow("beyond 64 bits") << "99999999999999999999999" << qint64(1) << "1" << "1";
        QTest::newRow("exponent") << "1e400" << qint64(1) << "1" << "1";
    }
    void address()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QFETCH(QString, up);
        QFETCH(QString, down);
        QCOMPARE(addressValue(text), value);
        QCOMPARE(addressUp(text), up);
        QCOMPARE(addressDown(text), down);
    }

    void decoderAddress_data()
    {
        QTest::addColumn<qint64>("decoder");
        QTest::addColumn<QString>("text");
        // Zero or negative decoders give empty text, and anything above 4095 is held at 4095.
        QTest::newRow("0 keeps the field") << qint64(0) << "";
        QTest::newRow("negative keeps the field") << qint64(-3) << "";
        QTest::newRow("12") << qint64(12) << "12";
        QTest::newRow("4095") << qint64(4095) << "4095";
        QTest::newRow("4096 held to the field's bound") << qint64(4096) << "4095";
    }
    void decoderAddress()
    {
        QFETCH(qint64, decoder);
        QFETCH(QString, text);
        QCOMPARE(decoderAddressText(decoder), text);
    }

    void batteryForms()
    {
        // The V02 form uses a 0..255 low-battery slider starting at 64 and hides snooze. These
        // starting values match the design rows of the battery tests above.
        const BatteryForm v2 = batteryForm(2);
        QCOMPARE(v2.version, V02);
        QCOMPARE(v2.lowMaximum, 255);
        QCOMPARE(v2.lowWidth, 256);
        QCOMPARE(v2.lowValue, 64);
        QCOMPARE(v2.lowLabelLeft, 455);
        QVERIFY(!v2.snoozeShown);
        // Versions 3, 5 and 0 all get the V03 form: a 0..15 slider starting at 10, with snooze
        // shown.
        for (int64_t v : {3, 5, 0}) {
            const BatteryForm f = batteryForm(v);
            QCOMPARE(f.version, V03);
            QCOMPARE(f.lowMaximum, 15);
            QCOMPARE(f.lowWidth, 120);
            QCOMPARE(f.lowValue, 10);
            QCOMPARE(f.lowLabelLeft, 319);
            QVERIFY(f.snoozeShown);
        }
    }
};

QNC_TEST_MAIN(TestConfiguratorValues)
#include "test_configurator_values.moc"
