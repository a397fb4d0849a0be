// The Control page's commands: HFI level, block links, the JT58, NF58 and GY58 outputs, and
// the three boxes that switch the addressing of those groups.
#include "link/transmit.h"
#include "mainwindow/control_commands.h"
#include "mainwindow/control_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/zkx_page.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cc = controlcommands;

void ControlPage::bindCommands()
{
    connect(buttonHFIlevel, &QPushButton::clicked, this, &ControlPage::buttonHFIlevel_Action);
    for (int i = 0; i < 2; ++i) {
        connect(buttonLink[i], &QPushButton::clicked, this, [this, i] { buttonLink_Action(i); });
        connect(buttonUnlink[i], &QPushButton::clicked, this, [this, i] { buttonUnlink_Action(i); });
        connect(buttonNF58send[i], &QPushButton::clicked, this, [this, i] { buttonNF58send_Action(i); });
    }
    connect(buttonJT58send, &QPushButton::clicked, this, &ControlPage::buttonJT58send_Action);
    connect(buttonGY58send, &QPushButton::clicked, this, &ControlPage::buttonGY58send_Action);
    connect(checkJTmoduleselect, &QCheckBox::toggled, this, &ControlPage::checkJTmoduleselect_Action);
    connect(checkNFmoduleselect, &QCheckBox::toggled, this, &ControlPage::checkNFmoduleselect_Action);
    connect(checkGYextendedaddress, &QCheckBox::toggled, this, &ControlPage::checkGYextendedaddress_Action);
}

void ControlPage::queue(const Queue::QuorelMessage &msg)
{
    queueIfConnected(&m_main.TXQ, msg);
}

void ControlPage::buttonHFIlevel_Action()
{
    queue(cc::hfiLevel(m_main.HFIlevel));
}

void ControlPage::buttonLink_Action(int index)
{
    queue(cc::link(index == 1, m_main.SourceBlock, m_main.DestinationBlock));
}

void ControlPage::buttonUnlink_Action(int index)
{
    queue(cc::unlink(index == 1, checkClearUnlinked->isChecked(), m_main.DestinationBlock));
}

void ControlPage::buttonJT58send_Action()
{
    queue(cc::jt58(checkJTmoduleselect->isChecked(), m_main.JTmodule, m_main.JToutput, m_main.JTinstruction,
                   m_main.JTparameter));
}

void ControlPage::buttonNF58send_Action(int index)
{
    queue(cc::nf58(checkNFmoduleselect->isChecked(), index == 1, m_main.NFmodule, m_main.NFoutput));
}

void ControlPage::buttonGY58send_Action()
{
    queue(cc::gy58(checkGYextendedaddress->isChecked(), m_main.GYmodule, m_main.GYpin, m_main.GYaspect));
}

// The toggles store the properties first and then rewrite both texts; each rewrite passes
// through the field's change handling with the bounds of the new state, which the stored
// values already keep.
void ControlPage::checkJTmoduleselect_Action()
{
    const bool ticked = checkJTmoduleselect->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{LabelJTmodule, textJTmodule, updownJTmodule})
        w->setVisible(ticked);
    if (ticked) {
        const cc::ModuleOutput split = cc::jtSplit(m_main.JToutput);
        m_main.JTmodule = static_cast<uint8_t>(split.module);
        m_main.JToutput = split.output;
    } else {
        m_main.JToutput = cc::jtMerge(m_main.JTmodule, m_main.JToutput);
        m_main.JTmodule = 0;
    }
    textJTmodule->setText(QString::number(m_main.JTmodule));
    textJToutput->setText(QString::number(m_main.JToutput));
}

void ControlPage::checkNFmoduleselect_Action()
{
    // The unit's option as it is now; nothing remembers the divisor of an earlier split.
    const int perModule = m_main.zkx().chkZKxConfig[5]->isChecked() ? 64 : 32;
    const bool ticked = checkNFmoduleselect->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{LabelNFmodule, textNFmodule, updownNFmodule})
        w->setVisible(ticked);
    if (ticked) {
        const cc::ModuleOutput split = cc::nfSplit(m_main.NFoutput, perModule);
        m_main.NFmodule = static_cast<uint8_t>(split.module);
        m_main.NFoutput = split.output;
    } else {
        m_main.NFoutput = cc::nfMerge(m_main.NFmodule, m_main.NFoutput, perModule);
        m_main.NFmodule = 0;
    }
    textNFmodule->setText(QString::number(m_main.NFmodule));
    textNFoutput->setText(QString::number(m_main.NFoutput));
}

void ControlPage::checkGYextendedaddress_Action()
{
    // Ticking only widens the module field's bound.
    if (checkGYextendedaddress->isChecked())
        return;
    m_main.GYmodule = static_cast<uint8_t>(cc::gyNormalModule(m_main.GYmodule));
    textGYmodule->setText(QString::number(m_main.GYmodule));
}
