#pragma once

#include "platform/qt_serial_port.h"

#include <QString>

// A pseudo-terminal: the program opens the slave by name through the real serial adapter, the
// simulated unit sits on the master side.
struct PtyPair {
    PtyPair();
    ~PtyPair();
    bool ok() const { return master >= 0; }
    int master = -1;
    QString slaveName;
};

// The real adapter, listing only the pseudo-terminal's slave as a port.
class PtySerialPort : public QtSerialPort {
public:
    explicit PtySerialPort(const QString &name) : m_name(name) {}
    QStringList portNames() const override { return {m_name}; }

private:
    QString m_name;
};
