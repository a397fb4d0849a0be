/*
 * Drives the configurator opener through a main window on a simulated link: a decoder number is
 * typed on the Control page and the open button is pressed. The resulting windows are then read
 * back from the main window's CarConfiguratorWindow array. The tests cover window placement and
 * reuse, separate windows per number, and that closing a window clears its entry and sends only
 * polling frames. They also check that closing the main window takes every configurator with it.
 */
#include "carconfig/window_car_configurator.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "test_main.h"
#include "ui/tab_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Yields null when the decoder's slot is empty or holds another type, so tests can assert that a
// window exists.
windowCarConfigurator *configuratorOf(windowMain &w, int n)
{
    return qobject_cast<windowCarConfigurator *>(w.CarConfiguratorWindow[size_t(n)].data());
}

// Chooses the decoder on the Control page as the user types it, and presses the opener.
void open(LinkRig &rig, int decoder)
{
    ControlPage &page = rig.w.controlPage();
    page.textCar->setText(QString::number(decoder));
    page.buttonOpenCarConfigurator->click();
}

// A request with nonzero Length carries a payload and fails the check; an empty request list
// passes.
bool onlyPolling(const SimulatedUnit &unit)
{
    for (const Queue::QuorelMessage &m : unit.requests) {
        if (m.Length != 0)
            return false;
    }
    return true;
}

} // namespace

class TestConfiguratorOpener : public QObject {
    Q_OBJECT
private slots:
    void open_overTheLink_showsTheDecodersWindowBesideMain()
    {
        LinkRig rig;
        rig.w.show();
        rig.w.setGeometry(100, 60, 550, rig.w.height());
        rig.w.tabMain->setCurrentIndex(windowMain::PageControl);
        QVERIFY(rig.connectAndWait());

        const QRect main = rig.w.geometry();
        open(rig, 12);
        windowCarConfigurator *c = configuratorOf(rig.w, 12);
        QVERIFY(c);
        QVERIFY(c->isVisible());
        QCOMPARE(c->windowTitle(), QStringLiteral("QuorelNewConfig KVD Configurator 12"));
        QCOMPARE(c->labelDecoder->text(), QStringLiteral("Decoder 12"));
        QCOMPARE(c->textAddress->text(), QStringLiteral("12"));
        QCOMPARE(c->DecoderAddress, qint64(12));
        // With the geometry set above and left as set, right() is 100 + 550 − 1 = 649, so the
        // configurator's left edge is expected at 655, level with main's top.
        QCOMPARE(c->geometry().topLeft(), QPoint(main.right() + 1 + 5, main.top()));
        QCOMPARE(c->focusWidget(), c->textDecoderName);
        QCOMPARE(c->labelTimeoutValue->text(), QStringLiteral("2.40s"));

        // A second press brings the same window forward with its settings.
        c->sliderSpeed[4]->setValue(222);
        open(rig, 12);
        QCOMPARE(configuratorOf(rig.w, 12), c);
        QCOMPARE(c->sliderSpeed[4]->value(), 222);

        // Another number: a second window; both stay.
        open(rig, 0);
        windowCarConfigurator *zero = configuratorOf(rig.w, 0);
        QVERIFY(zero && zero != c);
        QCOMPARE(zero->windowTitle(), QStringLiteral("QuorelNewConfig KVD Configurator 0"));
        // Number 0 still gets its own window, but its address field shows 1, not 0.
        QCOMPARE(zero->textAddress->text(), QStringLiteral("1"));

        // Closing empties the entry and sends nothing; reopening gives the design values.
        const int frames = rig.unit.requests.size();
        QPointer<windowCarConfigurator> gone = c;
        c->close();
        // The entry is cleared during close(), while the object itself goes later, hence the
        // polled QPointer.
        QVERIFY(!rig.w.CarConfiguratorWindow[12]);
        QTRY_VERIFY(!gone);
        QTRY_VERIFY(rig.unit.requests.size() > frames + 2);
        QVERIFY(onlyPolling(rig.unit));
        QCOMPARE(rig.w.TXQ.Contents, qint64(0));
        QVERIFY(configuratorOf(rig.w, 0));
        open(rig, 12);
        // A fresh window starts from 40 again, not the 222 set earlier.
        QCOMPARE(configuratorOf(rig.w, 12)->sliderSpeed[4]->value(), 40);
        rig.w.close();
    }

    void mainWindowClose_closesEveryConfigurator()
    {
        LinkRig rig;
        rig.w.show();
        // 1 and 4095 are the ends of the address range clamped in addressValue.
        for (int n : {1, 4095})
            open(rig, n);
        QPointer<windowCarConfigurator> first = configuratorOf(rig.w, 1);
        QPointer<windowCarConfigurator> last = configuratorOf(rig.w, 4095);
        QVERIFY(first && last);
        QCOMPARE(last->textAddress->text(), QStringLiteral("4095"));
        rig.w.close();
        QVERIFY(!rig.w.CarConfiguratorWindow[1] && !rig.w.CarConfiguratorWindow[4095]);
        QTRY_VERIFY(!first && !last);
    }
};

QNC_TEST_MAIN(TestConfiguratorOpener)
#include "test_configurator_opener.moc"
