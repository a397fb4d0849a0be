/*
 * Tests that the serial port list is enumerated again only when the machine's device set changes.
 * FakeMachine stands in for the machine: it gives a cheap signature, which is the device list, and
 * a full enumeration, which counts its calls and returns the ttyS entries. PortListCache is built
 * from these two callbacks. The cache is checked alone, and then through QtSerialPort under the
 * main window's refresher, which the tests tick by hand. A last test compares the desktop adapter
 * with QSerialPortInfo.
 */
#include "core/quorel_new_config.h"
#include "link/serial_connection.h"
#include "mainwindow/window_main.h"
#include "platform/port_list_cache.h"
#include "platform/qt_serial_port.h"
#include "scripted_dialogs.h"
#include "test_main.h"

#include <QComboBox>
#include <QPushButton>
#include <QSerialPortInfo>

namespace {
// A machine whose terminal devices are a comma-separated list; its serial ports are the ttyS ones.
struct FakeMachine {
    QString devices;
    int enumerations = 0;

    // An empty device string gives an empty signature. The "no cheap listing available" row uses
    // this to check that every call then enumerates.
    QStringList signature() const { return devices.isEmpty() ? QStringList() : devices.split(QLatin1Char(',')); }
    QStringList portsOf(const QString &set) const { return set.split(QLatin1Char(',')).filter(QStringLiteral("ttyS")); }
    // Both callbacks capture this, so the FakeMachine must outlive the cache it returns. A change
    // to devices is seen at the cache's next call.
    PortListCache cache()
    {
        return PortListCache([this] { return signature(); },
                             [this] {
                                 // The count is what the tests check: one per full enumeration,
                                 // none per signature read.
                                 ++enumerations;
                                 return portsOf(devices);
                             });
    }
};

// Collects the combo box's rows in their order, for comparison with the ports expected.
QStringList rowsOf(const QComboBox *box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}
} // namespace

// The port list is enumerated again only when the machine's device set has changed, and always
// shows what the enumeration gives.
class TestPortList : public QObject {
    Q_OBJECT
private slots:
    void cache_enumeratesOnlyWhenTheDevicesChange_data()
    {
        QTest::addColumn<QStringList>("signatures"); // the device set at each call
        QTest::addColumn<int>("enumerations");
        const QString a = QStringLiteral("tty0,ttyS0");
        const QString b = QStringLiteral("tty0,ttyS0,ttyS1");
        QStringList steady;
        for (int i = 0; i < 20; ++i)
            steady << a;
        QTest::newRow("devices unchanged over many calls") << steady << 1;
        // There are two enumerations: one at the first call and one when b first appears. The
        // repeated a and b calls reuse the list.
        QTest::newRow("a device plugged, then steady") << QStringList{a, a, a, b, b, b} << 2;
        // Going back to an earlier device set still counts as a change, so each of the three calls
        // enumerates.
        QTest::newRow("plugged and pulled again") << QStringList{a, b, a} << 3;
        // With an empty signature the cache cannot tell whether anything changed, so all three
        // calls enumerate.
        QTest::newRow("no cheap listing available") << QStringList{QString(), QString(), QString()} << 3;
    }
    void cache_enumeratesOnlyWhenTheDevicesChange()
    {
        QFETCH(QStringList, signatures);
        FakeMachine machine;
        PortListCache cache = machine.cache();
        for (const QString &devices : signatures) {
            machine.devices = devices;
            // At every step the cached names must equal what a fresh enumeration of the current
            // devices would give.
            QCOMPARE(cache.names(), machine.portsOf(devices));
        }
        QTEST(machine.enumerations, "enumerations");
    }

    void cache_deviceArrivingDuringAnEnumeration_isListedAtTheNextCall()
    {
        FakeMachine machine;
        machine.devices = QStringLiteral("tty0,ttyS0");
        int calls = 0;
        PortListCache cache([&] { return machine.signature(); },
                            [&] {
                                // The ports are read before ttyS1 is added. The first list
                                // therefore lacks it, although the signature has already moved on.
                                const QStringList before = machine.portsOf(machine.devices);
                                if (++calls == 1)
                                    machine.devices = QStringLiteral("tty0,ttyS0,ttyS1"); // plugged meanwhile
                                return before;
                            });
        QCOMPARE(cache.names(), QStringList{QStringLiteral("ttyS0")});
        // This passes only if the signature kept with the first list was the one without ttyS1.
        // The second call then sees a change and enumerates again.
        QCOMPARE(cache.names(), (QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyS1")}));
    }

    // The 500 ms refresher over the desktop adapter: a tick costs a cheap listing while the
    // devices stay; a plugged or pulled adapter is enumerated and shown.
    void refresher_enumeratesOnlyWhenAnAdapterIsPluggedOrPulled()
    {
        ScriptedDialogs dialogs;
        App().ConnectionStatus = 0;
        FakeMachine machine;
        machine.devices = QStringLiteral("console,tty0,ttyS0");
        QtSerialPort port(machine.cache());
        windowMain w(&port);
        SerialConnection &connection = w.connection();
        // Building the window enumerates once, to fill the device combo box.
        QCOMPARE(machine.enumerations, 1);
        QCOMPARE(rowsOf(w.pumDevices), QStringList{QStringLiteral("ttyS0")});

        // Forty ticks of the refresher with unchanged devices cost only signature reads.
        for (int tick = 0; tick < 40; ++tick)
            connection.tmrDeviceListUpdater_Action();
        QCOMPARE(machine.enumerations, 1);

        machine.devices = QStringLiteral("console,tty0,ttyS0,ttyS4");
        connection.tmrDeviceListUpdater_Action();
        QCOMPARE(machine.enumerations, 2);
        QCOMPARE(rowsOf(w.pumDevices), (QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyS4")}));
        // After the list is refilled, no row is selected.
        QCOMPARE(w.pumDevices->currentIndex(), -1);
        for (int tick = 0; tick < 10; ++tick)
            connection.tmrDeviceListUpdater_Action();
        QCOMPARE(machine.enumerations, 2);

        // With ttyS4 selected, Connect is enabled. Pulling ttyS4 leaves only ttyS0, no selection,
        // and Connect disabled.
        w.pumDevices->setCurrentIndex(1);
        QVERIFY(w.btnConnect->isEnabled());
        machine.devices = QStringLiteral("console,tty0,ttyS0");
        connection.tmrDeviceListUpdater_Action();
        QCOMPARE(machine.enumerations, 3);
        QCOMPARE(rowsOf(w.pumDevices), QStringList{QStringLiteral("ttyS0")});
        QVERIFY(!w.btnConnect->isEnabled());
    }

    void desktopAdapter_listsWhatTheEnumerationGives()
    {
        QStringList enumerated;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            enumerated << info.portName();
        // A default-built adapter is compared twice, so a second call must give the same list as
        // the first.
        QtSerialPort port;
        QCOMPARE(port.portNames(), enumerated);
        QCOMPARE(port.portNames(), enumerated);
    }
};

QNC_TEST_MAIN(TestPortList)
#include "test_port_list.moc"
