#include "mainwindow/nf58_page.h"

#include "ui/background.h"
#include "ui/control.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel *label(QWidget *page, const char *name, int left, int top, int width, const char *text,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = ui::control<QLabel>(page, name, left, top, width, 20);
    l->setText(QString::fromLatin1(text));
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

QLineEdit *numberField(QWidget *page, const char *name, int left, int top, const char *text)
{
    auto *f = ui::control<QLineEdit>(page, name, left, top, 32, 22);
    f->setText(QString::fromLatin1(text));
    f->setAlignment(Qt::AlignCenter);
    ui::setBackground(f, QColor(QRgb(0xFFFFFF)));
    return f;
}

QPushButton *button(QWidget *page, const char *name, int left, int top, int width, const char *caption)
{
    auto *b = ui::control<QPushButton>(page, name, left, top, width, 20);
    b->setText(QString::fromLatin1(caption));
    b->setAutoDefault(false);
    return b;
}

} // namespace

NF58Page::NF58Page(QWidget *page) : QObject(page)
{
    // Creation order is the keyboard order of the page.
    lblNF = label(page, "lblNF", 26, 82, 52, "Module");

    chkNFpermanent = ui::control<QCheckBox>(page, "chkNFpermanent", 230, 83, 109, 20);
    chkNFpermanent->setText(QStringLiteral("Permanent"));

    pumNF = ui::control<QComboBox>(page, "pumNF", 82, 81, 108, 22);

    textNFsettings = ui::control<QPlainTextEdit>(page, "textNFsettings", 163, 204, 362, 296);
    textNFsettings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textNFsettings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textNFsettings->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui::setBackground(textNFsettings, QColor(QRgb(0xFFFFFF)));

    textNFtime = numberField(page, "textNFtime", 101, 115, "9");
    labelNFtime = label(page, "labelNFtime", 26, 115, 69, "Time (/60s)", Qt::AlignRight);
    labelNFpower = label(page, "labelNFpower", 26, 143, 70, "Power", Qt::AlignRight);

    buttonNFerase = button(page, "buttonNFerase", 396, 82, 129, "Factory Reset");
    buttonNFerase->setEnabled(false);
    buttonNFdevicetime = button(page, "buttonNFdevicetime", 396, 172, 129, "Set Device Time");
    buttonNFdefaulttime = button(page, "buttonNFdefaulttime", 396, 115, 129, "Set Default Time");
    buttonNFdevicepower = button(page, "buttonNFdevicepower", 396, 143, 129, "Set Device Power");
    buttonNFgetsettings = button(page, "buttonNFgetsettings", 26, 204, 110, "Get Settings");

    // Created left to right on screen; the index is the power code, not the place.
    struct Power {
        int index;
        int left;
        int width;
        const char *caption;
    };
    static constexpr Power powers[] = {
        {1, 101, 50, "Low"}, {0, 163, 74, "Normal"}, {2, 237, 62, "High"}, {3, 294, 90, "Unlimited"}};
    for (const Power &p : powers) {
        auto *r = ui::control<QRadioButton>(page, ui::indexedName("radioNFpower", p.index), p.left, 143, p.width, 20);
        r->setText(QString::fromLatin1(p.caption));
        radioNFpower[p.index] = r;
    }
    radioNFpower[0]->setChecked(true);

    updownNFtime = ui::control<UpDown>(page, "updownNFtime", 136, 115, 13, 23);
    updownNFdevice = ui::control<UpDown>(page, "updownNFdevice", 136, 172, 13, 23);
    textNFdevice = numberField(page, "textNFdevice", 101, 172, "0");
    labelNFdevice = label(page, "labelNFdevice", 26, 172, 69, "Device", Qt::AlignRight);
    labelNFms = label(page, "labelNFms", 163, 115, 66, "150 ms");
    butttonNFcleardevice = button(page, "butttonNFcleardevice", 255, 172, 129, "Clear Device");

    // Until a module is chosen only the module row shows.
    const QList<QWidget *> hiddenAtStart{
        textNFsettings,     textNFtime,          labelNFtime,         labelNFpower,        buttonNFerase,
        buttonNFdevicetime, buttonNFdefaulttime, buttonNFdevicepower, buttonNFgetsettings, radioNFpower[0],
        radioNFpower[1],    radioNFpower[2],     radioNFpower[3],     updownNFtime,        updownNFdevice,
        textNFdevice,       labelNFdevice,       labelNFms,           butttonNFcleardevice};
    for (QWidget *w : hiddenAtStart)
        w->hide();
}
