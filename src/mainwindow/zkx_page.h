#pragma once

#include <QObject>
#include <array>

class MarkButton;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The "ZK-x" page: the interface unit's eight option boxes (index = bit of its configuration
// byte), the Permanent box, Set and Get of the configuration byte, the unit's type and the
// three transparent-mode buttons.
class ZKxPage : public QObject {
    Q_OBJECT
public:
    explicit ZKxPage(QWidget *page);

    QCheckBox *chkZKxPermanent;
    std::array<MarkButton *, 2> btnZKxConfig; // 0 Set, 1 Get (carries the received-value mark)
    QFrame *Line1;
    std::array<QPushButton *, 3> btnTM; // 0 channel 1, 1 channel 0, 2 bootloader
    QLabel *lblZKtype;
    std::array<QCheckBox *, 8> chkZKxConfig;
};
