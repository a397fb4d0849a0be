/*
 * Checks the pure controlcommands builders: the bytes and lengths of HFI level, link, unlink,
 * JT58, NF58 and GY58 messages, and that numbers out of range keep each length and pass
 * wellFormed. It also checks the split and merge between running numbers and module and output
 * pairs, and the clamp of a GY58 module for the short form. build gives the six builders one
 * signature, so one data table drives all of them, and lengthAndBytes prints the length and the
 * bytes in one string.
 */
#include "mainwindow/control_commands.h"
#include "message_text.h"
#include "test_main.h"

namespace cc = controlcommands;

namespace {

// The message as its length and data bytes in hex, "03: 01 01 0F".
QString lengthAndBytes(const Queue::QuorelMessage &m)
{
    // Length is printed as two decimal digits padded with zero, so length 3 gives "03".
    return QStringLiteral("%1: %2").arg(m.Length, 2, 10, QLatin1Char('0')).arg(bytesOf(m));
}

enum Command { Hfi, Link, Unlink, Jt58, Nf58, Gy58 };

// One command with its mode switch and up to four numbers, in the order of the builder's arguments.
Queue::QuorelMessage build(Command c, bool mode, qint64 a, qint64 b, qint64 d, qint64 e)
{
    // Each builder takes only as many of the four numbers as it needs; the rest are ignored.
    switch (c) {
    case Hfi:
        return cc::hfiLevel(a);
    case Link:
        return cc::link(mode, a, b);
    case Unlink:
        // Unlink and NF58 take a flag as their first number, so any nonzero value counts as true.
        return cc::unlink(mode, a != 0, b);
    case Jt58:
        return cc::jt58(mode, a, b, d, e);
    case Nf58:
        return cc::nf58(mode, a != 0, b, d);
    case Gy58:
        return cc::gy58(mode, a, b, d);
    }
    // Reached only for a value outside the enum, in which case it returns an empty message.
    return {};
}

} // namespace

// Registers Command so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(Command)

class TestControlCommands : public QObject {
    Q_OBJECT
private slots:
    void command_buildsItsMessage_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("d");
        QTest::addColumn<qint64>("e");
        QTest::addColumn<QString>("bytes");
        // Each row passes its six values straight to build; unused columns are 0.
        auto row = [](const char *name, Command c, bool mode, qint64 a, qint64 b, qint64 d, qint64 e,
                      const char *bytes) {
            QTest::newRow(name) << c << mode << a << b << d << e << QString::fromLatin1(bytes);
        };
        row("HFI level 15", Hfi, false, 15, 0, 0, 0, "03: 01 01 0F");
        row("HFI level 0", Hfi, false, 0, 0, 0, 0, "03: 01 01 00");
        // link(inverted, source, target)
        row("Link Inverted 200 -> 130", Link, true, 200, 130, 0, 0, "04: 3B 02 07 48");
        row("Link Blocks 0 -> 0", Link, false, 0, 0, 0, 0, "04: 3A 00 02 00");
        row("Link Blocks 127 -> 128", Link, false, 127, 128, 0, 0, "04: 3B 00 02 7F");
        // unlink(up, clear, target)
        row("Unlink Up clearing 5", Unlink, true, 1, 5, 0, 0, "04: 38 05 06 00");
        row("Unlink Down 255", Unlink, false, 0, 255, 0, 0, "04: 39 7F 00 00");
        row("Unlink Down clearing 128", Unlink, false, 1, 128, 0, 0, "04: 39 00 02 00");
        // jt58(module select, module, output, instruction, parameter)
        row("JT58 direct 300", Jt58, false, 0, 300, 5, 9, "04: 1A 2C 05 09");
        row("JT58 direct 511", Jt58, false, 0, 511, 63, 127, "04: 1B 7F 3F 7F");
        // The module select 7 is ignored in direct mode.
        row("JT58 direct 0", Jt58, false, 7, 0, 0, 0, "04: 18 00 00 00");
        // Module mode adds a leading 00 and a fifth byte: module 3 becomes 0x63, then come
        // instruction 5, output 17 as 0x11 and parameter 9.
        row("JT58 module 3 output 17", Jt58, true, 3, 17, 5, 9, "05: 00 63 05 11 09");
        row("JT58 module 31 output 31", Jt58, true, 31, 31, 63, 127, "05: 00 7F 3F 1F 7F");
        // nf58(module select, thrown, module, device)
        row("NF58 direct 200 thrown", Nf58, false, 1, 0, 200, 0, "02: 15 48");
        row("NF58 direct 0 straight", Nf58, false, 0, 0, 0, 0, "02: 10 00");
        row("NF58 direct 511 thrown", Nf58, false, 1, 0, 511, 0, "02: 17 7F");
        row("NF58 module 11 device 5 straight", Nf58, true, 0, 11, 5, 0, "04: 00 53 11 05");
        // Thrown differs from straight only in the third byte, where 0x11 becomes 0x19.
        row("NF58 module 11 device 5 thrown", Nf58, true, 1, 11, 5, 0, "04: 00 53 19 05");
        row("NF58 module 7 device 63", Nf58, true, 0, 7, 63, 0, "04: 00 47 11 3F");
        row("NF58 module 15 device 0", Nf58, true, 1, 15, 0, 0, "04: 00 57 19 00");
        // gy58(extended, module, pin, aspect)
        row("GY58 module 5", Gy58, false, 5, 12, 3, 0, "06: 00 65 63 01 0C 03");
        row("GY58 module 31", Gy58, false, 31, 127, 11, 0, "06: 00 7F 63 01 7F 0B");
        // The rows split the extended module at 48: 50 and 95 give 0x70 with 02 and 2F (the module
        // minus 48), while 47 gives 0x60 with 2F itself.
        row("GYX module 50", Gy58, true, 50, 12, 3, 0, "07: 00 70 73 01 02 0C 03");
        row("GYX module 95", Gy58, true, 95, 0, 0, 0, "07: 00 70 73 01 2F 00 00");
        row("GYX module 47", Gy58, true, 47, 0, 0, 0, "07: 00 60 73 01 2F 00 00");
        row("GYX module 48", Gy58, true, 48, 1, 2, 0, "07: 00 70 73 01 00 01 02");
        // The short form cannot carry a module above 31: it goes out as 31.
        row("GY58 module 95, normal range", Gy58, false, 95, 1, 2, 0, "06: 00 7F 63 01 01 02");
    }
    void command_buildsItsMessage()
    {
        QFETCH(Command, command);
        QFETCH(bool, mode);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, d);
        QFETCH(qint64, e);
        const Queue::QuorelMessage m = build(command, mode, a, b, d, e);
        QTEST(lengthAndBytes(m), "bytes");
        // wellFormed is checked as well as the exact bytes.
        QVERIFY(wellFormed(m));
    }

    // Whatever numbers reach a builder, every byte stays seven bits and each message keeps
    // its length.
    void command_outOfRangeNumbers_keepSevenBitsAndLength_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<int>("length");
        QTest::newRow("HFI") << Hfi << false << 3;
        QTest::newRow("Link") << Link << true << 4;
        QTest::newRow("Unlink") << Unlink << true << 4;
        QTest::newRow("JT58 direct") << Jt58 << false << 4;
        QTest::newRow("JT58 module") << Jt58 << true << 5;
        QTest::newRow("NF58 direct") << Nf58 << false << 2;
        QTest::newRow("NF58 module") << Nf58 << true << 4;
        QTest::newRow("GY58 normal") << Gy58 << false << 6;
        QTest::newRow("GY58 extended") << Gy58 << true << 7;
    }
    void command_outOfRangeNumbers_keepSevenBitsAndLength()
    {
        QFETCH(Command, command);
        QFETCH(bool, mode);
        QFETCH(int, length);
        // The values are negative, above every range, and the two ends of qint64, fed to all four
        // arguments at once.
        for (qint64 v : {qint64(-1), qint64(1000), qint64(100000), std::numeric_limits<qint64>::max(),
                         std::numeric_limits<qint64>::min()}) {
            const Queue::QuorelMessage m = build(command, mode, v, v, v, v);
            QCOMPARE(int(m.Length), length);
            // On failure the message is printed as its length and bytes.
            QVERIFY2(wellFormed(m), qPrintable(lengthAndBytes(m)));
        }
    }

    void splitAndMerge_movesBetweenRunningAndModuleNumbers_data()
    {
        QTest::addColumn<QString>("family"); // "JT58", "NF58/64", "NF58/32"
        QTest::addColumn<qint64>("running");
        QTest::addColumn<qint64>("module");
        QTest::addColumn<qint64>("output");
        QTest::addColumn<bool>("roundTrip"); // whether the module and output split off again
        auto row = [](const char *name, const char *family, qint64 running, qint64 module, qint64 output,
                      bool roundTrip) {
            QTest::newRow(name) << QString::fromLatin1(family) << running << module << output << roundTrip;
        };
        // JT58 uses 32 outputs per module: 2 * 32 + 6 = 70.
        row("JT58 70 = module 2 output 6", "JT58", 70, 2, 6, true);
        row("JT58 511 = module 15 output 31", "JT58", 511, 15, 31, true);
        row("JT58 0", "JT58", 0, 0, 0, true);
        // A module of 16..31 merges as module mod 16.
        row("JT58 module 20 output 5 merges to 133", "JT58", 133, 20, 5, false);
        row("JT58 module 31 output 31 merges to 511", "JT58", 511, 31, 31, false);
        row("NF58/64 300 = module 4 device 44", "NF58/64", 300, 4, 44, true);
        // With 64 per module, module 12 merges as 4: 4 * 64 + 10 = 266.
        row("NF58/64 module 12 device 10 merges to 266", "NF58/64", 266, 12, 10, false);
        row("NF58/64 511 = module 7 device 63", "NF58/64", 511, 7, 63, true);
        row("NF58/32 300 = module 9 device 12", "NF58/32", 300, 9, 12, true);
        row("NF58/32 module 15 device 31 merges to 511", "NF58/32", 511, 15, 31, true);
        // With 32 per module only the device's low five bits survive the merge.
        row("NF58/32 module 2 device 40 merges to 72", "NF58/32", 72, 2, 40, false);
    }
    void splitAndMerge_movesBetweenRunningAndModuleNumbers()
    {
        QFETCH(QString, family);
        QFETCH(qint64, running);
        QFETCH(qint64, module);
        QFETCH(qint64, output);
        QFETCH(bool, roundTrip);
        const bool jt = family == QLatin1String("JT58");
        // The JT58 family does not end in 64, so perModule is 32 there, but the JT58 path does not
        // use it.
        const int perModule = family.endsWith(QLatin1String("64")) ? 64 : 32;
        const qint64 merged = jt ? cc::jtMerge(module, output) : cc::nfMerge(module, output, perModule);
        QCOMPARE(merged, running);
        // The split is checked only on rows whose module and output are already in range.
        if (roundTrip) {
            const cc::ModuleOutput split = jt ? cc::jtSplit(running) : cc::nfSplit(running, perModule);
            QCOMPARE(split.module, module);
            QCOMPARE(split.output, output);
        }
    }

    void gyNormalModule_fallsTo31_data()
    {
        QTest::addColumn<qint64>("module");
        QTest::addColumn<qint64>("normal");
        // Any module above 31 gives 31, while 31 and below stay unchanged, which the "GY58 module
        // 95" row relies on.
        QTest::newRow("60") << qint64(60) << qint64(31);
        QTest::newRow("95") << qint64(95) << qint64(31);
        QTest::newRow("32") << qint64(32) << qint64(31);
        QTest::newRow("31 stays") << qint64(31) << qint64(31);
        QTest::newRow("0 stays") << qint64(0) << qint64(0);
    }
    void gyNormalModule_fallsTo31()
    {
        QFETCH(qint64, module);
        QFETCH(qint64, normal);
        QCOMPARE(qint64(cc::gyNormalModule(module)), normal);
    }
};

QNC_TEST_MAIN(TestControlCommands)
#include "test_control_commands.moc"
