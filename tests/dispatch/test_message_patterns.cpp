/*
 * Checks that classify maps each reply byte pattern to its MessageKind and sends each near miss to
 * Unknown. Near misses are one byte short or long, a neighbouring key, or an address just outside
 * a range. It also checks that the field readers pull the expected numbers out of report bytes.
 * The data function builds one named row per case, and the test function runs classify on the
 * row's message.
 */
#include "dispatch/message_patterns.h"
#include "test_main.h"

// Registers MessageKind with Qt's meta-type system, which QTest::addColumn and QTEST need in order
// to store and compare it as a column value.
Q_DECLARE_METATYPE(MessageKind)

namespace {
Queue::QuorelMessage msg(std::initializer_list<uint8_t> bytes)
{
    return makeMessage(bytes);
}
} // namespace

class TestMessagePatterns : public QObject {
    Q_OBJECT
private slots:
    void classify_recognisesEachPatternAndNotItsNearMisses_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("message");
        QTest::addColumn<MessageKind>("kind");
        using K = MessageKind;
        // Each row pairs a name with a message and the kind classify must return; the name says
        // which edge of a pattern the row probes.
        auto row = [](const char *name, Queue::QuorelMessage m, K k) { QTest::newRow(name) << m << k; };
        row("protocol version", msg({1, 2, 26, 4}), K::ProtocolVersion);
        row("protocol version, one byte short", msg({1, 2, 26}), K::Unknown);
        row("system type", msg({1, 10, 1, 9, 34}), K::SystemType);
        row("system type, too long", msg({1, 10, 1, 9, 34, 0}), K::Unknown);
        row("licence code", msg({1, 3, 31, 7}), K::LicenceCode);
        row("licence code, other key", msg({1, 3, 30, 7}), K::Unknown);
        // WQ status rows take a third byte from 32 to 63, while 0 to 31 with the same length
        // classify as the WQ71 second half.
        row("WQ status, first address", msg({1, 11, 32, 8, 0, 0}), K::WQStatus);
        row("WQ status, last address", msg({1, 11, 63, 8, 0, 0}), K::WQStatus);
        row("WQ71 second half", msg({1, 11, 0, 8, 0, 0}), K::WQSecondStatus);
        row("WQ71 second half, 31", msg({1, 11, 31, 8, 0, 0}), K::WQSecondStatus);
        // NF58 status covers two runs, 0x40–0x47 and 0x50–0x57; the next four rows check that both
        // ends of the gaps 0x48–0x4F and 0x58–0x5F are Unknown.
        row("NF58 status 0x40", msg({1, 11, 0x40, 8, 0, 0}), K::NFStatus);
        row("NF58 status 0x47", msg({1, 11, 0x47, 8, 0, 0}), K::NFStatus);
        row("NF58 status 0x50", msg({1, 11, 0x50, 8, 0, 0}), K::NFStatus);
        row("NF58 status 0x57", msg({1, 11, 0x57, 8, 0, 0}), K::NFStatus);
        row("no NF58 at 0x48", msg({1, 11, 0x48, 8, 0, 0}), K::Unknown);
        row("no NF58 at 0x4F", msg({1, 11, 0x4F, 8, 0, 0}), K::Unknown);
        row("no NF58 at 0x58", msg({1, 11, 0x58, 8, 0, 0}), K::Unknown);
        row("no NF58 at 0x5F", msg({1, 11, 0x5F, 8, 0, 0}), K::Unknown);
        row("GY58 status 0x60", msg({1, 11, 0x60, 8, 0, 0}), K::GYStatus);
        row("GY58 status 0x7F", msg({1, 11, 0x7F, 8, 0, 0}), K::GYStatus);
        // A GY58 status reply has six bytes, and the same bytes with a seventh are Unknown. A
        // seven-byte reply whose third byte is 96 is GYXStatus when its fourth byte is 95 and
        // Unknown at 96.
        row("status reply of 7 bytes is not GY58", msg({1, 11, 0x61, 8, 0, 0, 0}), K::Unknown);
        row("GYX status", msg({1, 11, 96, 95, 8, 0, 0}), K::GYXStatus);
        row("GYX index 96", msg({1, 11, 96, 96, 8, 0, 0}), K::Unknown);
        // Only first bytes 0x22 and 0x23 give BlockSpeed; 0x24 with the same tail does not.
        row("block speed 0x22", msg({0x22, 5, 70}), K::BlockSpeed);
        row("block speed 0x23", msg({0x23, 72, 70}), K::BlockSpeed);
        row("not block speed 0x24", msg({0x24, 5, 70}), K::Unknown);
        // The feedback rows take both ends of the first-byte range 0x40–0x7F, and the overcurrent
        // rows take 0x30–0x33 with 0x34 rejected.
        row("feedback 0x40", msg({0x40, 1}), K::Feedback);
        row("feedback 0x7F", msg({0x7F, 1}), K::Feedback);
        row("overcurrent 0x30", msg({0x30, 5}), K::Overcurrent);
        row("overcurrent 0x33", msg({0x33, 72}), K::Overcurrent);
        row("not overcurrent 0x34", msg({0x34, 5}), K::Unknown);
        // Parameter replies start with 0. Byte 40 needs five bytes, 64 and 95 are accepted with
        // four or five, and 96 falls outside.
        row("WQ parameter", msg({0, 40, 1, 2, 3}), K::WQParameter);
        row("WQ parameter of 4 bytes", msg({0, 40, 1, 2}), K::Unknown);
        row("NF58 parameter, 4 bytes", msg({0, 64, 1, 2}), K::NFParameter);
        row("NF58 parameter, 5 bytes", msg({0, 95, 1, 2, 3}), K::NFParameter);
        row("not a parameter reply, 96", msg({0, 96, 1, 2, 3}), K::Unknown);
        row("unit configuration, temporary", msg({1, 14, 15, 8}), K::UnitConfiguration);
        row("unit configuration, permanent", msg({1, 15, 0, 0}), K::UnitConfiguration);
        // Bit 0x10 in the third byte or bit 0x40 in the fourth makes a configuration reply
        // Unknown.
        row("configuration with a high bit in lo", msg({1, 14, 0x10, 0}), K::Unknown);
        row("configuration with a high bit in hi", msg({1, 14, 0, 0x40}), K::Unknown);
        // A default-constructed message with no bytes must classify as Unknown rather than match
        // any pattern.
        row("empty reply", Queue::QuorelMessage{}, K::Unknown);
    }
    void classify_recognisesEachPatternAndNotItsNearMisses()
    {
        QFETCH(Queue::QuorelMessage, message);
        QTEST(classify(message), "kind");
    }

    void reportFields_areTakenFromTheirBits()
    {
        // The expectations fit bit fields. 200 is 3 × 64 + 8, from the low two bits of 0x23 and
        // the low six bits of 72, and 0x30 with 5 gives 0 × 64 + 5.
        QCOMPARE(blockOf(msg({0x23, 72, 70})), 200);
        QCOMPARE(blockOf(msg({0x30, 5})), 5);
        // 72 has bit 6 set and 5 does not, matching the states 1 and 0.
        QCOMPARE(overcurrentState(msg({0x33, 72})), 1);
        QCOMPARE(overcurrentState(msg({0x30, 5})), 0);
        // 1285 is 10 × 128 + 5: the low four bits of 0x5A times 128, plus the second byte.
        QCOMPARE(feedbackAddress(msg({0x5A, 5})), 1285);
        // 0x5A and 0x6A differ only in bits 4 and 5; 0x5A, with bit 4 set, must give state 1.
        QCOMPARE(feedbackState(msg({0x5A, 5})), 1);
        QCOMPARE(feedbackState(msg({0x6A, 5})), 0); // bit 5 is not the state
        // 0x8F joins the fourth byte 8 as the high half with the third byte 15 as the low half.
        QCOMPARE(configurationValue(msg({1, 14, 15, 8})), 0x8F);
    }
};

QNC_TEST_MAIN(TestMessagePatterns)
#include "test_message_patterns.moc"
