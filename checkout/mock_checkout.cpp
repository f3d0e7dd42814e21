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
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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
    std::atomic<int> answering{0};  // request threads under way

    // Set by close(). A request thread decides on its answer (and raises the flag) under the lock
    // and only while this is false, so once close() has set it nothing more is answered.
    std::mutex answer_mutex;
    bool closed = false;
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

// An answer to HEAD keeps its headers, Content-Length included, and leaves out the document.
std::string render_response(http::status status, std::string_view content, bool with_body = true) {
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
    if (with_body) {
        response += document;
    }
    return response;
}

std::string error_response(http::status status, bool with_body) {
    std::string content = "<h1>";
    content += std::to_string(static_cast<unsigned>(status));
    content += ' ';
    content += reason(status);
    content += "</h1>";
    return render_response(status, content, with_body);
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

// ---- Reading requests ------------------------------------------------------------------------------
//
// The serving thread reads every waiting connection itself, without blocking, and hands each complete
// request to a thread of its own for the answer. An idle connection therefore costs a descriptor, not
// a thread: a crowd of silent clients can neither exhaust threads nor keep a fresh request waiting.

using Parser = http::request_parser<http::string_body>;

constexpr std::string_view HEAD_START = "HEAD ";

struct Connection {
    int fd = -1;
    Clock::time_point deadline;  // the whole request must have arrived by then
    std::unique_ptr<Parser> parser;
    std::string unparsed;
    std::string method_start;  // the first bytes received, enough to tell "HEAD " from the rest
    bool received_any = false;
};

enum class ReadState { Waiting, Complete, Dropped };

Connection open_connection(int fd, const CheckoutData& data) {
    Connection connection;
    connection.fd = fd;
    connection.deadline = Clock::now() + data.read_timeout;
    connection.parser = std::make_unique<Parser>();
    connection.parser->header_limit(static_cast<std::uint32_t>(MockCheckoutSession::MAX_HEADER_BYTES));
    connection.parser->body_limit(MockCheckoutSession::MAX_BODY_BYTES);
    connection.parser->eager(true);
    return connection;
}

// Feeds buffered bytes to the parser. Returns true when the request is complete or broken.
bool parse_buffered(Connection& connection, beast::error_code& error) {
    Parser& parser = *connection.parser;
    while (!connection.unparsed.empty() && !parser.is_done()) {
        const std::size_t used = parser.put(
            boost::asio::const_buffer(connection.unparsed.data(), connection.unparsed.size()), error);
        connection.unparsed.erase(0, used);
        if (error == http::error::need_more) {
            error = {};
            break;
        }
        if (error || used == 0) {
            break;
        }
    }
    return error || parser.is_done();
}

// Reads whatever has arrived, without waiting.
ReadState read_available(Connection& connection, beast::error_code& error) {
    char chunk[4096];
    // A bounded number of reads per wake-up keeps one fast sender from starving the others.
    for (int round = 0; round < 16; ++round) {
        const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return (errno == EAGAIN || errno == EWOULDBLOCK) ? ReadState::Waiting : ReadState::Dropped;
        }
        if (got == 0) {
            if (!connection.received_any) {
                return ReadState::Dropped;  // left without a word
            }
            connection.parser->put_eof(error);
            if (!error && !connection.parser->is_done()) {
                error = http::error::partial_message;
            }
            return ReadState::Complete;
        }
        connection.received_any = true;
        connection.unparsed.append(chunk, static_cast<std::size_t>(got));
        if (connection.method_start.size() < HEAD_START.size()) {
            connection.method_start.append(chunk, std::min(HEAD_START.size() - connection.method_start.size(),
                                                           static_cast<std::size_t>(got)));
        }
        if (parse_buffered(connection, error)) {
            return ReadState::Complete;
        }
        // The parser bounds the header and the body; this bounds what it has not taken yet.
        if (connection.unparsed.size() > MockCheckoutSession::MAX_HEADER_BYTES + sizeof chunk) {
            error = http::error::buffer_overflow;
            return ReadState::Complete;
        }
    }
    return ReadState::Waiting;
}

// ---- Answering -------------------------------------------------------------------------------------

http::status status_for_error(const beast::error_code& error) {
    if (error == http::error::header_limit) {
        return http::status::request_header_fields_too_large;
    }
    if (error == http::error::body_limit) {
        return http::status::payload_too_large;
    }
    return http::status::bad_request;
}

// What a request thread needs: the socket and what was asked, copied out of the parser.
struct Request {
    int fd;
    std::optional<http::status> failure;  // the request could not be read
    bool is_get = false;
    bool is_head = false;  // also for a broken request that began as HEAD: its answer has no body
    std::string target;
};

Request take_request(Connection& connection, const beast::error_code& error) {
    Request request{connection.fd, std::nullopt, false, false, {}};
    const auto& message = connection.parser->get();
    // The method is known from the request line when that was parsed, else from the bytes as sent
    // (a header too large to parse still came from a HEAD request).
    request.is_head = message.method() == http::verb::head || connection.method_start == HEAD_START;
    if (error) {
        request.failure = status_for_error(error);
    } else {
        request.is_get = message.method_string() == "GET";
        request.target.assign(message.target().data(), message.target().size());
    }
    connection.fd = -1;
    return request;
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

// Ends our side, then reads what the client still sends until it closes too (or the time is up), so
// that closing does not reset the connection before the client has read the answer.
void linger_and_close(int fd, std::chrono::milliseconds linger) {
    ::shutdown(fd, SHUT_WR);
    const auto deadline = Clock::now() + linger;
    char sink[4096];
    std::size_t drained = 0;
    while (drained < LINGER_BYTES) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{fd, POLLIN, 0};
        if (left <= 0ms || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t got = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
        if (got <= 0 && !(got < 0 && (errno == EINTR || errno == EAGAIN))) {
            break;
        }
        drained += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    ::close(fd);
}

void answer(const Request& request, CheckoutData& data, std::chrono::milliseconds linger) {
    std::string response;
    {
        const std::lock_guard lock(data.answer_mutex);
        if (data.closed) {
            ::close(request.fd);  // the checkout has ended: hang up without a word
            return;
        }
        if (request.failure) {
            response = error_response(*request.failure, !request.is_head);
        } else if (!request.is_get) {
            response = error_response(http::status::not_implemented, !request.is_head);
        } else {
            response = route(request.target, data);
        }
    }
    timeval send_timeout{};
    send_timeout.tv_sec = static_cast<time_t>(data.read_timeout.count() / 1000);
    send_timeout.tv_usec = static_cast<suseconds_t>((data.read_timeout.count() % 1000) * 1000);
    ::setsockopt(request.fd, SOL_SOCKET, SO_SNDTIMEO, &send_timeout, sizeof send_timeout);
    const int flags = ::fcntl(request.fd, F_GETFL);
    ::fcntl(request.fd, F_SETFL, flags & ~O_NONBLOCK);
    if (send_all(request.fd, response)) {
        linger_and_close(request.fd, linger);
    } else {
        ::close(request.fd);
    }
}

// Every request is answered on a thread of its own. When too many answers are under way, the serving
// thread answers itself, without lingering, so that nothing is ever refused for want of a thread.
void dispatch(const Request& request, const std::shared_ptr<CheckoutData>& data) noexcept {
    if (data->answering.fetch_add(1) < MockCheckoutSession::MAX_ANSWER_THREADS) {
        try {
            std::thread([request, data] {
                try {
                    answer(request, *data, LINGER_TIME);
                } catch (...) {
                    ::close(request.fd);  // one failed answer ends only its own thread
                }
                data->answering.fetch_sub(1);
            }).detach();
            return;
        } catch (...) {
        }
    }
    data->answering.fetch_sub(1);
    try {
        answer(request, *data, 0ms);
    } catch (...) {
        ::close(request.fd);
    }
}

// ---- The serving loop ------------------------------------------------------------------------------

void drop(Connection& connection) noexcept {
    close_fd(connection.fd);
}

// Accepts what is waiting. The oldest waiting connection gives way when the limit is reached, so a
// fresh request is always read. Returns false when accepting has to pause: the system refuses for
// want of descriptors or memory and no waiting connection can give way, so trying again at once
// would only spin.
bool accept_waiting(int listen_fd, std::vector<Connection>& connections, const CheckoutData& data) {
    for (int accepted = 0; accepted < 64; ++accepted) {
        const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK) {
                return true;
            }
            if (error == EINTR || error == ECONNABORTED) {
                continue;  // that one connection is gone; the next may be fine
            }
            if ((error == EMFILE || error == ENFILE) && !connections.empty()) {
                drop(connections.front());
                connections.erase(connections.begin());
                continue;
            }
            return false;
        }
        if (connections.size() >= MockCheckoutSession::MAX_WAITING_CONNECTIONS) {
            drop(connections.front());
            connections.erase(connections.begin());
        }
        connections.push_back(open_connection(fd, data));
    }
    return true;
}

// Waits on the wake pipe only, so that a failing poll does not spin. Returns true when woken.
bool pause_unless_woken(const Listener& listener) {
    pollfd wake{listener.wake_read, POLLIN, 0};
    return ::poll(&wake, 1, static_cast<int>(ACCEPT_BACKOFF.count())) > 0;
}

// Milliseconds from now until `when`, as poll() takes them.
int poll_timeout(Clock::time_point when, Clock::time_point now) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - now);
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 60'000));
}

// Reads and dispatches requests until woken by close(). Then the address stops answering at once, and
// every connection still being read is ended unanswered: the checkout is over.
void serve(Listener& listener, const std::shared_ptr<CheckoutData>& data) noexcept {
    std::vector<Connection> connections;
    std::vector<pollfd> fds;
    // When the system has no descriptor for another connection and none can give way, the listening
    // socket is left out of the poll for a moment: it would report the same connection again at once.
    auto accept_resumes = Clock::time_point::min();
    constexpr std::size_t first = 2;
    for (;;) {
        const bool accepting = Clock::now() >= accept_resumes;
        fds.clear();
        fds.push_back({accepting ? listener.listen_fd : -1, POLLIN, 0});  // poll skips a negative fd
        fds.push_back({listener.wake_read, POLLIN, 0});
        auto wake_at = accepting ? Clock::time_point::max() : accept_resumes;
        for (const Connection& connection : connections) {
            fds.push_back({connection.fd, POLLIN, 0});
            wake_at = std::min(wake_at, connection.deadline);
        }
        const int timeout = wake_at == Clock::time_point::max() ? -1 : poll_timeout(wake_at, Clock::now());
        const int ready = ::poll(fds.data(), fds.size(), timeout);
        if (ready < 0 && errno != EINTR) {
            // Nothing sensible is left to wait on; give up the connections rather than spin.
            std::for_each(connections.begin(), connections.end(), drop);
            connections.clear();
            if (pause_unless_woken(listener)) {
                break;
            }
            continue;
        }
        if (ready > 0 && fds[1].revents != 0) {
            break;
        }
        const auto now = Clock::now();
        for (std::size_t i = connections.size(); i-- > 0;) {
            Connection& connection = connections[i];
            const short events = ready > 0 ? fds[first + i].revents : short{0};
            bool finished = false;
            if (events != 0) {
                beast::error_code error;
                const ReadState state = read_available(connection, error);
                if (state == ReadState::Complete) {
                    dispatch(take_request(connection, error), data);
                    finished = true;
                } else if (state == ReadState::Dropped) {
                    drop(connection);
                    finished = true;
                }
            }
            if (!finished && now >= connection.deadline) {
                drop(connection);  // too slow: dropped without an answer
                finished = true;
            }
            if (finished) {
                connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (accepting && ready > 0 && fds[0].revents != 0 &&
            !accept_waiting(listener.listen_fd, connections, *data)) {
            accept_resumes = now + ACCEPT_BACKOFF;
        }
    }
    listener.close_listener();
    std::for_each(connections.begin(), connections.end(), drop);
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
    {
        // From here on request threads answer nothing, whichever connection they came from.
        const std::lock_guard lock(_data->answer_mutex);
        _data->closed = true;
    }
    // The loop closes the listening socket and every connection it is reading before it signals, so
    // once it has signalled the address refuses connections and nothing open is left. Its only
    // blocking call is the poll that the wake byte ends, so this takes well under a millisecond; the
    // bound keeps the UI responsive if the system stalls the thread.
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
