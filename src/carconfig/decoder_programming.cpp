/*
 * Turns one decoder's settings into the CV writes of each settings group and frames those writes
 * as the messages of a programming sequence. groupWrites packs each group's fields into numbered
 * CV bytes, and selectedWrites joins the ticked groups in enum order. sequence sends a release,
 * then a start that carries the write count, then one cvMessage per write, then a finish. Every
 * message except the release is built by message(), which clamps the decoder number and splits it
 * over two bytes.
 */
#include "carconfig/decoder_programming.h"

#include "carconfig/configurator_values.h"
#include "control/car_messages.h"

#include <algorithm>

namespace decoderprog {

namespace {

// Keeps only the low eight bits, so 300 becomes 44 and -1 becomes 255.
uint8_t byte(int64_t v) { return static_cast<uint8_t>(v & 0xFF); }

// The CV number is also cut to eight bits by the cast.
CvWrite cv(int number, int64_t value) { return {static_cast<uint8_t>(number), byte(value)}; }

// Decoder numbers outside 0..4095 cannot be addressed; keep them inside so no byte exceeds 127.
int decoderNumber(int decoder) { return std::clamp(decoder, 0, 4095); }

// The five-byte programming messages: the command in the two high bits of the second byte.
Queue::QuorelMessage message(int command, int decoder, uint8_t d3, uint8_t d4)
{
    const int d = decoderNumber(decoder);
    // Example with command 2 and decoder 300: the second byte is 2 * 32 + 300 / 128 = 66 and the
    // third is 300 % 128 = 44. With the clamp, d / 128 is at most 31, so command 3 gives at most
    // 127.
    return makeMessage({5, static_cast<uint8_t>(command * 32 + d / 128), static_cast<uint8_t>(d % 128), d3, d4});
}

} // namespace

std::vector<CvWrite> groupWrites(Group group, const DecoderSettings &s)
{
    switch (group) {
    case Reset:
        return {cv(0, 0)};
    case Address: {
        const int64_t a = std::clamp(s.address, carconfig::AddressMin, carconfig::AddressMax);
        // The low byte goes to CV 2 and the high byte to CV 3, so address 1000 writes 232 and 3.
        return {cv(2, a % 256), cv(3, a / 256)};
    }
    case Timeout:
        return {cv(7, std::clamp(s.timeout, 0, carconfig::TimeoutMaximum))};
    case Battery: {
        // In CV 6, acceleration takes bits 5..7, alarm lights bit 4 and maximum speed bits 0..3.
        // Acceleration 3 with alarm lights and speed 5 gives 96 + 16 + 5 = 117.
        const CvWrite cv6 = cv(6, (s.warningAcceleration % 8) * 32 + (s.warningAlarmlights ? 16 : 0) +
                                      s.warningMaxSpeed % 16);
        // A V02 decoder gets no CV 4, and its CV 5 carries the whole warning value instead of two
        // nibbles.
        if (s.isV02())
            return {cv(5, s.batteryWarning), cv6};
        // In CV 4, snooze takes bits 0..5, sleep bit 6 and hibernate bit 7. In CV 5, warning fills
        // the high nibble and critical the low one, so 3 and 1 give 49.
        return {cv(4, s.snoozeTime % 64 + (s.sleepEnable ? 64 : 0) + (s.hibernateEnable ? 128 : 0)),
                cv(5, (s.batteryWarning % 16) * 16 + s.batteryCritical % 16), cv6};
    }
    case Startup:
        return {cv(38, s.startupFunctions)};
    case Functions:
        return {cv(36, s.leftBlank), cv(37, s.rightBlank), cv(40, s.f1),   cv(41, s.f2),   cv(42, s.f3),
                cv(43, s.f4),        cv(44, s.head),       cv(45, s.brake), cv(46, s.left), cv(47, s.right)};
    case Sequencer: {
        // CV 39 holds 16 minus the clamped cycle time, so a slider value of 4 writes 12 and 16
        // writes 0. The sixteen slot bytes follow in CVs 48..63.
        std::vector<CvWrite> w{cv(39, 16 - std::clamp(s.sxTime, decoderrange::SxTimeMin, decoderrange::SxTimeMax))};
        for (int j = 0; j < 16; ++j)
            w.push_back(cv(48 + j, s.sx[j]));
        return w;
    }
    case Speed: {
        std::vector<CvWrite> w;
        for (int k = 0; k < 16; ++k)
            w.push_back(cv(16 + k, s.speed[k] % 256));
        return w;
    }
    case Acceleration: {
        std::vector<CvWrite> w;
        for (int i = 0; i < 8; ++i)
            w.push_back(cv(8 + i, s.acceleration[i] % 128 + (s.accelerationBrake[i] ? 128 : 0)));
        return w;
    }
    case PID:
        // In CV 32, the EMF time-out fills the high nibble, the output filter bit 1 and the input
        // filter bit 0. The modulo trims Kp, Ki and Kd to 6, 3 and 6 bits.
        return {cv(32, (s.emfTimeout % 16) * 16 + (s.emfOutputFilter ? 2 : 0) + (s.emfInputFilter ? 1 : 0)),
                cv(33, s.pidKp % 64), cv(34, s.pidKi % 8), cv(35, s.pidKd % 64)};
    // GroupCount names no group and gets the empty list.
    case GroupCount:
        break;
    }
    return {};
}

std::vector<CvWrite> selectedWrites(const Selection &ticked, const DecoderSettings &s)
{
    std::vector<CvWrite> all;
    // Walks the groups in index order, so a ticked Reset (index 0) is always written first.
    for (int g = 0; g < GroupCount; ++g) {
        if (!ticked[g])
            continue;
        const std::vector<CvWrite> w = groupWrites(static_cast<Group>(g), s);
        all.insert(all.end(), w.begin(), w.end());
    }
    return all;
}

// Releasing the decoder is the car-control window's release, byte for byte.
Queue::QuorelMessage removeMessage(int decoder) { return carmessages::release(decoderNumber(decoder)); }

// The count is cut to seven bits, keeping the data byte at 127 or below.
Queue::QuorelMessage startMessage(int decoder, uint8_t count) { return message(1, decoder, 0, count & 0x7F); }

Queue::QuorelMessage cvMessage(int decoder, CvWrite w)
{
    // Only six bits of the CV number are sent, so CV 64 would arrive as CV 0.
    const int number = w.cv & 0x3F;
    // The CV number's high three bits and the value's high nibble form one byte; the low three
    // bits and low nibble form the other. For CV 38 with value 13: (4 * 16 + 0) = 64 and (6 * 16 +
    // 13) = 109. Both bytes stay at or below 7 * 16 + 15 = 127.
    return message(2, decoder, static_cast<uint8_t>((number / 8) * 16 + w.value / 16),
                   static_cast<uint8_t>((number % 8) * 16 + w.value % 16));
}

Queue::QuorelMessage finishMessage(int decoder) { return message(3, decoder, 0, 0); }

std::vector<Queue::QuorelMessage> sequence(int decoder, const std::vector<CvWrite> &writes)
{
    // The release comes first, then the start carrying the write count.
    std::vector<Queue::QuorelMessage> out{removeMessage(decoder),
                                          startMessage(decoder, static_cast<uint8_t>(writes.size()))};
    for (const CvWrite &w : writes)
        out.push_back(cvMessage(decoder, w));
    // The finish closes the sequence after the last write.
    out.push_back(finishMessage(decoder));
    return out;
}

} // namespace decoderprog
