#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The one menu bar: File (Quit), Edit (the standard editing commands on the focused text
// field) and Window (the program's secondary windows). Menus and items carry their designed
// names as object names; the Window items are bound to the application by item name.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget *parent = nullptr);

    // The item of that name, or nullptr.
    QAction *item(const QString &name) const;

    // Enables each Edit item as the focused text field allows it, or (false) every Edit item.
    void enableEditItems(bool asTheFieldAllows);

private:
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut);
    QAction *addSeparator(QMenu *menu, const char *name);
};

// The one menu bar, created on first use.
MainMenuBar &mainMenuBar();
