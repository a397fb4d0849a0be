/*
 * Checks the pure carmessages builders against expected data bytes: speed messages built from a
 * slider value, a step mode and an acceleration, function messages, release messages, the mapping
 * of slider values to speed codes, and the rescale when the step mode switches. Data-driven tests
 * feed their rows through QFETCH and QTEST. bytesChecked turns each built message into hex text,
 * so one string comparison also catches stray bytes behind the message length. The last test feeds
 * decoder numbers out of range and checks that every data byte stays at or below 127.
 */
#include "control/car_messages.h"
#include "message_text.h"
#include "test_main.h"

namespace cm = carmessages;

namespace {

// The data bytes as bytesOf shows them, with a note for each byte behind Length that is not 0.
QString bytesChecked(const Queue::QuorelMessage &m)
{
    // Parts gets the hex text first and then one note per nonzero trailing byte, so a message
    // whose bytes are right but which has a stray byte fails as "05 00 00 trailing byte not zero".
    QStringList parts;
    // With Length 0, bytesOf is not called and the result holds only the notes, which is empty
    // when all slots are zero.
    if (m.Length > 0)
        parts << bytesOf(m);
    // Scans from Length up to 8, the number of data slots this helper assumes a message holds.
    for (int i = m.Length; i < 8; ++i) {
        if (m.Data(i) != 0)
            parts << QStringLiteral("trailing byte not zero");
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestCarMessages : public QObject {
    Q_OBJECT
private slots:
    // Slider value, step mode and acceleration as the window reads them, to the speed message.
    void speedMessage_fromSliderStepsAndAcceleration_data()
    {
        QTest::addColumn<qint64>("decoder");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("thirty");
        QTest::addColumn<int>("acceleration");
        QTest::addColumn<QString>("bytes");
        // Each row builds one speed message; the lambda turns the C string into the QString that
        // the bytes column expects.
        auto row = [](const char *name, qint64 decoder, int slider, bool thirty, int acc, const char *bytes) {
            QTest::newRow(name) << decoder << slider << thirty << acc << QString::fromLatin1(bytes);
        };
        // Decoder 300 splits as 2 * 128 + 44, so bytes 2 and 3 read 02 2C; slider 5 on 15 steps
        // gives code 0x15, and acceleration 3 fills the last byte.
        row("decoder 300, 15 steps, 5, acceleration 3", 300, 5, false, 3, "06 02 2C 15 03");
        // The rows show standstill on 15 steps as code 0x10 and full speed 15 as 0x1F, while the
        // 30-step rows put the half steps in the low codes 0x01..0x0F.
        row("15 steps, standstill", 1, 0, false, 0, "06 00 01 10 00");
        row("15 steps, full speed", 1, 15, false, 7, "06 00 01 1F 07");
        row("30 steps, 0 is standstill", 1, 0, true, 0, "06 00 01 10 00");
        row("30 steps, 1 is the first half step", 1, 1, true, 0, "06 00 01 01 00");
        row("30 steps, 2 is full step 1", 1, 2, true, 0, "06 00 01 11 00");
        row("30 steps, 29", 1, 29, true, 0, "06 00 01 0F 00");
        row("30 steps, 30", 1, 30, true, 0, "06 00 01 1F 00");
        row("decoder 0", 0, 3, false, 1, "06 00 00 13 01");
        // 4095 = 31 * 128 + 127 gives 1F 7F, the largest decoder these rows use.
        row("decoder 4095", 4095, 3, false, 1, "06 1F 7F 13 01");
        row("decoder 128", 128, 0, false, 0, "06 01 00 10 00");
    }
    void speedMessage_fromSliderStepsAndAcceleration()
    {
        QFETCH(qint64, decoder);
        QFETCH(int, slider);
        QFETCH(bool, thirty);
        QFETCH(int, acceleration);
        // speedCode runs first and its result goes to speed, so each row tests both builders
        // together.
        QTEST(bytesChecked(cm::speed(decoder, cm::speedCode(slider, thirty), acceleration)), "bytes");
    }

    // Every slider value on 30 steps: even values are the full steps of the 15-step scale,
    // odd ones the half steps 1..15 between them.
    void speedCode_thirtySteps_fullAndHalfSteps()
    {
        // Example: v = 5 is odd and must give (5 + 1) / 2 = 3, while v = 6 must equal the 15-step
        // code of slider 3.
        for (int v = 0; v <= 30; ++v) {
            const int code = cm::speedCode(v, true);
            if (v % 2 == 0)
                QCOMPARE(code, cm::speedCode(v / 2, false));
            else
                QCOMPARE(code, (v + 1) / 2);
        }
    }

    void functionsAndRelease_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("bytes");
        // Mask 0x41 sets bits 0 and 6, which are Light and F3; the rows show the low four bits
        // landing in byte 3 and the high four bits, shifted down, in byte 4, here 01 and 04.
        QTest::newRow("Light and F3, decoder 1") << bytesChecked(cm::functions(1, 0x41)) << "07 00 01 01 04";
        QTest::newRow("all eight, decoder 4095") << bytesChecked(cm::functions(4095, 0xFF)) << "07 1F 7F 0F 0F";
        QTest::newRow("none, decoder 0") << bytesChecked(cm::functions(0, 0)) << "07 00 00 00 00";
        // 0x18 holds bits 3 and 4, which are Right and F1, giving 08 and 01.
        QTest::newRow("Right and F1") << bytesChecked(cm::functions(300, 0x18)) << "07 02 2C 08 01";
        // A release message holds only the command byte and the two decoder bytes.
        QTest::newRow("release 4095") << bytesChecked(cm::release(4095)) << "05 1F 7F";
        QTest::newRow("release 0") << bytesChecked(cm::release(0)) << "05 00 00";
    }
    void functionsAndRelease()
    {
        QFETCH(QString, built);
        QFETCH(QString, bytes);
        QCOMPARE(built, bytes);
    }

    // Switching "30 Steps": the slider value and scale after the switch, and whether the speed changed.
    void rescale_keepsOrRoundsTheSpeed_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("thirty");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("send");
        // On ticking, the value doubles and the maximum becomes 30; the speed itself is unchanged,
        // so nothing is sent.
        QTest::newRow("ticked at 7") << 7 << true << 14 << 30 << false;
        QTest::newRow("ticked at 15") << 15 << true << 30 << 30 << false;
        QTest::newRow("ticked at 0") << 0 << true << 0 << 30 << false;
        QTest::newRow("unticked at 14") << 14 << false << 7 << 15 << false;
        // 13 on 30 steps is a half step with no equal on 15 steps, so it rounds up to 7 and send
        // reports that the speed changed.
        QTest::newRow("unticked at 13 rounds up") << 13 << false << 7 << 15 << true;
        QTest::newRow("unticked at 29 rounds up") << 29 << false << 15 << 15 << true;
        QTest::newRow("unticked at 30") << 30 << false << 15 << 15 << false;
        // Half step 1 becomes full step 1, the smallest nonzero speed on 15 steps.
        QTest::newRow("unticked at 1") << 1 << false << 1 << 15 << true;
    }
    void rescale_keepsOrRoundsTheSpeed()
    {
        QFETCH(int, before);
        QFETCH(bool, thirty);
        const cm::Rescale r = cm::rescale(before, thirty);
        QTEST(r.value, "value");
        QTEST(r.maximum, "maximum");
        QTEST(r.send, "send");
        // A switch that sends nothing keeps the speed code.
        if (!r.send)
            QCOMPARE(cm::speedCode(r.value, thirty), cm::speedCode(before, !thirty));
    }

    // Numbers outside the decoder range never give a byte above 127.
    void decoderOutOfRange_keepsSevenBits()
    {
        // The values lie below the range, just above 4095, and far beyond 32 bits.
        for (qint64 d : {qint64(-1), qint64(4096), qint64(1) << 40}) {
            // Speed 99, acceleration 99 and a nine-bit function mask push the other inputs out of
            // range as well.
            for (const Queue::QuorelMessage &m : {cm::speed(d, 99, 99), cm::functions(d, 0x1FF), cm::release(d)}) {
                for (int i = 0; i < m.Length; ++i)
                    QVERIFY(m.Data(i) <= 127);
            }
        }
    }
};

QNC_TEST_MAIN(TestCarMessages)
#include "test_car_messages.moc"
