// libFuzzer target of the data-file reader. The first two bytes choose how many values are
// asked for and their range, the rest is the file's text. What must hold: no crash, no
// sanitizer report; a read that succeeds gives exactly the values asked for, each in range,
// and those values written and read again come back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int count = data[0] % 64;
    const bool wide = (data[1] & 1) != 0;  // the alignment file's 16-bit range
    const bool complete = (data[1] & 2) != 0;
    const int min = wide ? -32768 : 0;
    const int max = wide ? 32767 : 255;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const files::Read_result r = files::Parse_values(text, complete, count, min, max);
    if (!r) {
        if (!r.values.empty() || r.error != files::File_error::Invalid) __builtin_trap();
        return 0;
    }
    if (static_cast<int>(r.values.size()) != count) __builtin_trap();
    for (vq::Cell v : r.values)
        if (v < min || v > max) __builtin_trap();
    const files::Read_result again =
        files::Parse_values(files::Format_lines({r.values}), true, count, min, max);
    if (!again || again.values != r.values) __builtin_trap();
    return 0;
}
