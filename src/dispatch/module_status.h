#pragma once

#include "dispatch/subsystem_table.h"
#include "link/queue.h"

#include <QList>
#include <QStringList>

// What the status discovery asks and how module status replies fill the module tables.
namespace modulestatus {

// Status request of WQ module i (first half), of the second half of WQ71 i, of NF58 module i,
// of GY58 module i and of GYX module i.
Queue::QuorelMessage wqRequest(int i);
Queue::QuorelMessage wqSecondHalfRequest(int i);
Queue::QuorelMessage nfRequest(int i);
Queue::QuorelMessage gyRequest(int i);
Queue::QuorelMessage gyxRequest(int i);

// The module requests of a full discovery, in the order they are queued: 32 WQ, 16 NF58, then
// 32 GY58 or, under extended addressing, 96 GYX.
QList<Queue::QuorelMessage> moduleRequests(bool gyx);

// Stores the status byte s and version bytes a, b of a reply in row: an odd status code is a
// present module (Status and Version kept), an even one clears the row (Kind too).
// Returns whether the module is present.
bool store(SubSystemTable &row, int s, int a, int b);

// Clears Kind, Status and Version of every row a module can occupy; MSMode and ClockState stay.
void clearForDiscovery(WQTable &wq, GYTable &gy, GYXTable &gyx, NFTable &nf);

// Whether channel 0 holds a present module: WQ 16..31, GY58 16..31, NF58 8..15 or GYX 48..95.
bool channel0Present(const WQTable &wq, const GYTable &gy, const NFTable &nf, const GYXTable &gyx);

// The rows of the WQ and NF58 module pop-ups, from the tables.
QStringList wqPopupRows(const WQTable &wq);
QStringList nfPopupRows(const NFTable &nf);

} // namespace modulestatus
