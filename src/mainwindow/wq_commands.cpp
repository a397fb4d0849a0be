/*
 * Builds the WQ page's module commands and matches its parameter replies, working on pop-up row
 * texts and module row numbers. A row n maps to address 32 + n mod 32 and to half n / 32.
 * wqCommandMessages writes these into D1 and D2, and wqReplyModule checks them on replies.
 * wqParameter and wqReplyTarget map setting groups to parameter numbers and back.
 */
#include "mainwindow/wq_commands.h"

#include "core/field_values.h"

#include <limits>

namespace {

constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
constexpr int64_t Highest = std::numeric_limits<int64_t>::max();

uint8_t moduleAddress(unsigned m)
{
    // Rows 12 and 44 share address 44; only the half in D2 tells them apart.
    return static_cast<uint8_t>(32 + m % 32);
}

uint8_t halfAndCode(unsigned m, uint8_t code)
{
    // Row 44 with WQSettingReply 10 gives 1 × 16 + 10 = 26; row 12 gives 10.
    return static_cast<uint8_t>((m / 32) * 16 + code);
}

} // namespace

uint8_t wqModuleOfRow(const QString &row)
{
    // Kind word, blank, "(" before the module text; ")" after it.
    QString s = row.mid(6, qMax(0, int(row.size()) - 7));
    // For "WQ71 (12.1)" (11 characters), s is "12.1". The suffix sets offset 32 and leaves "12",
    // so the row is 44.
    unsigned offset = 0;
    if (s.size() > 2) {
        if (s.endsWith(QLatin1String(".0"))) {
            s.chop(2);
        } else if (s.endsWith(QLatin1String(".1"))) {
            offset = 32;
            s.chop(2);
        }
    }
    const auto value = static_cast<uint64_t>(VerifyText(s, Lowest, Highest));
    // The sum is cut to a byte, so 300 becomes 44.
    return static_cast<uint8_t>(value + offset);
}

bool wqIsAllRow(const QString &row)
{
    return row.right(5) == QLatin1String("(ALL)");
}

QList<Queue::QuorelMessage> wqCommandMessages(const QString &row, const WQTable &table, uint8_t count, uint8_t command,
                                              uint8_t data1, uint8_t data2)
{
    Queue::QuorelMessage msg;
    msg.Length = static_cast<uint8_t>(count + 2);
    msg.Data(0, 0);
    msg.Data(3, data1);
    msg.Data(4, data2);

    QList<Queue::QuorelMessage> out;
    // The same message is reused: only D1 and D2 change per module, and each appended copy keeps
    // the shared Length, D0, D3 and D4.
    auto addressed = [&](unsigned m) {
        msg.Data(1, moduleAddress(m));
        msg.Data(2, halfAndCode(m, command));
        out << msg;
    };

    if (!wqIsAllRow(row)) {
        addressed(wqModuleOfRow(row));
        return out;
    }

    const QString kind = row.left(4);
    // Rows are visited in ascending order. The 64-row kinds therefore list the first halves before
    // the second halves at 32..63.
    auto each = [&](unsigned rows, auto takes) {
        for (unsigned m = 0; m < rows; ++m) {
            if (takes(table[m].Kind))
                addressed(m);
        }
    };
    // Kind codes taken: WQxx 1 or 2, WQ71 only 2, WQ-P 1 and XIRE 3, the last two only in rows
    // 0..31.
    if (kind == QLatin1String("WQxx"))
        each(64, [](uint8_t k) { return k == 1 || k == 2; });
    else if (kind == QLatin1String("WQ71"))
        each(64, [](uint8_t k) { return k == 2; });
    else if (kind == QLatin1String("WQ-P"))
        each(32, [](uint8_t k) { return k == 1; });
    else if (kind == QLatin1String("XIRE"))
        each(32, [](uint8_t k) { return k == 3; });
    return out;
}

WQBounds wqBounds(WQGroup group)
{
    switch (group) {
    case WQGroup::HFI:
    case WQGroup::AD:
        return {0, 15};
    case WQGroup::AL:
        return {0, 127};
    case WQGroup::SW:
    case WQGroup::DCS:
        return {0, 7};
    case WQGroup::LC:
        return {20, 70};
    // Groups without number fields get {0, 0}.
    default:
        return {0, 0};
    }
}

uint8_t wqParameter(WQGroup group, int index)
{
    switch (group) {
    case WQGroup::HFI:
        return 1;
    case WQGroup::AL:
        return static_cast<uint8_t>(2 + index);
    case WQGroup::SW:
        return static_cast<uint8_t>(4 + index);
    case WQGroup::DCS:
        return 8;
    case WQGroup::PWMM:
        return 9;
    case WQGroup::OCD:
        return 10;
    case WQGroup::MS:
        return 11;
    case WQGroup::PC:
        return 12;
    case WQGroup::LC:
        return static_cast<uint8_t>(13 + index);
    case WQGroup::AD:
        return 15;
    case WQGroup::DM:
        return 16;
    }
    // Reached only for a value outside the listed groups.
    return 0;
}

std::optional<WQReplyTarget> wqReplyTarget(int parameter, bool loopB)
{
    switch (parameter) {
    case 1:
        return WQReplyTarget{WQGroup::HFI, 0};
    case 2:
    case 3:
        return WQReplyTarget{WQGroup::AL, parameter - 2};
    case 4:
    case 5:
    case 6:
    case 7:
        return WQReplyTarget{WQGroup::SW, parameter - 4};
    case 8:
        return WQReplyTarget{WQGroup::DCS, 0};
    case 9:
        return WQReplyTarget{WQGroup::PWMM, 0};
    case 10:
        return WQReplyTarget{WQGroup::OCD, 0};
    case 11:
        return WQReplyTarget{WQGroup::MS, 0};
    case 12:
        return WQReplyTarget{WQGroup::PC, 0};
    case 13:
    case 14:
        // Parameter 14 is shown only with loopB true, and 13 only with it false; the other one
        // gives none.
        if (parameter == 13 + (loopB ? 1 : 0))
            return WQReplyTarget{WQGroup::LC, 0};
        return std::nullopt;
    case 15:
        return WQReplyTarget{WQGroup::AD, 0};
    case 16:
        return WQReplyTarget{WQGroup::DM, 0};
    default:
        return std::nullopt;
    }
}

std::optional<uint8_t> wqReplyModule(const QString &row, bool permanent, const Queue::QuorelMessage &reply)
{
    // An empty row or an "(ALL)" row never claims a reply, so its answers are not shown.
    if (row.isEmpty() || wqIsAllRow(row))
        return std::nullopt;
    const uint8_t n = wqModuleOfRow(row);
    if (reply.Data(1) != moduleAddress(n) || reply.Data(2) != halfAndCode(n, WQSettingReply))
        return std::nullopt;
    // D3 0..63 counts as a temporary value and 64..127 as permanent. 128 and above divide to 2 or
    // 3, which match neither.
    if (reply.Data(3) / 64 != (permanent ? 1 : 0))
        return std::nullopt;
    return n;
}
