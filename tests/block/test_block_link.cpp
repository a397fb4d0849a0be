#include "block_script.h"
#include "control/block_window.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "simulated_blocks.h"
#include "test_main.h"

#include <QLabel>

namespace {

QStringList commandBytes(const SimulatedBlocks &blocks)
{
    QStringList out;
    for (const Queue::QuorelMessage &m : blocks.commands)
        out << bytesOf(m);
    return out;
}

// Opens the block's window from the Control page, as the user does.
windowBlockControl *open(LinkRig &rig, int block)
{
    rig.w.controlPage().textBlock->setText(QString::number(block));
    rig.w.controlPage().buttonOpenBlockControl->click();
    return qobject_cast<windowBlockControl *>(rig.w.BlockControlWindow[size_t(block)].data());
}

} // namespace

// Block-control windows over the link: their commands reach the unit in the order given,
// and the unit's block-speed reports reach the window of their block.
class TestBlockLink : public QObject {
    Q_OBJECT
private slots:
    void drivingABlock_overTheLink()
    {
        LinkRig rig;
        SimulatedBlocks blocks(rig.unit);
        QVERIFY(rig.connectAndWait());
        windowBlockControl *w = open(rig, 130);
        QVERIFY(w);

        // DCC: address 1000 takes the long form; 126 steps, reverse at 100, then E-Stop, then F0.
        blockscript::run(*w, {"address 1000", "126", "dslider 100", "dforward", "destop", "f 0"});
        // Analogue: acceleration 5, forward at 10, the light, kickstart, clear.
        blockscript::run(*w, {"accel 5", "slider 10", "light", "kick 20", "kickstart", "clear"});
        // The first speed goes out forward; the click on "Forward" sends it again in reverse.
        const QStringList expected{"2D 02 01 64 68 07", "2D 02 00 64 68 07", "2D 02 00 7F 68 07", "29 02 10 68 07",
                                   "23 02 4A 05",       "21 02 10",          "3D 02 14",          "3F 02 12"};
        QVERIFY(QTest::qWaitFor([&] { return blocks.commands.size() >= expected.size(); }, 3000));
        QCOMPARE(commandBytes(blocks), expected);

        // With acceleration the label waits for the block; the block reports its speed.
        QCOMPARE(w->labelAspeed->text(), QStringLiteral("0"));
        blocks.reportSpeed(130, 0x45);
        QVERIFY(QTest::qWaitFor([&] { return w->labelAspeed->text() == QLatin1String("5"); }, 3000));
        blocks.reportSpeed(130, 0x4A);
        QVERIFY(QTest::qWaitFor([&] { return w->labelAspeed->text() == QLatin1String("10"); }, 3000));
        QVERIFY(rig.dialogs.messages.isEmpty());
        w->close();
    }

    void reports_reachOnlyTheWindowOfTheirBlock()
    {
        LinkRig rig;
        SimulatedBlocks blocks(rig.unit);
        blocks.reachSpeed = true;
        QVERIFY(rig.connectAndWait());
        windowBlockControl *low = open(rig, 2);
        windowBlockControl *high = open(rig, 130);
        QVERIFY(low && high);

        // Block 130 drives off with acceleration; its unit says it got there, in reverse.
        blockscript::run(*high, {"accel 9", "forward", "slider 40"});
        QVERIFY(QTest::qWaitFor([&] { return high->labelAspeed->text() == QLatin1String("-40"); }, 3000));
        QCOMPARE(low->labelAspeed->text(), QStringLiteral("0"));

        // A report for a block without a window changes nothing; one for block 2 reaches block 2.
        blocks.reportSpeed(3, 0x7F);
        blocks.reportSpeed(2, 0x53);
        QVERIFY(QTest::qWaitFor([&] { return low->labelAspeed->text() == QLatin1String("19"); }, 3000));
        QCOMPARE(high->labelAspeed->text(), QStringLiteral("-40"));

        // A closed window takes no reports; the link goes on.
        high->close();
        const qsizetype before = rig.unit.requests.size();
        blocks.reportSpeed(130, 0x41);
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.size() > before + 2; }, 3000));
        QVERIFY(!rig.w.BlockControlWindow[130]);
        low->close();
    }
};

QNC_TEST_MAIN(TestBlockLink)
#include "test_block_link.moc"
