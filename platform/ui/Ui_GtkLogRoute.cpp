#include "Ui_GtkLogRoute.h"

#include "Ui_GtkFunction.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Ui
{

namespace
{
// GLib's structured log record (GLogField) and writer (GLogWriterFunc).
struct LogField
{
    const char* key;
    const void* value;
    long length;
};
using Writer = int (*)(int level, const void* fields, std::size_t count, void* data);
using SetWriter = void (*)(Writer writer, void* data, void (*freeData)(void*));

// GLogLevelFlags and GLogWriterOutput.
constexpr int FLAG_FATAL = 1 << 1;
constexpr int LEVEL_ERROR = 1 << 2;
constexpr int LEVEL_CRITICAL = 1 << 3;
constexpr int LEVEL_WARNING = 1 << 4;
constexpr int LEVEL_MESSAGE = 1 << 5;
constexpr int WRITER_HANDLED = 1;

// The route in force; the toolkit may log from a thread of its own.
std::mutex routing;
GtkLogRoute::Sink* routed = nullptr;

Writer defaultWriter()
{
    return gtkFunction<Writer>("g_log_writer_default");
}

std::string fieldText(const LogField* fields, std::size_t count, const char* key)
{
    for (std::size_t index = 0; index < count; ++index)
        if (std::strcmp(fields[index].key, key) == 0 && fields[index].value != nullptr)
        {
            const auto* text = static_cast<const char*>(fields[index].value);
            return fields[index].length < 0 ? std::string(text)
                                            : std::string(text, static_cast<std::size_t>(fields[index].length));
        }
    return {};
}

const char* levelName(int level)
{
    if ((level & LEVEL_CRITICAL) != 0)
        return "CRITICAL";
    if ((level & LEVEL_WARNING) != 0)
        return "WARNING";
    return "Message";
}

// GLib takes one writer per process, for good: it is put in once and
// passes the messages on to the route in force, or to GLib's own writer
// while there is none. wxWidgets puts in a writer of its own only when
// told to suppress GTK's messages (WXSUPPRESS_GTK_DIAGNOSTICS); a second
// writer would end the process, so the route then leaves them to it.
bool installWriter(Writer writer)
{
    static const bool installed = [writer] {
        const auto setWriter = gtkFunction<SetWriter>("g_log_set_writer_func");
        if (setWriter == nullptr || defaultWriter() == nullptr || std::getenv("WXSUPPRESS_GTK_DIAGNOSTICS") != nullptr)
            return false;
        setWriter(writer, nullptr, nullptr);
        return true;
    }();
    return installed;
}
} // namespace

GtkLogRoute::GtkLogRoute(Sink to) : sink(std::move(to))
{
    if (!installWriter(&GtkLogRoute::write))
        return;
    const std::lock_guard<std::mutex> lock(routing);
    routed = &sink;
}

GtkLogRoute::~GtkLogRoute()
{
    const std::lock_guard<std::mutex> lock(routing);
    if (routed == &sink)
        routed = nullptr;
}

int GtkLogRoute::write(int level, const void* fields, std::size_t count, void* unused)
{
    const bool routable = (level & (LEVEL_CRITICAL | LEVEL_WARNING | LEVEL_MESSAGE)) != 0 &&
                          (level & (LEVEL_ERROR | FLAG_FATAL)) == 0;
    {
        const std::lock_guard<std::mutex> lock(routing);
        if (routable && routed != nullptr)
        {
            const auto* record = static_cast<const LogField*>(fields);
            if (*routed)
                (*routed)(fieldText(record, count, "GLIB_DOMAIN") + "-" + levelName(level) + ": " +
                          fieldText(record, count, "MESSAGE"));
            return WRITER_HANDLED;
        }
    }
    return defaultWriter()(level, fields, count, unused);
}

} // namespace Ui
