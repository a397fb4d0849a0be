#pragma once

#include "carconfig/decoder_settings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The car-decoder configuration file: one JSON object holding the settings of one decoder.
namespace decoderfile {

inline constexpr const char *Identity = "KVD decoder configuration";

// The extension of configuration files; the file dialogs list "*.json".
inline constexpr QLatin1StringView Suffix(".json");

// The largest file the reader takes: a configuration is a few kilobytes, anything far larger is
// not one.
inline constexpr qint64 MaxFileSize = 1 << 20;

// The document's text, indented UTF-8 JSON; the V03-only members only for a V03 decoder.
QByteArray encode(const DecoderSettings &s);

// The file a configuration is saved to: the name chosen in the save dialog as it is when it ends
// in ".json", else with ".json" added, so that the load dialog lists every saved file. The suffix
// is matched exactly: another extension, ".JSON" or a dot inside a decoder name such as "V1.2"
// still gets ".json", since not every desktop's "*.json" filter ignores letter case.
QString savedFileName(const QString &chosen);

// Writes the document through a temporary file, so the chosen file is replaced only when the
// whole text is written. False when it could not be, and, writing nothing, for a document larger
// than MaxFileSize (a decoder name of about a million characters): load() would refuse it.
bool save(const QString &path, const DecoderSettings &s);

// What a file holds, checked whole before anything is applied. A member the file lacks stays
// empty, except the two blank masks, which read as 0. Numbers are brought into their control's
// range; masks and level bytes keep bits 0..7.
struct Contents {
    int version = 3;
    std::optional<QString> name;
    std::optional<int64_t> address;
    std::optional<int> timeout;
    std::optional<int> batteryCritical;
    std::optional<int> batteryWarning;
    std::optional<int> warningMaxSpeed;
    std::optional<int> warningAcceleration;
    std::optional<bool> warningAlarmlights;
    std::optional<int> snoozeTime;
    std::optional<bool> hibernateEnable;
    std::optional<bool> sleepEnable;
    std::optional<uint8_t> startupFunctions;
    uint8_t leftBlank = 0;
    uint8_t rightBlank = 0;
    std::optional<uint8_t> head;
    std::optional<uint8_t> brake;
    std::optional<uint8_t> left;
    std::optional<uint8_t> right;
    std::optional<uint8_t> f1;
    std::optional<uint8_t> f2;
    std::optional<uint8_t> f3;
    std::optional<uint8_t> f4;
    std::optional<int> sxTime;
    std::optional<std::array<uint8_t, 16>> sx;
    std::optional<std::array<int, 16>> speed;
    std::optional<std::array<int, 8>> acceleration;
    std::optional<std::array<bool, 8>> accelerationBrake;
    std::optional<int> pidKp;
    std::optional<int> pidKi;
    std::optional<int> pidKd;
    std::optional<int> emfTimeout;
    std::optional<bool> emfInputFilter;
    std::optional<bool> emfOutputFilter;
};

// The contents of a document, or nothing when it is no configuration this program can take:
// not a JSON object, another "File", a member of the wrong type, an array shorter than its
// table, or a negative mask or level byte.
std::optional<Contents> decode(const QByteArray &text);

// Reads and decodes a file; nothing for a file that cannot be read, is larger than any
// configuration, or does not decode.
std::optional<Contents> load(const QString &path);

} // namespace decoderfile
