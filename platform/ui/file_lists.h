// Drive, directory and file lists over the real file system, as the file dialogs use them.
//
// Drives on Linux: "/", then the mount points at or below /media, /run/media and /mnt
// (removable and mounted volumes), sorted. The current drive is the one that holds the
// working directory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// The drives of a mount table in the form of /proc/self/mounts.
std::vector<std::string> linux_drives(std::string_view mount_table);

// The drive of drives that holds path: the longest one that is path or an ancestor of it.
std::string drive_holding(const std::vector<std::string>& drives, const std::string& path);

class DriveListBox : public Control {
public:
    // The drives are read from the system's mount table; tests give their own finder.
    using Finder = std::function<std::vector<std::string>()>;
    DriveListBox(Form& owner, std::string name, Finder finder = {});

    const std::string& Drive() const { return drive_; }
    // Makes d the current drive and fires Change. A drive that cannot be read fires
    // Unavailable instead and the current drive stays. The same drive changes nothing.
    void Drive(const std::string& d);
    int ListCount() const { return static_cast<int>(drives_.size()); }
    std::string List(int i) const;
    int ListIndex() const;  // the current drive's position, -1 when it is not listed
    // Reads the drives again (volumes come and go); the current drive stays.
    void Refresh();
    bool can_focus() const override { return true; }

    Event<> Change;
    Event<> Unavailable;
    void user_select(int i);  // picks drive i
    void user_drop_down();    // the list opens: it is read again

private:
    Finder finder_;
    std::vector<std::string> drives_;
    std::string drive_;
};

class DirListBox : public Control {
public:
    DirListBox(Form& owner, std::string name);
    const std::string& Path() const { return path_; }
    void Path(const std::string& p);  // fires Change when it changes; re-reads the list
    // The list: the path's ancestors down to the path itself, then its subdirectories,
    // sorted by name. ListIndex of the path itself is -1, as in the platform's list.
    int ListCount() const { return static_cast<int>(entries_.size()); }
    std::string List(int i) const;  // relative index: -1 the path, -2 its parent, 0.. subdirs
    int ListIndex() const { return list_index_; }
    void ListIndex(int i);
    void Refresh();
    bool can_focus() const override { return true; }

    Event<> Change;
    Event<> Click;
    void user_click(int i);      // selects entry i
    void user_dbl_click(int i);  // opens entry i: Path becomes it
    void user_enter();           // Enter opens the selected entry

private:
    std::string path_;
    std::vector<std::string> entries_;  // subdirectory full paths
    int list_index_ = -1;
};

// Lists the regular, non-hidden files of its path whose names match the pattern; patterns
// match in any case, so "*.dat" lists "X.DAT" too.
class FileListBox : public Control {
public:
    FileListBox(Form& owner, std::string name);
    const std::string& Path() const { return path_; }
    void Path(const std::string& p);  // re-reads the list; fires PathChange
    const std::string& Pattern() const { return pattern_; }
    void Pattern(const std::string& p);  // "*.dat", several separated by ';'
    int ListCount() const { return static_cast<int>(files_.size()); }
    std::string List(int i) const;
    int ListIndex() const { return index_; }
    void ListIndex(int i);         // fires Click when it changes
    std::string FileName() const;  // the selected name, or empty
    void Refresh();
    bool can_focus() const override { return true; }

    Event<> Click;
    Event<> DblClick;
    Event<> PathChange;
    void user_click(int i);
    void user_dbl_click(int i);

private:
    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> files_;
    int index_ = -1;
};

}  // namespace ui
