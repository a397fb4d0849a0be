/*
 * Builds the main menu bar with File, Edit and Window menus, each item an action named through
 * addItem or addSeparator so that item() can find it later by that name. Quit closes the main
 * window first, then every window still open. The Edit items act on whichever text field has the
 * focus at the moment they are triggered, and do nothing for any other widget. The Window items
 * get no handler here: bindWindowMenu looks them up by their names and connects them, so a renamed
 * item is silently left unbound.
 */
#include "app/main_menu_bar.h"

#include "app/quorel_new_config.h"
#include "app/windows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Runs a standard editing command on whatever text field has the focus.
void editFocused(const char *lineEditSlot, const char *textEditSlot)
{
    // With no focus widget this is nullptr; qobject_cast then yields nullptr too, so no branch
    // runs and the command is dropped.
    QWidget *w = QApplication::focusWidget();
    // The slot is called by name through the meta-object system; a name the widget lacks makes
    // invokeMethod return false and nothing else happens.
    if (qobject_cast<QLineEdit *>(w))
        QMetaObject::invokeMethod(w, lineEditSlot);
    else if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
        QMetaObject::invokeMethod(w, textEditSlot);
}

void deleteSelection()
{
    QWidget *w = QApplication::focusWidget();
    // QLineEdit::del removes the selection, or with none the character right of the cursor.
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        line->del();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        // Editing through a text cursor bypasses the widget's read-only setting, so the check is
        // made here before the selection is removed.
        if (!plain->isReadOnly())
            plain->textCursor().removeSelectedText();
    } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
        if (!rich->isReadOnly())
            rich->textCursor().removeSelectedText();
    }
}

} // namespace

MainMenuBar::MainMenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));

    QMenu *file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction *quit = addItem(file, "FileQuit", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->setMenuRole(QAction::QuitRole);
    // QuitRole lets the platform move Quit into its own application menu while keeping the same
    // handler.
    connect(quit, &QAction::triggered, [] {
        // The main window's closing closes the others in its own order.
        if (QWidget *main = Windows::mainWidget())
            main->close();
        // This also closes the windows when there is no main window at all.
        QApplication::closeAllWindows();
    });

    QMenu *edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    connect(addItem(edit, "EditUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z"))),
            &QAction::triggered, [] { editFocused("undo", "undo"); });
    addSeparator(edit, "EditSeparator1");
    connect(addItem(edit, "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X"))),
            &QAction::triggered, [] { editFocused("cut", "cut"); });
    connect(addItem(edit, "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C"))),
            &QAction::triggered, [] { editFocused("copy", "copy"); });
    connect(addItem(edit, "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V"))),
            &QAction::triggered, [] { editFocused("paste", "paste"); });
    // An empty QKeySequence gives Delete no shortcut.
    connect(addItem(edit, "EditClear", QStringLiteral("&Delete"), QKeySequence()), &QAction::triggered,
            [] { deleteSelection(); });
    addSeparator(edit, "EditSeparator2");
    connect(addItem(edit, "EditSelectAll", QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A"))),
            &QAction::triggered, [] { editFocused("selectAll", "selectAll"); });

    QMenu *window = addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("WindowMenu"));
    // These items are connected only by bindWindowMenu, which finds them by the object names given
    // here.
    addItem(window, "LogMessages", QStringLiteral("&Log Messages"), QKeySequence());
    addItem(window, "OCDlog", QStringLiteral("&OCD Log"), QKeySequence());
    addItem(window, "FBmonitor", QStringLiteral("&Feedback Monitor"), QKeySequence());
    addItem(window, "SystemStatus", QStringLiteral("&System Status"), QKeySequence());
    addItem(window, "MSreport", QStringLiteral("&Master/Slave Report"), QKeySequence());
}

QAction *MainMenuBar::item(const QString &name) const
{
    // findChild searches recursively: each action's parent is its menu and each menu's parent is
    // this bar. It returns nullptr when no action has that name.
    return findChild<QAction *>(name);
}

QAction *MainMenuBar::addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *a = menu->addAction(caption);
    // This is the name that item() and bindWindowMenu look up.
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    return a;
}

QAction *MainMenuBar::addSeparator(QMenu *menu, const char *name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    a->setText(QStringLiteral("-"));
    return a;
}
