#pragma once

class MainMenuBar;
class QuorelNewConfig;
class windowMain;

// Binds the Window menu's items to the application's handlers by item name.
void bindWindowMenu(MainMenuBar &bar, QuorelNewConfig &app);

// Start-up once the application object exists: the quit rule, the menu bar with its Window
// items bound, then the main window, created (it is released when it closes) but not yet shown.
windowMain *startUp(QuorelNewConfig &app);
