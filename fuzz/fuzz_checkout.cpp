// The checkout server: raw bytes sent to a live session on 127.0.0.1. Every connection ends, every
// answer is an HTTP/1.0 answer (or none), and nothing but the completion route raises the flag.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "checkout/mock_checkout.hpp"
#include "tests/checkout/thread_count.hpp"

namespace {

kelvara::MockCheckoutSession& session() {
    static kelvara::MockCheckoutSession* live = [] {
        auto* made =
            new kelvara::MockCheckoutSession("Fuzz & <Pack>", "$1.00", std::chrono::milliseconds(500));
        made->start();
        return made;
    }();
    return *live;
}

unsigned port() {
    static const unsigned value = [] {
        std::smatch match;
        std::regex_match(session().url(), match, std::regex(R"(http://127\.0\.0\.1:(\d+)/.*)"));
        return static_cast<unsigned>(std::stoul(match[1]));
    }();
    return value;
}

using kelvara::testing::thread_count;

// Each answer runs on a detached thread that ends a moment after the client has its answer. The
// fuzzer counts allocations per input, so wait until that thread has let go of its memory.
void wait_for_answer_threads(int baseline) {
    for (int i = 0; i < 2000 && thread_count() > baseline; ++i) {
        ::usleep(500);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int baseline = (port(), thread_count());
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::abort();  // the server stopped accepting
    }
    ::send(fd, data, size, MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, 3000) <= 0) {
            std::abort();  // a connection that never ends
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    wait_for_answer_threads(baseline);
    if (!answer.empty() && answer.rfind("HTTP/1.0 ", 0) != 0) {
        std::abort();
    }
    if (session().completed()) {
        std::abort();  // the token is secret: random bytes cannot name the completion route
    }
    return 0;
}
