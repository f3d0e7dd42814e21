#pragma once

// A tiny blocking HTTP/1.0 client for tests: one GET to an address on the loopback interface, read
// until the server closes the connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kelvara::testing {

struct HttpAddress {
    std::string host;
    unsigned port = 0;
    std::string target;  // the path and anything after it, as written
};

// "http://{dotted IPv4 host}:{port}{target}"; absent for any other form.
inline std::optional<HttpAddress> parse_http_url(const std::string& url) {
    static const std::regex FORM(R"(http://(\d+\.\d+\.\d+\.\d+):(\d{1,5})(/.*))");
    std::smatch match;
    if (!std::regex_match(url, match, FORM)) {
        return std::nullopt;
    }
    return HttpAddress{match[1], static_cast<unsigned>(std::stoul(match[2])), match[3]};
}

struct HttpAnswer {
    int status = 0;
    std::string head;  // status line and headers
    std::string body;
};

namespace http_detail {

class Socket {
public:
    Socket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0) {
            throw std::system_error(errno, std::system_category(), "socket");
        }
        // Every call below blocks at most this long.
        const timeval limit{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // 0 when connected, else the errno of the failure.
    int connect_to(const HttpAddress& address) {
        sockaddr_in peer{};
        peer.sin_family = AF_INET;
        peer.sin_port = htons(static_cast<uint16_t>(address.port));
        if (::inet_pton(AF_INET, address.host.c_str(), &peer.sin_addr) != 1) {
            return EINVAL;
        }
        return ::connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ? 0 : errno;
    }
    // 0 when bound, else the errno of the failure.
    int bind_to(const HttpAddress& address) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(static_cast<uint16_t>(address.port));
        if (::inet_pton(AF_INET, address.host.c_str(), &local.sin_addr) != 1) {
            return EINVAL;
        }
        return ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 ? 0 : errno;
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

inline HttpAddress address_of(const std::string& url) {
    const auto address = parse_http_url(url);
    if (!address) {
        throw std::invalid_argument("not a loopback http address: " + url);
    }
    return *address;
}

}  // namespace http_detail

// GETs `url` and returns the whole answer. Throws std::system_error when the connection fails or
// the server stays silent too long, std::runtime_error when the answer is not HTTP.
inline HttpAnswer http_get(const std::string& url) {
    const HttpAddress address = http_detail::address_of(url);
    http_detail::Socket socket;
    if (const int error = socket.connect_to(address); error != 0) {
        throw std::system_error(error, std::system_category(), "connect " + url);
    }
    std::string request = "GET " + address.target + " HTTP/1.0\r\nHost: " + address.host + ":" +
                          std::to_string(address.port) + "\r\nAccept: text/html\r\n\r\n";
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t count = ::send(socket.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count < 0) {
            throw std::system_error(errno, std::system_category(), "send " + url);
        }
        sent += static_cast<std::size_t>(count);
    }
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (count < 0) {
            throw std::system_error(errno, std::system_category(), "receive " + url);
        }
        if (count == 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    static const std::regex STATUS_LINE(R"(HTTP/1\.[01] (\d{3}) [^\r\n]*)");
    const std::size_t head_end = received.find("\r\n\r\n");
    std::smatch match;
    const std::string status_line = received.substr(0, received.find("\r\n"));
    if (head_end == std::string::npos || !std::regex_match(status_line, match, STATUS_LINE)) {
        throw std::runtime_error("not an HTTP answer from " + url + ": " + received);
    }
    return HttpAnswer{std::stoi(match[1]), received.substr(0, head_end), received.substr(head_end + 4)};
}

// True when nothing listens at the address of `url` any more.
inline bool refuses_connections(const std::string& url) {
    http_detail::Socket socket;
    return socket.connect_to(http_detail::address_of(url)) == ECONNREFUSED;
}

// True when a new socket can take the port of `url` again, so nothing holds it any more.
inline bool port_can_be_bound(const std::string& url) {
    http_detail::Socket socket;
    return socket.bind_to(http_detail::address_of(url)) == 0;
}

}  // namespace kelvara::testing
