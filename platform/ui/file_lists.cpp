/*
 * Backs the three file-dialog lists: it reads drives, subdirectories and files from the system and
 * keeps a current drive, path or selection for each. User actions check user_focus() first and
 * then go through the same setters that code calls, so both follow the same rules and fire the
 * same events. The setters store the new state before they raise an event, so a handler already
 * sees the new values. Nothing here links the three controls to one another; a Change handler has
 * to pass a new drive or path on to the next list.
 */
#include "platform/ui/file_lists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ui {

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only; other bytes, such as those of UTF-8 sequences, must match exactly.
char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob match with * and ?, in any case: the dialogs accept ".dat" and ".DAT" alike.
bool glob(const char* p, const char* s) {
    for (; *p != '\0'; ++p, ++s) {
        if (*p == '*') {
            // The star first takes nothing, then one character more on each round, until the rest
            // of the pattern fits. With "*.dat" and "x.DAT", ".dat" fails at "x" and fits at
            // ".DAT". The end of s is tried too, so a trailing star matches an empty rest.
            for (const char* rest = s;; ++rest) {
                if (glob(p + 1, rest)) return true;
                if (*rest == '\0') return false;
            }
        }
        if (*s == '\0' || (*p != '?' && folded(*p) != folded(*s))) return false;
    }
    return *s == '\0';
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// "*.*" means every file, as on the platform the dialogs were made for.
bool matches(const std::string& pattern_list, const std::string& name) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = pattern_list.find(';', start);
        // For the last pattern semi is npos, and substr cuts the oversized count at the end of the
        // string.
        const std::string p = trim(pattern_list.substr(start, semi - start));
        // "*.*" is tested before glob, which would demand a dot and so drop a name like "README".
        // Empty patterns, as after the last ';' in "*.dat;", match nothing.
        if (p == "*.*" || (!p.empty() && glob(p.c_str(), name.c_str()))) return true;
        if (semi == std::string::npos) return false;
        start = semi + 1;
    }
}

bool hidden(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

// Absolute, normalised form of a directory; empty when p names no directory.
std::string directory(const std::string& p) {
    std::error_code ec;
    // Resolves links, "." and "..", so two spellings of one directory compare equal in the Path
    // setters.
    fs::path abs = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec || !fs::is_directory(abs, ec)) return "";
    std::string s = abs.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string current_directory() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? "/" : directory(p.string());
}

// Names in dir (sorted) whose entries satisfy keep; unreadable entries are skipped.
template <typename Keep>
std::vector<std::string> names_in(const std::string& dir, Keep keep) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code forms end the loop instead of throwing, so a directory that cannot be opened
    // gives an empty list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!hidden(name) && keep(*it, name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// --- DriveListBox ----------------------------------------------------------------------

namespace {

bool is_octal(char c) {
    return c >= '0' && c <= '7';
}

// A mount point as the mount table writes it: blanks, tabs, newlines and backslashes
// stand as three octal digits after a backslash.
std::string unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size() && is_octal(field[i + 1]) &&
                           is_octal(field[i + 2]) && is_octal(field[i + 3]);
        if (octal) {
            // For example, "\040" gives 0*64 + 4*8 + 0 = 32, a blank. The loop's own ++i passes
            // the backslash and i += 3 the digits.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The '/' check after the prefix keeps "/media2" from counting as below "/media".
bool at_or_below(const std::string& path, const std::string& dir) {
    return path == dir || (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
                           path[dir.size()] == '/');
}

std::vector<std::string> system_drives() {
    std::ifstream in("/proc/self/mounts");
    const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return linux_drives(table);
}

// Opens the directory rather than just testing that it exists, so missing read permission is
// noticed as well.
bool readable_directory(const std::string& d) {
    std::error_code ec;
    fs::directory_iterator it(d, ec);
    return !ec;
}

}  // namespace

std::vector<std::string> linux_drives(std::string_view mount_table) {
    std::vector<std::string> found;
    while (!mount_table.empty()) {
        const std::size_t end = std::min(mount_table.find('\n'), mount_table.size());
        const std::string_view line = mount_table.substr(0, end);
        // The min covers a last line without a newline, where end + 1 would run past the view.
        mount_table.remove_prefix(std::min(end + 1, mount_table.size()));
        const std::size_t from = line.find(' ');
        if (from == std::string_view::npos) continue;
        const std::size_t to = std::min(line.find(' ', from + 1), line.size());
        // The mount point is the second blank-separated field. It is split off before unescaping,
        // since an unescaped name may itself contain blanks.
        const std::string point = unescaped(line.substr(from + 1, to - from - 1));
        for (const char* root : {"/media", "/run/media", "/mnt"})
            if (at_or_below(point, root)) found.push_back(point);
    }
    std::sort(found.begin(), found.end());
    // Several mounts can share one mount point; unique drops the repeats only because the list is
    // sorted.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    found.insert(found.begin(), "/");
    return found;
}

std::string drive_holding(const std::vector<std::string>& drives, const std::string& path) {
    // "/" has to be the starting value: at_or_below looks for a second slash after it and so would
    // not find "/home" below "/". With "/media" and "/media/usb" listed, "/media/usb/x" gives
    // "/media/usb".
    std::string best = "/";
    for (const std::string& d : drives)
        if (d.size() > best.size() && at_or_below(path, d)) best = d;
    return best;
}

DriveListBox::DriveListBox(Form& owner, std::string name, Finder finder)
    : Control(owner, std::move(name), Kind::DriveListBox),
      finder_(finder ? std::move(finder) : Finder(system_drives)) {
    drives_ = finder_();
    drive_ = drive_holding(drives_, current_directory());
}

void DriveListBox::Drive(const std::string& d) {
    if (d == drive_) return;
    if (!readable_directory(d)) {
        changed();  // a front end that moved its list ahead shows the current drive again
        Unavailable();
        return;
    }
    drive_ = d;
    changed();
    Change();
}

std::string DriveListBox::List(int i) const {
    return i >= 0 && i < ListCount() ? drives_[i] : "";
}

// The current drive can be missing here after Refresh, which replaces the list but leaves drive_
// alone.
int DriveListBox::ListIndex() const {
    const auto it = std::find(drives_.begin(), drives_.end(), drive_);
    return it == drives_.end() ? -1 : static_cast<int>(it - drives_.begin());
}

void DriveListBox::Refresh() {
    drives_ = finder_();
    changed();
}

void DriveListBox::user_select(int i) {
    if (user_focus() && i >= 0 && i < ListCount()) Drive(drives_[i]);
}

void DriveListBox::user_drop_down() {
    if (user_focus()) Refresh();
}

// --- DirListBox ------------------------------------------------------------------------

DirListBox::DirListBox(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::DirListBox), path_(current_directory()) {
    Refresh();
}

void DirListBox::Path(const std::string& p) {
    const std::string dir = directory(p);
    if (dir.empty() || dir == path_) return;  // no such directory: the path stays
    path_ = dir;
    // The old index counted entries of the previous directory, so it is reset before the new list
    // is read.
    list_index_ = -1;
    Refresh();
    Change();
}

std::string DirListBox::List(int i) const {
    if (i >= 0) return i < ListCount() ? entries_[i] : "";
    fs::path p(path_);
    // Climbs one parent for each step below -1. From "/srv/data", -1 is the path itself, -2
    // "/srv", -3 "/" and -4 empty, which tells callers there is no such entry.
    for (int up = -1; up > i; --up) {
        if (p == p.root_path()) return "";
        p = p.parent_path();
    }
    return p.string();
}

void DirListBox::ListIndex(int i) {
    // Negative indexes are allowed, as they select ancestors; the empty List result rejects those
    // above the root.
    if (i == list_index_ || i >= ListCount() || List(i).empty()) return;
    list_index_ = i;
    changed();
    Click();
}

void DirListBox::Refresh() {
    const std::vector<std::string> names =
        names_in(path_, [](const fs::directory_entry& e, const std::string&) {
            std::error_code ec;
            return e.is_directory(ec);
        });
    entries_.clear();
    for (const std::string& n : names) entries_.push_back((fs::path(path_) / n).string());
    changed();
}

void DirListBox::user_click(int i) {
    if (user_focus()) ListIndex(i);
}

void DirListBox::user_dbl_click(int i) {
    if (!user_focus()) return;
    const std::string target = List(i);
    if (!target.empty()) Path(target);
}

void DirListBox::user_enter() {
    if (list_index_ != -1) user_dbl_click(list_index_);
}

// --- FileListBox -----------------------------------------------------------------------

FileListBox::FileListBox(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::FileListBox), path_(current_directory()) {
    Refresh();
}

void FileListBox::Path(const std::string& p) {
    const std::string dir = directory(p);
    if (dir.empty()) return;  // no such directory: the path stays
    const bool moved = dir != path_;
    path_ = dir;
    // With no selection left, Refresh cannot carry it over to a file of the same name in the new
    // directory. This also happens when the path is unchanged, though PathChange then stays
    // silent.
    index_ = -1;
    Refresh();
    if (moved) PathChange();
}

void FileListBox::Pattern(const std::string& p) {
    if (p == pattern_) return;
    pattern_ = p;
    Refresh();
}

std::string FileListBox::List(int i) const {
    return i >= 0 && i < ListCount() ? files_[i] : "";
}

void FileListBox::ListIndex(int i) {
    if (i < -1 || i >= ListCount() || i == index_) return;
    index_ = i;
    changed();
    Click();
}

std::string FileListBox::FileName() const {
    return List(index_);
}

void FileListBox::Refresh() {
    // Taken by name before files_ is replaced, because the same index may mean another file
    // afterwards.
    const std::string selected = FileName();
    files_ = names_in(path_, [&](const fs::directory_entry& e, const std::string& name) {
        std::error_code ec;
        return e.is_regular_file(ec) && matches(pattern_, name);
    });
    // The selection survives a re-read when its file is still listed.
    auto it = std::find(files_.begin(), files_.end(), selected);
    index_ = selected.empty() || it == files_.end() ? -1 : static_cast<int>(it - files_.begin());
    changed();
}

void FileListBox::user_click(int i) {
    if (user_focus()) ListIndex(i);
}

void FileListBox::user_dbl_click(int i) {
    if (!user_focus()) return;
    // Selects first, so a DblClick handler can read FileName(); Click fires in between only if the
    // selection changed.
    ListIndex(i);
    DblClick();
}

}  // namespace ui
