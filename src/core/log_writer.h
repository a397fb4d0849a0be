#pragma once

#include <QString>

#include <functional>

// Writers of the frame log build their text only while the log is open.
bool logOpen();
// Hands text to the frame log when it is open; nothing otherwise (no window is created).
void logText(const QString &text);
// The frame log listens for the text while it exists: reader takes every text written while
// the log is open. A later reader replaces an earlier one; stopReading(reader) ends it.
void readLog(const void *reader, std::function<void(const QString &)> take);
void stopReading(const void *reader);
// The platform's line end.
inline const QString lineEnd = QStringLiteral("\n");
