/*
 * Sends each log line to the installed sink or, without one, to stderr, under one mutex so that
 * lines from different threads do not mix. LogCapture installs a sink that stores lines under its
 * own mutex, and puts the previous sink back when it goes.
 */
#include "platform/Log.h"

#include <iostream>

namespace tanks {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        // The sink runs with the lock held, so it must not log or call SetSink itself: std::mutex
        // is not recursive.
        CurrentSink()(level, message);
        return;
    }
    std::cerr << (level == LogLevel::Warning ? "warning: " : "") << message << '\n';
}

LogCapture::LogCapture(bool echo) {
    // The sink points at this object, so captures must end in the reverse order of their creation.
    previous = Log::SetSink([this, echo](LogLevel level, std::string_view text) {
        {
            std::lock_guard lock(mutex);
            lines.push_back({level, std::string(text)});
        }
        if (echo)
            std::cerr << (level == LogLevel::Warning ? "warning: " : "") << text << '\n';
    });
}

LogCapture::~LogCapture() {
    // SetSink waits for a Write in progress, so afterwards no thread is still adding to lines.
    Log::SetSink(std::move(previous));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex);
    int n = 0;
    for (const Line& line : lines)
        n += line.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex);
    for (const Line& line : lines) {
        if (line.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace tanks
