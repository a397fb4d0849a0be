/*
 * Turns the NF58 page's buttons and field values into module commands, packs each command into a
 * link message for one module, resolves a pop-up row into module indices, and turns setting
 * replies back into read-out text. On sending, commandsOf and message work together: each command
 * of a button goes out once per module that modulesOf yields. settingsText keeps the device of the
 * last time reply in a byte the caller holds, so that a later power reply can finish that device's
 * line.
 */
#include "mainwindow/nf58_commands.h"

#include "core/field_values.h"
#include "link/link_numbers.h"

#include <array>
#include <cmath>

namespace nf58 {

namespace {

// A switching time as the read-out shows it: 0 is the module's default.
QString timeText(int time)
{
    if (time == 0)
        return QStringLiteral("Default");
    // Example: a time of 9 reads "9 (150 ms)".
    return QStringLiteral("%1 (%2 ms)").arg(time).arg(milliseconds(time));
}

} // namespace

std::vector<Command> commandsOf(Button b, const PageValues &v)
{
    // Each permanent variant differs from its temporary code only by the added PermanentBit, so
    // one offset serves every code below: DeviceTime 0x22 becomes 0x62.
    const uint8_t p = v.permanent ? PermanentBit : 0;
    switch (b) {
    case Button::DefaultTime:
        return {{2, uint8_t(DefaultTime + p), v.time, 0}};
    case Button::DeviceTime:
        return {{3, uint8_t(DeviceTime + p), v.device, v.time}};
    case Button::DevicePower:
        return {{3, uint8_t(DevicePower + p), v.device, v.power}};
    case Button::ClearDevice:
        // Clearing sets the device's time and then its power to 0; if the first is refused, the
        // page's send loop never sends the second.
        return {{3, uint8_t(DeviceTime + p), v.device, 0}, {3, uint8_t(DevicePower + p), v.device, 0}};
    case Button::FactoryReset:
        // The reset is permanent by nature: its code carries the permanent bit already.
        return {{1, FactoryReset, 0, 0}};
    case Button::GetSettings: {
        // A read-out is one default-time request, then a time request and a power request for each
        // of the 64 devices: 129 commands per module.
        std::vector<Command> sweep{{1, uint8_t(ReadDefaultTime + p), 0, 0}};
        for (int d = 0; d < Devices; ++d) {
            sweep.push_back({2, uint8_t(ReadDeviceTime + p), uint8_t(d), 0});
            sweep.push_back({2, uint8_t(ReadDevicePower + p), uint8_t(d), 0});
        }
        return sweep;
    }
    }
    // Reached only for a Button value outside the enum; the empty list sends nothing.
    return {};
}

uint8_t moduleAddress(int i)
{
    return static_cast<uint8_t>(0x40 + NFSSA(i));
}

Queue::QuorelMessage message(const Command &c, uint8_t address)
{
    Queue::QuorelMessage m;
    // Byte 0 is 0, byte 1 the address, then the command and the two data bytes; Length = count + 2
    // covers just the bytes in use, so a count of 3 gives 5 and a count of 1 gives 3.
    m.Length = static_cast<uint8_t>(c.count + 2);
    m.Data(0, 0);
    m.Data(1, address);
    m.Data(2, c.command);
    m.Data(3, c.data1);
    m.Data(4, c.data2);
    return m;
}

bool isAllRow(const QString &row)
{
    return row.endsWith(QLatin1String("(ALL)"));
}

QString moduleText(const QString &row)
{
    // From the seventh character up to, not including, the last one.
    if (row.size() < 7)
        return QString();
    // For "NF58 (12)" this gives mid(6, 2) = "12"; for "NF58 (ALL)" it gives "ALL".
    return row.mid(6, row.size() - 7);
}

std::vector<int> modulesOf(const QString &row, const NFTable &table)
{
    if (isAllRow(row)) {
        std::vector<int> present;
        for (int i = 0; i < Modules; ++i) {
            // Status 0 marks an absent module, so the list is empty when none is registered.
            if (table[static_cast<size_t>(i)].Status != 0)
                present.push_back(i);
        }
        return present;
    }
    // The rows are written by the status discovery; a text of another form still names a
    // module of the table and never an address outside the NF58 range.
    return {static_cast<int>(VerifyText(moduleText(row), 0, Modules - 1))};
}

int milliseconds(int64_t time)
{
    // time × 100 / 6 converts sixtieths of a second into milliseconds; adding 0.5 before floor
    // rounds half up, so 1 gives 16.67 + 0.5 and floors to 17.
    return static_cast<int>(std::floor(static_cast<double>(time) * 100.0 / 6.0 + 0.5));
}

QString settingsHeader(const QString &row, bool permanent)
{
    return QStringLiteral("NF58 module ") + moduleText(row) +
           (permanent ? QStringLiteral(" Permanent ") : QStringLiteral(" Temporary ")) + QStringLiteral("Settings:\n");
}

QString settingsText(const Queue::QuorelMessage &reply, bool permanent, uint8_t &lastDevice)
{
    // A reply counts only when its code matches the kind of settings being shown, so temporary
    // replies add nothing while Permanent is ticked, and the other way round.
    const int p = permanent ? PermanentBit : 0;
    const int code = reply.Data(2);
    const uint8_t device = reply.Data(3);
    if (code == DefaultTimeReply + p)
        return QStringLiteral("Default Time = ") + timeText(reply.Data(3)) + QLatin1Char('\n');
    if (code == DeviceTimeReply + p) {
        lastDevice = device;
        return QStringLiteral("Device: %1 Time = ").arg(int(device)) + timeText(reply.Data(4));
    }
    if (code == DevicePowerReply + p) {
        static const std::array<QString, 4> powers{QStringLiteral("Normal"), QStringLiteral("Low"),
                                                   QStringLiteral("High"), QStringLiteral("Unlimited")};
        QString text;
        // A power reply for a device other than the one in the last time reply opens its own line,
        // so it is not joined to another device's time.
        if (device != lastDevice)
            text = QStringLiteral("\nDevice: %1:").arg(int(device));
        // Power codes above 3 add no power text, though a new device line may already have been
        // opened.
        if (const uint8_t power = reply.Data(4); power < powers.size())
            text += QStringLiteral(" Power = ") + powers[power] + QLatin1Char('\n');
        return text;
    }
    return QString();
}

} // namespace nf58
