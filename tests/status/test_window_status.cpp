/*
 * Tests windowStatus, a window of 698 controls in a fixed design, with eight group boxes holding
 * the NF, WQ, GY58 and GYX rows of channels 1 and 0. It checks the setters that write system and
 * module texts and mark a channel active, and how SetWindowSize and the two channel check boxes
 * choose which boxes show and lay them side by side. Controls are looked up through control(name,
 * index), which byObjectName reaches from names such as "txtNFversion(7)". The last tests go
 * through Windows, which builds the status and log windows on first use and drops them once a
 * closed window's deferred deletion has run; flushDeletes forces that deletion.
 */
#include "link_rig.h"
#include "log/window_ocdlog.h"
#include "mainwindow/windows.h"
#include "status/status_layout.h"
#include "status/window_status.h"
#include "test_main.h"
#include "ui/place.h"
#include "ui/show_in_front.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <memory>

namespace {

// Chooses which setter a rowSetters data row calls; the data column stores it as an int.
enum Setter { WQPrimary, WQSecondary, NF, GY, GYX };

// Shown text of a field, label or check box. Any other widget, such as a group box, gives an empty
// string, which is what the data rows expect for boxes and for fields no setter has written.
QString text(QWidget *w)
{
    if (auto *f = qobject_cast<QLineEdit *>(w))
        return f->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->text();
    return QString();
}

// "name(3)" or "name" into the name and index of a control.
QWidget *byObjectName(windowStatus &w, const QString &objectName)
{
    // For "txtNFversion(7)" the '(' is at 12, so the name is "txtNFversion", and "7)" loses its
    // last character to give index 7. A name without '(' uses the lookup that takes a name alone.
    const int open = objectName.indexOf(QLatin1Char('('));
    if (open < 0)
        return w.control(objectName);
    return w.control(objectName.left(open), objectName.mid(open + 1).chopped(1).toInt());
}

// Closed single-instance windows go away only through deferred deletion; sending those events here
// lets the tests check that Windows has dropped them.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindowStatus : public QObject {
    Q_OBJECT
private slots:
    // Building the window opens it, hidden: its open event has laid out the channel-1 groups.
    void newWindow_isHiddenEmptyAndOpenOnChannelOne()
    {
        // 660 by 464 is the channel-1 layout with GY58 boxes, the same as in the setWindowSize
        // rows.
        windowStatus w;
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("QuorelNewConfig Status"));
        QCOMPARE(w.size(), QSize(660, 464));
        QVERIFY(w.chkShowChannel1->isChecked());
        QVERIFY(!w.chkShowChannel0->isChecked());
        // Every field starts empty and read-only, at the designed height of 22.
        for (QLineEdit *f : w.findChildren<QLineEdit *>()) {
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
            QVERIFY2(f->isReadOnly(), qPrintable(f->objectName()));
            QCOMPARE(f->height(), 22);
        }
        // Captions such as "Channel 1" are separate labels, so the boxes themselves carry no
        // title.
        for (QGroupBox *g : w.findChildren<QGroupBox *>())
            QVERIFY(g->title().isEmpty());
        QVERIFY(!w.NFch0_Active && !w.NFch1_Active && !w.WQch0_Active && !w.WQch1_Active && !w.GYch0_Active &&
                !w.GYch1_Active && !w.GYXch0_Active && !w.GYXch1_Active);
    }

    void window_holdsEveryDesignedControlOnce()
    {
        windowStatus w;
        // 453 + 235 + 8 + 2 = 698, so the window holds no widget of any other kind.
        QCOMPARE(w.findChildren<QWidget *>().size(), 698);
        QCOMPARE(w.findChildren<QLineEdit *>().size(), 453);
        QCOMPARE(w.findChildren<QLabel *>().size(), 235);
        QCOMPARE(w.findChildren<QGroupBox *>().size(), 8);
        QCOMPARE(w.findChildren<QCheckBox *>().size(), 2);
        // 698 distinct object names means no two controls share one, so a lookup by name can match
        // only one control.
        QSet<QString> names;
        for (QWidget *c : w.findChildren<QWidget *>())
            names.insert(c->objectName());
        QCOMPARE(names.size(), 698);
    }

    void controls_standAtTheirDesignedPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        // Rows without text are fields or boxes, whose text() is empty before any setter runs.
        auto row = [](const char *name, int l, int t, int w, int h, const char *text = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << QString::fromLatin1(text);
        };
        // System box and channel switches.
        row("lblSysStat", 11, 20, 100, 20, "System Status");
        row("txtSysStat", 125, 20, 80, 22);
        row("lblProtVer", 11, 45, 100, 20, "Protocol Version");
        row("lblSysType", 11, 70, 100, 20, "System Type");
        row("txtSysType", 125, 70, 80, 22);
        row("txtSysVer", 125, 95, 80, 22);
        row("lblLicense", 11, 120, 100, 20, "License Code");
        row("txtLicense", 125, 120, 80, 22);
        row("chkShowChannel1", 20, 154, 149, 20, "Show Channel 1");
        row("chkShowChannel0", 20, 174, 149, 20, "Show Channel 0");
        // NF58.
        row("groupNF(1)", 11, 206, 132, 252);
        row("groupNF(0)", 145, 206, 130, 252);
        row("lblNFch1", 20, 209, 73, 20, "Channel 1");
        row("lblNFversion(1)", 90, 227, 46, 20, "Version");
        row("lblNFversion(0)", 221, 227, 46, 20, "Version");
        row("lblNFid(0)", 20, 250, 23, 20, "#0");
        row("txtNFversion(7)", 88, 425, 47, 22);
        row("lblNFid(8)", 151, 250, 23, 20, "#8");
        row("txtNFstatus(8)", 178, 250, 39, 22);
        row("lblNFid(15)", 151, 425, 23, 20, "#15");
        // WQ, with the narrow id labels of rows 1 and 17 and the narrower "Secondary" of channel 0.
        row("groupWQ(1)", 277, 6, 290, 452);
        row("groupWQ(0)", 569, 6, 294, 452);
        row("lblWQch0", 580, 8, 73, 20, "Channel 0");
        row("lblWQprimary(1)", 389, 8, 56, 20, "Primary");
        row("lblWQsecondary(1)", 479, 8, 72, 20, "Secondary");
        row("lblWQsecondary(0)", 763, 8, 71, 20, "Secondary");
        row("labelWQtype(0)", 613, 25, 33, 20, "Type");
        row("lblWQstatus(3)", 471, 25, 42, 20, "Status");
        row("labelWQversion(2)", 809, 25, 43, 20, "Version");
        row("lblWQid(0)", 286, 50, 22, 20, "#0");
        row("lblWQid(1)", 286, 75, 19, 20, "#1");
        row("lblWQid(2)", 286, 100, 22, 20, "#2");
        row("lblWQid(17)", 579, 75, 19, 20, "#17");
        row("lblWQid(18)", 579, 100, 22, 20, "#18");
        row("txtWQtype(0)", 315, 50, 45, 22);
        row("txtWQstatus(32)", 471, 50, 42, 22);
        row("txtWQversion(32)", 516, 50, 43, 22);
        row("txtWQstatus(47)", 471, 425, 42, 22);
        row("txtWQtype(16)", 611, 50, 45, 22);
        row("txtWQstatus(48)", 766, 50, 42, 22);
        row("txtWQversion(48)", 812, 50, 43, 22);
        row("txtWQversion(63)", 812, 425, 43, 22);
        // GY58.
        row("groupGY(1)", 865, 6, 135, 449);
        row("groupGY(0)", 1002, 6, 135, 449);
        row("lblGYch0", 1011, 8, 73, 20, "Channel 0");
        row("labelGYversion(1)", 946, 25, 43, 20, "Version");
        row("labelGYversion(0)", 1082, 25, 43, 20, "Version");
        row("txtGYversion(15)", 948, 425, 43, 22);
        row("lblGYid(16)", 1011, 50, 22, 20, "#16");
        row("txtGYversion(24)", 1084, 250, 43, 22);
        row("txtGYstatus(31)", 1038, 425, 42, 22);
        // GYX: the right-hand column one pixel higher, its version column one pixel left.
        row("groupGYX(1)", 1140, 6, 389, 449);
        row("groupGYX(0)", 1532, 6, 389, 449);
        row("lblGYXch1", 1150, 8, 73, 20, "Channel 1");
        row("lblGYXch0", 1542, 8, 73, 20, "Channel 0");
        row("lblGYX(1)", 1150, 25, 25, 20, "GYX");
        row("lblGYX(3)", 1406, 24, 25, 20, "GYX");
        row("lblGYXstatus(5)", 1699, 25, 42, 20, "Status");
        row("labelGYXversion(2)", 1349, 25, 43, 20, "Version");
        row("labelGYXversion(3)", 1476, 24, 43, 20, "Version");
        row("labelGYXversion(6)", 1868, 24, 43, 20, "Version");
        row("lblGYXid(15)", 1150, 425, 22, 20, "#15");
        row("lblGYXid(16)", 1278, 50, 22, 20, "#16");
        row("txtGYXversion(20)", 1351, 150, 43, 22);
        row("lblGYXid(32)", 1406, 49, 22, 20, "#32");
        row("txtGYXstatus(32)", 1433, 49, 42, 22);
        row("txtGYXversion(47)", 1478, 424, 43, 22);
        row("lblGYXid(48)", 1542, 50, 22, 20, "#48");
        row("txtGYXstatus(79)", 1697, 425, 42, 22);
        row("txtGYXversion(90)", 1870, 299, 43, 22);
        row("lblGYXid(95)", 1798, 424, 22, 20, "#95");
    }
    void controls_standAtTheirDesignedPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        windowStatus w;
        QWidget *c = byObjectName(w, name);
        QVERIFY(c);
        // The lookup must land on the control of exactly that name, not on a neighbour in the same
        // array.
        QCOMPARE(c->objectName(), name);
        // The window has opened and laid its groups out side by side: a control in a group box
        // (or the box itself) is compared after moving its box back to the box's designed Left.
        static const QMap<QString, int> designedBoxLeft{
            {"groupNF(1)", 11},  {"groupNF(0)", 145},  {"groupWQ(1)", 277},   {"groupWQ(0)", 569},
            {"groupGY(1)", 865}, {"groupGY(0)", 1002}, {"groupGYX(1)", 1140}, {"groupGYX(0)", 1532}};
        // A system control sits directly on the window and is compared without a shift. For a
        // control in a box, the shift undoes the opening layout: groupWQ(1) is designed at 277 but
        // stands at 225 on channel 1 alone, so its controls move right by 52.
        QWidget *box = qobject_cast<QGroupBox *>(c) ? c : qobject_cast<QGroupBox *>(c->parentWidget());
        QRect r = ui::contentRect(c);
        if (box)
            r.translate(designedBoxLeft.value(box->objectName()) - ui::contentRect(box).left(), 0);
        QCOMPARE(r, rect);
        QCOMPARE(::text(c), text);
    }

    // Each group's frame is the outline of its designed rectangle, whatever the style: the
    // channel captions stand just below its top edge.
    void groupFrames_outlineTheirDesignedRectangle()
    {
        windowStatus w;
        w.chkShowChannel0->setChecked(true);
        w.SetGYX(0, 1, 2000);
        w.SetGY(0, 1, 2000);
        int framed = 0;
        for (QGroupBox *g : w.findChildren<QGroupBox *>()) {
            // Each box is rendered to an image of its own size. The middle pixel of each of its
            // four edges must have the palette's Mid colour.
            const QImage image = g->grab().toImage();
            const QRgb frame = g->palette().color(QPalette::Mid).rgb();
            const QByteArray name = g->objectName().toLatin1();
            QCOMPARE(image.size(), g->size());
            QVERIFY2(image.pixel(g->width() / 2, 0) == frame, name);
            QVERIFY2(image.pixel(0, g->height() / 2) == frame, name);
            QVERIFY2(image.pixel(g->width() - 1, g->height() / 2) == frame, name);
            QVERIFY2(image.pixel(g->width() / 2, g->height() - 1) == frame, name);
            ++framed;
        }
        // All eight boxes were checked.
        QCOMPARE(framed, 8);
    }

    void controls_keepTheirGroupAndRules()
    {
        windowStatus w;
        // The designed extent that holds every group: the rightmost box, groupGYX(0), ends at 1532
        // + 389 = 1921.
        const QRect windowRect(0, 0, 1932, 464);
        QList<QRect> groups;
        // Only the boxes placed directly on the window; the window's own controls are checked
        // against these for overlap.
        for (QGroupBox *g : w.findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
            groups << ui::contentRect(g);
        for (QWidget *c : w.findChildren<QWidget *>()) {
            const QRect r = ui::contentRect(c);
            const QByteArray name = c->objectName().toLatin1();
            QVERIFY2(windowRect.contains(r), name);
            // A control inside a box must lie within that box; a control placed on the window
            // itself, other than a box, must overlap no box.
            if (c->parentWidget() != &w) {
                QVERIFY2(ui::contentRect(c->parentWidget()).contains(r), name);
            } else if (!qobject_cast<QGroupBox *>(c)) {
                for (const QRect &g : groups)
                    QVERIFY2(!g.intersects(r), name);
            }
            if (auto *label = qobject_cast<QLabel *>(c)) {
                QCOMPARE(label->height(), 20);
                // Nothing is cut off: "#17" in its 19 pixels must not read "#1".
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
                // Only the WQ Primary and Secondary column headers are centred horizontally; no
                // other label is.
                const bool header = name.startsWith("lblWQprimary") || name.startsWith("lblWQsecondary");
                QCOMPARE(label->alignment().testFlag(Qt::AlignHCenter), header);
            }
        }
        // Every id label reads "#" and its module number; rows share one Top with their fields.
        const struct {
            const char *id, *status, *version;
            int count;
        } families[] = {{"lblNFid", "txtNFstatus", "txtNFversion", 16},
                        {"lblWQid", "txtWQstatus", "txtWQversion", 32},
                        {"lblGYid", "txtGYstatus", "txtGYversion", 32},
                        {"lblGYXid", "txtGYXstatus", "txtGYXversion", 96}};
        // The counts are the array lengths: 16 NF rows, 32 WQ and 32 GY58 rows, and 96 GYX rows.
        // The status field must also share its row's box.
        for (const auto &f : families) {
            for (int i = 0; i < f.count; ++i) {
                QWidget *id = w.control(QLatin1String(f.id), i);
                QVERIFY(id);
                QCOMPARE(text(id), QStringLiteral("#%1").arg(i));
                QCOMPARE(ui::contentRect(w.control(QLatin1String(f.status), i)).top(), ui::contentRect(id).top());
                QCOMPARE(ui::contentRect(w.control(QLatin1String(f.version), i)).top(), ui::contentRect(id).top());
                QCOMPARE(w.control(QLatin1String(f.status), i)->parentWidget(), id->parentWidget());
            }
        }
        // The WQ status and version arrays hold 64 fields each: index i is the primary of row i
        // and i + 32 the secondary, which sits in row i's box on the type field's line. In WQ and
        // GY58 alike, rows 0 to 15 belong to channel 1 and rows 16 to 31 to channel 0.
        for (int i = 0; i < 32; ++i) {
            const int channel = i < 16 ? 1 : 0;
            QCOMPARE(w.txtWQstatus[i + 32]->parentWidget(), w.groupWQ[channel]);
            QCOMPARE(ui::contentRect(w.txtWQstatus[i + 32]).top(), ui::contentRect(w.txtWQtype[i]).top());
            QCOMPARE(w.txtGYstatus[i]->parentWidget(), w.groupGY[channel]);
        }
        // GYX rows 0 to 47 are in the channel-1 box and rows 48 to 95 in the channel-0 box.
        for (int i = 0; i < 96; ++i)
            QCOMPARE(w.txtGYXversion[i]->parentWidget(), w.groupGYX[i < 48 ? 1 : 0]);
    }

    // The designed widths hold the labels' texts whatever the desktop's font, also one whose
    // size is given in pixels: nothing is cut off ("#17" must not read "#1").
    void labels_fitTheirWidths_withAnyDesktopFont_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("9 points") << 9 << 0;
        QTest::newRow("14 points") << 14 << 0;
        QTest::newRow("16 pixels") << 0 << 16;
        QTest::newRow("11 pixels") << 0 << 11;
    }
    void labels_fitTheirWidths_withAnyDesktopFont()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        const QFont desktop = QApplication::font();
        QFont font = desktop;
        // Each data row sets either a point size or a pixel size; the other value is 0.
        points ? font.setPointSize(points) : font.setPixelSize(pixels);
        // The window takes the application font as it is built.
        QApplication::setFont(font);
        windowStatus w;
        // Restored before any check, because a failing QVERIFY returns at once and would otherwise
        // leave the font changed for later tests.
        QApplication::setFont(desktop);
        for (QLabel *label : w.findChildren<QLabel *>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }

    void control_beyondAnArray_isNone()
    {
        windowStatus w;
        // An index past the end of an array gives null rather than another control: there are two
        // NF boxes, 16 NF rows, 32 GY58 rows and 96 GYX rows.
        QVERIFY(!w.control(QStringLiteral("groupNF"), 2));
        QVERIFY(!w.control(QStringLiteral("txtNFstatus"), 16));
        QVERIFY(!w.control(QStringLiteral("txtGYstatus"), 32));
        QVERIFY(!w.control(QStringLiteral("txtGYXstatus"), 96));
        // lblGYX and labelGYXversion are numbered 1 to 6, so 0 and 7 fall outside.
        QVERIFY(!w.control(QStringLiteral("lblGYX"), 0));
        QVERIFY(!w.control(QStringLiteral("lblGYX"), 7));
        for (int h = 1; h <= 6; ++h)
            QVERIFY(w.control(QStringLiteral("labelGYXversion"), h));
        // A single control answers only to the lookup without an index.
        QVERIFY(!w.control(QStringLiteral("txtSysStat"), 0));
        QVERIFY(!w.control(QStringLiteral("noSuchControl")));
    }

    void focusOrder_ofTheWindowsOwnControls_isDesigned()
    {
        windowStatus w;
        QStringList chain;
        // Walks the whole chain and keeps only the window's direct children, so each group box
        // stands for all the fields inside it.
        for (QWidget *c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain())
            if (c->parentWidget() == &w)
                chain << c->objectName();
        // NF58 boxes, "Show Channel 0", the system box, WQ and GY58 boxes, the System Type row,
        // GYX boxes, "Show Channel 1".
        QCOMPARE(chain, QStringList({"groupNF(0)", "groupNF(1)", "chkShowChannel0", "lblSysStat",  "lblProtVer",
                                     "lblSysVer",  "lblLicense", "txtSysStat",      "txtProtVer",  "txtSysVer",
                                     "txtLicense", "groupWQ(0)", "groupWQ(1)",      "groupGY(0)",  "groupGY(1)",
                                     "lblSysType", "txtSysType", "groupGYX(1)",     "groupGYX(0)", "chkShowChannel1"}));
    }

    // Tab moves through the fields of a GY58 or GYX box in the designed order, which is not
    // the order of the module numbers. "s12" is module 12's status field, "v12" its version
    // field; only the modules from..to of the box are listed.
    void focusOrder_ofTheOutputControllerFields_isDesigned_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        const QString channel1 = "s0 v0 s1 v1 s2 s3 v3 v2 s4 s5 s6 s7 v6 v7 v5 v4 "
                                 "s8 s9 s10 s11 v10 v11 v9 v8 s12 s13 s14 s15 v14 v15 v13 v12";
        QTest::newRow("GY58 channel 1") << "groupGY(1)" << 0 << 15 << channel1;
        QTest::newRow("GY58 channel 0") << "groupGY(0)" << 16 << 31
                                        << "v28 v29 v31 v30 s31 s30 s29 s28 v24 v25 v27 v26 s27 s26 s25 s24 "
                                           "v20 v21 v23 v22 s23 s22 s21 s20 v18 v19 s19 s18 v17 s17 v16 s16";
        QTest::newRow("GYX channel 1, left column") << "groupGYX(1)" << 0 << 15 << channel1;
        QTest::newRow("GYX channel 1, right column")
            << "groupGYX(1)" << 32 << 47
            << "s32 s33 s34 s35 s36 s37 s38 s39 s40 s41 s42 s43 s44 s45 s46 s47 "
               "v32 v33 v34 v35 v36 v37 v38 v39 v40 v41 v42 v43 v44 v46 v47 v45";
        QTest::newRow("GYX channel 0, left column")
            << "groupGYX(0)" << 48 << 63
            << "s48 v48 s49 v49 s50 s51 v50 v51 s52 s53 s54 s55 v52 v53 v54 v55 "
               "s56 s57 s58 s59 v56 v57 v58 v59 s60 s61 s62 s63 v60 v61 v62 v63";
    }
    void focusOrder_ofTheOutputControllerFields_isDesigned()
    {
        QFETCH(QString, box);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        windowStatus w;
        QWidget *group = byObjectName(w, box);
        QVERIFY(group);
        // Matches the txtGY and txtGYX status and version fields. Capture 1 is "status" or
        // "version" and capture 2 the module number.
        static const QRegularExpression field(QStringLiteral("^txtGYX?(status|version)\\((\\d+)\\)$"));
        QStringList visited;
        for (QWidget *c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain()) {
            const QRegularExpressionMatch m = field.match(c->objectName());
            // Fields of other boxes, other controls, and fields that take no Tab focus are all
            // left out of the order.
            if (c->parentWidget() != group || !m.hasMatch() || !(c->focusPolicy() & Qt::TabFocus))
                continue;
            const int module = m.captured(2).toInt();
            // A GYX box holds two columns of modules; the range picks one of them.
            if (module >= from && module <= to)
                visited << (m.captured(1) == QLatin1String("status") ? "s" : "v") + m.captured(2);
        }
        QCOMPARE(visited.join(QLatin1Char(' ')), order);
    }

    void opening_showsChannelOne()
    {
        windowStatus w;
        w.show();
        // Showing it changes nothing: the layout was done when it opened.
        QVERIFY(w.chkShowChannel1->isChecked());
        QVERIFY(!w.chkShowChannel0->isChecked());
        QCOMPARE(w.width(), 660);
        QCOMPARE(w.height(), 464);
        QVERIFY(!w.groupNF[1]->isHidden());
        QVERIFY(w.groupNF[0]->isHidden());
        // On channel 1 alone, WQ(1) moves left from its designed 277 to 225, and GY58(1) follows
        // at 225 + 290 + 5 = 520. No GYX module was reported, so the GYX box stays hidden.
        QCOMPARE(w.groupWQ[1]->x(), 225);
        QVERIFY(w.groupWQ[0]->isHidden());
        QCOMPARE(w.groupGY[1]->x(), 520);
        QVERIFY(w.groupGYX[1]->isHidden());
    }

    // The window is built hidden by the first reply and opens on channel 1 at once; a
    // discovery that then finds channel-0 modules only adds channel 0 to it.
    void channelZeroModules_inAHiddenWindow_addChannelZeroToChannelOne()
    {
        windowStatus w;
        // NF row 8 and GY58 row 20 both belong to channel 0, so the window now needs both
        // channels.
        w.SetNF(8, 1, 100);
        w.SetGY(20, 1, 100);
        w.chkShowChannel0->setChecked(true);
        // SetWindowSize lays the window out while it is hidden. Only show() makes it visible, with
        // channel 1 kept and the both-channel GY58 width of 1156.
        w.SetWindowSize();
        QVERIFY(!w.isVisible());
        w.show();
        QVERIFY(w.chkShowChannel1->isChecked());
        QCOMPARE(w.width(), 1156);
        QCOMPARE(w.groupWQ[1]->x(), 282);
        QCOMPARE(w.groupGY[0]->x(), 1016);
    }

    // Modules reported present on each channel choose the boxes; the lefts of the shown
    // group boxes are listed channel 1 first, 0 for a hidden box.
    void setWindowSize_placesShownGroups_data()
    {
        QTest::addColumn<bool>("gyx");
        QTest::addColumn<bool>("channel1");
        QTest::addColumn<bool>("channel0");
        QTest::addColumn<QList<int>>("nf");
        QTest::addColumn<QList<int>>("wq");
        QTest::addColumn<QList<int>>("gy");
        QTest::addColumn<QList<int>>("gyxLefts");
        QTest::addColumn<int>("width");
        using L = QList<int>;
        // In every row, the width is the last shown box's left edge plus its designed width plus
        // 5: 520 + 135 + 5 = 660 for channel 1 with GY58, and 1270 + 389 + 5 = 1664 for both
        // channels with GYX. From the first WQ box on, each box starts 5 pixels after the previous
        // box's designed right edge, for example 282 + 290 + 5 = 577.
        QTest::newRow("both, GY58") << false << true << true << L{11, 148} << L{282, 577} << L{876, 1016} << L{0, 0}
                                    << 1156;
        QTest::newRow("both, GYX") << true << true << true << L{11, 148} << L{282, 577} << L{0, 0} << L{876, 1270}
                                   << 1664;
        QTest::newRow("channel 1, GY58") << false << true << false << L{11, 0} << L{225, 0} << L{520, 0} << L{0, 0}
                                         << 660;
        QTest::newRow("channel 0, GY58") << false << false << true << L{0, 11} << L{0, 225} << L{0, 524} << L{0, 0}
                                         << 664;
        QTest::newRow("channel 1, GYX") << true << true << false << L{11, 0} << L{225, 0} << L{0, 0} << L{520, 0}
                                        << 914;
        QTest::newRow("channel 0, GYX") << true << false << true << L{0, 11} << L{0, 225} << L{0, 0} << L{0, 524}
                                        << 918;
    }
    void setWindowSize_placesShownGroups()
    {
        QFETCH(bool, gyx);
        QFETCH(bool, channel1);
        QFETCH(bool, channel0);
        QFETCH(QList<int>, nf);
        QFETCH(QList<int>, wq);
        QFETCH(QList<int>, gy);
        QFETCH(QList<int>, gyxLefts);
        QFETCH(int, width);
        windowStatus w;
        // Rows 5, 20 and 50 follow the channel split: GY58 rows from 16 and GYX rows from 48
        // belong to channel 0.
        if (channel1)
            gyx ? w.SetGYX(5, 1, 100) : w.SetGY(5, 1, 100);
        if (channel0)
            gyx ? w.SetGYX(50, 1, 100) : w.SetGY(20, 1, 100);
        // The channel-0 setter has ticked channel 0, so unticking channel 1 leaves channel 0
        // alone.
        if (!channel1)
            w.chkShowChannel1->setChecked(false); // the window opened on channel 1
        w.SetWindowSize();
        QCOMPARE(w.chkShowChannel1->isChecked(), channel1);
        QCOMPARE(w.chkShowChannel0->isChecked(), channel0);
        auto lefts = [](const std::array<QGroupBox *, 2> &boxes) {
            return QList<int>{boxes[1]->isHidden() ? 0 : ui::contentRect(boxes[1]).left(),
                              boxes[0]->isHidden() ? 0 : ui::contentRect(boxes[0]).left()};
        };
        QCOMPARE(lefts(w.groupNF), nf);
        QCOMPARE(lefts(w.groupWQ), wq);
        QCOMPARE(lefts(w.groupGY), gy);
        QCOMPARE(lefts(w.groupGYX), gyxLefts);
        QCOMPARE(w.width(), width);
        QCOMPARE(w.height(), 464);
        // Tops never move.
        QCOMPARE(w.groupNF[0]->y(), 206);
        QCOMPARE(w.groupWQ[0]->y(), 6);
    }

    void movedGroup_carriesItsRows()
    {
        windowStatus w;
        // NF row 8 belongs to channel 0 and row 0 to channel 1, so both channels show, with GY58
        // boxes.
        w.SetNF(8, 1, 100);
        w.SetNF(0, 1, 100);
        w.SetWindowSize();
        // Each control moves with its box. NF(0) goes from its designed 145 to 148, carrying
        // lblNFid(8) from 151 to 154. WQ(0) goes from 569 to 577, shifting its fields by 8, so 812
        // becomes 820. GY58(0) goes from 1002 to 1016, taking txtGYversion(31) from 1084 to 1098.
        QCOMPARE(ui::contentRect(w.control(QStringLiteral("lblNFid"), 8)).topLeft(), QPoint(154, 250));
        QCOMPARE(ui::contentRect(w.control(QStringLiteral("lblWQid"), 16)).left(), 587);
        QCOMPARE(ui::contentRect(w.txtWQversion[48]).left(), 820);
        QCOMPARE(ui::contentRect(w.txtGYversion[31]), QRect(1098, 425, 43, 22));
        w.chkShowChannel1->setChecked(false);
        // With channel 0 alone, NF(0) stands at 11, a shift of 11 - 145 = -134, so the label goes
        // back to 151 - 134 = 17.
        QCOMPARE(ui::contentRect(w.control(QStringLiteral("lblNFid"), 8)).topLeft(), QPoint(17, 250));
        QVERIFY(w.groupNF[1]->isHidden());
        // The rows of the hidden channel-1 box are hidden with it, while channel 0's rows stay
        // visible.
        QVERIFY(!w.control(QStringLiteral("lblNFid"), 0)->isVisibleTo(&w));
        QVERIFY(w.control(QStringLiteral("lblNFid"), 8)->isVisibleTo(&w));
    }

    void channelBoxes_keepOneChannelShown()
    {
        windowStatus w;
        w.show();
        // Channel 1 alone: unticking it switches to channel 0.
        w.chkShowChannel1->setChecked(false);
        QVERIFY(w.chkShowChannel0->isChecked());
        QVERIFY(!w.chkShowChannel1->isChecked());
        // The width is 664, not 660, because WQ(0) is 294 wide against WQ(1)'s 290.
        QCOMPARE(w.width(), 664);
        QVERIFY(w.groupWQ[1]->isHidden());
        QCOMPARE(w.groupWQ[0]->x(), 225);
        // Channel 0 alone: unticking it switches back.
        w.chkShowChannel0->setChecked(false);
        QVERIFY(w.chkShowChannel1->isChecked());
        QVERIFY(!w.chkShowChannel0->isChecked());
        QCOMPARE(w.width(), 660);
        // Both: unticking one leaves the other, ticking it again brings its groups back.
        w.chkShowChannel0->setChecked(true);
        QCOMPARE(w.width(), 1156);
        QCOMPARE(w.groupWQ[0]->x(), 577);
        w.chkShowChannel1->setChecked(false);
        QVERIFY(w.chkShowChannel0->isChecked());
        QCOMPARE(w.width(), 664);
        w.chkShowChannel1->setChecked(true);
        QVERIFY(w.chkShowChannel0->isChecked());
        QCOMPARE(w.width(), 1156);
    }

    void channelBoxes_byUserClick()
    {
        windowStatus w;
        w.show();
        // The same rules apply to real clicks on the check boxes, so the layout follows the user's
        // toggling too.
        QTest::mouseClick(w.chkShowChannel0, Qt::LeftButton);
        QVERIFY(w.chkShowChannel0->isChecked());
        QCOMPARE(w.width(), 1156);
        QTest::mouseClick(w.chkShowChannel1, Qt::LeftButton);
        QVERIFY(!w.chkShowChannel1->isChecked());
        QCOMPARE(w.width(), 664);
        QTest::mouseClick(w.chkShowChannel0, Qt::LeftButton);
        QVERIFY(!w.chkShowChannel0->isChecked());
        QVERIFY(w.chkShowChannel1->isChecked());
        QCOMPARE(w.width(), 660);
    }

    void systemSetters_writeTheirTexts()
    {
        windowStatus w;
        // Index s + 1 maps the states -1 to 3 onto this list.
        const QStringList states{"Disconn.", "OK", "Fault", "Hold", "Fault+Hold"};
        for (int s = -1; s <= 3; ++s) {
            w.SetStatus(s);
            QCOMPARE(w.txtSysStat->text(), states[s + 1]);
        }
        // Values outside -1..3 leave the field reading "Fault+Hold".
        w.SetStatus(4);
        QCOMPARE(w.txtSysStat->text(), QStringLiteral("Fault+Hold"));
        w.SetStatus(-2);
        QCOMPARE(w.txtSysStat->text(), QStringLiteral("Fault+Hold"));

        // SetSystemType returns the text it writes; any code other than 1, 2, 3 or 10 reads "--".
        const QMap<int, QString> types{{1, "ZK-P"}, {2, "ZK-E"}, {3, "ZK-L"}, {10, "XIRE"},
                                       {0, "--"},   {4, "--"},   {-1, "--"}};
        for (auto it = types.begin(); it != types.end(); ++it) {
            QCOMPARE(w.SetSystemType(it.key()), it.value());
            QCOMPARE(w.txtSysType->text(), it.value());
        }

        // The protocol and system versions use the VersionToString format, so 0 reads "--". The
        // license is printed as a plain decimal, negative values included.
        w.SetProtocolVersion(3200);
        QCOMPARE(w.txtProtVer->text(), QStringLiteral("3.20"));
        w.SetProtocolVersion(0);
        QCOMPARE(w.txtProtVer->text(), QStringLiteral("--"));
        w.SetSystemVersion(1234);
        QCOMPARE(w.txtSysVer->text(), QStringLiteral("1.23D"));
        w.SetSystemLicense(12345);
        QCOMPARE(w.txtLicense->text(), QStringLiteral("12345"));
        w.SetSystemLicense(-7);
        QCOMPARE(w.txtLicense->text(), QStringLiteral("-7"));
    }

    void rowSetters_writeRowAndMarkChannel_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("ticked"); // the channel box the setter ticks, -1 none
        auto row = [](const char *name, Setter s, int i, int code, int kind, int v, const char *st, const char *vt,
                      const char *type, int ticked) {
            QTest::newRow(name) << int(s) << i << code << kind << v << QString::fromLatin1(st)
                                << QString::fromLatin1(vt) << QString::fromLatin1(type) << ticked;
        };
        row("WQ 20 WQ71", WQPrimary, 20, 1, 2, 3210, "OK", "3.21", "WQ71", 0);
        row("WQ 5 WQ71", WQPrimary, 5, 1, 2, 3210, "OK", "3.21", "WQ71", 1);
        row("WQ 15 WQ-P idle", WQPrimary, 15, 3, 1, 1234, "Idle", "1.23D", "WQ-P", 1);
        row("WQ 16 XIRE fault", WQPrimary, 16, 5, 3, 1000, "Fault", "1.00", "XIRE", 0);
        row("WQ 31 code 7", WQPrimary, 31, 7, 2, 1, "Idle", "0.00A", "WQ71", 0);
        row("WQ kind 4", WQPrimary, 0, 1, 4, 10, "OK", "0.01", "??", 1);
        row("WQ kind 0", WQPrimary, 0, 1, 0, 10, "OK", "0.01", "??", 1);
        row("WQ absent", WQPrimary, 3, 0, 1, 3210, "--", "--", "--", -1);
        row("WQ absent 6", WQPrimary, 20, 6, 2, 3210, "--", "--", "--", -1);
        row("WQ version 0", WQPrimary, 2, 1, 1, 0, "OK", "--", "WQ-P", 1);
        // The secondary setter writes only the fields at index row + 32 and never ticks a channel,
        // even for a present module.
        row("WQ second half 5", WQSecondary, 5, 1, 0, 1234, "OK", "1.23D", "", -1);
        row("WQ second half 31 fault", WQSecondary, 31, 5, 0, 12345, "Fault", "2.34E", "", -1);
        row("WQ second half absent", WQSecondary, 0, 2, 0, 1234, "--", "--", "", -1);
        // NF rows 0 to 7 tick channel 1 and rows 8 to 15 channel 0; GY58 splits at 16 and GYX at
        // 48.
        row("NF 8 hold", NF, 8, 5, 0, 1230, "Hold", "1.23", "", 0);
        row("NF 7", NF, 7, 1, 0, 1230, "OK", "1.23", "", 1);
        row("NF 0 code 7", NF, 0, 7, 0, 1230, "Idle", "1.23", "", 1);
        row("NF 15 idle", NF, 15, 3, 0, 1230, "Idle", "1.23", "", 0);
        row("NF absent", NF, 9, 4, 0, 1230, "--", "--", "", -1);
        row("GY 3 code 5", GY, 3, 5, 0, 2001, "??", "2.00A", "", 1);
        row("GY 16 code 7", GY, 16, 7, 0, 2001, "??", "2.00A", "", 0);
        row("GY 15 idle", GY, 15, 3, 0, 2001, "Idle", "2.00A", "", 1);
        row("GY 31", GY, 31, 1, 0, 2001, "OK", "2.00A", "", 0);
        row("GY absent", GY, 31, 0, 0, 2001, "--", "--", "", -1);
        row("GYX 47", GYX, 47, 1, 0, 9999, "OK", "9.99I", "", 1);
        row("GYX 48", GYX, 48, 1, 0, 9999, "OK", "9.99I", "", 0);
        row("GYX 0 code 5", GYX, 0, 5, 0, 9999, "??", "9.99I", "", 1);
        row("GYX 95 idle", GYX, 95, 3, 0, 9999, "Idle", "9.99I", "", 0);
        row("GYX absent", GYX, 60, 2, 0, 9999, "--", "--", "", -1);
    }
    void rowSetters_writeRowAndMarkChannel()
    {
        QFETCH(int, setter);
        QFETCH(int, row);
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, version);
        QFETCH(QString, status);
        QFETCH(QString, versionText);
        QFETCH(QString, type);
        QFETCH(int, ticked);
        windowStatus w;
        // The window opens on channel 1. A setter that should tick "Show Channel 1", and one
        // that should tick nothing, starts from channel 0 alone.
        if (ticked != 0)
            w.chkShowChannel1->setChecked(false);
        // Exactly one channel is shown before the setter runs: channel 1 for rows that tick
        // channel 0, channel 0 for all others.
        QVERIFY(w.chkShowChannel1->isChecked() != w.chkShowChannel0->isChecked());
        QLineEdit *statusField = nullptr;
        QLineEdit *versionField = nullptr;
        // Left null for the secondary setter, which sets no flag; they are read only when ticked
        // is 0 or 1.
        bool *flag1 = nullptr;
        bool *flag0 = nullptr;
        switch (Setter(setter)) {
        case WQPrimary:
            w.SetWQPrimary(row, code, kind, version);
            statusField = w.txtWQstatus[row];
            versionField = w.txtWQversion[row];
            QCOMPARE(w.txtWQtype[row]->text(), type);
            QVERIFY(w.txtWQstatus[row + 32]->text().isEmpty());
            flag1 = &w.WQch1_Active;
            flag0 = &w.WQch0_Active;
            break;
        case WQSecondary:
            w.SetWQSecondary(row, code, version);
            statusField = w.txtWQstatus[row + 32];
            versionField = w.txtWQversion[row + 32];
            QVERIFY(w.txtWQtype[row]->text().isEmpty());
            QVERIFY(w.txtWQstatus[row]->text().isEmpty());
            break;
        case NF:
            w.SetNF(row, code, version);
            statusField = w.txtNFstatus[row];
            versionField = w.txtNFversion[row];
            flag1 = &w.NFch1_Active;
            flag0 = &w.NFch0_Active;
            break;
        case GY:
            w.SetGY(row, code, version);
            statusField = w.txtGYstatus[row];
            versionField = w.txtGYversion[row];
            flag1 = &w.GYch1_Active;
            flag0 = &w.GYch0_Active;
            break;
        case GYX:
            w.SetGYX(row, code, version);
            statusField = w.txtGYXstatus[row];
            versionField = w.txtGYXversion[row];
            flag1 = &w.GYXch1_Active;
            flag0 = &w.GYXch0_Active;
            break;
        }
        QCOMPARE(statusField->text(), status);
        QCOMPARE(versionField->text(), versionText);
        // Traced case by case: ticked 0 starts on channel 1 and gains channel 0; ticked 1 starts
        // on channel 0 and gains channel 1; ticked -1 stays on channel 0. So channel 0 ends ticked
        // in every row, and channel 1 only when something was ticked.
        QCOMPARE(w.chkShowChannel1->isChecked(), ticked >= 0);
        QVERIFY(w.chkShowChannel0->isChecked());
        // Exactly the family's flag of that channel is set.
        const bool flags[] = {w.NFch0_Active, w.NFch1_Active, w.WQch0_Active,  w.WQch1_Active,
                              w.GYch0_Active, w.GYch1_Active, w.GYXch0_Active, w.GYXch1_Active};
        int set = 0;
        for (bool f : flags)
            set += f ? 1 : 0;
        QCOMPARE(set, ticked < 0 ? 0 : 1);
        if (ticked >= 0)
            QVERIFY(ticked == 1 ? *flag1 : *flag0);
        // Only that row's fields were written.
        int written = 0;
        for (QLineEdit *f : w.findChildren<QLineEdit *>())
            written += f->text().isEmpty() ? 0 : 1;
        // An absent module still gets "--", so every row writes its status and version fields,
        // plus the type field for the primary WQ setter.
        QCOMPARE(written, setter == WQPrimary ? 3 : 2);
    }

    void rowSetters_neverUntickAndIgnoreRowsBeyondTheArrays()
    {
        windowStatus w;
        w.chkShowChannel0->setChecked(true);
        // Row 0 belongs to channel 1; ticking that channel leaves channel 0 ticked.
        w.SetNF(0, 1, 100);
        QVERIFY(w.chkShowChannel0->isChecked());
        QVERIFY(w.chkShowChannel1->isChecked());
        // Every setter ignores rows past the end of its array and rows below 0.
        w.SetNF(16, 1, 100);
        w.SetNF(-1, 1, 100);
        w.SetWQPrimary(32, 1, 1, 100);
        w.SetWQSecondary(32, 1, 100);
        w.SetGY(32, 1, 100);
        w.SetGYX(96, 1, 100);
        w.SetGYX(-1, 1, 100);
        int written = 0;
        for (QLineEdit *f : w.findChildren<QLineEdit *>())
            written += f->text().isEmpty() ? 0 : 1;
        // Only NF row 0's status and version fields hold text.
        QCOMPARE(written, 2);
        // NFch1_Active, which row 0 sets, is left out of this check.
        QVERIFY(!w.WQch0_Active && !w.WQch1_Active && !w.GYch0_Active && !w.GYXch0_Active && !w.GYXch1_Active);
    }

    void resetWindow_clearsFlagsOnly()
    {
        windowStatus w;
        w.SetGYX(10, 1, 1234);
        w.SetNF(10, 1, 1234);
        w.SetWQPrimary(1, 1, 1, 1234);
        w.SetGY(20, 1, 1234);
        // GYX row 10 and WQ row 1 are channel 1, while NF row 10 and GY58 row 20 are channel 0. So
        // both channels are ticked, and with a GYX module reported the GYX boxes show.
        w.SetWindowSize();
        QVERIFY(!w.groupGYX[1]->isHidden());
        // Clears the eight active flags and leaves the texts and check boxes as they were.
        w.ResetWindow();
        QVERIFY(!w.NFch0_Active && !w.NFch1_Active && !w.WQch0_Active && !w.WQch1_Active && !w.GYch0_Active &&
                !w.GYch1_Active && !w.GYXch0_Active && !w.GYXch1_Active);
        QCOMPARE(w.txtGYXstatus[10]->text(), QStringLiteral("OK"));
        QVERIFY(w.chkShowChannel0->isChecked());
        QVERIFY(w.chkShowChannel1->isChecked());
        // Layout unchanged until asked; then, with no GYX module reported, the GY58 groups with
        // the texts they last held.
        QVERIFY(!w.groupGYX[1]->isHidden());
        w.SetWindowSize();
        QVERIFY(w.groupGYX[1]->isHidden());
        QVERIFY(!w.groupGY[0]->isHidden());
        QCOMPARE(w.txtGYstatus[20]->text(), QStringLiteral("OK"));
        // Both boxes are still ticked, so the layout is the both-channel GY58 one, 1156 wide.
        QCOMPARE(w.width(), 1156);
    }

    // Both windows are placed once, as they are built: 5 pixels right of the main window at its
    // top when its right edge lies more than 50 pixels inside the first screen.
    void placement_besideTheMainWindowOnlyWhenThereIsRoom_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("beside");
        // The main window stands at x 100 with its 550 pixels: its right edge is 650.
        QTest::newRow("status, room") << true << 701 << true;
        QTest::newRow("status, no room") << true << 700 << false;
        QTest::newRow("overcurrent log, room") << false << 1920 << true;
        QTest::newRow("overcurrent log, no room") << false << 700 << false;
    }
    void placement_besideTheMainWindowOnlyWhenThereIsRoom()
    {
        QFETCH(bool, status);
        QFETCH(int, screenWidth);
        QFETCH(bool, beside);
        LinkRig rig;
        // The rig's dialogs supply the screen width that these rows vary.
        rig.dialogs.screenWidth = screenWidth;
        rig.w.setGeometry(100, 60, 550, rig.w.height());
        QWidget *window = status ? static_cast<QWidget *>(Windows::status()) : Windows::ocdLog();
        ui::showInFront(window);
        // 655 = 100 + 550 + 5, at the main window's top of 60.
        if (beside)
            QCOMPARE(window->geometry().topLeft(), QPoint(655, 60));
        else
            QVERIFY(window->geometry().left() != 655);
        // Closing and flushing the deletes lets the next row build a fresh single instance and
        // place it again.
        window->close();
        flushDeletes();
    }

    void singleInstances_areCreatedOnFirstUseAndGoneWhenClosed()
    {
        // No status window exists until status() is first called; after that it returns the same
        // window each time.
        QVERIFY(!Windows::existingStatus());
        windowStatus *s = Windows::status();
        QVERIFY(s);
        // The status window is built hidden and shows only through showInFront.
        QVERIFY(!s->isVisible());
        QCOMPARE(Windows::status(), s);
        QCOMPARE(Windows::existingStatus(), s);
        s->SetStatus(0);
        ui::showInFront(Windows::status());
        QVERIFY(s->isVisible());
        QCOMPARE(s->width(), 660);

        // Unlike the status window, the log is shown as soon as ocdLog() builds it.
        windowOCDlog *o = Windows::ocdLog();
        QVERIFY(o->isVisible());
        QCOMPARE(Windows::existingOcdLog(), o);

        // Closing both windows and running their deferred deletion leaves Windows holding neither.
        Windows::closeSingleInstances();
        flushDeletes();
        QVERIFY(!Windows::existingStatus());
        QVERIFY(!Windows::existingOcdLog());

        // The next use builds a fresh, hidden, empty window.
        windowStatus *fresh = Windows::status();
        QVERIFY(!fresh->isVisible());
        QVERIFY(fresh->txtSysStat->text().isEmpty());
        fresh->close();
        flushDeletes();
        QVERIFY(!Windows::existingStatus());
    }
};

QNC_TEST_MAIN(TestWindowStatus)
#include "test_window_status.moc"
