/*
 * Tests the frame functions on their own, with no port or timer. The encode tests turn a message,
 * a toggle bit and a stop flag into line bytes, and the dataLength tests read a payload count from
 * a header byte. The judge tests check a received byte run against the expected toggle and inspect
 * the returned Reply, and the rest check the log-line helpers. Expected bytes are written as
 * spaced hex and turned into a QByteArray by hex(). Byte results are compared as upper-case spaced
 * hex, so a failing row prints readable bytes.
 */
#include "link/frame.h"
#include "test_main.h"

namespace {
// Spaces are removed before fromHex, which lets the tables write bytes in spaced groups.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void encode_givesTheBytesOnTheLine_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("toggle");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QByteArray>("line");
        // The four empty-message rows differ only in toggle and stop, so the effect of each shows
        // alone. Every empty message still encodes to two bytes, and both bytes change with toggle
        // and with stop.
        QTest::newRow("probe after start") << QByteArray() << 0 << true << hex("28 D8");
        QTest::newRow("empty, stop clear") << QByteArray() << 0 << false << hex("08 F8");
        QTest::newRow("empty, toggle 1") << QByteArray() << 1 << false << hex("48 B8");
        QTest::newRow("empty, toggle 1, stop") << QByteArray() << 1 << true << hex("68 98");
        QTest::newRow("fault reset") << hex("01 00") << 1 << false << hex("4A 81 80 B5");
        QTest::newRow("fault reset, toggle 0, stop") << hex("01 00") << 0 << true << hex("2A 81 80 D5");
        // Seven bytes is the largest payload in this table. The line holds one header, the seven
        // data bytes each with bit 7 set (7F goes out as FF), and one check byte.
        QTest::newRow("seven bytes") << hex("7F 7F 7F 7F 7F 7F 7F") << 1 << false
                                     << hex("4F FF FF FF FF FF FF FF B8");
    }
    void encode_givesTheBytesOnTheLine()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, toggle);
        QFETCH(bool, stop);
        QFETCH(QByteArray, line);
        Queue::QuorelMessage m;
        // Length is set first, and then each byte is stored through the two-argument Data(i, v).
        // The one-argument Data(i) reads a byte back in the long-frame test.
        m.Length = static_cast<uint8_t>(data.size());
        for (int i = 0; i < data.size(); ++i)
            m.Data(i, static_cast<uint8_t>(data[i]));
        // Both sides go through toHex(' ').toUpper(), so a mismatch shows as hex text rather than
        // raw bytes.
        QCOMPARE(frame::encode(m, toggle, stop).toHex(' ').toUpper(), line.toHex(' ').toUpper());
    }

    void dataLength_readsShortAndLongHeaders_data()
    {
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("n");
        // The expected counts are taken as the rows give them. The last row pins 0x30 to 11, so a
        // shift of the header bits would fail here.
        QTest::newRow("short 0") << 0x28 << 0;
        QTest::newRow("short 7") << 0x4F << 7;
        QTest::newRow("long minimum") << 0x00 << 8;
        QTest::newRow("long maximum 0x37") << 0x37 << 18;
        QTest::newRow("long high bits added, not shifted") << 0x30 << 11;
    }
    void dataLength_readsShortAndLongHeaders()
    {
        QFETCH(int, header);
        QFETCH(int, n);
        QCOMPARE(frame::dataLength(static_cast<uint8_t>(header)), n);
    }

    void judge_decidesEachReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("toggle");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("logLine");
        // fault and hold are fetched only for good rows. Bad rows are checked only through
        // rxErrorLine, so their zeros are never read.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("hold");
        QTest::newRow("hold reply with data") << hex("5A C1 85 E0") << 1 << true << "RX: 02 41 05\n" << 0 << 1;
        QTest::newRow("empty reply, fault") << hex("28 D8") << 0 << true << "" << 1 << 0;
        QTest::newRow("wrong toggle") << hex("48 B8") << 0 << false << "RX Error:  00\n" << 0 << 0;
        // A wrong check byte logs a checksum error. The logged bytes give the count and then each
        // data byte with bit 7 cleared: 81 and 82 log as 01 and 02 after the count 02.
        QTest::newRow("bad check byte") << hex("0A 81 82 F2") << 0 << false << "RX Checksum Error:  02 01 02\n"
                                        << 0 << 0;
        // These bytes differ from the row above only in one data byte with bit 7 clear, and their
        // sum is right. They give a plain RX Error, so the bit-7 test is separate from the sum
        // test.
        QTest::newRow("data byte with bit 7 clear, sum right")
            << hex("0A 01 82 F3") << 0 << false << "RX Error:  02 01 02\n" << 0 << 0;
        // A check byte without bit 7 is also a plain error. With no data, it logs the count 00.
        QTest::newRow("check byte with bit 7 clear") << hex("08 78") << 0 << false << "RX Error:  00\n" << 0 << 0;
    }
    void judge_decidesEachReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, toggle);
        QFETCH(bool, good);
        QFETCH(QString, logLine);
        // The caller supplies the expected toggle. In the wrong-toggle row, a frame that is
        // otherwise valid is rejected.
        const frame::Reply r = frame::judge(bytes, toggle);
        QCOMPARE(r.good, good);
        if (good) {
            QFETCH(int, fault);
            QFETCH(int, hold);
            QCOMPARE(r.fault(), fault);
            QCOMPARE(r.hold(), hold);
            // rxLine is asked for only when the reply carries data. An empty good reply expects no
            // log text.
            QCOMPARE(r.msg.Length > 0 ? frame::rxLine(r.msg) : QString(), logLine);
        } else {
            QCOMPARE(frame::rxErrorLine(r), logLine);
        }
    }

    void judge_longFrame_carriesEighteenBytes()
    {
        QByteArray bytes;
        bytes.append(char(0x37)); // n = 18, toggle 0
        int sum = 0x37;
        // For the check byte, sum = 0x37 + (0 + 1 + ... + 17) = 55 + 153 = 208. Then 208 % 128 =
        // 80 and 128 - 80 = 48, so the check byte is 0x80 | 48 = 0xB0, which makes 208 + 48 = 256
        // a multiple of 128.
        for (int i = 0; i < 18; ++i) {
            bytes.append(char(0x80 | i));
            sum += i;
        }
        bytes.append(char(0x80 | ((128 - sum % 128) % 128)));
        const frame::Reply r = frame::judge(bytes, 0);
        QVERIFY(r.good);
        QCOMPARE(r.msg.Length, 18);
        // Data(17) must read 17, so the bit 7 on each line byte is stripped on receipt.
        QCOMPARE(r.msg.Data(17), 17);
        // The longest payload, 18 bytes, must not report isShort.
        QVERIFY(!r.isShort());
    }

    void logLines_useBlankAndTwoUpperCaseDigits()
    {
        // Each byte is two upper-case hex digits after one blank, with the count 02 first.
        // flushLine takes one discarded byte and puts two blanks after the colon, like the error
        // lines.
        QCOMPARE(frame::txLine(makeMessage({1, 0})), QStringLiteral("TX: 02 01 00\n"));
        QCOMPARE(frame::flushLine(0xD8), QStringLiteral("RX Flushing:  D8\n"));
    }
};

QNC_TEST_MAIN(TestFrame)
#include "test_frame.moc"
