/*
 * Keeps one process-wide reader callback. logText forwards only while App().LogMessages is set and
 * a reader exists; stopReading clears only the matching id, so a replaced reader cannot remove its
 * successor.
 */
#include "core/log_writer.h"

#include "core/quorel_new_config.h"

#include <utility>

namespace {
struct Reader {
    const void *id = nullptr;
    std::function<void(const QString &)> take;
};

Reader &reader()
{
    static Reader r;
    return r;
}
} // namespace

bool logOpen()
{
    return App().LogMessages;
}

void logText(const QString &text)
{
    if (App().LogMessages && reader().take)
        reader().take(text);
}

void readLog(const void *id, std::function<void(const QString &)> take)
{
    reader() = Reader{id, std::move(take)};
}

void stopReading(const void *id)
{
    if (reader().id == id)
        reader() = Reader{};
}
