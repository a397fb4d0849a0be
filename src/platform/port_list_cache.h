#pragma once

#include <QStringList>

#include <functional>

// The machine's serial port names, enumerated again only when the set of devices may have
// changed. Enumerating reads the attributes of every terminal device of the machine, tens of
// milliseconds of CPU; the signature is a cheap listing (device entry names) that differs
// whenever a device appears or goes. An empty signature means no cheap listing is available:
// then every call enumerates.
class PortListCache {
public:
    using Source = std::function<QStringList()>;

    PortListCache(Source signature, Source enumerate);

    // The names the enumeration gives for the devices present now.
    QStringList names();

private:
    Source m_signature;
    Source m_enumerate;
    QStringList m_lastSignature; // the signature taken before the last enumeration
    QStringList m_names;
};
