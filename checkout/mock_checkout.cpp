#include "checkout/mock_checkout.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "progress/errors.hpp"

namespace kelvara {

namespace {

void close_fd(int& fd) noexcept {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

std::string system_message(int error) {
    return std::system_category().message(error);
}

}  // namespace

namespace checkout_detail {

// What request threads read. Every request thread owns a reference, so none of it is freed while a
// request is still being answered, whatever happened to the session meanwhile.
struct CheckoutData {
    CheckoutData(std::string token, std::string product_name, std::string price,
                 std::chrono::milliseconds read_timeout)
        : token(std::move(token)),
          product_name(std::move(product_name)),
          price(std::move(price)),
          read_timeout(read_timeout) {}

    const std::string token;
    const std::string product_name;
    const std::string price;
    const std::chrono::milliseconds read_timeout;
    std::atomic<bool> completed{false};
    std::atomic<int> open_requests{0};
};

// The listening socket and the pipe that wakes the accept loop when the session closes. Shared by
// the session and its serving thread, so a serving thread that outlives close() still owns it.
struct Listener {
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        close_fd(listen_fd);
        close_fd(wake_read);
        close_fd(wake_write);
    }

    // Called by exactly one thread: the serving thread once it runs, else the owner.
    void close_listener() noexcept { close_fd(listen_fd); }

    void wake() const noexcept {
        const char byte = 0;
        while (::write(wake_write, &byte, 1) < 0 && errno == EINTR) {
        }
    }

    int listen_fd = -1;
    int wake_read = -1;
    int wake_write = -1;
    std::string host;
    unsigned port = 0;
};

}  // namespace checkout_detail

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using checkout_detail::CheckoutData;
using checkout_detail::Listener;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int LISTEN_BACKLOG = 128;
// The "Server" header names the app and nothing more: no version for anyone to fingerprint.
constexpr std::string_view SERVER_NAME = "Kelvara";
constexpr std::chrono::milliseconds CLOSE_WAIT = 2s;
constexpr std::chrono::milliseconds ACCEPT_BACKOFF = 100ms;
// After answering, unread request bytes are drained for a moment so that closing does not reset the
// connection before the client has read the answer.
constexpr std::chrono::milliseconds LINGER_TIME = 1s;
constexpr std::size_t LINGER_BYTES = 64 * 1024;

constexpr std::string_view DOCUMENT_START =
    "<!doctype html><html lang=\"en\"><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
    "<title>Kelvara \u00b7 Demo Checkout</title>"
    "<body style=\"font:16px Segoe UI,sans-serif;max-width:640px;margin:12vh auto;padding:24px;"
    "color:#203128\">";
constexpr std::string_view DOCUMENT_END = "</body></html>";
constexpr std::string_view COMPLETION_PAGE =
    "<h1>Demo checkout complete</h1><p>No payment was sent. You can return to Kelvara.</p>";
constexpr std::string_view EXPIRED_PAGE = "<h1>Checkout link expired</h1>";

std::string make_token() {
    static std::once_flag sodium_once;
    static int sodium_status = -1;
    std::call_once(sodium_once, [] { sodium_status = sodium_init(); });
    if (sodium_status < 0) {
        throw IoError("The system's random source could not be initialised.");
    }
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    char text[sodium_base64_ENCODED_LEN(sizeof bytes, variant)];
    sodium_bin2base64(text, sizeof text, bytes, sizeof bytes, variant);
    return text;
}

std::chrono::milliseconds checked_timeout(std::chrono::milliseconds timeout) {
    if (timeout <= 0ms) {
        throw std::invalid_argument("The read timeout of a checkout must be positive.");
    }
    return timeout;
}

std::shared_ptr<Listener> open_listener() {
    auto listener = std::make_shared<Listener>();
    auto fail = [](int error) { return IoError(system_message(error) + ": " + LOOPBACK); };

    // Close-on-exec matters: the browser is launched from this process, and an inherited listening
    // socket would keep the port open after close().
    listener->listen_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener->listen_fd < 0) {
        throw fail(errno);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener->listen_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw fail(errno);
    }
    if (::listen(listener->listen_fd, LISTEN_BACKLOG) != 0) {
        throw fail(errno);
    }
    socklen_t length = sizeof address;
    if (::getsockname(listener->listen_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw fail(errno);
    }
    char host[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, host, sizeof host);
    listener->host = host;
    listener->port = ntohs(address.sin_port);

    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw IoError(system_message(errno));
    }
    listener->wake_read = pipe_fds[0];
    listener->wake_write = pipe_fds[1];
    return listener;
}

// ---- HTTP answers ----------------------------------------------------------------------------------

std::string escape_html(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#x27;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT"), written without the C locale's help: the UI
// toolkit switches the process locale, which would translate strftime's names.
std::string http_date(std::time_t now) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday], utc.tm_mday,
                  MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string_view reason(http::status status) {
    const auto phrase = http::obsolete_reason(status);
    return {phrase.data(), phrase.size()};
}

std::string render_response(http::status status, std::string_view content) {
    std::string document;
    document.reserve(DOCUMENT_START.size() + content.size() + DOCUMENT_END.size());
    document.append(DOCUMENT_START).append(content).append(DOCUMENT_END);

    std::string response = "HTTP/1.0 ";
    response += std::to_string(static_cast<unsigned>(status));
    response += ' ';
    response += reason(status);
    response += "\r\nServer: ";
    response += SERVER_NAME;
    response += "\r\nDate: ";
    response += http_date(std::time(nullptr));
    response += "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: ";
    response += std::to_string(document.size());
    response += "\r\nCache-Control: no-store\r\n\r\n";
    response += document;
    return response;
}

std::string error_response(http::status status) {
    std::string content = "<h1>";
    content += std::to_string(static_cast<unsigned>(status));
    content += ' ';
    content += reason(status);
    content += "</h1>";
    return render_response(status, content);
}

std::string checkout_page(const CheckoutData& data) {
    std::string page = "<h1>PayPal checkout \u00b7 DEMO</h1><h2>";
    page += escape_html(data.product_name);
    page += "</h2><p>Test amount: ";
    page += escape_html(data.price);
    page +=
        " USD</p><p>This mock page does not contact PayPal, collect payment details, or charge "
        "money.</p><a href=\"/";
    page += data.token;
    page += "/complete\">Simulate successful payment</a>";
    return page;
}

// Matches the raw target: no decoding, case-sensitive, the query string included. Only several
// leading slashes are reduced to one.
std::string route(std::string_view target, CheckoutData& data) {
    while (target.size() > 1 && target[0] == '/' && target[1] == '/') {
        target.remove_prefix(1);
    }
    const std::string page_target = "/" + data.token;
    if (target == page_target + "/complete") {
        data.completed.store(true, std::memory_order_release);
        return render_response(http::status::ok, COMPLETION_PAGE);
    }
    if (target != page_target) {
        return render_response(http::status::not_found, EXPIRED_PAGE);
    }
    return render_response(http::status::ok, checkout_page(data));
}

// ---- One connection -------------------------------------------------------------------------------

bool set_socket_timeout(int fd, int option, std::chrono::milliseconds timeout) {
    // A zero timeval would mean "no timeout at all".
    timeout = std::max(timeout, std::chrono::milliseconds{1});
    timeval value{};
    value.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    value.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    return ::setsockopt(fd, SOL_SOCKET, option, &value, sizeof value) == 0;
}

// Reads what has arrived, waiting at most until the deadline. The socket's receive timeout is set
// to the time left before every read, so a client that trickles bytes is bounded as well as a
// silent one. Returns the byte count, 0 at the end of the stream, -1 on timeout or failure.
ssize_t receive(int fd, char* buffer, std::size_t size, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms || !set_socket_timeout(fd, SO_RCVTIMEO, left)) {
            return -1;
        }
        const ssize_t got = ::recv(fd, buffer, size, 0);
        if (got >= 0) {
            return got;
        }
        if (errno != EINTR) {
            return -1;
        }
    }
}

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL: a browser that has gone away must not raise SIGPIPE in the app.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void linger_and_close(int fd) {
    ::shutdown(fd, SHUT_WR);
    const auto deadline = Clock::now() + LINGER_TIME;
    char sink[4096];
    std::size_t drained = 0;
    while (drained < LINGER_BYTES) {
        const ssize_t got = receive(fd, sink, sizeof sink, deadline);
        if (got <= 0) {
            break;
        }
        drained += static_cast<std::size_t>(got);
    }
}

http::status status_for(const beast::error_code& error) {
    if (error == http::error::header_limit) {
        return http::status::request_header_fields_too_large;
    }
    if (error == http::error::body_limit) {
        return http::status::payload_too_large;
    }
    return http::status::bad_request;
}

// Reads one request and answers it. A client that sends nothing complete before the deadline, or
// leaves without a word, is dropped without an answer.
void answer_connection(int fd, CheckoutData& data) {
    const auto deadline = Clock::now() + data.read_timeout;
    set_socket_timeout(fd, SO_SNDTIMEO, data.read_timeout);

    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(MockCheckoutSession::MAX_HEADER_BYTES));
    parser.body_limit(MockCheckoutSession::MAX_BODY_BYTES);
    parser.eager(true);

    std::string pending;
    bool received_any = false;
    beast::error_code error;
    char chunk[4096];
    while (!parser.is_done()) {
        while (!pending.empty() && !parser.is_done()) {
            const std::size_t used =
                parser.put(boost::asio::const_buffer(pending.data(), pending.size()), error);
            pending.erase(0, used);
            if (error == http::error::need_more) {
                error = {};
                break;
            }
            if (error || used == 0) {
                break;
            }
        }
        if (error || parser.is_done()) {
            break;
        }
        // The parser bounds the header and the body; this bounds whatever else it might keep waiting on.
        if (pending.size() > MockCheckoutSession::MAX_HEADER_BYTES + sizeof chunk) {
            error = http::error::buffer_overflow;
            break;
        }
        const ssize_t got = receive(fd, chunk, sizeof chunk, deadline);
        if (got < 0) {
            return;
        }
        if (got == 0) {
            if (!received_any) {
                return;
            }
            parser.put_eof(error);
            if (!error && !parser.is_done()) {
                error = http::error::partial_message;
            }
            break;
        }
        received_any = true;
        pending.append(chunk, static_cast<std::size_t>(got));
    }

    std::string response;
    if (error) {
        response = error_response(status_for(error));
    } else if (parser.get().method_string() != "GET") {
        response = error_response(http::status::not_implemented);
    } else {
        const auto target = parser.get().target();
        response = route(std::string_view(target.data(), target.size()), data);
    }
    if (send_all(fd, response)) {
        linger_and_close(fd);
    }
}

void dispatch(int fd, const std::shared_ptr<CheckoutData>& data) noexcept {
    if (data->open_requests.fetch_add(1) >= MockCheckoutSession::MAX_OPEN_REQUESTS) {
        data->open_requests.fetch_sub(1);
        ::close(fd);
        return;
    }
    try {
        std::thread([fd, data] {
            try {
                answer_connection(fd, *data);
            } catch (...) {
                // One failed request ends only its own thread.
            }
            ::close(fd);
            data->open_requests.fetch_sub(1);
        }).detach();
    } catch (...) {
        data->open_requests.fetch_sub(1);
        ::close(fd);
    }
}

// Waits on the wake pipe only, so that an accept failure such as running out of descriptors does not
// spin. Returns true when woken.
bool pause_unless_woken(const Listener& listener) {
    pollfd wake{listener.wake_read, POLLIN, 0};
    return ::poll(&wake, 1, static_cast<int>(ACCEPT_BACKOFF.count())) > 0;
}

// The accept loop. Ends when the wake pipe becomes readable, closing the listening socket itself.
void serve(Listener& listener, const std::shared_ptr<CheckoutData>& data) noexcept {
    for (;;) {
        pollfd fds[2] = {{listener.listen_fd, POLLIN, 0}, {listener.wake_read, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (pause_unless_woken(listener)) {
                break;
            }
            continue;
        }
        if (fds[1].revents != 0) {
            break;
        }
        if (fds[0].revents == 0) {
            continue;
        }
        const int fd = ::accept4(listener.listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            dispatch(fd, data);
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED) {
            if (pause_unless_woken(listener)) {
                break;
            }
        }
    }
    listener.close_listener();
}

}  // namespace

MockCheckoutSession::MockCheckoutSession(std::string product_name, std::string price,
                                         std::chrono::milliseconds read_timeout)
    : _data(std::make_shared<CheckoutData>(make_token(), std::move(product_name), std::move(price),
                                           checked_timeout(read_timeout))),
      _server(open_listener()) {
    _url = "http://" + _server->host + ":" + std::to_string(_server->port) + "/" + _data->token;
}

MockCheckoutSession::~MockCheckoutSession() {
    close();
}

std::string MockCheckoutSession::start() {
    if (_closed) {
        throw std::logic_error("The demo checkout has already been closed.");
    }
    if (_started) {
        return _url;
    }
    std::promise<void> done;
    std::future<void> done_future = done.get_future();
    try {
        _thread = std::thread([server = _server, data = _data, done = std::move(done)]() mutable {
            serve(*server, data);
            done.set_value();
        });
    } catch (const std::system_error& failure) {
        throw IoError(failure.code().message());
    }
    _thread_done = std::move(done_future);
    _started = true;
    return _url;
}

void MockCheckoutSession::close() noexcept {
    if (_closed) {
        return;
    }
    _closed = true;
    if (!_started) {
        // No loop ever ran, so there is nobody to ask; just release the port.
        _server->close_listener();
        return;
    }
    // The loop closes the listening socket before it signals, so once it has signalled the address
    // refuses connections. Its only blocking call is the poll that the wake byte ends, so this takes
    // well under a millisecond; the bound keeps the UI responsive if the system stalls the thread.
    _server->wake();
    if (_thread_done.wait_for(CLOSE_WAIT) == std::future_status::ready) {
        _thread.join();
    } else {
        _thread.detach();
    }
}

bool MockCheckoutSession::completed() const noexcept {
    return _data->completed.load(std::memory_order_acquire);
}

const std::string& MockCheckoutSession::token() const noexcept {
    return _data->token;
}

const std::string& MockCheckoutSession::product_name() const noexcept {
    return _data->product_name;
}

const std::string& MockCheckoutSession::price() const noexcept {
    return _data->price;
}

}  // namespace kelvara
