/*
 * Keeps a registry in memory: keys_ maps full key paths to named values, and open_ maps the id of
 * each open handle to its path. Callers open a key, query values through the handle and close it;
 * only set_value creates keys.
 */
#include "platform/system/system_services.h"

#include <filesystem>

namespace sys {

namespace {
std::string full_path(RootKey, const std::string& path) {
    return "HKLM\\" + path;
}
}  // namespace

long Registry::open_key(RootKey root, const std::string& path, std::uint32_t, KeyHandle& out) {
    const std::string full = full_path(root, path);
    if (keys_.find(full) == keys_.end()) return kNotFound;
    // Each open gets a fresh id, even for a path already open, so closing one handle leaves the
    // others valid.
    out.id = next_id_++;
    open_[out.id] = full;
    return kOk;
}

long Registry::query_value(KeyHandle key, const std::string& name, std::uint32_t& type,
                           std::vector<std::uint8_t>& data, std::size_t capacity,
                           std::size_t& size) {
    auto k = open_.find(key.id);
    if (k == open_.end()) return kNotFound;
    const auto& values = keys_[k->second];
    auto v = values.find(name);
    if (v == values.end()) return kNotFound;
    type = v->second.type;
    size = v->second.data.size();
    // Type and size are set before this test: a 10-byte value with capacity 4 returns kMoreData
    // with size 10 and data untouched, so the caller can retry with enough room.
    if (size > capacity) return kMoreData;
    data = v->second.data;
    return kOk;
}

void Registry::close_key(KeyHandle key) {
    open_.erase(key.id);
}

void Registry::set_value(RootKey root, const std::string& path, const std::string& name,
                         std::uint32_t type, std::vector<std::uint8_t> data) {
    keys_[full_path(root, path)][name] = Value{type, std::move(data)};
}

bool SystemServices::default_file_exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::exists(path, ec);
}

}  // namespace sys
