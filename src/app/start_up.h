#pragma once

class MainMenuBar;
class QuorelNewConfig;

// Binds the Window menu's items to the application's handlers by item name.
void bindWindowMenu(MainMenuBar &bar, QuorelNewConfig &app);
// The one menu bar, created on first use.
MainMenuBar &mainMenuBar();
