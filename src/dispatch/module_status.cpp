/*
 * Builds the status requests of module discovery and folds the replies into the module tables.
 * From those tables it derives the channel-0 test and the pop-up rows. Discovery clears the tables
 * with clearForDiscovery, queues moduleRequests, and passes each reply's bytes to store. store
 * only ever clears Kind, while wqPopupRows reads it, so Kind must be filled separately before the
 * pop-ups are meaningful.
 */
#include "dispatch/module_status.h"

#include "link/link_numbers.h"

#include <algorithm>

namespace modulestatus {

Queue::QuorelMessage wqRequest(int i)
{
    return makeMessage({1, 11, static_cast<uint8_t>(32 + i)});
}

Queue::QuorelMessage wqSecondHalfRequest(int i)
{
    return makeMessage({1, 11, static_cast<uint8_t>(i)});
}

Queue::QuorelMessage nfRequest(int i)
{
    return makeMessage({1, 11, static_cast<uint8_t>(0x40 + NFSSA(i))});
}

Queue::QuorelMessage gyRequest(int i)
{
    return makeMessage({1, 11, static_cast<uint8_t>(0x60 + i)});
}

Queue::QuorelMessage gyxRequest(int i)
{
    // Four bytes, fixed 96 then the index, matching the GYXStatus reply pattern that accepts
    // indices below 96.
    return makeMessage({1, 11, 96, static_cast<uint8_t>(i)});
}

// That is 80 requests, or 144 with extended addressing.
QList<Queue::QuorelMessage> moduleRequests(bool gyx)
{
    QList<Queue::QuorelMessage> requests;
    for (int i = 0; i < 32; ++i)
        requests << wqRequest(i);
    for (int i = 0; i < 16; ++i)
        requests << nfRequest(i);
    if (gyx) {
        for (int i = 0; i < 96; ++i)
            requests << gyxRequest(i);
    } else {
        for (int i = 0; i < 32; ++i)
            requests << gyRequest(i);
    }
    return requests;
}

bool store(SubSystemTable &row, int s, int a, int b)
{
    // The status code is bits 3..5 of s: 25 gives (25 / 8) % 8 = 3, which is odd and so means
    // present.
    row.Status = static_cast<uint8_t>((s / 8) % 8);
    if (row.Status % 2 == 1) {
        row.Version = getVersion(static_cast<uint8_t>(a), static_cast<uint8_t>(b));
        return true;
    }
    row.Status = 0;
    row.Version = 0;
    row.Kind = 0;
    return false;
}

namespace {
template <class Table> void clearRows(Table &table, size_t rows)
{
    for (size_t i = 0; i < rows; ++i) {
        table[i].Kind = 0;
        table[i].Status = 0;
        table[i].Version = 0;
    }
}

template <class Table> bool anyPresent(const Table &table, size_t from, size_t to)
{
    // The upper bound is inclusive, hence to + 1.
    return std::any_of(table.begin() + from, table.begin() + to + 1, [](const SubSystemTable &r) { return r.Status > 0; });
}
} // namespace

void clearForDiscovery(WQTable &wq, GYTable &gy, GYXTable &gyx, NFTable &nf)
{
    // WQ clears 64 rows, covering the second halves at i + 32.
    clearRows(wq, 64);
    clearRows(gy, 32);
    clearRows(gyx, 96);
    clearRows(nf, 16);
}

bool channel0Present(const WQTable &wq, const GYTable &gy, const NFTable &nf, const GYXTable &gyx)
{
    return anyPresent(wq, 16, 31) || anyPresent(gy, 16, 31) || anyPresent(nf, 8, 15) || anyPresent(gyx, 48, 95);
}

QStringList wqPopupRows(const WQTable &wq)
{
    auto anyKind = [&wq](int kind) {
        return std::any_of(wq.begin(), wq.begin() + 32, [kind](const SubSystemTable &r) { return r.Kind == kind; });
    };
    QStringList rows;
    // Summary "ALL" rows come first, scanning only rows 0..31; the per-module rows follow in index
    // order.
    if (anyKind(1) || anyKind(2))
        rows << QStringLiteral("WQxx (ALL)");
    if (anyKind(2))
        rows << QStringLiteral("WQ71 (ALL)");
    if (anyKind(1))
        rows << QStringLiteral("WQ-P (ALL)");
    if (anyKind(3))
        rows << QStringLiteral("XIRE (ALL)");
    for (int i = 0; i < 32; ++i) {
        const QString n = QString::number(i);
        switch (wq[i].Kind) {
        case 1:
            rows << QStringLiteral("WQ-P (") + n + QStringLiteral(")");
            break;
        case 2:
            rows << QStringLiteral("WQ71 (") + n + QStringLiteral(".0)");
            // The second half of WQ71 i sits at row i + 32 and gets its own row only when it is
            // also kind 2.
            if (wq[i + 32].Kind == 2)
                rows << QStringLiteral("WQ71 (") + n + QStringLiteral(".1)");
            break;
        case 3:
            rows << QStringLiteral("XIRE (") + n + QStringLiteral(")");
            break;
        default:
            break;
        }
    }
    return rows;
}

QStringList nfPopupRows(const NFTable &nf)
{
    QStringList rows;
    // The "ALL" row appears only when at least one NF58 module is present.
    if (anyPresent(nf, 0, 15))
        rows << QStringLiteral("NF58 (ALL)");
    for (int i = 0; i < 16; ++i) {
        if (nf[i].Status > 0)
            rows << QStringLiteral("NF58 (") + QString::number(i) + QStringLiteral(")");
    }
    return rows;
}

} // namespace modulestatus
