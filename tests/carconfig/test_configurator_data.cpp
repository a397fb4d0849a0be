// The configurator's top row through its real buttons: Program over the link into a simulated
// decoder, Save Data and Load Data through scripted file dialogs.
#include "carconfig/decoder_file.h"
#include "carconfig/decoder_programming.h"
#include "carconfig/functions_page.h"
#include "carconfig/window_car_configurator.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "simulated_decoders.h"
#include "test_main.h"
#include "ui/level_cell.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using Edit = std::function<void(DecoderSettings &)>;
// Registers the Edit function type with Qt's meta-type system, which QTest::addColumn<Edit> and
// QFETCH need in order to carry a lambda in each data row.
Q_DECLARE_METATYPE(Edit)

// Settings that differ are shown as the file they would make.
char *toString(const DecoderSettings &s)
{
    // QTest prints a failed QCOMPARE of two DecoderSettings through this overload and frees the
    // returned buffer with delete[], which is why qstrdup is used rather than returning
    // constData() directly.
    return qstrdup(decoderfile::encode(s).constData());
}

namespace {

// Copies the first Length bytes of a queued or sent message into a list, so whole messages compare
// with QCOMPARE; a message of Length 0 gives an empty list.
QList<int> bytesOf(const Queue::QuorelMessage &m)
{
    QList<int> b;
    for (int i = 0; i < m.Length; ++i)
        b << m.Data(i);
    return b;
}

// Every label of the window by name, to see that the change handlers ran as they would for
// the user.
QMap<QString, QString> labelTexts(const QWidget &w)
{
    // Keys are object names, so the comparison sees which label shows what and not just the set of
    // texts; a later label with the same name replaces an earlier one.
    QMap<QString, QString> texts;
    for (const QLabel *l : w.findChildren<QLabel *>())
        texts.insert(l->objectName(), l->text());
    return texts;
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // WriteOnly truncates an existing file, and the result is true only when the file opened and
    // every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty file
    // look the same here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray withMembers(const QByteArray &members)
{
    // Wraps members in an object that starts with the File marker; for example "\"Address\": 0"
    // becomes {"File": "KVD decoder configuration", "Address": 0}, and an empty argument gives the
    // marker alone.
    return "{\"File\": \"KVD decoder configuration\"" + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

// Moves every setting of the window away from its designed value, as a user would.
void scramble(windowCarConfigurator &w, int version)
{
    FunctionsPage &f = *w.functionsPage;
    // Only version 2 is switched, through the radio button as a user would click it; any other
    // value leaves the window at its starting version.
    if (version == 2)
        w.radioVersion[2]->click();
    // The name carries quotes and a non-ASCII letter, so saving must escape and encode it and the
    // suggested file name must keep it.
    w.textDecoderName->setText(QString::fromUtf8("Lok \"Ä\" 7"));
    w.textAddress->setText(QStringLiteral("1234"));
    w.sliderTimeout->setValue(201);
    w.sliderBatteryCritical->setValue(7);
    // Battery-low gets a different value per version because the two versions take different
    // values for it.
    w.sliderBatteryLow->setValue(version == 2 ? 200 : 13);
    w.sliderWarningMaxSpeed->setValue(11);
    w.sliderWarningAcceleration->setValue(2);
    w.checkAlarmlights->setChecked(false);
    w.sliderSnoozeTime->setValue(50);
    w.checkHibernate->setChecked(false);
    SetBoxMask(f.checkStartupFunction, 0xA6);
    f.checkLeftBlank[2]->setChecked(true);
    f.checkLeftBlank[5]->setChecked(true);
    f.checkRightBlank[0]->setChecked(true);
    f.checkRight[3]->setChecked(true);
    SetBoxMask(f.checkBrake, 0x5A);
    SetBoxMask(f.checkF2, 0x03);
    SetBoxMask(f.checkF3, 0xF0);
    SetBoxMask(f.checkF4, 0x81);
    f.cdrHead[1]->NextLevel();
    f.cdrHead[3]->NextLevel();
    f.cdrF1[0]->NextLevel();
    f.cdrF1[2]->NextLevel();
    // Steps j = 0, 3, 6, 9, 12 and 15 advance one SX2 cell and the mirrored SX5 cell 15 - j, so
    // the two rows are changed in different places.
    for (int j = 0; j < 16; j += 3) {
        f.cdrSX2[j]->NextLevel();
        f.cdrSX5[15 - j]->NextLevel();
    }
    f.sliderSeqTime->setValue(13);
    for (int i = 0; i < 16; ++i)
        w.sliderSpeed[i]->setValue(255 - 7 * i);
    for (int i = 0; i < 8; ++i) {
        w.sliderAcceleration[i]->setValue(127 - 9 * i);
        w.checkAccelerationBrake[i]->setChecked(i % 3 == 0);
    }
    w.sliderPIDP->setValue(40);
    w.sliderPIDI->setValue(6);
    w.sliderPIDD->setValue(33);
    w.sliderEMFtimeout->setValue(9);
    w.checkEMFinputfilter->setChecked(true);
    w.checkEMFoutputfilter->setChecked(false);
}

// A configurator opened and shown, with scripted dialogs.
struct Configurator {
    // Declared before w, so the scripted dialogs are built before the window and are destroyed
    // after it.
    ScriptedDialogs dialogs;
    std::unique_ptr<windowCarConfigurator> w{new windowCarConfigurator};

    Configurator() { w->show(); }

    // Queues the path before clicking, so the file dialog the button opens is answered with it;
    // the same holds for save below.
    void load(const QString &path)
    {
        dialogs.fileAnswers << path;
        w->buttonKVDload->click();
    }
    void save(const QString &path)
    {
        dialogs.fileAnswers << path;
        w->buttonKVDsave->click();
    }
};

void tickEveryGroup(windowCarConfigurator &w)
{
    // click() toggles each of these ten boxes, so on a new window, where they are unticked, every
    // programming group ends up selected.
    for (QCheckBox *b :
         {w.checkProgramReset, w.checkProgramAddress, w.checkProgramTimeout, w.checkProgramBattery,
          w.functionsPage->checkProgramStartup, w.functionsPage->checkProgramFunctions,
          w.functionsPage->checkProgramSequencer, w.checkProgramSpeed, w.checkProgramAcceleration, w.checkProgramPID})
        b->click();
}

} // namespace

// Each test slot here has a matching _data slot whose rows QtTest runs one by one through QFETCH.
class TestConfiguratorData : public QObject {
    Q_OBJECT
private slots:
    // Rows probe the order of refusals: an empty selection is reported first, then a connection
    // status other than 2, then control status 1 as Fault, then any control status other than 3 as
    // not in Run. Row names give the codes: connection 0 disconnected, 1 connecting, 2 connected,
    // 3 transparent mode asked; control 0 not reported, 1 Fault, 2 Stop, 3 Run.
    void program_refusesInOrder_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("message");
        const QString nothing = QStringLiteral("You haven't selected anything to program");
        const QString notConnected = QStringLiteral("You are not connected to Quorel");
        const QString fault = QStringLiteral("Your system is in Fault state, Nothing will be sent");
        const QString notRun = QStringLiteral("Your system is not in Run-mode, Nothing will be sent");
        QTest::newRow("nothing ticked, disconnected") << false << 0 << 1 << nothing;
        QTest::newRow("nothing ticked, connected in Run") << false << 2 << 3 << nothing;
        QTest::newRow("disconnected, in Fault") << true << 0 << 1 << notConnected;
        QTest::newRow("still connecting") << true << 1 << 3 << notConnected;
        QTest::newRow("transparent mode asked") << true << 3 << 3 << notConnected;
        QTest::newRow("connected, Fault") << true << 2 << 1 << fault;
        QTest::newRow("connected, Stop") << true << 2 << 2 << notRun;
        QTest::newRow("connected, state not reported") << true << 2 << 0 << notRun;
        QTest::newRow("connected, Run") << true << 2 << 3 << QString();
    }
    void program_refusesInOrder()
    {
        QFETCH(bool, ticked);
        QFETCH(int, connection);
        QFETCH(int, control);
        QFETCH(QString, message);
        LinkRig rig; // never connected: whatever is queued stays in the queue
        windowCarConfigurator c;
        // Decoder 300 is the target; the same number reappears in the queued bytes checked below.
        c.SetDecoder(300);
        c.checkProgramReset->setChecked(ticked);
        // Connection and control status are global application state, so they are set only around
        // the click and put back to 0 so later tests start disconnected.
        App().ConnectionStatus = connection;
        App().ControlStatus = control;
        c.buttonKVDwrite->click();
        App().ConnectionStatus = 0;
        App().ControlStatus = 0;

        // A refused press shows exactly one message and leaves the transmit queue empty.
        if (!message.isEmpty()) {
            QCOMPARE(rig.dialogs.messages, QStringList{message});
            QCOMPARE(rig.w.TXQ.Contents, 0);
            return;
        }
        QVERIFY(rig.dialogs.messages.isEmpty());
        QList<QList<int>> queued;
        while (rig.w.TXQ.Contents > 0)
            queued << bytesOf(rig.w.TXQ.Get());
        // With only Reset selected, the sequence is release, start with a count of 1, the single
        // Reset write, and finish, which makes four messages in this order.
        QCOMPARE(queued, (QList<QList<int>>{{5, 2, 44}, {5, 34, 44, 0, 1}, {5, 66, 44, 0, 0}, {5, 98, 44, 0, 0}}));
        // The selection stays as it was.
        QCOMPARE(c.checkProgramReset->isChecked(), true);
    }

    // All groups ticked on a V03 window make 63 writes plus release, start and finish, 66 messages
    // in all; the rows leave exactly that room, one slot less, or none.
    void program_queuesTheSequenceWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("queued");
        QTest::newRow("room for all 66") << 66 << true;
        QTest::newRow("room for 65") << 65 << false;
        QTest::newRow("queue full") << 0 << false;
    }
    void program_queuesTheSequenceWholeOrNotAtAll()
    {
        QFETCH(int, room);
        QFETCH(bool, queued);
        LinkRig rig;
        windowCarConfigurator c;
        c.SetDecoder(7);
        tickEveryGroup(c);
        // Fills the queue with filler messages until only room slots are free.
        for (int64_t i = 0; i < Queue::Slots - room; ++i)
            rig.w.TXQ.Put(makeMessage({1, 0}));
        const int64_t before = rig.w.TXQ.Contents;
        App().ConnectionStatus = 2;
        App().ControlStatus = 3;
        c.buttonKVDwrite->click();
        App().ConnectionStatus = 0;
        App().ControlStatus = 0;
        if (queued) {
            QVERIFY(rig.dialogs.messages.isEmpty());
            // Room for all 66 lets the whole sequence in at once.
            QCOMPARE(rig.w.TXQ.Contents, before + 66);
        } else {
            // One slot short must refuse the whole sequence rather than send part of it: one
            // message, and a queue holding what it held before.
            QCOMPARE(rig.dialogs.messages.size(), 1);
            QVERIFY(rig.dialogs.messages[0].contains(QStringLiteral("Nothing will be sent")));
            QCOMPARE(rig.w.TXQ.Contents, before);
        }
    }

    void program_overTheLink_decoderHoldsTheWindowsSettings_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("V03") << 3;
        QTest::newRow("V02") << 2;
    }
    void program_overTheLink_decoderHoldsTheWindowsSettings()
    {
        QFETCH(int, version);
        LinkRig rig;
        SimulatedDecoders decoders;
        // Each request the simulated unit receives is passed to the simulated decoders, and an
        // empty message is given back as the reply.
        rig.unit.respond = [&decoders](const Queue::QuorelMessage &m) {
            decoders.receive(m);
            return Queue::QuorelMessage{};
        };
        // Unchecking Stop lets the link reach Run, which Program requires; the check on
        // ControlStatus 3 confirms it before going on.
        rig.w.chkStop->setChecked(false);
        QVERIFY(rig.connectAndWait());
        QCOMPARE(App().ControlStatus, 3);

        // The configurator is opened through the main window's control page for car 300, as a user
        // would, and fetched from the window table by that number.
        rig.w.controlPage().textCar->setText(QStringLiteral("300"));
        rig.w.controlPage().buttonOpenCarConfigurator->click();
        auto *c = qobject_cast<windowCarConfigurator *>(rig.w.CarConfiguratorWindow[300].data());
        QVERIFY(c);
        if (version == 2)
            c->radioVersion[2]->click();
        // The address is only typed and never committed by leaving the field, yet the decoder must
        // still receive 1234.
        c->textAddress->setText(QStringLiteral("1234")); // typed, not yet left
        tickEveryGroup(*c);
        // Requests sent before the click are skipped, so only the programming burst is examined.
        const int sent = rig.unit.requests.size();
        c->buttonKVDwrite->click();
        QVERIFY(rig.dialogs.messages.isEmpty());
        // Waits up to five seconds for the simulated decoders to accept one complete sequence.
        QVERIFY(QTest::qWaitFor([&] { return decoders.sequencesTaken == 1; }, 5000));
        QCOMPARE(decoders.sequencesRefused, 0);

        // The burst on the line: release, start with the count, the writes, finish.
        QList<QList<int>> burst;
        // Replies of Length 0 are left out, so the burst holds only real messages.
        for (int i = sent; i < rig.unit.requests.size(); ++i)
            if (rig.unit.requests[i].Length > 0)
                burst << bytesOf(rig.unit.requests[i]);
        // V02 has one write fewer, because CV4 stays unwritten for it (expected[4] keeps -1
        // below); with release, start and finish the burst is count + 3 messages.
        const int count = version == 2 ? 62 : 63;
        QCOMPARE(burst.size(), count + 3);
        QCOMPARE(burst.first(), (QList<int>{5, 2, 44}));
        QCOMPARE(burst[1], (QList<int>{5, 34, 44, 0, count}));
        QCOMPARE(burst.last(), (QList<int>{5, 98, 44, 0, 0}));

        // The decoder's CVs: the window's designed settings with the typed address.
        std::array<int, 64> expected;
        // -1 marks a CV that no write may reach; CV0, CV1 and the others left at -1 must stay as
        // the simulated decoder holds them.
        expected.fill(-1);
        expected[0] = 0;
        // CV2 and CV3 carry the typed address as a low and a high byte: 210 + 4 × 256 = 1234.
        expected[2] = 210;
        expected[3] = 4;
        if (version == 3) {
            expected[4] = 211;
            expected[5] = 170;
        } else {
            expected[5] = 64;
        }
        expected[6] = 150;
        expected[7] = 128;
        const int acceleration[8] = {0, 129, 130, 132, 136, 144, 32, 64};
        for (int i = 0; i < 8; ++i)
            expected[8 + i] = acceleration[i];
        for (int k = 0; k < 16; ++k)
            expected[16 + k] = (version == 2 ? 12 : 10) * k;
        expected[32] = 2;
        expected[33] = 16;
        expected[34] = 4;
        expected[35] = 8;
        // Pairs of CV number and value, read two entries at a time by the loop below.
        const int functions[] = {36, 0, 37, 0,  38, 13, 39, 6,   40, 16, 41, 128,
                                 42, 8, 43, 16, 44, 82, 45, 162, 46, 64, 47, 128};
        for (size_t i = 0; i < std::size(functions); i += 2)
            expected[functions[i]] = functions[i + 1];
        const int slotBytes[16] = {18, 3, 3, 33, 3, 6, 6, 14, 12, 72, 12, 132, 13, 13, 9, 11};
        for (int j = 0; j < 16; ++j)
            expected[48 + j] = slotBytes[j];
        // Exactly one decoder, number 300, must have been written.
        QCOMPARE(decoders.cvs.count(300), size_t(1));
        for (int cv = 0; cv < 64; ++cv) {
            // Reports the first CV that differs with its actual and expected values, instead of a
            // bare mismatch over 64 entries.
            if (decoders.cvs[300][cv] != expected[cv])
                QFAIL(qPrintable(
                    QStringLiteral("CV%1 is %2, not %3").arg(cv).arg(decoders.cvs[300][cv]).arg(expected[cv])));
        }
        c->close();
    }

    void saveThenLoad_givesTheSameSettingsAndBytes_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("members");
        // A V02 file carries four members fewer than a V03 file, 31 against 35, matching the four
        // V03-only fields restored from the fresh window below.
        QTest::newRow("V03") << 3 << 35;
        QTest::newRow("V02") << 2 << 31;
    }
    void saveThenLoad_givesTheSameSettingsAndBytes()
    {
        QFETCH(int, version);
        QFETCH(int, members);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.json"));
        Configurator a;
        scramble(*a.w, version);
        const DecoderSettings saved = a.w->settings();
        QCOMPARE(saved.version, version);
        a.save(path);
        QCOMPARE(a.dialogs.messages, QStringList{QStringLiteral("Data saved")});
        // The suggested file name is the decoder name with .json added, quotes and non-ASCII
        // letter kept.
        QCOMPARE(a.dialogs.fileDialogs,
                 QStringList{QStringLiteral("Select a json file|") + QString::fromUtf8("Lok \"Ä\" 7.json")});
        QCOMPARE(a.w->settings(), saved); // saving changes nothing
        const QJsonObject o = QJsonDocument::fromJson(readFile(path)).object();
        QCOMPARE(int(o.size()), members);
        // Checks that the file holds the address as a plain JSON number.
        QCOMPARE(o.value(QStringLiteral("Address")).toInt(), 1234);

        Configurator b;
        // The settings of a new window, kept so the members a V02 file lacks can be expected at
        // their unchanged values.
        const DecoderSettings fresh = b.w->settings();
        b.load(path);
        QVERIFY(b.dialogs.messages.isEmpty());
        DecoderSettings expected = saved;
        if (version == 2) {
            // A V02 file has no V03-only members: those controls keep what they held.
            expected.batteryCritical = fresh.batteryCritical;
            expected.snoozeTime = fresh.snoozeTime;
            expected.hibernateEnable = fresh.hibernateEnable;
            expected.sleepEnable = fresh.sleepEnable;
            QVERIFY(b.w->radioVersion[2]->isChecked());
            // Loading a V02 file switches the window to V02 and hides the snooze group, as the
            // radio button would.
            QVERIFY(b.w->GroupSnoozeMode->isHidden());
        }
        QCOMPARE(b.w->settings(), expected);
        // Programming every group from both windows must give the same sequence of messages, so
        // the loaded settings become the same decoder bytes as the saved ones.
        decoderprog::Selection all;
        all.fill(true);
        QCOMPARE(decoderprog::sequence(300, decoderprog::selectedWrites(all, b.w->settings())),
                 decoderprog::sequence(300, decoderprog::selectedWrites(all, saved)));
        QMap<QString, QString> shown = labelTexts(*a.w);
        QMap<QString, QString> loaded = labelTexts(*b.w);
        if (version == 2) {
            // These two labels belong to controls a V02 file does not set, so they stay at the new
            // window's values and are left out of the comparison.
            for (const char *hidden : {"labelBatteryCriticalLevel", "labelSnoozeTime"}) {
                shown.remove(QLatin1String(hidden));
                loaded.remove(QLatin1String(hidden));
            }
        }
        QCOMPARE(loaded, shown);
        // Loading also sets the window's current decoder address, not only the text field.
        QCOMPARE(b.w->DecoderAddress, qint64(1234));
    }

    // Each row is a file body and an edit that turns the expected settings into the result of
    // loading it. Traced values include StartupFunctions 261 loading as 5 (261 - 256), Head 17 as
    // 16, 255 as 240 and 256 as 0, Address 5000 held at 4095 and 0 at 1, and entries after the
    // sixteenth of SX or Speed being dropped.
    void load_appliesMembersAsTheWindowWould_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<Edit>("edit");
        // Every row starts from the designed window with blink boxes X0 and X1 ticked on the
        // left, blank box 2 ticked on the right, speed step 3 at 99 and Kp at 40. Every load
        // resets the speed table to its version's table and reads absent blank members as 0.
        QTest::newRow("nothing but File") << QByteArray() << Edit([](DecoderSettings &) {});
        QTest::newRow("StartupFunctions 261: boxes 0 and 2")
            << QByteArray("\"StartupFunctions\": 261") << Edit([](DecoderSettings &s) { s.startupFunctions = 5; });
        QTest::newRow("Head 17: cell 0 full")
            << QByteArray("\"Head\": 17") << Edit([](DecoderSettings &s) { s.head = 16; });
        QTest::newRow("Head 33: cell 0 dim, cell 1 full")
            << QByteArray("\"Head\": 33") << Edit([](DecoderSettings &s) { s.head = 33; });
        QTest::newRow("Head 255: all full")
            << QByteArray("\"Head\": 255") << Edit([](DecoderSettings &s) { s.head = 240; });
        QTest::newRow("Head 256: all dark")
            << QByteArray("\"Head\": 256") << Edit([](DecoderSettings &s) { s.head = 0; });
        // SX entries take the same treatment as Head: 255 becomes 240, 17 becomes 16, 256 becomes
        // 0, and the seventeenth entry, 99, is ignored.
        QTest::newRow("SX values")
            << QByteArray("\"SX\": [0, 15, 240, 255, 17, 256, 129, 0, 0, 0, 0, 0, 0, 0, 0, 1, 99]")
            << Edit([](DecoderSettings &s) { s.sx = {0, 15, 240, 240, 16, 0, 129, 0, 0, 0, 0, 0, 0, 0, 0, 1}; });
        QTest::newRow("SXtime 6") << QByteArray("\"SXtime\": 6") << Edit([](DecoderSettings &s) { s.sxTime = 6; });
        // LeftBlank 17 with Left 1 leaves leftBlank at 0, while LeftBlank 1 with Left 16 is kept
        // as 1.
        QTest::newRow("Left 1 with LeftBlank 17")
            << QByteArray("\"LeftBlank\": 17, \"Left\": 1") << Edit([](DecoderSettings &s) { s.left = 1; });
        QTest::newRow("Left 16 with LeftBlank 1")
            << QByteArray("\"Left\": 16, \"LeftBlank\": 1") << Edit([](DecoderSettings &s) {
                   s.left = 16;
                   s.leftBlank = 1;
               });
        // Left goes from 0x43 to 0x41, so only the blink box X1 is cleared and the remaining left
        // boxes stay.
        QTest::newRow("LeftBlank 32 without Left: blink X1 unticked, the rest kept")
            << QByteArray("\"LeftBlank\": 32") << Edit([](DecoderSettings &s) {
                   s.leftBlank = 32;
                   s.left = 0x41;
               });
        QTest::newRow("Right 15 with RightBlank 255")
            << QByteArray("\"RightBlank\": 255, \"Right\": 15") << Edit([](DecoderSettings &s) { s.right = 15; });
        // Version 2 brings the V02 speed table of 12 per step and a battery warning of 64 along
        // with the given snooze time.
        QTest::newRow("Version 2 with SnoozeTime 30")
            << QByteArray("\"Version\": 2, \"SnoozeTime\": 30") << Edit([](DecoderSettings &s) {
                   s.version = 2;
                   s.batteryWarning = 64;
                   s.snoozeTime = 30;
                   for (int i = 0; i < 16; ++i)
                       s.speed[i] = 12 * i;
               });
        QTest::newRow("Version 7 is V03") << QByteArray("\"Version\": 7") << Edit([](DecoderSettings &) {});
        QTest::newRow("Address 5000 held at 4095")
            << QByteArray("\"Address\": 5000") << Edit([](DecoderSettings &s) { s.address = 4095; });
        QTest::newRow("Address 0 held at 1")
            << QByteArray("\"Address\": 0") << Edit([](DecoderSettings &s) { s.address = 1; });
        // Out-of-range and fractional numbers are brought into their controls: a Timeout of 1e300
        // becomes 255, a Ki of 3.9 becomes 3, an SXtime of 2 becomes 4, a BatteryWarning of 200
        // becomes 15, and Speed entries -5 and 300 become 0 and 255.
        QTest::newRow("numbers brought into their controls")
            << QByteArray("\"Timeout\": 1e300, \"PID_Ki\": 3.9, \"SXtime\": 2, \"BatteryWarning\": 200,"
                          "\"Speed\": [-5, 300, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]")
            << Edit([](DecoderSettings &s) {
                   s.timeout = 255;
                   s.pidKi = 3;
                   s.sxTime = 4;
                   s.batteryWarning = 15;
                   s.speed = {0, 255, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
               });
        // Without AccelerationBrake, only the acceleration values change and the brake boxes keep
        // their state.
        QTest::newRow("Acceleration without AccelerationBrake")
            << QByteArray("\"Acceleration\": [7, 6, 5, 4, 3, 2, 1, 0]")
            << Edit([](DecoderSettings &s) { s.acceleration = {7, 6, 5, 4, 3, 2, 1, 0}; });
        // An unknown member is skipped without complaint while the known Name beside it is
        // applied.
        QTest::newRow("unknown member ignored, name taken")
            << QByteArray("\"Colour\": \"red\", \"Name\": \"Bus 3\"")
            << Edit([](DecoderSettings &s) { s.name = QStringLiteral("Bus 3"); });
    }
    void load_appliesMembersAsTheWindowWould()
    {
        QFETCH(QByteArray, members);
        QFETCH(Edit, edit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.json"));
        QVERIFY(writeFile(path, withMembers(members)));

        Configurator c;
        FunctionsPage &f = *c.w->functionsPage;
        // These ticks, the speed of 99 and the Kp of 40 give the load something to overwrite;
        // Program Startup is ticked to show that loading leaves the programming selection alone.
        f.checkLeft[0]->setChecked(true);
        f.checkLeft[1]->setChecked(true);
        f.checkRightBlank[2]->setChecked(true);
        c.w->sliderSpeed[3]->setValue(99);
        c.w->sliderPIDP->setValue(40);
        f.checkProgramStartup->setChecked(true);
        DecoderSettings expected = c.w->settings();
        // The designed window already has one left box ticked, so ticking X0 and X1 yields 0x43.
        QCOMPARE(expected.left, uint8_t(0x43));
        QCOMPARE(expected.rightBlank, uint8_t(4));
        // Every load resets the speed table, so the ticked step 3 at 99 is expected back at the
        // V03 value of 30.
        for (int i = 0; i < 16; ++i)
            expected.speed[i] = 10 * i;
        expected.leftBlank = 0;
        expected.rightBlank = 0;
        edit(expected);

        c.load(path);
        QVERIFY(c.dialogs.messages.isEmpty());
        // With an empty name field the suggested file is MyKVD.json.
        QCOMPARE(c.dialogs.fileDialogs, QStringList{QStringLiteral("Select a json file|MyKVD.json")});
        QCOMPARE(c.w->settings(), expected);
        QCOMPARE(c.w->DecoderVersion, qint64(expected.version));
        QCOMPARE(c.w->DecoderAddress, expected.address);
        // Loading selects nothing for programming, and the handlers kept the labels current.
        QVERIFY(f.checkProgramStartup->isChecked());
        QVERIFY(!c.w->checkProgramSpeed->isChecked());
        // The sequencer label shows sxTime × 80 ms, so an SXtime of 6 must read "480 ms".
        QCOMPARE(f.labelSeqTime->text(), QString::number(expected.sxTime * 80) + QStringLiteral(" ms"));
        QCOMPARE(c.w->labelPIDIvalue->text(), QString::number(expected.pidKi));
    }

    void load_brokenFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        // "missing" writes nothing, so the chosen path does not exist.
        QTest::addColumn<QString>("kind"); // "file", "directory" or "missing"
        const QByteArray ok =
            "\"Name\": \"Other\", \"Version\": 3, \"Speed\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]";
        const QString file = QStringLiteral("file");
        QTest::newRow("empty file") << QByteArray() << file;
        QTest::newRow("not JSON") << QByteArray("Name = MyKVD\n") << file;
        // Dropping the last three bytes removes the closing brace and the end of the speed array.
        QTest::newRow("cut short") << withMembers(ok).chopped(3) << file;
        QTest::newRow("array at top level") << "[" + withMembers(ok) + "]" << file;
        QTest::newRow("a bare number") << QByteArray("42") << file;
        QTest::newRow("no File") << "{" + ok + "}" << file;
        // The File marker must match exactly; one trailing space inside the string is enough to
        // refuse the file.
        QTest::newRow("another File") << QByteArray("{\"File\": \"KVD decoder configuration \"}") << file;
        QTest::newRow("Version as text") << withMembers(ok + ", \"Version\": \"2\"") << file;
        QTest::newRow("Name as number") << withMembers("\"Name\": 7") << file;
        QTest::newRow("slider as object") << withMembers(ok + ", \"Timeout\": {\"value\": 3}") << file;
        QTest::newRow("flag as number") << withMembers(ok + ", \"EMF_outputfilter\": 1") << file;
        QTest::newRow("null member") << withMembers(ok + ", \"PID_Kd\": null") << file;
        QTest::newRow("array where a number goes") << withMembers(ok + ", \"Head\": [1]") << file;
        QTest::newRow("number where an array goes") << withMembers(ok + ", \"SX\": 3") << file;
        QTest::newRow("short SX") << withMembers(ok + ", \"SX\": [1, 2, 3]") << file;
        // The Speed row leaves out the shared members so that its one missing element is the only
        // fault.
        QTest::newRow("short Speed") << withMembers("\"Speed\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]")
                                     << file;
        QTest::newRow("short Acceleration") << withMembers(ok + ", \"Acceleration\": [1, 2, 3, 4, 5, 6, 7]") << file;
        QTest::newRow("short AccelerationBrake") << withMembers(ok + ", \"AccelerationBrake\": []") << file;
        QTest::newRow("element of the wrong type")
            << withMembers(ok + ", \"AccelerationBrake\": [true, false, 1, true, true, true, true, true]") << file;
        QTest::newRow("negative mask") << withMembers(ok + ", \"Brake\": -1") << file;
        QTest::newRow("negative level byte") << withMembers(ok + ", \"F1\": -1") << file;
        QTest::newRow("number beyond any double") << withMembers(ok + ", \"Timeout\": 1e999") << file;
        // Two hundred thousand nested brackets are expected to be refused as incompatible, with no
        // other outcome.
        QTest::newRow("deep nesting") << withMembers(ok + ", \"Deep\": " + QByteArray(200000, '[') +
                                                     QByteArray(200000, ']'))
                                      << file;
        // Three mebibytes of padding make the file larger than any file the reader takes.
        QTest::newRow("larger than any configuration")
            << withMembers(ok + ", \"Pad\": \"" + QByteArray(3 << 20, ' ') + "\"") << file;
        QTest::newRow("binary") << QByteArray("\xff\xfe{\x00\"\x00", 6) << file;
        QTest::newRow("a directory") << QByteArray() << QStringLiteral("directory");
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("missing");
    }
    void load_brokenFileChangesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("car.json"));
        if (kind == QLatin1String("file"))
            QVERIFY(writeFile(path, text));
        else if (kind == QLatin1String("directory"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("car.json")));

        Configurator c;
        // A scrambled V02 window is the starting point, so a failed load must not switch the
        // version back, show the snooze group or change any label.
        scramble(*c.w, 2);
        const DecoderSettings before = c.w->settings();
        const QMap<QString, QString> labels = labelTexts(*c.w);
        c.load(path);
        // Every kind of broken input gives the same single message.
        QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("Incompatible file")});
        QCOMPARE(c.w->settings(), before);
        QCOMPARE(c.w->DecoderVersion, qint64(2));
        QVERIFY(c.w->GroupSnoozeMode->isHidden());
        QCOMPARE(labelTexts(*c.w), labels);
    }

    void cancelledDialogs_touchNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.json"));
        QVERIFY(writeFile(path, "kept"));
        Configurator c;
        scramble(*c.w, 3);
        const DecoderSettings before = c.w->settings();
        // No path is queued, so both file dialogs are expected to end as cancelled: two dialogs
        // shown, no message, unchanged settings, and the existing file still reading "kept".
        c.w->buttonKVDsave->click();
        c.w->buttonKVDload->click();
        QCOMPARE(c.dialogs.fileDialogs.size(), 2);
        QVERIFY(c.dialogs.messages.isEmpty());
        QCOMPARE(c.w->settings(), before);
        QCOMPARE(readFile(path), QByteArray("kept"));
    }

    void save_replacesAWholeFile_orSaysItCouldNot()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.json"));
        // A file far longer than any saved configuration is already there, so an exact comparison
        // afterwards proves it was replaced whole, with no old bytes left at its end.
        QVERIFY(writeFile(path, QByteArray(100000, 'x')));
        Configurator c;
        c.w->textDecoderName->clear();
        c.save(path);
        // An empty name suggests the bare ".json".
        QCOMPARE(c.dialogs.fileDialogs, QStringList{QStringLiteral("Select a json file|.json")});
        QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("Data saved")});
        QCOMPARE(readFile(path), decoderfile::encode(c.w->settings()));

        c.dialogs.messages.clear();
        // Both failures, a path inside folders that do not exist and a path naming a folder, must
        // end with the same message.
        c.save(dir.filePath(QStringLiteral("no/such/folder/car.json")));
        const QString folder = dir.filePath(QStringLiteral("taken.json"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.json")));
        c.save(folder); // a folder cannot be replaced by a file
        QCOMPARE(c.dialogs.messages, QStringList(2, QStringLiteral("An exception occurred: Could not save data")));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void save_nameWithoutSuffix_isSavedAsJson()
    {
        QTemporaryDir dir;
        Configurator c;
        scramble(*c.w, 3);
        c.save(dir.filePath(QStringLiteral("Lok 7")));
        QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("Data saved")});
        // A chosen name without a suffix gets .json added, and no file under the bare name is
        // created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Lok 7.json")});
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Lok 7.json"))), decoderfile::encode(c.w->settings()));
    }

    // A long name from a file is shown whole and saved whole, as long as the saved file is one
    // that "Load Data" takes back. A name that fills the largest file the reader takes does not
    // fit the saved file's indented form: Save says it could not, and writes nothing.
    void load_longName_isShownAndSavedWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("savable");
        // These two rows lie on either side of 32767, QLineEdit's default maximum length, so the
        // name field must take the whole name in both cases.
        QTest::newRow("32767 characters") << QString(32767, QLatin1Char('a')) << true;
        QTest::newRow("32768 characters") << QString(32768, QLatin1Char('b')) << true;
        // 100000 characters of U+00C4 take 200000 bytes in UTF-8.
        QTest::newRow("100000 non-ASCII characters") << QString(100000, QChar(0xC4)) << true;
        const QByteArray frame = withMembers("\"Name\": \"\"");
        // The name fills the file so that with an ASCII name the loaded file is exactly
        // MaxFileSize bytes long.
        QTest::newRow("filling the largest file")
            << QString(int(decoderfile::MaxFileSize - frame.size()), QLatin1Char('c')) << false;
    }
    void load_longName_isShownAndSavedWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, savable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.json"));
        const QByteArray text = withMembers("\"Name\": \"" + name.toUtf8() + "\"");
        // Each row's file must be within the size the reader takes, or the load half of the test
        // would fail for the wrong reason.
        QVERIFY(text.size() <= decoderfile::MaxFileSize);
        QVERIFY(writeFile(path, text));

        Configurator c;
        c.load(path);
        QVERIFY(c.dialogs.messages.isEmpty());
        QCOMPARE(c.w->textDecoderName->text().size(), name.size());
        QCOMPARE(c.w->textDecoderName->text(), name);

        const QString saved = dir.filePath(QStringLiteral("saved.json"));
        c.save(saved);
        if (!savable) {
            QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("An exception occurred: Could not save data")});
            // A refused save leaves no saved.json behind.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("long.json")});
            return;
        }
        QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("Data saved")});
        QCOMPARE(QJsonDocument::fromJson(readFile(saved)).object().value(QStringLiteral("Name")).toString(), name);
    }

    // "Save Data" writes only files that "Load Data" takes back: the longest name that fits
    // the largest file the reader takes is saved and loaded back whole; one character more is
    // refused plainly, leaving a file already under that name as it was. The limit is on the
    // file's bytes, so a name of two-byte characters fits half as many.
    void save_longestNameThatLoadsBack_andOneMore_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("extra");
        QTest::newRow("ASCII, the longest") << QChar('a') << 0;
        QTest::newRow("ASCII, one more") << QChar('a') << 1;
        QTest::newRow("two-byte, the longest") << QChar(0xC4) << 0;
        QTest::newRow("two-byte, one more") << QChar(0xC4) << 1;
    }
    void save_longestNameThatLoadsBack_andOneMore()
    {
        QFETCH(QChar, character);
        QFETCH(int, extra);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.json"));
        QVERIFY(writeFile(path, "kept"));
        Configurator c;
        // Scrambled settings with an empty name give the size of everything but the name, so room
        // is the number of bytes left over for the name.
        scramble(*c.w, 3);
        c.w->textDecoderName->clear();
        const qint64 room = decoderfile::MaxFileSize - decoderfile::encode(c.w->settings()).size();
        // Integer division rounds down to whole characters; a room of 1001 bytes, for instance,
        // would allow 1001 ASCII characters or 500 two-byte ones.
        const qsizetype longest = room / QString(character).toUtf8().size();
        const QString name(longest + extra, character);
        c.w->textDecoderName->setText(name);
        QCOMPARE(c.w->textDecoderName->text().size(), name.size());

        c.save(path);
        if (extra > 0) {
            QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("An exception occurred: Could not save data")});
            // The refused save leaves the file that already held the name untouched and creates no
            // other file.
            QCOMPARE(readFile(path), QByteArray("kept"));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("car.json")});
            return;
        }
        QCOMPARE(c.dialogs.messages, QStringList{QStringLiteral("Data saved")});
        const DecoderSettings saved = c.w->settings();
        Configurator back;
        // A second, new window loads the file, so the name and settings come only from the file on
        // disk.
        back.load(path);
        QVERIFY(back.dialogs.messages.isEmpty());
        QCOMPARE(back.w->textDecoderName->text(), name);
        QCOMPARE(back.w->settings(), saved);
    }
};

QNC_TEST_MAIN(TestConfiguratorData)
#include "test_configurator_data.moc"
