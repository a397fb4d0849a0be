#pragma once

#include "link/queue.h"

#include <QByteArray>
#include <QString>

// The frame format of the serial line, both ways: a header byte with bit 7 clear, the data
// bytes with bit 7 set, and a check byte with bit 7 set that makes the 7-bit sum 0.
namespace frame {

// The frame the program sends for msg: header toggle*64 + stop*32 + 8 + Length.
QByteArray encode(const Queue::QuorelMessage &msg, int toggle, bool stop);

// Data bytes announced by a reply header: short frames (bit 3 set) 0..7, long frames 8..18.
int dataLength(uint8_t header);

// A complete reply frame judged against the toggle of the frame it answers.
struct Reply {
    Queue::QuorelMessage msg; // bit 7 removed from every data byte that had it
    uint8_t header = 0;
    bool good = false;
    bool checksumError = false; // the 7-bit sum is not 0 (else a bad frame is an "RX Error")
    bool isShort() const { return msg.Length < 8; }
    int fault() const { return (header >> 5) & 1; }
    int hold() const { return (header >> 4) & 1; }
};

// Judges the dataLength(bytes[0]) + 2 bytes of one frame.
Reply judge(const QByteArray &bytes, int toggle);

// Log lines: "TX:" / "RX:" with the length and each data byte; the error lines of a bad reply.
QString txLine(const Queue::QuorelMessage &msg);
QString rxLine(const Queue::QuorelMessage &msg);
QString rxErrorLine(const Reply &reply);
QString flushLine(uint8_t byte);

} // namespace frame
