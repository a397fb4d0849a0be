#include "core/quorel_new_config.h"
#include "link/quorel_link.h"
#include "mainwindow/window_main.h"
#include "pty_pair.h"
#include "scripted_dialogs.h"
#include "simulated_unit.h"
#include "test_main.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

// The real serial adapter over a pseudo-terminal, against the simulated unit.
class TestSerialPty : public QObject {
    Q_OBJECT
private slots:
    void realAdapter_connectsAndExchangesFrames_thenGivesUpWhenTheLineIsGone()
    {
        PtyPair pty;
        if (!pty.ok())
            QSKIP("no pseudo-terminal on this machine");
        ScriptedDialogs dialogs;
        App().ConnectionStatus = 0;
        PtySerialPort port(pty.slaveName);
        SimulatedUnit unit;
        unit.attachFd(pty.master);
        windowMain w(&port);

        QCOMPARE(w.pumDevices->itemText(0), pty.slaveName);
        w.pumDevices->setCurrentIndex(0);
        w.btnConnect->click();
        QVERIFY(QTest::qWaitFor([] { return App().ConnectionStatus == 2; }, 3000));
        QCOMPARE(unit.toggles.value(0), 0);

        w.TXQ.Put(makeMessage({1, 2}));
        QVERIFY(QTest::qWaitFor([&] { return unit.requests.contains(makeMessage({1, 2})); }, 3000));
        QVERIFY(QTest::qWaitFor([&] { return unit.requests.size() >= 10; }, 3000));
        for (qsizetype i = 1; i < unit.toggles.size(); ++i)
            QCOMPARE(unit.toggles[i], 1 - unit.toggles[i - 1]); // every frame was answered: no repeats
        QVERIFY(dialogs.messages.isEmpty());

        QSignalSpy events(&port, &SerialPort::dataReceived);
        unit.vanish(); // the other end of the line is gone
        // The adapter closes the dead port at its first read error rather than being woken for
        // it again and again; the link still learns of it only through its reply time-out.
        QVERIFY(QTest::qWaitFor([&] { return !port.isOpen(); }, 4000));
        QCOMPARE(App().ConnectionStatus, 2);
        QVERIFY(QTest::qWaitFor([] { return App().ConnectionStatus == 0; }, 4000));
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("No response received, Disconnecting ...")});
        QVERIFY(events.size() < 5); // no storm of data events on a dead line
        QVERIFY(!port.isOpen());
    }
};

QNC_TEST_MAIN(TestSerialPty)
#include "test_serial_pty.moc"
