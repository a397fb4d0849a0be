#pragma once

#include "dispatch/subsystem_table.h"
#include "link/queue.h"

#include <QList>
#include <QString>

// Check MS: which WQ module is the clock master and how good each module's clock is.
// The rows of the WQ table that take part are the WQ-P and WQ71 rows (Kind 1 or 2); row r is
// module 32 + r mod 32, half r \ 32.
namespace clockcheck {

constexpr uint8_t NotReported = 255;
constexpr int MSModeParameter = 11;
constexpr int ClockStateParameter = 15;

bool listed(const SubSystemTable &row);

// The two requests of row r: master/slave mode, then clock state.
Queue::QuorelMessage msModeRequest(int r);
Queue::QuorelMessage clockStateRequest(int r);

// Starts a sweep over the table: every listed row is marked not reported; the result holds
// the two requests of each listed row, in row order.
QList<Queue::QuorelMessage> startSweep(WQTable &table);

// Stores one WQ parameter reply (Length 5, D0 0, D1 32..63) as a sweep answer. The row comes
// from the reply itself. Returns true when the answer counts: a master/slave mode of 0, 1 or
// 2, or any clock state, from a listed row. Anything else changes nothing.
bool storeAnswer(WQTable &table, const Queue::QuorelMessage &reply);

// The report: "Incomplete Data Received" when a listed row has no master/slave mode;
// otherwise the verdict, a line end, and one line per listed row in the order
// 0, 32, 1, 33, ..., 31, 63, each beginning with a line end.
QString report(const WQTable &table);

} // namespace clockcheck
