// What the operating system offers the about box: a read-only registry and starting
// another program. Linux has neither a registry nor a system-information program, so
// the registry holds nothing and no program is started; tests fill the registry and
// replace the launcher to exercise the callers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sys {

enum class RootKey { LocalMachine };

enum ValueType : std::uint32_t { kRegSz = 1, kRegDword = 4 };

constexpr long kOk = 0;
constexpr long kNotFound = 2;
constexpr long kMoreData = 234;

struct KeyHandle {
    long id = 0;
};

// Keys are paths with "\" separators, compared exactly.
class Registry {
public:
    long open_key(RootKey root, const std::string& path, std::uint32_t access, KeyHandle& out);
    // Reads a value into data (at most capacity bytes); size receives the value's length.
    long query_value(KeyHandle key, const std::string& name, std::uint32_t& type,
                     std::vector<std::uint8_t>& data, std::size_t capacity, std::size_t& size);
    void close_key(KeyHandle key);

    // Only tests write values.
    void set_value(RootKey root, const std::string& path, const std::string& name,
                   std::uint32_t type, std::vector<std::uint8_t> data);

private:
    struct Value {
        std::uint32_t type;
        std::vector<std::uint8_t> data;
    };
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<long, std::string> open_;
    long next_id_ = 1;
};

struct SystemServices {
    Registry registry;
    std::function<bool(const std::string&)> file_exists = default_file_exists;
    // Starts a program as a separate process; false when it cannot be started.
    std::function<bool(const std::string&)> start_process = [](const std::string&) {
        return false;  // nothing is started on this platform
    };

    static bool default_file_exists(const std::string& path);
};

}  // namespace sys
