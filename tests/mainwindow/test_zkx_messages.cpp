/*
 * Checks two ZKx frame builders. optionMessage packs eight option boxes into two nibbles after a
 * set or get code. transparentModeRequest names the transparent mode for a selector index.
 */
#include "mainwindow/zkx_messages.h"
#include "test_main.h"

namespace {

// Bit i of bits becomes box i, so 0xA5 ticks boxes 0, 2, 5 and 7.
std::array<bool, 8> ticksOf(int bits)
{
    std::array<bool, 8> ticks{};
    for (int i = 0; i < 8; ++i)
        ticks[i] = ((bits >> i) & 1) != 0;
    return ticks;
}

} // namespace

class TestZKxMessages : public QObject {
    Q_OBJECT
private slots:
    // Index 0 sets and index 1 gets. Codes 6 and 14 are temporary, 7 and 15 permanent. D2 holds
    // boxes 0..3 and D3 boxes 4..7 in their low nibble, so 0xA5 → 0x05 and 0x0A.
    void optionMessage_carriesTheBoxesInBitOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ticks"); // bit i: box i ticked
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<Queue::QuorelMessage>("message");
        QTest::newRow("set temporary, nothing ticked") << 0 << 0x00 << false << makeMessage({1, 6, 0, 0});
        QTest::newRow("get temporary, nothing ticked") << 1 << 0x00 << false << makeMessage({1, 14, 0, 0});
        QTest::newRow("set permanent, all ticked") << 0 << 0xFF << true << makeMessage({1, 7, 0x0F, 0x0F});
        QTest::newRow("get permanent, all ticked") << 1 << 0xFF << true << makeMessage({1, 15, 0x0F, 0x0F});
        QTest::newRow("boxes 0, 2, 5 and 7") << 0 << 0xA5 << false << makeMessage({1, 6, 0x05, 0x0A});
        QTest::newRow("box 3 low, box 4 high") << 1 << 0x18 << true << makeMessage({1, 15, 0x08, 0x01});
        QTest::newRow("box 7 alone") << 0 << 0x80 << true << makeMessage({1, 7, 0x00, 0x08});
    }
    void optionMessage_carriesTheBoxesInBitOrder()
    {
        QFETCH(int, index);
        QFETCH(int, ticks);
        QFETCH(bool, permanent);
        QFETCH(Queue::QuorelMessage, message);
        QCOMPARE(zkxmessages::optionMessage(index, ticksOf(ticks), permanent), message);
    }

    // Indexes 0, 1 and 2 give modes 0x10, 0x20 and 0x30, in a three-byte frame after code 5.
    void transparentModeRequest_namesTheMode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::newRow("channel 1") << 0 << 0x10;
        QTest::newRow("channel 0") << 1 << 0x20;
        QTest::newRow("bootloader") << 2 << 0x30;
    }
    void transparentModeRequest_namesTheMode()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        QCOMPARE(zkxmessages::transparentModeRequest(index), makeMessage({1, 5, static_cast<uint8_t>(mode)}));
    }
};

QNC_TEST_MAIN(TestZKxMessages)
#include "test_zkx_messages.moc"
