#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace kelvara {

namespace checkout_detail {
struct CheckoutData;
struct Listener;
}  // namespace checkout_detail

// A one-time HTTP/1.0 server on 127.0.0.1 for one demo checkout. It serves the checkout page at
// "/{token}" and raises the completion flag when "/{token}/complete" is requested.
//
// Threads: the owner (the UI thread) constructs, starts, polls and closes the session. start() runs
// the serving loop on a background thread: it accepts connections and reads their requests without
// blocking, and every complete request is answered on a detached thread of its own. Those threads
// share ownership of the token, product name, price and completion flag, so a request still being
// answered after close() (or after the session is gone) never touches freed memory. Each connection
// has a read deadline, and an idle one holds no thread at all.
class MockCheckoutSession {
public:
    // How long a connection may take to deliver its whole request before it is dropped.
    static constexpr std::chrono::milliseconds DEFAULT_READ_TIMEOUT{5000};
    // Connections whose request is still being read; a further one makes the oldest give way.
    static constexpr std::size_t MAX_WAITING_CONNECTIONS = 256;
    // Request threads answering at the same time; beyond that the serving thread answers itself.
    static constexpr int MAX_ANSWER_THREADS = 32;
    // Limits on what a request may send; larger requests get 431 or 413.
    static constexpr std::size_t MAX_HEADER_BYTES = 8 * 1024;
    static constexpr std::size_t MAX_BODY_BYTES = 16 * 1024;

    // Makes the token and binds a listening socket to 127.0.0.1 on a port chosen by the system.
    // Nothing is answered before start(); connections wait in the system's queue.
    // Throws IoError when the system refuses the socket, the bind or the listen, and
    // std::invalid_argument for a read timeout that is not positive.
    MockCheckoutSession(std::string product_name, std::string price,
                        std::chrono::milliseconds read_timeout = DEFAULT_READ_TIMEOUT);
    ~MockCheckoutSession();

    MockCheckoutSession(const MockCheckoutSession&) = delete;
    MockCheckoutSession& operator=(const MockCheckoutSession&) = delete;
    MockCheckoutSession(MockCheckoutSession&&) = delete;
    MockCheckoutSession& operator=(MockCheckoutSession&&) = delete;

    // "http://127.0.0.1:{port}/{token}".
    const std::string& url() const noexcept { return _url; }

    // Starts serving and returns url(). A second call only returns url(). Throws IoError when the
    // serving thread cannot be started, and std::logic_error after close().
    std::string start();

    // Stops serving and releases the port, which then refuses connections. Every connection whose
    // request has not been answered yet is ended: nothing is answered after close(). Safe to call any
    // number of times and without start(). Blocks for at most about 2 seconds.
    void close() noexcept;

    // Whether the completion request has arrived; never waits. Stays readable after close().
    bool completed() const noexcept;

    const std::string& token() const noexcept;
    const std::string& product_name() const noexcept;
    const std::string& price() const noexcept;

private:
    std::shared_ptr<checkout_detail::CheckoutData> _data;
    std::shared_ptr<checkout_detail::Listener> _server;
    std::string _url;
    std::thread _thread;
    std::future<void> _thread_done;
    bool _closed = false;
    bool _started = false;
};

}  // namespace kelvara
