// The text layout of every data file of the program, with its one reader and one writer,
// and the failure texts every window shows for a file.
//
// Layout: a file is lines of 16-bit values; each value is a sign position (a blank, or "-"
// for a negative value), its decimal digits and one blank, with nothing between values;
// every line, the last one too, ends with CR LF. 255, 0, 12 are written " 255  0  12 ".
// Reading takes the values in order and ignores the lines: values are separated by runs of
// blanks, tabs, CRs and LFs holding at most one comma. A value is an optional "-" and
// digits; whatever follows the values asked for is never looked at.
//
// A load never half-changes anything: read and check the whole file first, then store.
// A save never destroys the old file: it writes a temporary file in the same directory,
// flushes it and renames it over the target (the target's mode is kept, a symbolic link
// is followed). A target the user may not write is not saved over.
//
// Example, an editor's load of 16 lines of 16 values into Adj_data lines 0..15, and its
// failure box (shown with Say, shell/app.h):
//     if (auto e = files::Load_rows(path, d.Adj_data, 0, 16, 16, -32768, 32767); e !=
//     files::File_error::None)
//         return Say(app_, files::Failure_box(e));
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/bilingual.h"
#include "shared/radio_data.h"

struct Box;

namespace files {

using Line = std::vector<vq::Cell>;
using Lines = std::vector<Line>;

enum class File_error {
    None,
    Unreadable,        // missing, not a regular file, or a read error
    Invalid,           // too few values, a field that is no integer, or one out of range
    Unwritable,        // the file or its temporary file could not be written or renamed
    Drive_unreadable,  // a drive picked in a file dialog cannot be read
};

// A file is read only this far: a data file of the program is far smaller.
constexpr std::size_t kMaxReadBytes = 1 << 20;

// --- writing ---------------------------------------------------------------------------

// The text of a file holding these lines.
std::string Format_lines(const Lines& lines);

// The system calls a save makes; tests replace write to fail half-way.
struct Save_io {
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    static Save_io system();
};

// Saves text safely to path (see above). None, or Unwritable with the old file untouched
// and no temporary file left behind.
File_error Save_text(const std::string& path, std::string_view text,
                     const Save_io& io = Save_io::system());

File_error Save_lines(const std::string& path, const Lines& lines);

// Rows first_row .. first_row + rows - 1 of a table (a vq::Table), columns 0 .. columns - 1.
template <class Table>
Lines Table_lines(const Table& t, int first_row, int rows, int columns) {
    Lines out;
    for (int r = first_row; r < first_row + rows; ++r)
        out.emplace_back(t[r].begin(), t[r].begin() + columns);
    return out;
}

template <class Table>
File_error Save_rows(const std::string& path, const Table& t, int first_row, int rows,
                     int columns) {
    return Save_lines(path, Table_lines(t, first_row, rows, columns));
}

// --- reading ---------------------------------------------------------------------------

struct Read_result {
    std::vector<vq::Cell> values;  // exactly the count asked for when error is None
    File_error error = File_error::None;
    explicit operator bool() const { return error == File_error::None; }
};

// The first count values of the text, each within min..max. complete: the text is the
// whole file (else it was cut at kMaxReadBytes, and a value touching its end is unsure).
Read_result Parse_values(std::string_view text, bool complete, int count, int min, int max);

// The first count values of the regular file at path, each within min..max.
Read_result Read_values(const std::string& path, int count, int min, int max);

// Stores values row by row into table rows first_row.., columns 0 .. columns - 1.
template <class Table>
void Store_rows(Table& t, int first_row, int columns, const std::vector<vq::Cell>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        t[first_row + static_cast<int>(i) / columns][static_cast<int>(i) % columns] = values[i];
}

// Reads rows x columns values into table rows first_row.. only when the whole file checks;
// on a failure the table is untouched.
template <class Table>
File_error Load_rows(const std::string& path, Table& t, int first_row, int rows, int columns,
                     int min, int max) {
    const Read_result r = Read_values(path, rows * columns, min, max);
    if (r) Store_rows(t, first_row, columns, r.values);
    return r.error;
}

// --- failures --------------------------------------------------------------------------

// The failure's text in both languages.
const vq::Bilingual& Failure(File_error e);

// The failure's warning box: exclamation icon, titled "操作提示" / "Operate prompt".
Box Failure_box(File_error e);

}  // namespace files
