// Opens the application's windows in a chosen state, for screenshots of layouts:
//   qnc_showcase [tab N] [log] [wq ROW] [marks] [replies] [nf58] [ocd] [status gy|gyx] ...
// Each argument names something to show; the main window is always shown.
//   wq ROW      fills the WQ module pop-up with one row of every form and selects ROW ("WQ-P (0)")
//   marks       marks every received value of the ZK-x and WQ pages green
//   replies     answers a Get of every WQ setting of the selected row, as its module would
//   nf58        selects an NF58 module, presses Get Settings and shows a few replies
//   status gy   fills the status window through its setters as a discovery would, with modules
//   status gyx  on both channels and GY58 or GYX output controllers, and shows it
//   ocd         opens the overcurrent log with a few lines
//   kvd PAGE    opens the configurator of decoder 1 from the Control page on page PAGE (1..6)
//   block N P   opens the block-control window of block N on page P: analog, dcc, or more
//               (DCC with "More functions" ticked)
//   car N       opens the car control window of decoder N (further ones below the first)
//   modules     ticks the Control page's "Module select" boxes and "eXtended Address"
//   zkx         ticks Permanent and the option boxes 0, 2, 5 and 7 of the ZK-x page
//   msreport    writes the master/slave report of a small system with one master
//   fbmonitor   opens the feedback monitor after a few feedback reports
//   font PT     builds every window with a desktop font of PT points (first, before the rest)
#include "app/start_up.h"
#include "carconfig/window_car_configurator.h"
#include "control/block_window.h"
#include "core/quorel_new_config.h"
#include "feedback/window_fbmonitor.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/control_page.h"
#include "mainwindow/nf58_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "mainwindow/wq_commands.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "status/window_status.h"
#include "ui/background.h"
#include "ui/mark_button.h"
#include "ui/place.h"
#include "ui/show_in_front.h"
#include "ui/tab_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
namespace {

// A system as a discovery would report it: the unit, NF58 and WQ modules on both channels
// (a WQ71 with both halves, a WQ-P, an XIRE, a module of unknown kind, an absent one), and
// output controllers as GY58 or as GYX modules, in every status they can show.
void fillStatus(windowStatus *w, bool gyx)
{
    w->SetStatus(3);
    w->SetProtocolVersion(3210);
    w->SetSystemType(2);
    w->SetSystemVersion(1234);
    w->SetSystemLicense(123456);
    for (int i : {0, 3, 7, 8, 15})
        w->SetNF(i, i % 2 ? 5 : 1, 1200 + i);
    w->SetNF(4, 0, 0);
    w->SetWQPrimary(0, 1, 3, 3211);
    w->SetWQSecondary(0, 0, 0);
    w->SetWQPrimary(1, 1, 2, 2009);
    w->SetWQSecondary(1, 7, 2009);
    w->SetWQPrimary(15, 3, 1, 1000);
    w->SetWQSecondary(15, 0, 0);
    w->SetWQPrimary(17, 5, 2, 9999);
    w->SetWQSecondary(17, 1, 9999);
    w->SetWQPrimary(31, 1, 6, 1);
    w->SetWQSecondary(31, 0, 0);
    w->SetWQPrimary(20, 0, 0, 0);
    w->SetWQSecondary(20, 0, 0);
    if (gyx) {
        for (int i : {0, 15, 16, 31, 32, 47, 48, 63, 64, 79, 80, 95})
            w->SetGYX(i, 1 + 2 * (i % 4), 2000 + i);
        w->SetGYX(40, 0, 0);
    } else {
        for (int i : {0, 1, 10, 15, 16, 17, 30, 31})
            w->SetGY(i, 1 + 2 * (i % 4), 2000 + i);
        w->SetGY(5, 0, 0);
    }
    w->SetWindowSize();
    ui::showInFront(w);
}

} // namespace

int main(int argc, char **argv)
{
    QuorelNewConfig app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("font")) {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(args[1].toDouble());
        QApplication::setFont(desktop);
    }
    windowMain *main = startUp(app);
    main->move(0, 0);
    main->show();

    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("tab") && i + 1 < args.size())
            main->tabMain->setCurrentIndex(args[++i].toInt());
        else if (args[i] == QLatin1String("log")) {
            app._LogMessages_Action();
            Windows::existingLog()->AddText(QStringLiteral("TX: 02 01 02\nRX: 04 01 02 1A 04\n"));
        } else if (args[i] == QLatin1String("wq") && i + 1 < args.size()) {
            WQPage &wq = main->wq();
            wq.pumWQ->addItems({"WQxx (ALL)", "WQ71 (ALL)", "WQ-P (ALL)", "XIRE (ALL)", "WQ-P (0)", "WQ71 (1.0)",
                                "WQ71 (1.1)", "XIRE (2)"});
            wq.pumWQ->setCurrentIndex(wq.pumWQ->findText(args[++i]));
        } else if (args[i] == QLatin1String("marks")) {
            WQPage &wq = main->wq();
            for (const WQPage::SetGet &pair : wq.setGetPairs())
                pair[1]->setMark(GetGreenBackground(pair[1]->width(), pair[1]->height()));
            for (QLineEdit *field : wq.numberFields())
                ui::setBackground(field, QColor(QRgb(0x00FF00)));
            MarkButton *get = main->zkx().btnZKxConfig[1];
            get->setMark(GetGreenBackground(get->width(), get->height()));
        } else if (args[i] == QLatin1String("replies")) {
            // The modules of the "wq" rows, and one answer per parameter for the selected one.
            main->WQtable[0].Kind = 1;
            main->WQtable[1].Kind = 2;
            main->WQtable[33].Kind = 2;
            main->WQtable[2].Kind = 3;
            const unsigned n = wqModuleOfRow(main->wq().pumWQ->currentText());
            const uint8_t permanent = main->wq().chkWQPermanent->isChecked() ? WQPermanent : 0;
            const uint8_t values[] = {0, 4, 25, 12, 5, 5, 2, 2, 3, 16, 1, 2, 1, 60, 55, 7, 1};
            for (uint8_t p = 1; p <= 16; ++p)
                main->AnalyseWQpar(makeMessage({0, uint8_t(32 + n % 32), uint8_t((n / 32) * 16 + WQSettingReply),
                                                uint8_t(p + permanent), values[p]}));
        } else if (args[i] == QLatin1String("nf58")) {
            // Modules 0 and 5 registered, module 5 selected, then Get Settings pressed.
            NF58Page &nf = main->nf58();
            main->NFtable[0].Status = 1;
            main->NFtable[5].Status = 1;
            nf.pumNF->addItems({"NF58 (ALL)", "NF58 (0)", "NF58 (5)"});
            nf.pumNF->setCurrentIndex(2);
            nf.buttonNFgetsettings_Action();
            // The module's replies to the first devices of the read-out.
            main->AnalyseNFpar(makeMessage({0, 0x45, 0x21, 9}));
            for (uint8_t d = 0; d < 6; ++d) {
                main->AnalyseNFpar(makeMessage({0, 0x45, 0x32, d, uint8_t(d % 2 ? 0 : 20 * d)}));
                main->AnalyseNFpar(makeMessage({0, 0x45, 0x3A, d, uint8_t(d % 4)}));
            }
        } else if (args[i] == QLatin1String("status") && i + 1 < args.size()) {
            fillStatus(Windows::status(), args[++i] == QLatin1String("gyx"));
        } else if (args[i] == QLatin1String("ocd")) {
            for (int block : {12, 255, 3})
                Windows::ocdLog()->AddLog(block, 1);
            Windows::ocdLog()->AddLog(12, 0);
        } else if (args[i] == QLatin1String("kvd") && i + 1 < args.size()) {
            main->buttonOpenCarConfigurator_Action();
            auto *kvd = static_cast<windowCarConfigurator *>(main->CarConfiguratorWindow[size_t(main->Car)].data());
            kvd->tabGroups->setCurrentIndex(args[++i].toInt() - 1);
        } else if (args[i] == QLatin1String("block") && i + 2 < args.size()) {
            main->Block = static_cast<uint8_t>(args[++i].toInt());
            main->buttonOpenBlockControl_Action();
            auto *w = qobject_cast<windowBlockControl *>(main->BlockControlWindow[main->Block].data());
            const QString page = args[++i];
            if (page != QLatin1String("analog"))
                w->tabpanelBlockControl->setCurrentIndex(1);
            if (page == QLatin1String("more"))
                w->checkMore->setChecked(true);
        } else if (args[i] == QLatin1String("car") && i + 1 < args.size()) {
            static int shown = 0;
            main->controlPage().textCar->setText(args[++i]);
            main->controlPage().buttonOpenCarControl->click();
            QWidget *car = main->CarControlWindow[size_t(main->Car)];
            car->move(car->x(), car->y() + shown++ * (car->frameGeometry().height() + 40));
        } else if (args[i] == QLatin1String("modules")) {
            ControlPage &control = main->controlPage();
            for (QCheckBox *box : {control.checkJTmoduleselect, control.checkNFmoduleselect,
                                   control.checkGYextendedaddress})
                box->setChecked(true);
        } else if (args[i] == QLatin1String("zkx")) {
            main->zkx().chkZKxPermanent->setChecked(true);
            for (int bit : {0, 2, 5, 7})
                main->zkx().chkZKxConfig[bit]->setChecked(true);
        } else if (args[i] == QLatin1String("msreport")) {
            const SubSystemTable wqp{1, 1, 1000, 2, 0};
            const SubSystemTable wq71{2, 1, 2000, 2, 1};
            main->WQtable[0] = wqp;
            main->WQtable[1] = SubSystemTable{1, 1, 1000, 1, 0};
            main->WQtable[5] = main->WQtable[37] = wq71;
            main->WQtable[12] = SubSystemTable{1, 1, 1000, 0, 4};
            main->WQtable[20] = main->WQtable[52] = SubSystemTable{2, 1, 2000, 2, 255};
            main->AnalyseWQclockData();
        } else if (args[i] == QLatin1String("fbmonitor")) {
            app._FBmonitor_Action();
            for (int address : {0, 5, 17, 18, 40, 77, 127, 300})
                Windows::existingFbMonitor()->UpdateFeedback(address, 1);
            for (int address : {1, 6, 19, 64, 100})
                Windows::existingFbMonitor()->UpdateFeedback(address, 0);
        }
    }
    return app.exec();
}
