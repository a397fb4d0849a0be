// Opens the application's windows in a chosen state, for screenshots of layouts:
//   qnc_showcase [tab N] [log] [wq ROW] [marks] [nf58] [ocd] [status gy|gyx] ...
// Each argument names something to show; the main window is always shown.
//   wq ROW      fills the WQ module pop-up with one row of every form and selects ROW ("WQ-P (0)")
//   marks       marks every received value of the ZK-x and WQ pages green
//   nf58        shows every control of the NF58 page, with a few lines of settings
//   status gy   fills the status window through its setters as a discovery would, with modules
//   status gyx  on both channels and GY58 or GYX output controllers, and shows it
//   ocd         opens the overcurrent log with a few lines
//   kvd PAGE    opens the configurator of decoder 1 from the Control page on page PAGE (1..6)
#include "app/quorel_new_config.h"
#include "app/start_up.h"
#include "app/windows.h"
#include "carconfig/window_car_configurator.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/nf58_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "status/window_status.h"
#include "ui/background.h"
#include "ui/mark_button.h"
#include "ui/place.h"
#include "ui/tab_panel.h"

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
    Windows::show(w);
}

} // namespace

int main(int argc, char **argv)
{
    QuorelNewConfig app(argc, argv);
    windowMain *main = startUp(app);
    main->move(0, 0);
    main->show();

    const QStringList args = app.arguments().mid(1);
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
        } else if (args[i] == QLatin1String("nf58")) {
            NF58Page &nf = main->nf58();
            for (QWidget *w : main->page(windowMain::PageNF58)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                w->show();
            nf.pumNF->addItems({"NF58 (ALL)", "NF58 (0)"});
            nf.pumNF->setCurrentIndex(1);
            nf.textNFsettings->setPlainText(QStringLiteral("Settings of NF58 (0)\nDefault Time: 150 ms\n"));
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
        }
    }
    return app.exec();
}
