#pragma once

#include <QString>

// Writers of the frame log build their text only while the log is open.
bool logOpen();
// Adds text to the frame log when it is open; nothing otherwise (no window is created).
void logText(const QString &text);
// The platform's line end.
inline const QString lineEnd = QStringLiteral("\n");
