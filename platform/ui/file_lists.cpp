#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/ui/controls.h"

namespace ui {

namespace fs = std::filesystem;

namespace {

// Glob match with * and ?, case-sensitive as Linux names are.
bool glob(const char* p, const char* s) {
    for (; *p != '\0'; ++p, ++s) {
        if (*p == '*') {
            for (const char* rest = s;; ++rest) {
                if (glob(p + 1, rest)) return true;
                if (*rest == '\0') return false;
            }
        }
        if (*s == '\0' || (*p != '?' && *p != *s)) return false;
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
        const std::string p = trim(pattern_list.substr(start, semi - start));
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
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!hidden(name) && keep(*it, name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// --- DriveListBox ----------------------------------------------------------------------

DriveListBox::DriveListBox(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::DriveListBox) {}

void DriveListBox::Drive(const std::string& d) {
    if (d == drive_) return;
    drive_ = d;
    changed();
    Change();
}

int DriveListBox::ListCount() const {
    return 1;
}

std::string DriveListBox::List(int i) const {
    return i == 0 ? "/" : "";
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
    list_index_ = -1;
    Refresh();
    Change();
}

std::string DirListBox::List(int i) const {
    if (i >= 0) return i < ListCount() ? entries_[i] : "";
    fs::path p(path_);
    for (int up = -1; up > i; --up) {
        if (p == p.root_path()) return "";
        p = p.parent_path();
    }
    return p.string();
}

void DirListBox::ListIndex(int i) {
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
    ListIndex(i);
    DblClick();
}

}  // namespace ui
