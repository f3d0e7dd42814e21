// The demo checkout server under load on 127.0.0.1: requests per second for the checkout page with
// 1 and 8 concurrent clients, the time from the completion request until completed() is visible,
// and the latency of a fresh request while 200 idle connections are held open.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "checkout/mock_checkout.hpp"
#include "statistics.hpp"

namespace {

using namespace kelvara::bench;

using Clock = std::chrono::steady_clock;
using kelvara::MockCheckoutSession;

unsigned port_of(const MockCheckoutSession& session) {
    std::smatch match;
    std::regex_match(session.url(), match, std::regex(R"(http://127\.0\.0\.1:(\d+)/.*)"));
    return static_cast<unsigned>(std::stoul(match[1]));
}

// Opens a TCP connection to the loopback address on `port` and returns its descriptor, or -1 after
// closing the socket when the connect fails.
int connect_to(unsigned port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One GET; returns true when a complete "200 OK" answer arrived.
bool get(unsigned port, const std::string& target) {
    const int fd = connect_to(port);
    if (fd < 0) {
        return false;
    }
    // An HTTP/1.0 request without keep-alive, so the server closes the connection after answering;
    // the loop below reads until recv returns 0 at that close, or fails.
    const std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    bool ok =
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    std::string answer;
    char buffer[8192];
    ssize_t got = 0;
    while (ok && (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // rfind at position 0 tests that the whole answer starts with the success status line.
    return ok && answer.rfind("HTTP/1.0 200 OK\r\n", 0) == 0;
}

// Each client thread sends GETs back to back until the deadline, and only successful ones count;
// 4000 successes in a 2 s run give 2000 requests/s. A request started just before the deadline
// still counts when it finishes after it.
double requests_per_second(int clients, std::chrono::milliseconds run) {
    MockCheckoutSession session("Kelvara Pro", "$29.99");
    session.start();
    const unsigned port = port_of(session);
    const std::string target = "/" + session.token();
    std::atomic<long> done{0};
    std::atomic<long> failed{0};
    const auto end = Clock::now() + run;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        // The lambda shares `done` and `failed` by reference across all threads, which is why they
        // are atomic counters.
        threads.emplace_back([&] {
            while (Clock::now() < end) {
                (get(port, target) ? done : failed)++;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    if (failed > 0) {
        std::printf("  (%ld failed requests with %d clients)\n", failed.load(), clients);
    }
    return static_cast<double>(done) / std::chrono::duration<double>(run).count();
}

// Times 21 fresh sessions, each with its own server, and returns the median, which for an odd
// count is the 11th value in order.
double completion_visible_ms() {
    std::vector<double> samples;
    for (int i = 0; i < 21; ++i) {
        MockCheckoutSession session("Kelvara Pro", "$29.99");
        session.start();
        const unsigned port = port_of(session);
        const int fd = connect_to(port);
        const std::string request = "GET /" + session.token() + "/complete HTTP/1.0\r\n\r\n";
        const auto sent = Clock::now();
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        // The clock stops when the session itself reports completion, not when an answer arrives;
        // the answer is never read.
        while (!session.completed()) {
            std::this_thread::yield();
        }
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        ::close(fd);
    }
    return median(samples);
}

// The held connections never send anything while 21 fresh GETs are timed. A failed GET records 1e9
// ms, so if 11 or more of the 21 fail, the median misses the 100 ms limit.
double fresh_request_ms_with_idle_connections(int idle) {
    MockCheckoutSession session("Kelvara Pro", "$29.99");
    session.start();
    const unsigned port = port_of(session);
    std::vector<int> held;
    for (int i = 0; i < idle; ++i) {
        held.push_back(connect_to(port));
    }
    std::vector<double> samples;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        if (!get(port, "/" + session.token())) {
            samples.push_back(1e9);
            continue;
        }
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The idle connections are closed only after every sample, so all of them stay open during
    // each timed request.
    for (const int fd : held) {
        ::close(fd);
    }
    return median(samples);
}

}  // namespace

int main() {
    using namespace std::chrono_literals;
    const double one = requests_per_second(1, 2s);
    const double eight = requests_per_second(8, 2s);
    const double completion = completion_visible_ms();
    const double fresh = fresh_request_ms_with_idle_connections(200);

    std::printf("\n%-58s %10s %10s  %s\n", "checkout server", "figure", "limit", "verdict");
    std::printf("%-58s %10.0f %10s  %s\n", "GET /{token}, 1 client (requests/s)", one, "-", "reported");
    std::printf("%-58s %10.0f %10s  %s\n", "GET /{token}, 8 clients (requests/s)", eight, "-", "reported");
    std::printf("%-58s %10.3f %10s  %s\n", "completion request to completed() (ms, median)", completion, "-",
                "reported");
    // Only the fresh-request figure has a limit, and it alone decides the exit status: 1 when it
    // exceeds 100 ms.
    const bool fresh_holds = fresh <= 100.0;
    std::printf("%-58s %10.3f %10.0f  %s\n", "fresh GET with 200 idle connections (ms, median)", fresh, 100.0,
                fresh_holds ? "holds" : "MISSED");
    return fresh_holds ? 0 : 1;
}
