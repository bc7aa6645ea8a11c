/*
 * Passes a file request from whoever raises it to the window that polls for it, through a flag and
 * a record kept in the shared radio data. Raise fills the record before it sets the flag; a poll
 * lowers the flag and hands the path to the handler only when the recorded window name is the
 * poller's own. A slot table ties each request to its two members.
 */
#include "files/requests.h"

#include <array>

namespace files {

namespace {

struct Slot {
    vq::Cell vq::RadioData::*flag;
    vq::File_request vq::RadioData::*record;
};

// Indexed by Request.
const std::array<Slot, 4> kSlots{{
    {&vq::RadioData::Menu_open_req, &vq::RadioData::Menu_open_for},
    {&vq::RadioData::Menu_save_req, &vq::RadioData::Menu_save_for},
    {&vq::RadioData::Adj_open_req, &vq::RadioData::Adj_open_for},
    {&vq::RadioData::Adj_save_req, &vq::RadioData::Adj_save_for},
}};

const Slot& slot(Request r) {
    return kSlots[static_cast<std::size_t>(r)];
}

// Clears the request and runs its handler when it is raised for this window.
void take(vq::RadioData& d, const ui::Form& poller, Request r,
          const std::function<void(const std::string&)>& handler) {
    if (Flag(d, r) == vq::kFalse || Record(d, r).window != poller.name()) return;
    // The copy and the lowered flag come before the handler, so a handler that raises the same
    // request again keeps both its own path and the new flag.
    const std::string path = Record(d, r).path;
    Flag(d, r) = vq::kFalse;
    if (handler) handler(path);
}

}  // namespace

vq::Cell& Flag(vq::RadioData& d, Request r) {
    return d.*slot(r).flag;
}

vq::File_request& Record(vq::RadioData& d, Request r) {
    return d.*slot(r).record;
}

void Raise(vq::RadioData& d, Request r, const std::string& window, const std::string& path) {
    Record(d, r) = {window, path};
    Flag(d, r) = vq::kTrue;
}

void Poll_requests(vq::RadioData& d, const ui::Form& poller, Request_pair pair,
                   const Request_handlers& handlers) {
    const bool menu = pair == Request_pair::Menu;
    take(d, poller, menu ? Request::Menu_open : Request::Adj_open, handlers.open);
    take(d, poller, menu ? Request::Menu_save : Request::Adj_save, handlers.save);
}

void Serve_requests(ui::Timer& timer, vq::RadioData& d, const ui::Form& poller, Request_pair pair,
                    Request_handlers handlers) {
    // The closure keeps references to d and poller, so both must outlive the timer's use of it.
    timer.Tick = [&d, &poller, pair, handlers = std::move(handlers)] {
        Poll_requests(d, poller, pair, handlers);
    };
}

}  // namespace files
