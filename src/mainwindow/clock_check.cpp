/*
 * Builds the Check MS requests, stores the replies and writes the verdict. startSweep must run
 * first: it marks each listed row as not reported, so the rows that storeAnswer fills from replies
 * can be told apart from rows that never answered when report runs. The row number r is spread
 * over two message bytes by request, and storeAnswer reads it back the same way.
 */
#include "mainwindow/clock_check.h"

#include "core/log_writer.h"

namespace clockcheck {

namespace {

Queue::QuorelMessage request(int r, int parameter)
{
    // Row r goes into the message as D1 = 32 + r mod 32, while D2 carries r / 32 in bit 4 and
    // always has bit 3 set. For example, r = 37 gives D1 37 and D2 24.
    return makeMessage({0, static_cast<uint8_t>(32 + r % 32), static_cast<uint8_t>((r / 32) * 16 + 8),
                        static_cast<uint8_t>(parameter)});
}

QString modeText(uint8_t mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral(" is Master");
    case 2:
        return QStringLiteral(" is Slave ");
    default:
        return QString();
    }
}

QString clockText(uint8_t state)
{
    switch (state) {
    case 0:
        return QStringLiteral(" - Clock = OK");
    case 1:
        return QStringLiteral(" - No Clock");
    case 2:
        return QStringLiteral(" - Bad Clock");
    case 4:
        return QStringLiteral(" - Degraded Clock");
    default:
        return QStringLiteral(" - No valid Clock-Data received");
    }
}

// "WQ-P  3  " or "WQ71  5.1": the module number takes the same width for both kinds.
QString moduleName(const SubSystemTable &row, int r)
{
    const int n = r % 32;
    const QString blank = n < 10 ? QStringLiteral(" ") : QString();
    if (row.Kind == 1)
        return QStringLiteral("WQ-P ") + blank + QString::number(r) + QStringLiteral("  ");
    return QStringLiteral("WQ71 ") + blank + QString::number(n) + QLatin1Char('.') + QString::number(r / 32);
}

} // namespace

bool listed(const SubSystemTable &row)
{
    return row.Kind == 1 || row.Kind == 2;
}

Queue::QuorelMessage msModeRequest(int r)
{
    return request(r, MSModeParameter);
}

Queue::QuorelMessage clockStateRequest(int r)
{
    return request(r, ClockStateParameter);
}

QList<Queue::QuorelMessage> startSweep(WQTable &table)
{
    QList<Queue::QuorelMessage> requests;
    for (int r = 0; r < 64; ++r) {
        SubSystemTable &row = table[r];
        if (!listed(row))
            continue;
        // Reset before asking, so an answer left over from an earlier sweep cannot pass as a
        // current one.
        row.MSMode = NotReported;
        row.ClockState = NotReported;
        requests << msModeRequest(r) << clockStateRequest(r);
    }
    return requests;
}

bool storeAnswer(WQTable &table, const Queue::QuorelMessage &reply)
{
    // This is the inverse of request: D2 bit 4 gives the half and D1 mod 32 gives the module. A
    // reply with D1 37 and D2 24 maps back to row 37.
    const int m = ((reply.Data(2) / 16) % 2) * 32 + reply.Data(1) % 32;
    SubSystemTable &row = table[m];
    // A module that was not asked has no answer to count: counting it would close the sweep
    // before the modules that were asked have answered.
    if (!listed(row))
        return false;
    const int parameter = reply.Data(3) % 32;
    const uint8_t value = reply.Data(4);
    if (parameter == MSModeParameter && value <= 2) {
        row.MSMode = value;
        return true;
    }
    if (parameter == ClockStateParameter) {
        row.ClockState = value;
        return true;
    }
    return false;
}

QString report(const WQTable &table)
{
    int masters = 0;
    for (int r = 0; r < 64; ++r) {
        if (!listed(table[r]))
            continue;
        // A listed row still at NotReported stops the whole report, while a clock state left
        // unreported only shows as no valid clock data.
        if (table[r].MSMode == NotReported)
            return QStringLiteral("Incomplete Data Received");
        masters += table[r].MSMode == 1 ? 1 : 0;
    }

    QString text = masters == 0   ? QStringLiteral("Your System has no Master !!")
                   : masters == 1 ? QStringLiteral("Your Master/Slave settings are OK")
                                  : QStringLiteral("Your System has multiple Masters !!");
    text += lineEnd;
    for (int j = 0; j < 64; ++j) {
        // Interleaves the two halves: j = 0, 1, 2, 3 gives rows 0, 32, 1, 33.
        const int r = j / 2 + (j % 2) * 32;
        const SubSystemTable &row = table[r];
        if (!listed(row))
            continue;
        text += lineEnd + moduleName(row, r) + modeText(row.MSMode);
        // Clock states are shown only when there is exactly one master.
        if (masters == 1)
            text += clockText(row.ClockState);
    }
    return text;
}

} // namespace clockcheck
