#include "files/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <string>

namespace files {

namespace {

// --- writing ---------------------------------------------------------------------------

void append_value(std::string& out, vq::Cell v) {
    out += v < 0 ? '-' : ' ';
    std::array<char, 8> digits{};
    const int magnitude = v < 0 ? -static_cast<int>(v) : v;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    out.append(digits.data(), end);
    out += ' ';
}

// Where a save really goes: the path with every symbolic link followed, so that the rename
// replaces the file the link points to and keeps the link. Empty after a link loop.
std::string resolve_links(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::array<char, PATH_MAX> buf{};
        const ssize_t n = readlink(path.c_str(), buf.data(), buf.size() - 1);
        if (n <= 0) return "";
        std::string target(buf.data(), static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        if (target.front() != '/' && slash != std::string::npos)
            target = path.substr(0, slash + 1) + target;
        path = target;
    }
    return "";
}

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file in dir that no one else uses; -1 when none can be made.
int create_temporary(const std::string& dir, std::string& name) {
    const std::string stem = (dir == "/" ? "" : dir) + "/.vq8-save-" + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + "-" + std::to_string(attempt) + ".tmp";
        const int fd =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_all(int fd, std::string_view text, const Save_io& io) {
    while (!text.empty()) {
        const ssize_t n = io.write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes, flushes and closes the temporary file; false on any failure (fd is closed).
bool fill_temporary(int fd, std::string_view text, const struct stat* old, const Save_io& io) {
    bool ok = write_all(fd, text, io);
    if (ok && old != nullptr) ok = fchmod(fd, old->st_mode & 07777) == 0;
    if (ok) ok = fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

void sync_directory(const std::string& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // the rename is durable once the directory is; a failure here loses nothing
    close(fd);
}

// --- reading ---------------------------------------------------------------------------

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_separator(char c) {
    return is_blank(c) || c == ',';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the whole file, or its first kMaxReadBytes; complete tells which.
File_error read_text(const std::string& path, std::string& text, bool& complete) {
    // Non-blocking, so that a FIFO never waits for a writer; only regular files are read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return File_error::Unreadable;
    struct stat st {};
    File_error e =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? File_error::None : File_error::Unreadable;
    text.assign(kMaxReadBytes + 1, '\0');
    std::size_t got = 0;
    while (e == File_error::None && got < text.size()) {
        const ssize_t n = read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) e = File_error::Unreadable;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    complete = got <= kMaxReadBytes;
    text.resize(complete ? got : kMaxReadBytes);
    return e;
}

}  // namespace

std::string Format_lines(const Lines& lines) {
    std::string out;
    for (const Line& line : lines) {
        for (vq::Cell v : line) append_value(out, v);
        out += "\r\n";
    }
    return out;
}

Save_io Save_io::system() {
    return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }};
}

File_error Save_text(const std::string& path, std::string_view text, const Save_io& io) {
    const std::string target = resolve_links(path);
    if (target.empty()) return File_error::Unwritable;
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return File_error::Unwritable;
    // The rename would replace a file whatever its mode: only a file the user may write is
    // saved over (as the effective user, the one the rename acts as).
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return File_error::Unwritable;

    const std::string dir = directory_of(target);
    std::string temporary;
    const int fd = create_temporary(dir, temporary);
    if (fd < 0) return File_error::Unwritable;
    if (!fill_temporary(fd, text, exists ? &old : nullptr, io) ||
        rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return File_error::Unwritable;
    }
    sync_directory(dir);
    return File_error::None;
}

File_error Save_lines(const std::string& path, const Lines& lines) {
    return Save_text(path, Format_lines(lines));
}

Read_result Parse_values(std::string_view text, bool complete, int count, int min, int max) {
    Read_result r;
    r.values.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (static_cast<int>(r.values.size()) < count) {
        // The separator: blanks with at most one comma, and no comma before the first value.
        bool comma = r.values.empty();
        for (; i < n; ++i) {
            if (is_blank(text[i])) continue;
            if (text[i] != ',' || comma) break;
            comma = true;
        }
        const bool negative = i < n && text[i] == '-';
        if (negative) ++i;
        const std::size_t first_digit = i;
        int magnitude = 0;
        for (; i < n && is_digit(text[i]); ++i)
            if (magnitude <= 100000) magnitude = magnitude * 10 + (text[i] - '0');
        const bool ended = i < n ? is_separator(text[i]) : complete;
        const int v = negative ? -magnitude : magnitude;
        if (i == first_digit || !ended || v < min || v > max) {
            r.values.clear();
            r.error = File_error::Invalid;
            return r;
        }
        r.values.push_back(static_cast<vq::Cell>(v));
    }
    return r;
}

Read_result Read_values(const std::string& path, int count, int min, int max) {
    std::string text;
    bool complete = false;
    if (const File_error e = read_text(path, text, complete); e != File_error::None) {
        Read_result r;
        r.error = e;
        return r;
    }
    return Parse_values(text, complete, count, min, max);
}

// --- failures --------------------------------------------------------------------------

namespace {

struct Failure_row {
    File_error error;
    vq::Bilingual text;
};

constexpr std::array<Failure_row, 4> kFailures{{
    {File_error::Unreadable, {"文件无法打开或读取 ！", "The file can not be opened or read."}},
    {File_error::Invalid,
     {"文件内容无效，参数未调入 ！", "The file holds no valid parameters; nothing was loaded."}},
    {File_error::Unwritable,
     {"文件无法写入，参数未保存 ！",
      "The file can not be written; the parameters were not stored."}},
    {File_error::Drive_unreadable, {"驱动器无法读取 ！", "The drive can not be read."}},
}};

constexpr vq::Bilingual kNoFailure{"", ""};

}  // namespace

const vq::Bilingual& Failure(File_error e) {
    for (const Failure_row& f : kFailures)
        if (f.error == e) return f.text;
    return kNoFailure;
}

}  // namespace files
