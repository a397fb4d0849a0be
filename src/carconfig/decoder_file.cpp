/*
 * Writes one decoder's settings as a JSON object and reads such a document back into Contents.
 * encode() writes every setting, leaving out the V03-only members for a V02 decoder, and save()
 * writes that text through QSaveFile. load() reads at most MaxFileSize bytes and hands them to
 * decode(). decode() checks the identity member, then passes each member through a Reader that
 * clamps numbers to their control ranges and records any fault. Contents are returned only when no
 * fault was recorded, so a refused file applies nothing. Version is read first because the warning
 * level's range depends on it.
 */
#include "carconfig/decoder_file.h"

#include "carconfig/configurator_values.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace decoderfile {

namespace {

// Bool tables stay JSON booleans; every other element type is written as a 64-bit number.
template <class T, size_t N> QJsonArray array(const std::array<T, N> &values)
{
    QJsonArray a;
    for (const T &v : values) {
        if constexpr (std::is_same_v<T, bool>)
            a.append(v);
        else
            a.append(static_cast<qint64>(v));
    }
    return a;
}

// Reads the members of one document; the first member that does not fit marks it refused.
class Reader {
public:
    // Holds a reference to the object, so the Reader must not outlive it; in decode() both live
    // for the whole call.
    explicit Reader(const QJsonObject &o) : m_o(o) {}

    bool ok() const { return m_ok; }

    // A number, fraction dropped, brought into [min, max].
    template <class T> void number(const char *name, std::optional<T> &out, int64_t min, int64_t max)
    {
        // An absent member leaves out empty. "Timeout": 300.7 becomes 300 and then 255
        // (TimeoutMaximum). A non-number refuses the document and leaves out empty.
        if (const auto v = integer(name))
            out = static_cast<T>(std::clamp(*v, min, max));
    }
    // A check-box mask or level byte: bits 0..7 of a number that is not negative.
    void byteValue(const char *name, std::optional<uint8_t> &out)
    {
        // 300 keeps 300 & 0xFF = 44; -1 refuses the document.
        if (const auto v = integer(name))
            out = byteOf(*v);
    }
    void boolean(const char *name, std::optional<bool> &out)
    {
        if (!m_o.contains(QLatin1String(name)))
            return;
        const QJsonValue v = m_o.value(QLatin1String(name));
        // Only true or false are taken; a 1 or "true" refuses the document.
        if (!v.isBool())
            return fail();
        out = v.toBool();
    }
    void text(const char *name, std::optional<QString> &out)
    {
        if (!m_o.contains(QLatin1String(name)))
            return;
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isString())
            return fail();
        out = v.toString();
    }
    // The first N elements of an array of numbers, each brought into [min, max].
    template <class T, size_t N> void numbers(const char *name, std::optional<std::array<T, N>> &out, int64_t min, int64_t max)
    {
        const QJsonArray a = arrayOf(name, N);
        // Empty means the member is absent or already refused. Elements past the first N are
        // ignored.
        if (a.isEmpty())
            return;
        std::array<T, N> values{};
        for (size_t i = 0; i < N; ++i) {
            const auto v = integerOf(a.at(static_cast<qsizetype>(i)));
            if (!v)
                return fail();
            values[i] = static_cast<T>(std::clamp(*v, min, max));
        }
        out = values;
    }
    template <size_t N> void bytes(const char *name, std::optional<std::array<uint8_t, N>> &out)
    {
        const QJsonArray a = arrayOf(name, N);
        if (a.isEmpty())
            return;
        std::array<uint8_t, N> values{};
        for (size_t i = 0; i < N; ++i) {
            const auto v = integerOf(a.at(static_cast<qsizetype>(i)));
            if (!v || *v < 0)
                return fail();
            // Only the low byte is kept, as in byteValue.
            values[i] = static_cast<uint8_t>(*v & 0xFF);
        }
        out = values;
    }
    template <size_t N> void booleans(const char *name, std::optional<std::array<bool, N>> &out)
    {
        const QJsonArray a = arrayOf(name, N);
        if (a.isEmpty())
            return;
        std::array<bool, N> values{};
        for (size_t i = 0; i < N; ++i) {
            // Numbers such as 0 or 1 do not count as booleans here.
            if (!a.at(static_cast<qsizetype>(i)).isBool())
                return fail();
            values[i] = a.at(static_cast<qsizetype>(i)).toBool();
        }
        out = values;
    }

    std::optional<int64_t> integer(const char *name)
    {
        if (!m_o.contains(QLatin1String(name)))
            return std::nullopt;
        const auto v = integerOf(m_o.value(QLatin1String(name)));
        // The fault is recorded, and the empty result keeps the caller from setting anything.
        if (!v)
            fail();
        return v;
    }

    uint8_t byteOf(int64_t v)
    {
        if (v < 0)
            fail();
        // A negative value still returns its low byte, but the document is already refused.
        return static_cast<uint8_t>(v & 0xFF);
    }

private:
    void fail() { m_ok = false; }

    // A JSON number with its fraction dropped; huge values are held at the 53-bit range, where
    // a double still counts whole numbers exactly.
    static std::optional<int64_t> integerOf(const QJsonValue &v)
    {
        if (!v.isDouble())
            return std::nullopt;
        // Clamping first keeps the conversion within int64's range. A member of 1e300 becomes 2^53
        // here and is then clamped to its control's range.
        constexpr double Limit = 9007199254740992.0; // 2^53
        const double d = v.toDouble();
        if (std::isnan(d))
            return std::nullopt;
        // The fraction is cut toward zero: -2.7 becomes -2, which number() then raises to its
        // minimum.
        return static_cast<int64_t>(std::trunc(std::clamp(d, -Limit, Limit)));
    }

    // The array of a present member, or an empty one when the member is absent; a member that
    // is no array, or holds fewer than n elements, refuses the document.
    QJsonArray arrayOf(const char *name, size_t n)
    {
        if (!m_o.contains(QLatin1String(name)))
            return {};
        const QJsonValue v = m_o.value(QLatin1String(name));
        // A "Speed" array with 15 of its 16 values refuses the document.
        if (!v.isArray() || static_cast<size_t>(v.toArray().size()) < n) {
            fail();
            return {};
        }
        return v.toArray();
    }

    const QJsonObject &m_o;
    bool m_ok = true;
};

} // namespace

QByteArray encode(const DecoderSettings &s)
{
    QJsonObject o;
    // Written first so that decode() can tell the file apart before reading any setting.
    o.insert("File", QString::fromLatin1(Identity));
    o.insert("Version", s.version);
    o.insert("Name", s.name);
    o.insert("Address", static_cast<qint64>(s.address));
    o.insert("Timeout", s.timeout);
    // A V02 document has no BatteryCritical, SnoozeTime, HibernateEnable or SleepEnable, so
    // decoding it leaves those empty.
    if (!s.isV02())
        o.insert("BatteryCritical", s.batteryCritical);
    o.insert("BatteryWarning", s.batteryWarning);
    o.insert("WarningMaxSpeed", s.warningMaxSpeed);
    o.insert("WarningAcceleration", s.warningAcceleration);
    o.insert("WarningAlarmlights", s.warningAlarmlights);
    if (!s.isV02()) {
        o.insert("SnoozeTime", s.snoozeTime);
        o.insert("HibernateEnable", s.hibernateEnable);
        o.insert("SleepEnable", s.sleepEnable);
    }
    o.insert("StartupFunctions", s.startupFunctions);
    o.insert("LeftBlank", s.leftBlank);
    o.insert("RightBlank", s.rightBlank);
    o.insert("Head", s.head);
    o.insert("Brake", s.brake);
    o.insert("Left", s.left);
    o.insert("Right", s.right);
    o.insert("F1", s.f1);
    o.insert("F2", s.f2);
    o.insert("F3", s.f3);
    o.insert("F4", s.f4);
    o.insert("SXtime", s.sxTime);
    o.insert("SX", array(s.sx));
    o.insert("Speed", array(s.speed));
    o.insert("Acceleration", array(s.acceleration));
    o.insert("AccelerationBrake", array(s.accelerationBrake));
    o.insert("PID_Kp", s.pidKp);
    o.insert("PID_Ki", s.pidKi);
    o.insert("PID_Kd", s.pidKd);
    o.insert("EMF_timeout", s.emfTimeout);
    o.insert("EMF_inputfilter", s.emfInputFilter);
    o.insert("EMF_outputfilter", s.emfOutputFilter);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString savedFileName(const QString &chosen)
{
    return chosen.endsWith(Suffix) ? chosen : chosen + Suffix;
}

bool save(const QString &path, const DecoderSettings &s)
{
    const QByteArray text = encode(s);
    // Checked before anything is opened, so an existing file stays as it was.
    if (text.size() > MaxFileSize)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write discards the temporary file and leaves the target untouched.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    // Only commit() replaces the chosen file, and its result is the answer.
    return file.commit();
}

std::optional<Contents> decode(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue identity = o.value("File");
    // A missing or different "File" member refuses the document before any setting is read.
    if (!identity.isString() || identity.toString() != QLatin1String(Identity))
        return std::nullopt;

    namespace r = decoderrange;
    Reader in(o);
    Contents c;
    if (const auto v = in.integer("Version"))
        c.version = *v == 2 ? 2 : 3;
    in.text("Name", c.name);
    in.number("Address", c.address, carconfig::AddressMin, carconfig::AddressMax);
    in.number("Timeout", c.timeout, 0, carconfig::TimeoutMaximum);
    in.number("BatteryCritical", c.batteryCritical, 0, r::BatteryLevelMax);
    // Depends on the version read above, so Version must be read first.
    in.number("BatteryWarning", c.batteryWarning, 0, c.version == 2 ? r::BatteryWarningMaxV02 : r::BatteryLevelMax);
    in.number("WarningMaxSpeed", c.warningMaxSpeed, 0, r::WarningMaxSpeedMax);
    in.number("WarningAcceleration", c.warningAcceleration, 0, r::WarningAccelerationMax);
    in.boolean("WarningAlarmlights", c.warningAlarmlights);
    in.number("SnoozeTime", c.snoozeTime, 0, r::SnoozeTimeMax);
    in.boolean("HibernateEnable", c.hibernateEnable);
    in.boolean("SleepEnable", c.sleepEnable);
    in.byteValue("StartupFunctions", c.startupFunctions);
    // A shared temporary is used for both blanks. It is reset between them so that a file with
    // LeftBlank but no RightBlank gets 0 on the right, not the left value.
    std::optional<uint8_t> blank;
    in.byteValue("LeftBlank", blank);
    c.leftBlank = blank.value_or(0);
    blank.reset();
    in.byteValue("RightBlank", blank);
    c.rightBlank = blank.value_or(0);
    in.byteValue("Head", c.head);
    in.byteValue("Brake", c.brake);
    in.byteValue("Left", c.left);
    in.byteValue("Right", c.right);
    in.byteValue("F1", c.f1);
    in.byteValue("F2", c.f2);
    in.byteValue("F3", c.f3);
    in.byteValue("F4", c.f4);
    in.number("SXtime", c.sxTime, r::SxTimeMin, r::SxTimeMax);
    in.bytes("SX", c.sx);
    in.numbers("Speed", c.speed, 0, r::SpeedMax);
    in.numbers("Acceleration", c.acceleration, 0, r::AccelerationMax);
    in.booleans("AccelerationBrake", c.accelerationBrake);
    in.number("PID_Kp", c.pidKp, 0, r::PidKpMax);
    in.number("PID_Ki", c.pidKi, 0, r::PidKiMax);
    in.number("PID_Kd", c.pidKd, 0, r::PidKdMax);
    in.number("EMF_timeout", c.emfTimeout, 0, r::EmfTimeoutMax);
    in.boolean("EMF_inputfilter", c.emfInputFilter);
    in.boolean("EMF_outputfilter", c.emfOutputFilter);
    // One fault anywhere refuses the whole document, even though the other members read fine.
    if (!in.ok())
        return std::nullopt;
    return c;
}

std::optional<Contents> load(const QString &path)
{
    const QFileInfo info(path);
    // Directories and oversize files are refused before opening.
    if (!info.isFile() || info.size() > MaxFileSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the limit catches a file that grew after its size was checked.
    const QByteArray text = file.read(MaxFileSize + 1);
    if (text.size() > MaxFileSize)
        return std::nullopt;
    return decode(text);
}

} // namespace decoderfile
