/*
 * Saves text by writing a temporary file, flushing it, closing it and renaming it over the target,
 * in that order. Until the rename the target is untouched, so a failed step only has to delete the
 * temporary file and report through Fail.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tanks {
namespace fs = std::filesystem;

namespace {

// Returns false in every case, so callers can report and leave in one statement. An err of 0 means
// there is no system error text to append.
bool Fail(std::string* error, const fs::path& file, const std::string& what, int err) {
    if (error != nullptr) {
        *error = "cannot write " + file.string() + ": " + what;
        if (err != 0)
            *error += ": " + std::string(std::strerror(err));
    }
    return false;
}

// Writes all of `content` to the open descriptor and flushes it to disk.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // One write may take only part of the data: if 4096 of 10000 bytes go out, the loop
        // continues with the remaining 5904.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

fs::path TemporaryPathFor(const fs::path& file) {
    std::string suffix = ".";
    suffix += std::to_string(::getpid());
    suffix += ".tmp";
    fs::path temp = file;
    // Appends to the file name and adds no path component: "a.txt" in process 42 becomes
    // "a.txt.42.tmp". Staying in the same folder lets the rename replace the file in one step.
    temp += suffix;
    return temp;
}

bool WriteFileAtomically(const fs::path& file, std::string_view content, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return Fail(error, file, "cannot create its folder: " + ec.message(), 0);
    }
    fs::path temp = TemporaryPathFor(file);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(error, file, "cannot create " + temp.string(), errno);
    bool written = WriteAll(fd, content);
    // Saved now because close may overwrite errno.
    int writeErr = errno;
    // A failing close also counts as a failed write, but an earlier write error keeps its own
    // cause.
    if (::close(fd) != 0 && written) {
        written = false;
        writeErr = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return Fail(error, file, "writing " + temp.string() + " failed", writeErr);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // Saved before unlink can change errno.
        int renameErr = errno;
        ::unlink(temp.c_str());
        return Fail(error, file, "cannot rename " + temp.string(), renameErr);
    }
    return true;
}

}  // namespace tanks
