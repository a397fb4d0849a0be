#pragma once

#include "link/queue.h"
#include "mainwindow/control_fields.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <variant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;
class windowMain;

// The main window's "Control" page: the system-state line, the HFI level, the block and KVD
// decoder selection with the buttons that open their windows, the block links, and the JT58,
// NF58 and GY58 command areas.
//
// Each of the fourteen number fields keeps a property of windowMain (Block, Car, HFIlevel,
// SourceBlock, DestinationBlock, JTmodule, JToutput, JTinstruction, JTparameter, NFmodule,
// NFoutput, GYmodule, GYpin, GYaspect); the page's commands read only those properties. The
// four handlers every field has (textBlock_TextChange, textBlock_LostFocus, updownBlock_Up,
// updownBlock_Down and so on) are one handler per event here, given the field:
// - a text change stores the text's value, clamped to the typed bound, and leaves the text;
// - leaving the field writes the property's decimal text back into it;
// - an arrow replaces the text by the next value within the arrow bound.
// The bounds come from controlfields::upperBounds with the three check boxes as they are at
// that moment.
//
// The system-state line stays windowMain::labelControlStatus, since the connection and the
// reply handling write it; the page creates it with the rest of the page.
class ControlPage : public QObject {
    Q_OBJECT
public:
    explicit ControlPage(windowMain &main);

    // System state, HFI level, selection, window openers and block links.
    QLabel *labelHFI;
    QLineEdit *textHFIlevel;
    UpDown *updownHFIlevel;
    QPushButton *buttonHFIlevel;
    QLabel *labelBlock;
    QLineEdit *textBlock;
    UpDown *updownBlock;
    QPushButton *buttonOpenBlockControl;
    QLabel *labelCar;
    QLineEdit *textCar;
    UpDown *updownCar;
    QPushButton *buttonOpenCarControl;
    QPushButton *buttonOpenCarConfigurator;
    QPushButton *buttonFeedbackMonitor;
    QLabel *labelSourceBlock;
    QLineEdit *textSourceBlock;
    UpDown *updownSource;
    std::array<QPushButton *, 2> buttonLink; // 0 "Link Blocks", 1 "Link Inverted"
    QLabel *labelDestinationBlock;
    QLineEdit *textDestinationBlock;
    UpDown *updownDestination;
    std::array<QPushButton *, 2> buttonUnlink; // 0 "Unlink Down", 1 "Unlink Up"
    QCheckBox *checkClearUnlinked;

    // JT58 area.
    QLabel *labelJT58;
    QLabel *LabelJTmodule;
    QLineEdit *textJTmodule;
    UpDown *updownJTmodule;
    QLabel *labelJToutput;
    QLineEdit *textJToutput;
    UpDown *updownJToutput;
    QLabel *labelJTinstruction;
    QLineEdit *textJTinstruction;
    UpDown *updownJTinstruction;
    QLabel *labelJTparameter;
    QLineEdit *textJTparameter;
    UpDown *updownJTparameter;
    QPushButton *buttonJT58send;
    QCheckBox *checkJTmoduleselect;

    // NF58 area.
    QLabel *labelNF58;
    QLabel *LabelNFmodule;
    QLineEdit *textNFmodule;
    UpDown *updownNFmodule;
    QLabel *labelNFoutput;
    QLineEdit *textNFoutput;
    UpDown *updownNFoutput;
    std::array<QPushButton *, 2> buttonNF58send; // 0 "Send Straight", 1 "Send Thrown"
    QCheckBox *checkNFmoduleselect;

    // GY58 area.
    QLabel *labelGY58;
    QLabel *labelGYModule;
    QLineEdit *textGYmodule;
    UpDown *updownGYmodule;
    QLabel *labelGYPin;
    QLineEdit *textGYpin;
    UpDown *updownGYpin;
    QLabel *labelGYaspect;
    QLineEdit *textGYaspect;
    UpDown *updownGYaspect;
    QPushButton *buttonGY58send;
    QCheckBox *checkGYextendedaddress;

    // The page's commands. Each send button builds its message, then queues it once the
    // connection is confirmed; the three boxes switch their group's addressing.
    void buttonHFIlevel_Action();
    void buttonLink_Action(int index);
    void buttonUnlink_Action(int index);
    void buttonJT58send_Action();
    void buttonNF58send_Action(int index);
    void buttonGY58send_Action();
    void checkJTmoduleselect_Action();
    void checkNFmoduleselect_Action();
    void checkGYextendedaddress_Action();

    // The window openers: the window for the number in the field, created when none is open.
    void buttonOpenCarControl_Action();
    void buttonFeedbackMonitor_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The property of windowMain that a field keeps.
    using Property = std::variant<uint8_t windowMain::*, int64_t windowMain::*>;
    struct NumberField {
        controlfields::Field field;
        QLineEdit *text;
        UpDown *arrows;
        Property property;
    };

    void buildUpperPart(QWidget *page);
    void buildCommandAreas(QWidget *page);
    void setKeyboardOrder();
    void bindNumberFields();
    void bindCommands();
    void bindOpeners();
    void queue(const Queue::QuorelMessage &msg);

    controlfields::BoundSwitches switches() const;
    int64_t property(const NumberField &f) const;
    void store(const NumberField &f, int64_t value);

    void text_TextChange(const NumberField &f);
    void text_LostFocus(const NumberField &f);
    void updown_Up(const NumberField &f);
    void updown_Down(const NumberField &f);
    void step(const NumberField &f, const QString &newText);

    windowMain &m_main;
    std::array<NumberField, controlfields::FieldCount> m_fields{};
};
