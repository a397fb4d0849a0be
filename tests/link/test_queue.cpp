/*
 * Tests Queue, a ring of 1024 QuorelMessage slots with Put, Get and Clear and public Contents,
 * ReadPointer and WritePointer fields. numbered writes a number in base 128 into data bytes 0 and
 * 1, and sets a marker at byte 38 so that copying the whole message is checked. The tests cover
 * several cases: an empty or cleared queue gives an all-zero message, a full queue drops new
 * messages, order holds across the wrap, and out-of-range data indexes throw.
 */
#include "link/queue.h"
#include "test_main.h"

#include <stdexcept>

namespace {
Queue::QuorelMessage numbered(int n)
{
    Queue::QuorelMessage m;
    m.Length = 3;
    // For 4000, byte 0 is 4000 % 128 = 32 and byte 1 is 4000 / 128 = 31; numberOf gives back 32 +
    // 128 * 31 = 4000.
    m.Data(0, static_cast<uint8_t>(n % 128));
    m.Data(1, static_cast<uint8_t>(n / 128));
    // Byte 38 is the highest valid index, since 39 throws.
    m.Data(38, 77); // behind the data bytes: must come back too
    return m;
}
int numberOf(const Queue::QuorelMessage &m)
{
    return m.Data(0) + 128 * m.Data(1);
}
} // namespace

class TestQueue : public QObject {
    Q_OBJECT
private slots:
    void get_onNewAndClearedQueue_givesAllZeroMessage()
    {
        Queue q;
        QCOMPARE(q.Get(), Queue::QuorelMessage{});
        q.Put(numbered(5));
        q.Clear();
        QCOMPARE(q.Get(), Queue::QuorelMessage{});
        QCOMPARE(q.Contents, 0);
        QCOMPARE(q.ReadPointer, 0);
        QCOMPARE(q.WritePointer, 0);
    }

    void put_onFullQueue_dropsTheNewMessage()
    {
        Queue q;
        for (int i = 0; i < 1024; ++i)
            q.Put(numbered(i));
        QCOMPARE(q.Contents, 1024);
        // After 1024 puts the write pointer has wrapped back onto the read pointer, so only
        // Contents tells a full ring from an empty one.
        QCOMPARE(q.WritePointer, q.ReadPointer);
        // This put is dropped; the 1024 older messages come back in order and complete.
        q.Put(numbered(4000));
        QCOMPARE(q.Contents, 1024);
        for (int i = 0; i < 1024; ++i) {
            const Queue::QuorelMessage m = q.Get();
            QCOMPARE(numberOf(m), i);
            QCOMPARE(m.Data(38), 77);
        }
        QCOMPARE(q.Get(), Queue::QuorelMessage{});
    }

    void order_holdsAcrossTheEndOfTheRing()
    {
        Queue q;
        for (int i = 0; i < 1000; ++i) {
            q.Put(numbered(i));
            q.Get();
        }
        for (int i = 0; i < 100; ++i)
            q.Put(numbered(i));
        // 1000 puts and gets leave both pointers at 1000, and 100 more puts give (1000 + 100) %
        // 1024 = 76.
        QCOMPARE(q.WritePointer, 76);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(numberOf(q.Get()), i);
    }

    void clear_thenPut_returnsTheNewMessageNotAnOldSlot()
    {
        Queue q;
        q.Put(numbered(1));
        q.Put(numbered(2));
        q.Clear();
        q.Put(numbered(9));
        QCOMPARE(numberOf(q.Get()), 9);
        // Clear resets the pointers, so the slots of 1 and 2 are not read again after 9.
        QCOMPARE(q.Get(), Queue::QuorelMessage{});
    }

    void dataIndexOutsideRange_throwsAndChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("39") << 39;
    }
    void dataIndexOutsideRange_throwsAndChangesNothing()
    {
        QFETCH(int, index);
        Queue::QuorelMessage m = numbered(3);
        const Queue::QuorelMessage before = m;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.Data(index, 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)m.Data(index));
        // The failed write must leave the message equal to its copy.
        QCOMPARE(m, before);
    }
};

QNC_TEST_MAIN(TestQueue)
#include "test_queue.moc"
