/*
 * Turns Control-page and car-decoder requests into plain-word lines: take tries the decoder forms
 * first, then the unit-level HFI, block link, JT58 and NF58 forms, and hands requests with D0 = 0
 * to the module forms; the first form that matches appends one line and returns true.
 */
#include "simulated_control.h"

namespace {

QString n(int v)
{
    return QString::number(v);
}

// Commands addressed to a module: D0 = 0, D1 = the module's address.
bool moduleCommand(const Queue::QuorelMessage &r, QStringList &outputs)
{
    const int len = r.Length;
    const int address = r.Data(1);
    if (len == 5 && address >= 0x60) {
        // The arguments are not in frame order: D3 is the output and D2 the instruction.
        outputs << QStringLiteral("JT58 module %1 output %2 instruction %3 parameter %4")
                       .arg(n(address - 0x60), n(r.Data(3)), n(r.Data(2)), n(r.Data(4)));
        return true;
    }
    if (len == 4 && address >= 0x40 && address < 0x60 && (r.Data(2) == 0x11 || r.Data(2) == 0x19)) {
        // Addresses 0x40..0x5F fold into module numbers: 0x53 is offset 19, so 19 % 16 + 1 * 8 =
        // 11.
        const int module = (address - 0x40) % 16 + ((address - 0x40) / 16) * 8;
        outputs << QStringLiteral("NF58 module %1 device %2 %3")
                       .arg(n(module), n(r.Data(3)), r.Data(2) == 0x19 ? "thrown" : "straight");
        return true;
    }
    if (len == 6 && address >= 0x60 && r.Data(2) == 0x63 && r.Data(3) == 1) {
        outputs << QStringLiteral("GY58 module %1 pin %2 aspect %3").arg(n(address - 0x60), n(r.Data(4)), n(r.Data(5)));
        return true;
    }
    if (len == 7 && (address == 0x60 || address == 0x70) && r.Data(2) == 0x73 && r.Data(3) == 1) {
        // Address 0x70 adds 48 to the module in D4, so D4 = 2 there gives GYX module 50.
        const int module = (address == 0x70 ? 48 : 0) + r.Data(4);
        outputs << QStringLiteral("GYX module %1 pin %2 aspect %3").arg(n(module), n(r.Data(5)), n(r.Data(6)));
        return true;
    }
    return false;
}

// Commands to a car decoder: D0 = 5, 6 or 7, the decoder number high seven bits first.
bool decoderCommand(const Queue::QuorelMessage &r, QStringList &decoders)
{
    const int len = r.Length;
    const int d0 = r.Data(0);
    if (len < 3 || d0 < 0x05 || d0 > 0x07)
        return false;
    // D1 2 and D2 44 give decoder 2 * 128 + 44 = 300.
    const QString decoder = QStringLiteral("decoder %1 ").arg(r.Data(1) * 128 + r.Data(2));
    if (d0 == 0x05 && len == 3) {
        decoders << decoder + QStringLiteral("released");
        return true;
    }
    if (d0 == 0x06 && len == 5) {
        decoders << decoder + QStringLiteral("speed code %1 acceleration %2").arg(n(r.Data(3)), n(r.Data(4)));
        return true;
    }
    if (d0 == 0x07 && len == 5) {
        static const char *const names[8] = {"Light", "Brake", "Left", "Right", "F1", "F2", "F3", "F4"};
        // The low nibbles of D3 and D4 form an eight-bit mask: D3 1 and D4 4 give 1 + 64, so Light
        // and F3.
        const int mask = (r.Data(3) & 15) + (r.Data(4) & 15) * 16;
        QStringList on;
        for (int k = 0; k < 8; ++k) {
            if (mask & (1 << k))
                on << QString::fromLatin1(names[k]);
        }
        decoders << decoder + QStringLiteral("functions ") + (on.isEmpty() ? QStringLiteral("none") : on.join(' '));
        return true;
    }
    // False here lets take try its other forms on the same request.
    return false;
}

} // namespace

bool SimulatedControl::take(const Queue::QuorelMessage &r)
{
    const int len = r.Length;
    if (len == 0)
        return false;
    const int d0 = r.Data(0);
    if (decoderCommand(r, decoders))
        return true;
    if (len == 3 && d0 == 0x01 && r.Data(1) == 0x01) {
        outputs << QStringLiteral("HFI level %1").arg(r.Data(2));
        return true;
    }
    // D2 bit 1 marks a link; a 0x3A or 0x3B frame without it matches none of the later forms and
    // ends false.
    if (len == 4 && (d0 & ~1) == 0x3A && (r.Data(2) & 2)) {
        // D0 0x3B, D1 2, D2 7, D3 72 read as target 128 + 2 = 130 and source 128 + 72 = 200,
        // inverted by D2 bit 2.
        const int target = (d0 & 1) * 128 + r.Data(1);
        const int source = (r.Data(2) & 1) * 128 + r.Data(3);
        outputs << QStringLiteral("link block %1 to block %2%3")
                       .arg(n(source), n(target), (r.Data(2) & 4) ? " inverted" : "");
        return true;
    }
    if (len == 4 && (d0 & ~1) == 0x38) {
        const int target = (d0 & 1) * 128 + r.Data(1);
        outputs << QStringLiteral("unlink block %1 %2%3")
                       .arg(n(target), (r.Data(2) & 4) ? "up" : "down", (r.Data(2) & 2) ? ", clearing" : "");
        return true;
    }
    if (len == 4 && d0 >= 0x18 && d0 <= 0x1B) {
        // D0 0x1A with D1 44 is output 2 * 128 + 44 = 300.
        const int output = (d0 - 0x18) * 128 + r.Data(1);
        outputs
            << QStringLiteral("JT58 output %1 instruction %2 parameter %3").arg(n(output), n(r.Data(2)), n(r.Data(3)));
        return true;
    }
    if (len == 2 && d0 >= 0x10 && d0 <= 0x17) {
        // D0 bits 0 and 1 carry the high part and bit 2 the direction: 0x15 with D1 72 is device
        // 200 thrown.
        const int device = (d0 & 3) * 128 + r.Data(1);
        outputs << QStringLiteral("NF58 device %1 %2").arg(n(device), (d0 & 4) ? "thrown" : "straight");
        return true;
    }
    // Module commands return moduleCommand's verdict, so an unmatched one is false as well.
    if (d0 == 0 && len >= 4)
        return moduleCommand(r, outputs);
    return false;
}
