/*
 * Drives the main window's WQ page through a LinkRig against a SimulatedSystem. fillSystem places
 * the modules, discoverWith runs the status discovery that fills the module pop-up, and each test
 * selects a row and clicks Set or Get buttons. Because replies arrive asynchronously, every step
 * waits up to five seconds, either for the simulated settings to change or for the page to show a
 * reply. The system's wqSettings are read back with value(row, index, permanent), and each test
 * ends by clicking the window's connect button.
 */
#include "link_rig.h"
#include "mainwindow/wq_page.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/background.h"
#include "ui/mark_button.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Pure green is the background the page gives a field whose value came back from the module, as
// the first test checks after a Get.
bool green(const QLineEdit *field)
{
    return ui::background(field) == QColor(QRgb(0x00FF00));
}

// A WQ-P in row 0, a WQ71 with both halves in rows 6 and 38, an XIRE in row 2.
void fillSystem(SimulatedSystem &system)
{
    system.wq[0] = {1, 0, 1000};
    system.wq[6] = {1, 1, 2100};
    system.wqSecond[6] = {1, 0, 2101};
    system.wq[2] = {1, 2, 3000};
}

} // namespace

// The WQ page against the simulated system over the link: the modules come from a status
// discovery, the settings from the modules.
class TestWQLink : public QObject {
    Q_OBJECT

    static void select(LinkRig &rig, const QString &row)
    {
        // findText gives -1 for a text that is not in the pop-up, which clears the selection, so a
        // misspelt row leaves the page with no module selected.
        rig.w.wq().pumWQ->setCurrentIndex(rig.w.wq().pumWQ->findText(row));
    }

private slots:
    void setThenGet_showsTheModulesValuesGreen()
    {
        LinkRig rig;
        SimulatedSystem system;
        fillSystem(system);
        QVERIFY(rig.discoverWith(system));
        WQPage &wq = rig.w.wq();
        // The second half of the WQ71 in row 6; the checks below find its settings under row 38.
        select(rig, "WQ71 (6.1)");

        wq.txtAL[0]->setText("33");
        wq.txtAL[1]->setText("44");
        wq.btnAL[0]->click();
        // Set is sent over the link, so wait for the last value, setting 3 from txtAL[1]; setting
        // 2 from txtAL[0] must then already hold 33, and false reads the temporary bank.
        QVERIFY(QTest::qWaitFor([&] { return system.wqSettings.value(38, 3, false) == 44; }, 5000));
        QCOMPARE(system.wqSettings.value(38, 2, false), 33);
        // Row 6 is the first half, so Set must not have touched it.
        QCOMPARE(system.wqSettings.value(6, 2, false), SimulatedWQSettings::factory()[2]); // the other half

        // What the page shows next comes from the module.
        wq.txtAL[0]->setText("1");
        // Overwriting the fields with 1 and 2 makes sure that the 33 and 44 checked after Get were
        // read back and not left over.
        wq.txtAL[1]->setText("2");
        wq.btnAL[1]->click();
        // The Get button gets its mark once the reply has been handled, so the fields can be read
        // after this.
        QVERIFY(QTest::qWaitFor([&] { return wq.btnAL[1]->hasMark(); }, 5000));
        QCOMPARE(wq.txtAL[0]->text(), QStringLiteral("33"));
        QCOMPARE(wq.txtAL[1]->text(), QStringLiteral("44"));
        QVERIFY(green(wq.txtAL[0]));
        QVERIFY(green(wq.txtAL[1]));
        QVERIFY(rig.logText().contains(QStringLiteral("RX: 05 00 26 1A 03 2C")));
        rig.w.btnConnect->click();
    }

    void permanentAndTemporary_keptApart_factoryResetRestoresBoth()
    {
        LinkRig rig;
        SimulatedSystem system;
        fillSystem(system);
        QVERIFY(rig.discoverWith(system));
        WQPage &wq = rig.w.wq();
        select(rig, "WQ-P (0)");
        // The HFI checks compare with setting 1, so this is the factory HFI level.
        const int factory = SimulatedWQSettings::factory()[1];

        // Asks for the HFI level and gives what the page shows once it has arrived.
        auto get = [&]() -> QString {
            // Putting "-" first means a value left over in the field cannot pass; a timeout gives
            // "no reply", so the QCOMPARE shows the mismatch.
            wq.txtHFI->setText("-");
            wq.btnHFI[1]->click();
            if (!QTest::qWaitFor([&] { return green(wq.txtHFI); }, 5000))
                return QStringLiteral("no reply");
            return wq.txtHFI->text();
        };
        // Waits until the bank chosen by permanent holds the number, for example "12" → 12 in the
        // permanent bank.
        auto set = [&](const char *value, bool permanent) {
            wq.txtHFI->setText(value);
            wq.btnHFI[0]->click();
            return QTest::qWaitFor(
                [&] { return system.wqSettings.value(0, 1, permanent) == QByteArray(value).toInt(); }, 5000);
        };

        // Temporary 5, permanent still factory, permanent 12, temporary still 5: the checkbox
        // picks the bank that Set writes and Get reads, and the two banks stay apart.
        QVERIFY(set("5", false));
        QCOMPARE(get(), QStringLiteral("5"));
        wq.chkWQPermanent->setChecked(true);
        QCOMPARE(get(), QString::number(factory));
        QVERIFY(set("12", true));
        QCOMPARE(get(), QStringLiteral("12"));
        wq.chkWQPermanent->setChecked(false);
        QCOMPARE(get(), QStringLiteral("5"));

        wq.chkWQPermanent->setChecked(true);
        // Erase runs with the permanent bank selected; afterwards both banks must read the factory
        // value.
        wq.btnWQ_Erase->click();
        QVERIFY(QTest::qWaitFor([&] { return system.wqSettings.value(0, 1, true) == factory; }, 5000));
        QCOMPARE(get(), QString::number(factory));
        wq.chkWQPermanent->setChecked(false);
        QCOMPARE(get(), QString::number(factory));
        rig.w.btnConnect->click();
    }
};

QNC_TEST_MAIN(TestWQLink)
#include "test_wq_link.moc"
