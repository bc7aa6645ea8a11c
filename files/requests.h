// The file requests that the six request dialogs hand to an editor. A dialog that accepts
// a name raises its flag (-1) and records which window showed it and the path it accepted;
// the editor polls on each tick of its Timer4 and takes a request only when it is that
// window, so a request waits while its window is closed and no other poller serves it.
//
// Example, the Timer4 of a settings-variant editor, wired in its constructor (the window
// sets the interval):
//     files::Serve_requests(Timer4, d_, *this, files::Request_pair::Menu,
//                           {[this](const std::string& p) { File_load_option(p); },
//                            [this](const std::string& p) { File_save_option(p); }});
#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shared/radio_data.h"

namespace files {

enum class Request {
    Menu_open,  // Menu_open_req: the settings and signalling open dialogs
    Menu_save,  // Menu_save_req
    Adj_open,   // Adj_open_req: the alignment open dialog
    Adj_save,   // Adj_save_req
};

enum class Request_pair { Menu, Adj };

// The flag of a request and its record.
vq::Cell& Flag(vq::RadioData& d, Request r);
vq::File_request& Record(vq::RadioData& d, Request r);

// What a dialog does when it accepts a name: the record first, then the raised flag.
void Raise(vq::RadioData& d, Request r, const std::string& window, const std::string& path);

struct Request_handlers {
    std::function<void(const std::string&path)> open, save;
};

// One poll: when the pair's open flag is raised for this window it is cleared and open
// runs with the request's path; then the same for the save flag.
void Poll_requests(vq::RadioData& d, const ui::Form& poller, Request_pair pair,
                   const Request_handlers& handlers);

// Each tick of the poller's timer (its Timer4) is one poll.
void Serve_requests(ui::Timer& timer, vq::RadioData& d, const ui::Form& poller, Request_pair pair,
                    Request_handlers handlers);

}  // namespace files
