#pragma once
// The debug log: the game's few debug lines ("Stw", a grid's node count, "Save Grid")
// and our own warnings. Lines go to stderr unless a sink is installed; tests install a
// LogCapture to read or silence them. Safe to call from any thread.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tanks {

enum class LogLevel { Debug, Warning };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // A debug line.
    static void Debug(std::string_view message);
    // A warning: something outside went wrong and the game carries on (a bad file...).
    static void Warning(std::string_view message);
    // Routes every line to `sink`; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

// While alive, collects every log line instead of printing it (or as well, with echo).
// Restores the previous sink when destroyed. Captures do not nest across threads.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;
    // The number of lines of one level.
    int Count(LogLevel level) const;
    // True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<Line> lines;
    Log::Sink previous;
};

}  // namespace tanks
