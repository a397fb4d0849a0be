/*
 * Checks the decoder data layer without a window: the bytes of each programming message, the CV
 * writes each settings group yields and their full ordered sequence, how a simulated decoder
 * accepts or discards a sequence, and the JSON file format with its encoding, clamping on load,
 * refusal of broken input and save-path rules. Table-driven slots pair an X_data function that
 * fills QTest rows with a slot X that fetches each row, so the body of X runs once per row.
 * designSettings supplies the V03 values most rows start from. laidOver rebuilds settings from a
 * loaded file member by member, so saved and reloaded settings can be compared whole.
 */
#include "carconfig/decoder_file.h"
#include "carconfig/decoder_programming.h"
#include "simulated_decoders.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using decoderprog::CvWrite;

// Registers both types with Qt's meta-type system, which QTest::addColumn and QFETCH require for
// any column type they carry.
Q_DECLARE_METATYPE(Queue::QuorelMessage)
Q_DECLARE_METATYPE(DecoderSettings)

namespace {

// Copies only the message's first Length data bytes as ints, so a QCOMPARE against a QList<int>
// prints readable numbers on failure; bytes past Length are checked separately in messages().
QList<int> bytesOf(const Queue::QuorelMessage &m)
{
    QList<int> b;
    // An empty message (Length 0) gives an empty list.
    for (int i = 0; i < m.Length; ++i)
        b << m.Data(i);
    return b;
}

// A V03 decoder as a configurator shows it when it opens.
DecoderSettings designSettings()
{
    // Starts from a default DecoderSettings and sets only the members the tests rely on; members
    // left out here, such as the EMF time-out, the EMF input filter and both blink masks, keep
    // their defaults. Tests copy this value and change single members per row.
    DecoderSettings s;
    s.version = 3;
    s.name = "MyKVD";
    s.address = 3;
    s.timeout = 128;
    s.batteryCritical = 10;
    s.batteryWarning = 10;
    s.warningMaxSpeed = 6;
    s.warningAcceleration = 4;
    s.warningAlarmlights = true;
    s.snoozeTime = 19;
    s.hibernateEnable = true;
    s.sleepEnable = true;
    s.startupFunctions = 13;
    s.head = 82;
    s.brake = 162;
    s.left = 64;
    s.right = 128;
    s.f1 = 16;
    s.f2 = 128;
    s.f3 = 8;
    s.f4 = 16;
    s.sxTime = 10;
    s.sx = {18, 3, 3, 33, 3, 6, 6, 14, 12, 72, 12, 132, 13, 13, 9, 11};
    // Speed table 0, 10, ..., 150: step i holds 10 × i.
    for (int i = 0; i < 16; ++i)
        s.speed[i] = 10 * i;
    s.acceleration = {0, 1, 2, 4, 8, 16, 32, 64};
    s.accelerationBrake = {false, true, true, true, true, true, false, false};
    s.pidKp = 16;
    s.pidKi = 4;
    s.pidKd = 8;
    s.emfOutputFilter = true;
    return s;
}

// The settings a decoded file gives when laid over base, member by member.
DecoderSettings laidOver(DecoderSettings s, const decoderfile::Contents &c)
{
    // The version and both blink masks are taken from the file unconditionally, since the decoded
    // contents hold them as plain values; every other member is an optional that replaces the base
    // only when the file had it, so members a file omitted keep the base's state.
    s.version = c.version;
    s.name = c.name.value_or(s.name);
    s.address = c.address.value_or(s.address);
    s.timeout = c.timeout.value_or(s.timeout);
    s.batteryCritical = c.batteryCritical.value_or(s.batteryCritical);
    s.batteryWarning = c.batteryWarning.value_or(s.batteryWarning);
    s.warningMaxSpeed = c.warningMaxSpeed.value_or(s.warningMaxSpeed);
    s.warningAcceleration = c.warningAcceleration.value_or(s.warningAcceleration);
    s.warningAlarmlights = c.warningAlarmlights.value_or(s.warningAlarmlights);
    s.snoozeTime = c.snoozeTime.value_or(s.snoozeTime);
    s.hibernateEnable = c.hibernateEnable.value_or(s.hibernateEnable);
    s.sleepEnable = c.sleepEnable.value_or(s.sleepEnable);
    s.startupFunctions = c.startupFunctions.value_or(s.startupFunctions);
    s.leftBlank = c.leftBlank;
    s.rightBlank = c.rightBlank;
    s.head = c.head.value_or(s.head);
    s.brake = c.brake.value_or(s.brake);
    s.left = c.left.value_or(s.left);
    s.right = c.right.value_or(s.right);
    s.f1 = c.f1.value_or(s.f1);
    s.f2 = c.f2.value_or(s.f2);
    s.f3 = c.f3.value_or(s.f3);
    s.f4 = c.f4.value_or(s.f4);
    s.sxTime = c.sxTime.value_or(s.sxTime);
    s.sx = c.sx.value_or(s.sx);
    s.speed = c.speed.value_or(s.speed);
    s.acceleration = c.acceleration.value_or(s.acceleration);
    s.accelerationBrake = c.accelerationBrake.value_or(s.accelerationBrake);
    s.pidKp = c.pidKp.value_or(s.pidKp);
    s.pidKi = c.pidKi.value_or(s.pidKi);
    s.pidKd = c.pidKd.value_or(s.pidKd);
    s.emfTimeout = c.emfTimeout.value_or(s.emfTimeout);
    s.emfInputFilter = c.emfInputFilter.value_or(s.emfInputFilter);
    s.emfOutputFilter = c.emfOutputFilter.value_or(s.emfOutputFilter);
    return s;
}

// Wraps member text into a JSON object whose first member is the File marker the decoder file
// expects; with empty input the result is the marker alone, with no dangling comma.
QByteArray withMembers(const QByteArray &members)
{
    return "{\"File\": \"KVD decoder configuration\"" + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

decoderprog::Selection only(decoderprog::Group g)
{
    // Value-initialised, so every group but g stays false.
    decoderprog::Selection s{};
    s[g] = true;
    return s;
}

} // namespace

class TestDecoderData : public QObject {
    Q_OBJECT
private slots:
    void messages_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("message");
        QTest::addColumn<QList<int>>("bytes");
        // Each row pairs a built message with its expected data bytes; the release message has
        // three bytes, the start, CV and finish messages five.
        QTest::newRow("release 300") << decoderprog::removeMessage(300) << QList<int>{5, 2, 44};
        QTest::newRow("start 300, 63 writes") << decoderprog::startMessage(300, 63) << QList<int>{5, 34, 44, 0, 63};
        QTest::newRow("CV45 = 162 on 300") << decoderprog::cvMessage(300, {45, 162}) << QList<int>{5, 66, 44, 90, 82};
        QTest::newRow("CV38 = 5 on 300") << decoderprog::cvMessage(300, {38, 5}) << QList<int>{5, 66, 44, 64, 101};
        QTest::newRow("finish 300") << decoderprog::finishMessage(300) << QList<int>{5, 98, 44, 0, 0};
        // Decoder 4095 and the values 63 and 255 are the tops of their ranges; here and in the
        // 9999 row no expected byte after the first exceeds 127, so an out-of-range decoder number
        // does not spill into higher bits.
        QTest::newRow("CV63 = 255 on 4095") << decoderprog::cvMessage(4095, {63, 255}) << QList<int>{5, 95, 127, 127, 127};
        QTest::newRow("release 0") << decoderprog::removeMessage(0) << QList<int>{5, 0, 0};
        QTest::newRow("decoder beyond 4095 stays in seven bits") << decoderprog::finishMessage(9999)
                                                                 << QList<int>{5, 127, 127, 0, 0};
    }
    void messages()
    {
        QFETCH(Queue::QuorelMessage, message);
        QFETCH(QList<int>, bytes);
        QCOMPARE(bytesOf(message), bytes);
        // Messages live in an eight-byte buffer; every byte from Length up to 8 must read zero.
        for (int i = message.Length; i < 8; ++i)
            QCOMPARE(message.Data(i), uint8_t(0));
    }

    void groupWrites_data()
    {
        QTest::addColumn<DecoderSettings>("settings");
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("cvAndValue");

        // Rows share s and change it step by step; s is reset from designSettings wherever a row
        // must not inherit the previous row's changes.
        DecoderSettings s = designSettings();
        // The reset group is a single write of 0 to CV0.
        QTest::newRow("factory reset") << s << int(decoderprog::Reset) << QList<int>{0, 0};
        s.address = 1234;
        // The address is split over CV2 and CV3 as low and high byte: 4 × 256 + 210 = 1234.
        QTest::newRow("address 1234") << s << int(decoderprog::Address) << QList<int>{2, 210, 3, 4};
        s.address = 5000;
        // 5000 is held at 4095 = 15 × 256 + 255 and −3 at 1, so the written pair never leaves
        // 1..4095.
        QTest::newRow("address above 4095 is held at 4095") << s << int(decoderprog::Address) << QList<int>{2, 255, 3, 15};
        s.address = -3;
        QTest::newRow("address below 1 is held at 1") << s << int(decoderprog::Address) << QList<int>{2, 1, 3, 0};
        s = designSettings();
        // 256 would wrap to 0 in a byte; the expected 255 shows the value is clamped instead.
        s.timeout = 256;
        QTest::newRow("time-out never wraps past 255") << s << int(decoderprog::Timeout) << QList<int>{7, 255};
        s = designSettings();
        QTest::newRow("battery V03 at design values") << s << int(decoderprog::Battery) << QList<int>{4, 211, 5, 170, 6, 150};
        // Under V02 the battery group leaves out CV4 and writes the warning level 200 as it
        // stands, where V03 uses a 0..15 level; CV6 also takes a value other than in the V03 row.
        s.version = 2;
        s.batteryWarning = 200;
        s.warningAlarmlights = false;
        QTest::newRow("battery V02: no CV4") << s << int(decoderprog::Battery) << QList<int>{5, 200, 6, 134};
        s = designSettings();
        QTest::newRow("start-up functions") << s << int(decoderprog::Startup) << QList<int>{38, 13};
        s.head = 20; // levels 2, 0, 1, 0
        // Writes run in CV order, 36 and 37 first, then 40 to 47; the changed head value 20 lands
        // in CV44 and the untouched masks keep their design values, e.g. brake 162 in CV45.
        QTest::newRow("functions in CV order") << s << int(decoderprog::Functions)
                                               << QList<int>{36, 0, 37, 0, 40, 16, 41, 128, 42, 8,
                                                             43, 16, 44, 20, 45, 162, 46, 64, 47, 128};
        s = designSettings();
        // All slots cleared but the first, so the expected list is CV39 first, then CV48..63 in
        // slot order with only CV48 nonzero.
        s.sx.fill(0);
        s.sx[0] = 129;
        QList<int> seq{39, 6, 48, 129};
        for (int j = 1; j < 16; ++j)
            seq << 48 + j << 0;
        QTest::newRow("sequencer: cycle first, then slots") << s << int(decoderprog::Sequencer) << seq;
        s = designSettings();
        s.acceleration[0] = 127;
        s.accelerationBrake[0] = true;
        // Step 0 at 127 with its brake bit set gives 127 + 128 = 255 in CV8; steps 1..7 are
        // expected the same way from their design values, in CV8 + i.
        QList<int> acc{8, 255};
        for (int i = 1; i < 8; ++i)
            acc << 8 + i << s.acceleration[i] + (s.accelerationBrake[i] ? 128 : 0);
        QTest::newRow("acceleration with brake bit") << s << int(decoderprog::Acceleration) << acc;
        s = designSettings();
        // These two members are left at their defaults by designSettings, so setting them here
        // makes the PID row cover them in CV32.
        s.emfTimeout = 15;
        s.emfInputFilter = true;
        QTest::newRow("PID") << s << int(decoderprog::PID) << QList<int>{32, 243, 33, 16, 34, 4, 35, 8};
    }
    void groupWrites()
    {
        QFETCH(DecoderSettings, settings);
        QFETCH(int, group);
        QFETCH(QList<int>, cvAndValue);
        QList<int> got;
        // The int column is cast back to Group; each write is flattened into a cv, value pair so
        // the whole ordered list compares in one QCOMPARE.
        for (const CvWrite &w : decoderprog::groupWrites(static_cast<decoderprog::Group>(group), settings))
            got << w.cv << w.value;
        QCOMPARE(got, cvAndValue);
    }

    void everyGroup_countsAndOrder_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("count");
        // V03 yields 63 writes and V02 one fewer, the missing one being CV4.
        QTest::newRow("V03") << 3 << 63;
        QTest::newRow("V02") << 2 << 62;
    }
    void everyGroup_countsAndOrder()
    {
        QFETCH(int, version);
        QFETCH(int, count);
        DecoderSettings s = designSettings();
        s.version = version;
        decoderprog::Selection all;
        // Filled after construction, so every group is selected whatever the array held before.
        all.fill(true);
        const std::vector<CvWrite> writes = decoderprog::selectedWrites(all, s);
        QCOMPARE(int(writes.size()), count);
        // The factory reset write comes first of all.
        QCOMPARE(writes.front(), (CvWrite{0, 0}));
        // Every CV but CV1 is written once, CV4 only on V03.
        QSet<int> cvs;
        for (const CvWrite &w : writes)
            cvs.insert(w.cv);
        // The set holds each CV once, so a set size equal to the write count proves no CV is
        // written twice.
        QCOMPARE(int(cvs.size()), count);
        QVERIFY(!cvs.contains(1));
        QCOMPARE(cvs.contains(4), version == 3);

        // sequence wraps the writes for decoder 300 in three more messages; seq[1] is the start
        // message announcing count as its last byte and the last one is the finish, matching the
        // bytes in the messages() rows for 300.
        const std::vector<Queue::QuorelMessage> seq = decoderprog::sequence(300, writes);
        QCOMPARE(int(seq.size()), count + 3);
        QCOMPARE(bytesOf(seq[1]), (QList<int>{5, 34, 44, 0, count}));
        QCOMPARE(bytesOf(seq.back()), (QList<int>{5, 98, 44, 0, 0}));
    }

    void simulatedDecoder_takesOnlyWholeSequences_data()
    {
        QTest::addColumn<int>("dropFromEnd");  // messages left out before the finish
        QTest::addColumn<int>("extraWrites");
        QTest::addColumn<bool>("taken");
        QTest::newRow("whole") << 0 << 0 << true;
        QTest::newRow("one write missing") << 1 << 0 << false;
        QTest::newRow("one write too many") << 0 << 1 << false;
    }
    void simulatedDecoder_takesOnlyWholeSequences()
    {
        QFETCH(int, dropFromEnd);
        QFETCH(int, extraWrites);
        QFETCH(bool, taken);
        // Builds a real battery sequence (CV4..6 under the design V03 settings), then takes the
        // finish off so writes can be dropped or added before it goes back on last.
        std::vector<Queue::QuorelMessage> seq =
            decoderprog::sequence(300, decoderprog::selectedWrites(only(decoderprog::Battery), designSettings()));
        const Queue::QuorelMessage finish = seq.back();
        seq.pop_back();
        // Removes writes from the end, never the start message, since at most one is dropped.
        seq.resize(seq.size() - dropFromEnd);
        for (int i = 0; i < extraWrites; ++i)
            seq.push_back(decoderprog::cvMessage(300, {9, 9}));
        seq.push_back(finish);

        SimulatedDecoders decoders;
        for (const auto &m : seq)
            decoders.receive(m);
        // A sequence whose write count differs from its announcement is discarded whole: no
        // sequence is counted and no CV table exists for 300.
        QCOMPARE(decoders.sequencesTaken, taken ? 1 : 0);
        QCOMPARE(decoders.cvs.count(300), taken ? size_t(1) : size_t(0));
        if (taken) {
            QCOMPARE(decoders.cvs[300][4], 211);
            QCOMPARE(decoders.cvs[300][5], 170);
            QCOMPARE(decoders.cvs[300][6], 150);
            // −1 marks a CV the simulated decoder never received; CV7 lies outside the battery
            // group.
            QCOMPARE(decoders.cvs[300][7], -1);
        }
    }

    void file_membersByVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("members");
        // V03 files have 35 members counting File; V02 files have four fewer, SnoozeTime among the
        // missing ones.
        QTest::newRow("V03") << 3 << 35;
        QTest::newRow("V02") << 2 << 31;
    }
    void file_membersByVersion()
    {
        QFETCH(int, version);
        QFETCH(int, members);
        DecoderSettings s = designSettings();
        s.version = version;
        const QByteArray text = decoderfile::encode(s);
        // A newline followed by four spaces and a quote shows one member per indented line rather
        // than compact JSON.
        QVERIFY(text.contains("\n    \"")); // indented, one member a line
        const QJsonObject o = QJsonDocument::fromJson(text).object();
        QCOMPARE(int(o.size()), members);
        QCOMPARE(o.value("File").toString(), QString("KVD decoder configuration"));
        QCOMPARE(o.contains("SnoozeTime"), version == 3);
        // Flags are JSON booleans, not 0/1 numbers; a number in their place is refused (see
        // file_brokenIsRefused).
        QVERIFY(o.value("WarningAlarmlights").isBool());
        QCOMPARE(o.value("Head").toInt(), 82);
        QCOMPARE(o.value("Name").toString(), QString("MyKVD"));
    }

    void file_roundTrip_data()
    {
        QTest::addColumn<DecoderSettings>("settings");
        DecoderSettings s = designSettings();
        QTest::newRow("V03 design") << s;
        s.version = 2;
        s.batteryWarning = 200;
        // The name holds quotes and a non-ASCII letter to exercise escaping and UTF-8 through save
        // and load; the blink masks, the last sequencer slot and speed step 15 take nondefault and
        // top byte values.
        s.name = QString::fromUtf8("Lok \"Ä\" 7");
        s.leftBlank = 0x22;
        s.rightBlank = 0x81;
        s.sx[15] = 255;
        s.speed[15] = 255;
        QTest::newRow("V02 with quotes and non-ASCII name") << s;
    }
    void file_roundTrip()
    {
        QFETCH(DecoderSettings, settings);
        QTemporaryDir dir;
        // The temporary directory and the file in it are removed when dir goes out of scope.
        const QString path = dir.filePath("car.json");
        QVERIFY(decoderfile::save(path, settings));
        const auto c = decoderfile::load(path);
        QVERIFY(c);
        // Laid over a window in another state, the file gives back exactly what was saved
        // (the V03-only members of a V02 file stay as they were).
        DecoderSettings other;
        other.batteryCritical = settings.batteryCritical;
        other.snoozeTime = settings.snoozeTime;
        other.hibernateEnable = settings.hibernateEnable;
        other.sleepEnable = settings.sleepEnable;
        QCOMPARE(laidOver(other, *c), settings);
        // and the same programming bytes.
        decoderprog::Selection all;
        all.fill(true);
        // Also compares the complete ordered CV writes over every group.
        QCOMPARE(decoderprog::selectedWrites(all, laidOver(other, *c)), decoderprog::selectedWrites(all, settings));
    }

    void file_membersAsLoaded()
    {
        // Each member tests one load rule: too large numbers clamp to their range, fractions
        // truncate, a 20-entry SX is accepted, and an unknown member is ignored rather than
        // refused.
        const auto c = decoderfile::decode(withMembers(
            "\"StartupFunctions\": 261, \"Head\": 17, \"F1\": 33, \"Address\": 5000, \"Version\": 7, \"Timeout\": 1e300,"
            "\"SX\": [17, 15, 240, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 99, 99, 99], \"SXtime\": 2, \"PID_Ki\": 3.9,"
            "\"BatteryWarning\": 200, \"Unknown\": [1, 2]"));
        QVERIFY(c);
        // An unknown version 7 loads as 3.
        QCOMPARE(c->version, 3);
        QCOMPARE(*c->startupFunctions, uint8_t(5)); // boxes 0 and 2; bit 8 is passed over
        QCOMPARE(*c->head, uint8_t(17));
        QCOMPARE(*c->f1, uint8_t(33));
        // 5000 clamps to 4095, the same bound the address writes keep.
        QCOMPARE(*c->address, int64_t(4095));
        // 1e300 is far beyond any integer; it is expected to clamp to 255 rather than wrap or
        // fail.
        QCOMPARE(*c->timeout, 255);
        QCOMPARE((*c->sx)[0], uint8_t(17));
        // 256 does not fit a sequencer byte and is expected to load as 0.
        QCOMPARE((*c->sx)[3], uint8_t(0));
        // SXtime 2 loads as 4, not as written.
        QCOMPARE(*c->sxTime, 4);
        // 3.9 is truncated, not rounded.
        QCOMPARE(*c->pidKi, 3);
        QCOMPARE(*c->batteryWarning, 15); // a V03 battery level
        // An absent blink mask loads as 0 because the mask is a plain value, not an optional.
        QCOMPARE(c->leftBlank, uint8_t(0));
        // Members the file lacks stay empty optionals, so laidOver keeps the caller's values for
        // them.
        QVERIFY(!c->name && !c->speed && !c->left && !c->accelerationBrake);

        // Under V02 the warning level keeps its full byte, so 200 stays; address 0 is raised to 1.
        const auto v02 = decoderfile::decode(withMembers("\"Version\": 2, \"BatteryWarning\": 200, \"Address\": 0"));
        QVERIFY(v02);
        QCOMPARE(v02->version, 2);
        QCOMPARE(*v02->batteryWarning, 200);
        QCOMPARE(*v02->address, int64_t(1));
    }

    void file_brokenIsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Every row must make decode return an empty result: unparsable text, a non-object top
        // level, a missing, differently cased or non-text File marker, members of the wrong JSON
        // type, null, arrays shorter than required and negative values, which are refused where
        // oversized ones are clamped.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("File = KVD decoder configuration");
        QTest::newRow("array at top level") << QByteArray("[{\"File\": \"KVD decoder configuration\"}]");
        QTest::newRow("no File") << QByteArray("{\"Version\": 3}");
        QTest::newRow("other File") << QByteArray("{\"File\": \"kvd decoder configuration\"}");
        QTest::newRow("File not text") << QByteArray("{\"File\": 1}");
        QTest::newRow("Version as text") << withMembers("\"Version\": \"3\"");
        QTest::newRow("Timeout as object") << withMembers("\"Timeout\": {\"a\": 1}");
        QTest::newRow("Name as number") << withMembers("\"Name\": 5");
        QTest::newRow("flag as number") << withMembers("\"WarningAlarmlights\": 1");
        QTest::newRow("null member") << withMembers("\"PID_Kp\": null");
        QTest::newRow("short Speed") << withMembers("\"Speed\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]");
        QTest::newRow("short AccelerationBrake") << withMembers("\"AccelerationBrake\": [true, false]");
        QTest::newRow("Speed element as text") << withMembers("\"Speed\": [1, 2, 3, 4, 5, 6, 7, \"8\", 9, 10, 11, 12, 13, 14, 15, 16]");
        QTest::newRow("negative mask") << withMembers("\"Brake\": -1");
        QTest::newRow("negative level byte") << withMembers("\"F1\": -1");
        QTest::newRow("negative sequencer byte") << withMembers("\"SX\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -16]");
        // 100000 nested arrays inside an otherwise valid object must be refused too.
        QTest::newRow("deep nesting") << withMembers("\"Deep\": " + QByteArray(100000, '[') + QByteArray(100000, ']'));
    }
    void file_brokenIsRefused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!decoderfile::decode(text));
    }

    void file_unreadableIsRefused()
    {
        QTemporaryDir dir;
        // load fails on a directory and on a path that does not exist.
        QVERIFY(!decoderfile::load(dir.path()));               // a directory
        QVERIFY(!decoderfile::load(dir.filePath("missing")));  // no such file
        QFile big(dir.filePath("big.json"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 2 << 20 is 2,097,152 bytes of name; the JSON is otherwise valid, so the refusal comes
        // from the file's size alone.
        big.write(withMembers("\"Name\": \"" + QByteArray(2 << 20, 'x') + "\""));
        big.close();
        QVERIFY(!decoderfile::load(big.fileName()));
    }

    void savedFileName_endsInJson_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        // savedFileName appends .json unless the last path component already ends in lowercase
        // .json; another case, another extension, a .json earlier in the name or in a folder name
        // all still get it.
        QTest::newRow("no extension") << "/home/u/Lok 7" << "/home/u/Lok 7.json";
        QTest::newRow(".json kept") << "/home/u/Lok 7.json" << "/home/u/Lok 7.json";
        QTest::newRow("only .json, an empty decoder name") << "/home/u/.json" << "/home/u/.json";
        QTest::newRow("other letter case") << "/home/u/car.JSON" << "/home/u/car.JSON.json";
        QTest::newRow("another extension") << "/home/u/car.txt" << "/home/u/car.txt.json";
        QTest::newRow("dot in the decoder name") << "/home/u/Lok V1.2" << "/home/u/Lok V1.2.json";
        QTest::newRow(".json not at the end") << "/home/u/car.json.bak" << "/home/u/car.json.bak.json";
        QTest::newRow("json without the dot") << "/home/u/carjson" << "/home/u/carjson.json";
        QTest::newRow("dot in a folder name") << "/home/u/cfg.json/car" << "/home/u/cfg.json/car.json";
    }
    void savedFileName_endsInJson()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(decoderfile::savedFileName(chosen), saved);
    }

    void save_failsWithoutTouchingTheFile()
    {
        QTemporaryDir dir;
        // A missing parent folder makes save fail.
        QVERIFY(!decoderfile::save(dir.filePath("no/such/folder/car.json"), designSettings()));
        // Saving onto a directory path fails and leaves the directory in place.
        QVERIFY(!decoderfile::save(dir.path(), designSettings())); // a directory cannot be replaced
        QVERIFY(QFileInfo(dir.path()).isDir());
    }
};

QNC_TEST_MAIN(TestDecoderData)
#include "test_decoder_data.moc"
