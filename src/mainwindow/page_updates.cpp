/*
 * Writes what the unit's replies carry into the main window's pages: the system type label, the
 * ZKx configuration boxes with the mark on their Get button, and the WQ and NF58 module pop-ups
 * after status discovery.
 */
#include "dispatch/module_status.h"
#include "mainwindow/nf58_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "ui/mark_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

// What the unit's replies show on the main window's pages.

void windowMain::clearZKxConfigMark()
{
    zkx().btnZKxConfig[1]->clearMark();
}

void windowMain::showSystemType(const QString &text)
{
    zkx().lblZKtype->setText(text);
}

void windowMain::showZKxConfig(int value)
{
    MarkButton *get = zkx().btnZKxConfig[1];
    get->setMark(GetGreenBackground(get->width(), get->height()));
    for (int i = 0; i < 8; ++i) {
        // The eight boxes take the value's bits, lowest first: 5 ticks boxes 0 and 2.
        zkx().chkZKxConfig[i]->setChecked(value % 2 != 0);
        value /= 2;
    }
}

void windowMain::rebuildModulePopups()
{
    QComboBox *pumWQ = wq().pumWQ;
    pumWQ->clear();
    pumWQ->setCurrentIndex(-1);
    wq().FormatWQtab(false, false, false, false);
    {
        // Adding rows selects nothing: the user picks the module (QComboBox would pick row 0).
        const QSignalBlocker quiet(pumWQ);
        pumWQ->addItems(modulestatus::wqPopupRows(WQtable));
        pumWQ->setCurrentIndex(-1);
    }

    QComboBox *pumNF = nf58().pumNF;
    pumNF->clear();
    // The blocker lasts to the end of the function; clear() above still emits index -1, which
    // pumNF_Change ignores.
    const QSignalBlocker quiet(pumNF);
    pumNF->addItems(modulestatus::nfPopupRows(NFtable));
    pumNF->setCurrentIndex(-1);
}
