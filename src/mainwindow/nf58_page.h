#pragma once

#include <QObject>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class UpDown;

// The "NF58" page: one NF58 power module (or all) chosen in pumNF; its default and device
// switching times, a device's power, clearing a device, factory reset, and a read-out of all
// its settings. Until a module is chosen only the module row is visible.
class NF58Page : public QObject {
    Q_OBJECT
public:
    explicit NF58Page(QWidget *page);

    QLabel *lblNF;
    QCheckBox *chkNFpermanent;
    QComboBox *pumNF;
    QPlainTextEdit *textNFsettings;
    QLineEdit *textNFtime;
    QLabel *labelNFtime;
    QLabel *labelNFpower;
    QPushButton *buttonNFerase;
    QPushButton *buttonNFdevicetime;
    QPushButton *buttonNFdefaulttime;
    QPushButton *buttonNFdevicepower;
    QPushButton *buttonNFgetsettings;
    // Index = power code sent to the module: 0 Normal, 1 Low, 2 High, 3 Unlimited; on screen
    // they read Low, Normal, High, Unlimited.
    std::array<QRadioButton *, 4> radioNFpower;
    UpDown *updownNFtime;
    UpDown *updownNFdevice;
    QLineEdit *textNFdevice;
    QLabel *labelNFdevice;
    QLabel *labelNFms;
    QPushButton *butttonNFcleardevice;
};
