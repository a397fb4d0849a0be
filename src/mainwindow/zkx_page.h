#pragma once

#include <QObject>
#include <array>

class MarkButton;
class Queue;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The "ZK-x" page: the interface unit's eight option boxes (index = bit of its configuration
// byte), the Permanent box, Set and Get of the configuration byte, the unit's type and the
// three transparent-mode buttons. Its requests go into the transmit queue once the
// connection is confirmed.
class ZKxPage : public QObject {
    Q_OBJECT
public:
    ZKxPage(QWidget *page, Queue &txq);

    QCheckBox *chkZKxPermanent;
    std::array<MarkButton *, 2> btnZKxConfig; // 0 Set, 1 Get (carries the received-value mark)
    QFrame *Line1;
    std::array<QPushButton *, 3> btnTM; // 0 channel 1, 1 channel 0, 2 bootloader
    QLabel *lblZKtype;
    std::array<QCheckBox *, 8> chkZKxConfig;

    // Boxes 0, 1, 2 and 7 can be changed only together with the permanent settings.
    void chkZKxPermanent_Action(bool ticked);
    // A press on Permanent or on any option box: the boxes no longer show what was received.
    void chkZKxPermanent_MouseDown();
    void chkZKxConfig_MouseDown(int index);
    // Set (0) or Get (1) of the option byte, temporary or permanent.
    void btnZKxConfig_Action(int index);
    // Puts the unit into a transparent mode: the link gives the connection up at its next
    // missing reply.
    void btnTM_Action(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Queue &m_txq;
};
