/*
 * Checks how file requests raised in RadioData reach the window that asked for them. Raise sets a
 * flag and records window and path; a Poller hands its Timer4 to Serve_requests, and the ticks
 * pick up open and save requests addressed to that window's name. Time moves only when the harness
 * is advanced, so a served entry can be tied to an exact tick.
 */
#include "files/requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "tests/support/harness.h"

namespace {

using files::Request;
using files::Request_pair;

// A stand-in for an editor that takes file requests: its Timer4 polls every 500 ms and
// records what it served, with the flags as the handler saw them.
template <int N>
class Poller : public ui::Form {
public:
    explicit Poller(App& app)
        : ui::Form(app.host(), "poller_" + std::to_string(N)),
          Timer4(*this, "Timer4"),
          d_(app.data()) {}
    ui::Timer Timer4;
    // Must be set before a request is served, because note writes through it unchecked.
    std::vector<std::string>* served = nullptr;

    void serve(Request_pair pair) {
        files::Serve_requests(Timer4, d_, *this, pair,
                              {[this](const std::string& p) { note("open", p); },
                               [this](const std::string& p) { note("save", p); }});
    }

private:
    void Form_Load() override { Timer4.Interval(500); }
    // Adds the four flags as they stand inside the handler: "0-100" means Menu_save_req is still
    // -1 and the other three are 0.
    void note(const char* what, const std::string& path) {
        served->push_back(name() + " " + what + " " + path + " flags " +
                          std::to_string(d_.Menu_open_req) + std::to_string(d_.Menu_save_req) +
                          std::to_string(d_.Adj_open_req) + std::to_string(d_.Adj_save_req));
    }
    vq::RadioData& d_;
};

struct RequestsTest : ::testing::Test {
    Harness h;
    std::vector<std::string> served;
    void SetUp() override { h.start(); }
    template <int N>
    Poller<N>& open(Request_pair pair = Request_pair::Menu) {
        Poller<N>& p = h.app.Load<Poller<N>>();
        p.served = &served;
        p.serve(pair);
        return p;
    }
};

TEST_F(RequestsTest, OnlyTheWindowThatShowedTheDialogTakesTheRequest) {
    open<1>();
    open<2>();
    h.data().File_name = "/d/sig.dat";
    files::Raise(h.data(), Request::Menu_open, "poller_2", "/d/sig.dat");
    h.data().File_name = "/d/other.dat";  // a later dialog, not confirmed for this request
    h.advance(499);
    EXPECT_TRUE(served.empty());
    h.advance(1);  // both tick; the first poller leaves it alone
    EXPECT_EQ(served, std::vector<std::string>{"poller_2 open /d/sig.dat flags 0000"});
    h.advance(5000);
    EXPECT_EQ(served.size(), 1u);
}

TEST_F(RequestsTest, OpenRunsBeforeSaveInOneTickEachFlagClearedFirst) {
    open<1>();
    // Raised in the reverse of the expected order, so the result cannot come from the order of
    // raising.
    files::Raise(h.data(), Request::Menu_save, "poller_1", "/d/b.dat");
    files::Raise(h.data(), Request::Menu_open, "poller_1", "/d/a.dat");
    h.advance(500);
    EXPECT_EQ(served, (std::vector<std::string>{"poller_1 open /d/a.dat flags 0-100",
                                                "poller_1 save /d/b.dat flags 0000"}));
}

TEST_F(RequestsTest, ARequestWaitsWhileItsWindowIsClosed) {
    files::Raise(h.data(), Request::Adj_save, "poller_1", "/d/x.adj");
    open<2>(Request_pair::Adj);
    // Poller 2 ticks four times in this span and must leave the request for poller_1 standing.
    h.advance(2000);
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(h.data().Adj_save_req, -1);
    open<1>(Request_pair::Adj);
    h.advance(500);
    EXPECT_EQ(served, std::vector<std::string>{"poller_1 save /d/x.adj flags 0000"});
}

TEST_F(RequestsTest, PairsAreSeparateAndAClearedFlagIsNoRequest) {
    open<1>();
    files::Raise(h.data(), Request::Adj_open, "poller_1", "/d/x.adj");
    h.advance(1000);
    EXPECT_TRUE(served.empty());  // it polls the settings pair only
    EXPECT_EQ(h.data().Adj_open_req, -1);

    files::Raise(h.data(), Request::Menu_open, "poller_1", "/d/a.dat");
    // The record still names poller_1 and a path, but without the flag it counts for nothing.
    h.data().Menu_open_req = 0;  // dropped before the tick
    h.advance(500);
    EXPECT_TRUE(served.empty());
}

}  // namespace
