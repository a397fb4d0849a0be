#include "mainwindow/main_menu_bar.h"

#include "link/reach.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

namespace {

// The text field with the keyboard focus, as the Edit commands see it. A command acts only as
// the field allows: nothing changes a read-only field, Cut, Copy and Delete need a selection.
// (QLineEdit's own cut, paste and del slots would change a read-only field.)
struct FocusedField {
    QLineEdit *line = nullptr;
    QPlainTextEdit *area = nullptr;

    explicit FocusedField(QWidget *w) : line(qobject_cast<QLineEdit *>(w)), area(qobject_cast<QPlainTextEdit *>(w)) {}
    bool exists() const { return line || area; }
    bool editable() const { return line ? !line->isReadOnly() : area && !area->isReadOnly(); }
    bool hasSelection() const { return line ? line->hasSelectedText() : area && area->textCursor().hasSelection(); }
    bool canUndo() const { return line ? line->isUndoAvailable() : area && area->document()->isUndoAvailable(); }
};

struct EditCommand {
    const char *item;
    bool (*allowed)(const FocusedField &);
    void (*run)(const FocusedField &);
};

const EditCommand editCommands[] = {
    {"EditUndo", [](const FocusedField &f) { return f.editable() && f.canUndo(); },
     [](const FocusedField &f) { f.line ? f.line->undo() : f.area->undo(); }},
    {"EditCut", [](const FocusedField &f) { return f.editable() && f.hasSelection(); },
     [](const FocusedField &f) { f.line ? f.line->cut() : f.area->cut(); }},
    {"EditCopy", [](const FocusedField &f) { return f.hasSelection(); },
     [](const FocusedField &f) { f.line ? f.line->copy() : f.area->copy(); }},
    {"EditPaste", [](const FocusedField &f) { return f.editable(); },
     [](const FocusedField &f) { f.line ? f.line->paste() : f.area->paste(); }},
    {"EditClear", [](const FocusedField &f) { return f.editable() && f.hasSelection(); },
     [](const FocusedField &f) { f.line ? f.line->del() : f.area->textCursor().removeSelectedText(); }},
    {"EditSelectAll", [](const FocusedField &f) { return f.exists(); },
     [](const FocusedField &f) { f.line ? f.line->selectAll() : f.area->selectAll(); }},
};

} // namespace

MainMenuBar::MainMenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));

    QMenu *file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction *quit = addItem(file, "FileQuit", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, [] {
        // The main window's closing closes the others in its own order.
        if (QWidget *main = reach::mainWidget())
            main->close();
        QApplication::closeAllWindows();
    });

    QMenu *edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    addItem(edit, "EditUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    addSeparator(edit, "EditSeparator1");
    addItem(edit, "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    addItem(edit, "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    addItem(edit, "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    addItem(edit, "EditClear", QStringLiteral("&Delete"), QKeySequence());
    addSeparator(edit, "EditSeparator2");
    addItem(edit, "EditSelectAll", QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));
    for (const EditCommand &command : editCommands) {
        connect(item(QString::fromLatin1(command.item)), &QAction::triggered, this, [&command] {
            const FocusedField field(QApplication::focusWidget());
            if (command.allowed(field))
                command.run(field);
        });
    }
    // The open menu offers the commands the focused field allows; once it closes every item is
    // enabled again, so that its shortcut always reaches the command, which checks for itself.
    connect(edit, &QMenu::aboutToShow, this, [this] { enableEditItems(true); });
    connect(edit, &QMenu::aboutToHide, this, [this] { enableEditItems(false); });

    QMenu *window = addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("WindowMenu"));
    addItem(window, "LogMessages", QStringLiteral("&Log Messages"), QKeySequence());
    addItem(window, "OCDlog", QStringLiteral("&OCD Log"), QKeySequence());
    addItem(window, "FBmonitor", QStringLiteral("&Feedback Monitor"), QKeySequence());
    addItem(window, "SystemStatus", QStringLiteral("&System Status"), QKeySequence());
    addItem(window, "MSreport", QStringLiteral("&Master/Slave Report"), QKeySequence());
}

void MainMenuBar::enableEditItems(bool asTheFieldAllows)
{
    const FocusedField field(QApplication::focusWidget());
    for (const EditCommand &command : editCommands)
        item(QString::fromLatin1(command.item))->setEnabled(!asTheFieldAllows || command.allowed(field));
}

QAction *MainMenuBar::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

QAction *MainMenuBar::addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    // The menu bar sits on the main window alone, yet it is the menu of the whole program: its
    // shortcuts work whichever of the program's windows is active.
    a->setShortcutContext(Qt::ApplicationShortcut);
    return a;
}

QAction *MainMenuBar::addSeparator(QMenu *menu, const char *name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    a->setText(QStringLiteral("-"));
    return a;
}

MainMenuBar &mainMenuBar()
{
    static QPointer<MainMenuBar> bar;
    if (!bar)
        bar = new MainMenuBar;
    return *bar;
}
