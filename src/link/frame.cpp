/*
 * Builds outgoing frames, judges incoming ones and formats the lines of the frame log. encode and
 * judge keep the same rule: the header, the data bytes and the check byte, summed in 7 bits, must
 * give 0. judge also rejects a reply whose toggle bit differs from that of the frame it answers,
 * and any data or check byte without bit 7.
 */
#include "link/frame.h"

#include "core/log_writer.h"
#include "link/link_numbers.h"

namespace frame {

QByteArray encode(const Queue::QuorelMessage &msg, int toggle, bool stop)
{
    const int n = msg.Length;
    // Example: toggle 1, no stop and data 0x60 and 5 give header 74; the 7-bit sum is (74 + 96 +
    // 5) mod 128 = 47, so the check is 81, sent as 209.
    const uint8_t header = static_cast<uint8_t>(toggle * 64 + (stop ? 32 : 0) + 8 + n);
    QByteArray bytes;
    bytes.reserve(n + 2);
    bytes.append(static_cast<char>(header));
    int sum = header;
    for (int i = 0; i < n; ++i) {
        sum = (sum + msg.Data(i)) % 128;
        bytes.append(static_cast<char>(msg.Data(i) + 128));
    }
    const int check = (128 - sum) % 128;
    bytes.append(static_cast<char>(check + 128));
    return bytes;
}

int dataLength(uint8_t header)
{
    if (header & 0x08)
        return header & 7;
    // In long frames bits 4 and 5 add to the length, which is why the fault and hold bits are only
    // taken from short replies.
    return 8 + (header & 7) + ((header >> 4) & 3);
}

Reply judge(const QByteArray &bytes, int toggle)
{
    Reply r;
    r.header = static_cast<uint8_t>(bytes.at(0));
    const int n = dataLength(r.header);
    r.msg.Length = static_cast<uint8_t>(n);
    bool bad = ((r.header >> 6) & 1) != toggle;
    int sum = r.header;
    for (int i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>(bytes.at(1 + i));
        // A byte without bit 7 marks the frame bad but is still stored, so the error log line
        // shows it as received.
        if (b & 0x80)
            b &= 0x7F;
        else
            bad = true;
        r.msg.Data(i, b);
        sum += b;
    }
    uint8_t check = static_cast<uint8_t>(bytes.at(1 + n));
    if (check & 0x80)
        check &= 0x7F;
    else
        bad = true;
    sum = (sum + check) % 128;
    r.checksumError = sum != 0;
    r.good = !bad && !r.checksumError;
    return r;
}

namespace {
QString dataLine(const QString &prefix, const Queue::QuorelMessage &msg, int mask)
{
    QString line;
    line.reserve(prefix.size() + 3 * (msg.Length + 1) + 1);
    line += prefix;
    line += strHex(msg.Length);
    for (int i = 0; i < msg.Length; ++i)
        line += strHex(static_cast<uint8_t>(msg.Data(i) & mask));
    line += lineEnd;
    return line;
}
} // namespace

QString txLine(const Queue::QuorelMessage &msg)
{
    return dataLine(QStringLiteral("TX:"), msg, 0x7F);
}

QString rxLine(const Queue::QuorelMessage &msg)
{
    return dataLine(QStringLiteral("RX:"), msg, 0xFF);
}

QString rxErrorLine(const Reply &reply)
{
    return dataLine(reply.checksumError ? QStringLiteral("RX Checksum Error: ") : QStringLiteral("RX Error: "),
                    reply.msg, 0xFF);
}

QString flushLine(uint8_t byte)
{
    return QStringLiteral("RX Flushing: ") + strHex(byte) + lineEnd;
}

} // namespace frame
