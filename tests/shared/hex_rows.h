// Image rows as hex text, so that expected default rows read like a memory dump.
#pragma once

#include <cstdio>
#include <string>

template <class Row>
std::string hex_row(const Row& row, int first = 0, int last = 15) {
    std::string text;
    for (int c = first; c <= last; ++c) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%s%02X", c == first ? "" : " ", row[c] & 0xFFFF);
        text += buf;
    }
    return text;
}
