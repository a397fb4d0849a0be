// Opens the application's windows in a chosen state, for screenshots of layouts:
//   qnc_showcase [tab N] [log] [wq ROW] [marks] [nf58] ...
// Each argument names something to show; the main window is always shown.
//   wq ROW  fills the WQ module pop-up with one row of every form and selects ROW ("WQ-P (0)")
//   marks   marks every received value of the ZK-x and WQ pages green
//   nf58    shows every control of the NF58 page, with a few lines of settings
#include "app/main_menu_bar.h"
#include "app/quorel_new_config.h"
#include "app/start_up.h"
#include "app/windows.h"
#include "log/window_log.h"
#include "mainwindow/nf58_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "ui/background.h"
#include "ui/mark_button.h"
#include "ui/tab_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QuorelNewConfig app(argc, argv);
    app.Event_Open();
    bindWindowMenu(mainMenuBar(), app);
    auto *main = new windowMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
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
        }
    }
    return app.exec();
}
