#include "checkout/mock_checkout.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "progress/errors.hpp"
#include "tests/checkout/thread_count.hpp"

namespace {

using kelvara::MockCheckoutSession;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// ---- A raw client: sends bytes as given, reads the answer as received ---------------------------

unsigned port_of(const MockCheckoutSession& session) {
    std::smatch match;
    const std::string& url = session.url();
    if (!std::regex_match(url, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/.*)"))) {
        ADD_FAILURE() << "unexpected url " << url;
        return 0;
    }
    return static_cast<unsigned>(std::stoul(match[1]));
}

// Connects to 127.0.0.1:port; returns the socket, or -errno when the connection fails.
int try_connect(unsigned port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -errno;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    return fd;
}

class Client {
public:
    explicit Client(unsigned port) : _fd(try_connect(port)) {
        if (_fd < 0) {
            throw std::system_error(-_fd, std::system_category(), "connect");
        }
    }
    ~Client() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // False when the server has already closed the connection.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    void finish_sending() { ::shutdown(_fd, SHUT_WR); }

    // Everything the server sends until it closes or resets the connection; nothing when the limit
    // passes first.
    std::optional<std::string> read_to_end(std::chrono::milliseconds limit = 10s) {
        const auto deadline = Clock::now() + limit;
        std::string received;
        char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd readable{_fd, POLLIN, 0};
            if (left <= 0ms || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            const ssize_t got = ::recv(_fd, buffer, sizeof buffer, 0);
            if (got < 0 && errno != ECONNRESET) {
                return std::nullopt;
            }
            if (got <= 0) {
                return received;
            }
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    int _fd;
};

std::string round_trip(unsigned port, std::string_view request) {
    Client client(port);
    EXPECT_TRUE(client.send(request));
    auto answer = client.read_to_end();
    EXPECT_TRUE(answer.has_value()) << "no complete answer to " << request;
    return answer.value_or("");
}

std::string get_request(std::string_view target) {
    return "GET " + std::string(target) + " HTTP/1.0\r\nHost: 127.0.0.1\r\nUser-Agent: test\r\n\r\n";
}

struct Answer {
    std::string status_line;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

Answer parse_answer(const std::string& raw) {
    Answer answer;
    const auto head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos) {
        ADD_FAILURE() << "no end of headers in: " << raw;
        return answer;
    }
    answer.body = raw.substr(head_end + 4);
    std::size_t line_start = 0;
    bool first = true;
    while (line_start < head_end) {
        const auto line_end = raw.find("\r\n", line_start);
        const std::string line = raw.substr(line_start, line_end - line_start);
        if (first) {
            answer.status_line = line;
            first = false;
        } else {
            const auto colon = line.find(": ");
            EXPECT_NE(colon, std::string::npos) << line;
            answer.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
        }
        line_start = line_end + 2;
    }
    return answer;
}

std::vector<std::string> header_names(const Answer& answer) {
    std::vector<std::string> names;
    for (const auto& header : answer.headers) {
        names.push_back(header.first);
    }
    return names;
}

std::string header(const Answer& answer, const std::string& name) {
    for (const auto& [key, value] : answer.headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

// An IMF-fixdate in GMT whose weekday matches its date, within a minute of now.
void expect_http_date(const std::string& value) {
    static const std::regex FORMAT(
        R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), (\d{2}) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) )"
        R"((\d{4}) (\d{2}):(\d{2}):(\d{2}) GMT$)");
    static const std::string MONTHS = "JanFebMarAprMayJunJulAugSepOctNovDec";
    static const char* const DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::smatch match;
    ASSERT_TRUE(std::regex_match(value, match, FORMAT)) << value;
    std::tm fields{};
    fields.tm_mday = std::stoi(match[2]);
    fields.tm_mon = static_cast<int>(MONTHS.find(match[3].str()) / 3);
    fields.tm_year = std::stoi(match[4]) - 1900;
    fields.tm_hour = std::stoi(match[5]);
    fields.tm_min = std::stoi(match[6]);
    fields.tm_sec = std::stoi(match[7]);
    const std::time_t stamp = ::timegm(&fields);
    std::tm check{};
    ::gmtime_r(&stamp, &check);
    EXPECT_EQ(DAYS[check.tm_wday], match[1].str()) << value;
    EXPECT_EQ(check.tm_mday, std::stoi(match[2])) << "not a real date: " << value;
    EXPECT_LE(std::abs(std::difftime(stamp, std::time(nullptr))), 60.0) << value;
}

// ---- The documents, written out in full -----------------------------------------------------------

const std::string DOCUMENT_START =
    "<!doctype html><html lang=\"en\"><meta charset=\"utf-8\"><meta name=\"viewport\" "
    "content=\"width=device-width, initial-scale=1\"><title>Kelvara \xC2\xB7 Demo Checkout</title><body "
    "style=\"font:16px Segoe UI,sans-serif;max-width:640px;margin:12vh auto;padding:24px;color:#203128\">";
const std::string DOCUMENT_END = "</body></html>";

std::string document(const std::string& content) {
    return DOCUMENT_START + content + DOCUMENT_END;
}

const std::string EXPIRED_DOCUMENT = document("<h1>Checkout link expired</h1>");
const std::string COMPLETION_DOCUMENT =
    document("<h1>Demo checkout complete</h1><p>No payment was sent. You can return to Kelvara.</p>");

// Every escape at once; an "&" escaped after the others would turn "&lt;" into "&amp;lt;".
const std::string TRICKY_NAME = "Tom & \"Jerry\" <x> 'Pro'";
const std::string TRICKY_PRICE = "<$10.00>";

std::string checkout_document(const std::string& token) {
    return document(
        "<h1>PayPal checkout \xC2\xB7 DEMO</h1><h2>Tom &amp; &quot;Jerry&quot; &lt;x&gt; &#x27;Pro&#x27;</h2>"
        "<p>Test amount: &lt;$10.00&gt; USD</p><p>This mock page does not contact PayPal, collect payment "
        "details, or charge money.</p><a href=\"/" +
        token + "/complete\">Simulate successful payment</a>");
}

// ---- Answers of the running server -----------------------------------------------------------------

class RunningCheckout : public ::testing::Test {
protected:
    void SetUp() override {
        session.start();
        port = port_of(session);
    }

    std::string get(const std::string& target) { return round_trip(port, get_request(target)); }

    MockCheckoutSession session{TRICKY_NAME, TRICKY_PRICE};
    unsigned port = 0;
};

TEST_F(RunningCheckout, AnswersTheThreeRoutesByteForByte) {
    const std::string& token = session.token();
    struct Case {
        std::string target;
        std::string status_line;
        std::string document;
        bool completed_after;
    };
    // The completion comes last: it raises the flag for good.
    const std::vector<Case> cases = {
        {"/favicon.ico", "HTTP/1.0 404 Not Found", EXPIRED_DOCUMENT, false},
        {"/" + token, "HTTP/1.0 200 OK", checkout_document(token), false},
        {"/" + token + "/complete", "HTTP/1.0 200 OK", COMPLETION_DOCUMENT, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string raw = get(c.target);
        const Answer answer = parse_answer(raw);
        const std::string date = header(answer, "Date");
        expect_http_date(date);
        const std::string expected = c.status_line + "\r\nServer: Kelvara\r\nDate: " + date +
                                     "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                     std::to_string(c.document.size()) +
                                     "\r\nCache-Control: no-store\r\n\r\n" + c.document;
        EXPECT_EQ(raw, expected);
        EXPECT_EQ(session.completed(), c.completed_after);
    }
}

TEST_F(RunningCheckout, OnlyTheExactCompletionTargetRaisesTheFlag) {
    const std::string& token = session.token();
    std::string other_token(token.size(), 'A');
    if (other_token == token) {
        other_token.assign(token.size(), 'B');
    }
    std::string other_case = token;
    for (char& c : other_case) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c)
                                                                              : std::toupper(c));
        }
    }
    const std::vector<std::string> targets = {
        "/",
        "/favicon.ico",
        "/" + token + "?",
        "/" + token + "?utm=1",
        "/" + token + "/",
        "/" + token + "/complete?x=1",
        "/" + token + "/complete/",
        "/" + token + "%2Fcomplete",
        "/" + token + "/COMPLETE",
        "/" + other_token,
        "/" + other_token + "/complete",
        "/" + other_case + "/complete",
        "/" + token.substr(1),
        token + "/complete",
        "http://127.0.0.1:" + std::to_string(port) + "/" + token + "/complete",
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        const Answer answer = parse_answer(get(target));
        EXPECT_EQ(answer.status_line, "HTTP/1.0 404 Not Found");
        EXPECT_EQ(answer.body, EXPIRED_DOCUMENT);
    }
    EXPECT_FALSE(session.completed());

    const Answer page = parse_answer(get("//" + token));
    EXPECT_EQ(page.status_line, "HTTP/1.0 200 OK");
    EXPECT_EQ(page.body, checkout_document(token));
    EXPECT_FALSE(session.completed());

    const Answer done = parse_answer(get("///" + token + "/complete"));
    EXPECT_EQ(done.status_line, "HTTP/1.0 200 OK");
    EXPECT_EQ(done.body, COMPLETION_DOCUMENT);
    EXPECT_TRUE(session.completed());
}

TEST_F(RunningCheckout, RepeatedCompletionAnswersAgainAndTheFlagOutlivesClose) {
    const std::string target = "/" + session.token() + "/complete";
    for (int i = 0; i < 2; ++i) {
        const Answer answer = parse_answer(get(target));
        EXPECT_EQ(answer.status_line, "HTTP/1.0 200 OK");
        EXPECT_EQ(answer.body, COMPLETION_DOCUMENT);
        EXPECT_TRUE(session.completed());
    }
    session.close();
    EXPECT_TRUE(session.completed());
}

TEST_F(RunningCheckout, OtherMethodsAndBadRequestsGetErrorAnswersAndNeverRaiseTheFlag) {
    const std::string complete = "/" + session.token() + "/complete";
    struct Case {
        std::string name;
        std::string request;
        std::string status_line;
        bool half_close = false;
    };
    const std::vector<Case> cases = {
        {"post", "POST " + complete + " HTTP/1.0\r\nContent-Length: 3\r\n\r\na=b",
         "HTTP/1.0 501 Not Implemented"},
        {"lower-case get", "get " + complete + " HTTP/1.0\r\n\r\n", "HTTP/1.0 501 Not Implemented"},
        {"delete", "DELETE " + complete + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.0 501 Not Implemented"},
        {"garbage", "\x01\x02 garbage\r\n\r\n", "HTTP/1.0 400 Bad Request"},
        {"no version", "GET " + complete + "\r\n\r\n", "HTTP/1.0 400 Bad Request"},
        {"bad header line", "GET " + complete + " HTTP/1.0\r\nno colon here\r\n\r\n",
         "HTTP/1.0 400 Bad Request"},
        {"cut short", "GET " + complete + " HTTP/1.0\r\nHost: x", "HTTP/1.0 400 Bad Request", true},
        {"header too large",
         "GET " + complete + " HTTP/1.0\r\nX-Fill: " + std::string(32 * 1024, 'a') + "\r\n\r\n",
         "HTTP/1.0 431 Request Header Fields Too Large"},
        {"many header lines",
         [&] {
             std::string request = "GET " + complete + " HTTP/1.0\r\n";
             for (int i = 0; i < 2000; ++i) {
                 request += "X-" + std::to_string(i) + ": 1\r\n";
             }
             return request + "\r\n";
         }(),
         "HTTP/1.0 431 Request Header Fields Too Large"},
        {"body too large", "GET " + complete + " HTTP/1.0\r\nContent-Length: 1000000\r\n\r\n",
         "HTTP/1.0 413 Payload Too Large"},
        // An answer to HEAD has no body, whatever its status.
        {"head", "HEAD " + complete + " HTTP/1.0\r\n\r\n", "HTTP/1.0 501 Not Implemented"},
        {"head of the page", "HEAD /" + session.token() + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.0 501 Not Implemented"},
        {"head, bad header line", "HEAD " + complete + " HTTP/1.0\r\nno colon here\r\n\r\n",
         "HTTP/1.0 400 Bad Request"},
        {"head, header too large",
         "HEAD " + complete + " HTTP/1.0\r\nX-Fill: " + std::string(32 * 1024, 'a') + "\r\n\r\n",
         "HTTP/1.0 431 Request Header Fields Too Large"},
        {"head, body too large", "HEAD " + complete + " HTTP/1.0\r\nContent-Length: 1000000\r\n\r\n",
         "HTTP/1.0 413 Payload Too Large"},
    };
    // The length of each status's document, from the answers with a body, for the HEAD answers.
    std::map<std::string, std::size_t> document_length;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client client(port);
        ASSERT_TRUE(client.send(c.request));
        if (c.half_close) {
            client.finish_sending();
        }
        const auto raw = client.read_to_end();
        ASSERT_TRUE(raw.has_value());
        const Answer answer = parse_answer(*raw);
        EXPECT_EQ(answer.status_line, c.status_line);
        const std::vector<std::string> names = {"Server", "Date", "Content-Type", "Content-Length",
                                                "Cache-Control"};
        EXPECT_EQ(header_names(answer), names);
        if (c.request.rfind("HEAD ", 0) == 0) {
            EXPECT_EQ(answer.body, "");
            ASSERT_EQ(document_length.count(c.status_line), 1u);
            EXPECT_EQ(header(answer, "Content-Length"), std::to_string(document_length[c.status_line]));
        } else {
            EXPECT_EQ(header(answer, "Content-Length"), std::to_string(answer.body.size()));
            EXPECT_GT(answer.body.size(), 0u);
            document_length[c.status_line] = answer.body.size();
        }
        EXPECT_FALSE(session.completed());
    }
    // The server is still serving after all of that.
    EXPECT_EQ(parse_answer(get("/" + session.token())).status_line, "HTTP/1.0 200 OK");
}

// ---- Token and address ----------------------------------------------------------------------------

TEST(MockCheckoutIdentity, UrlCarriesTheLoopbackPortAndAFreshUrlSafeToken) {
    MockCheckoutSession first("Files & Folders Pack", "$10.00");
    MockCheckoutSession second("Files & Folders Pack", "$10.00");
    const std::regex url_form(R"(http://127\.0\.0\.1:([1-9]\d*)/([A-Za-z0-9_-]{32}))");
    std::smatch first_match;
    std::smatch second_match;
    ASSERT_TRUE(std::regex_match(first.url(), first_match, url_form)) << first.url();
    ASSERT_TRUE(std::regex_match(second.url(), second_match, url_form)) << second.url();
    EXPECT_EQ(first_match[2], first.token());
    EXPECT_NE(first.token(), second.token());
    EXPECT_NE(first_match[1], second_match[1]);
    EXPECT_EQ(first.start(), first.url());
    EXPECT_EQ(first.product_name(), "Files & Folders Pack");
    EXPECT_EQ(first.price(), "$10.00");
    EXPECT_FALSE(first.completed());

    std::set<std::string> tokens;
    for (int i = 0; i < 200; ++i) {
        MockCheckoutSession session("x", "$1.00");
        ASSERT_TRUE(std::regex_match(session.token(), std::regex("[A-Za-z0-9_-]{32}"))) << session.token();
        tokens.insert(session.token());
    }
    EXPECT_EQ(tokens.size(), 200u);
}

// ---- Lifecycle --------------------------------------------------------------------------------------

TEST(MockCheckoutLifecycle, WaitingConnectionsAreAnsweredOnceStarted) {
    MockCheckoutSession session("Pro", "$5.00");
    const unsigned port = port_of(session);
    Client early(port);
    ASSERT_TRUE(early.send(get_request("/" + session.token() + "/complete")));
    EXPECT_FALSE(early.read_to_end(300ms).has_value()) << "answered before start()";
    EXPECT_FALSE(session.completed());
    session.start();
    const auto raw = early.read_to_end();
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(parse_answer(*raw).body, COMPLETION_DOCUMENT);
    EXPECT_TRUE(session.completed());
}

TEST(MockCheckoutLifecycle, CloseReleasesThePortWithOrWithoutStartAndIsIdempotent) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "started" : "never started");
        MockCheckoutSession session("Pro", "$5.00");
        const unsigned port = port_of(session);
        if (started) {
            session.start();
            EXPECT_EQ(parse_answer(round_trip(port, get_request("/"))).status_line, "HTTP/1.0 404 Not Found");
        } else {
            Client queued(port);  // accepted by the system's queue, though nothing answers yet
        }
        const auto before = Clock::now();
        session.close();
        session.close();
        EXPECT_LT(Clock::now() - before, 3s);
        EXPECT_EQ(try_connect(port), -ECONNREFUSED);
        EXPECT_FALSE(session.completed());
        EXPECT_THROW(session.start(), std::logic_error);
    }
}

// Connections that are open when the session closes are ended with it, whatever they had sent:
// nothing that arrives on them afterwards is answered, so a browser tab left open cannot complete a
// checkout that was cancelled. The session is destroyed at the end: under AddressSanitizer this also
// shows that nothing still running touches what went with it.
TEST(MockCheckoutLifecycle, CloseEndsEveryOpenConnectionSoNothingIsAnsweredAfterIt) {
    struct Case {
        std::string name;
        std::string before_close;  // sent while the session serves
        std::string after_close;   // the rest of the completion request
    };
    const std::string token_slot = "{token}";
    const std::vector<Case> cases = {
        {"idle", "", "GET /{token}/complete HTTP/1.0\r\n\r\n"},
        {"part of the request line", "GET /{token}", "/complete HTTP/1.0\r\n\r\n"},
        {"headers not finished", "GET /{token}/complete HTTP/1.0\r\nHost: 127.0.0.1\r\n", "\r\n"},
        {"body not finished", "GET /{token}/complete HTTP/1.0\r\nContent-Length: 4\r\n\r\nab", "cd"},
    };
    auto session = std::make_unique<MockCheckoutSession>("Pro", "$5.00");
    session->start();
    const unsigned port = port_of(*session);
    auto with_token = [&](std::string text) {
        for (auto at = text.find(token_slot); at != std::string::npos; at = text.find(token_slot)) {
            text.replace(at, token_slot.size(), session->token());
        }
        return text;
    };
    std::vector<std::unique_ptr<Client>> clients;
    for (const auto& c : cases) {
        clients.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(clients.back()->send(with_token(c.before_close)));
    }
    // Connections are accepted in order, so once this one is answered all of the above are open on
    // the server's side.
    EXPECT_EQ(parse_answer(round_trip(port, get_request("/"))).status_line, "HTTP/1.0 404 Not Found");

    const auto before = Clock::now();
    session->close();
    EXPECT_LT(Clock::now() - before, 3s);
    EXPECT_EQ(try_connect(port), -ECONNREFUSED);

    std::this_thread::sleep_for(200ms);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        clients[i]->send(with_token(cases[i].after_close));  // may fail: the server has hung up
        // Ended, not merely left waiting for the read deadline (5 s): the answer is an empty one now.
        EXPECT_EQ(clients[i]->read_to_end(1s), std::string());
    }
    EXPECT_FALSE(session->completed());
    session.reset();
}

// ---- Read deadline and connection limit ------------------------------------------------------------

TEST(MockCheckoutLimits, ClientsThatDoNotFinishTheirRequestInTimeAreDroppedUnanswered) {
    MockCheckoutSession session("Pro", "$5.00", 300ms);
    session.start();
    const unsigned port = port_of(session);
    const std::string complete = "/" + session.token() + "/complete";

    Client silent(port);
    Client partial(port);
    ASSERT_TRUE(partial.send("GET " + complete + " HTTP/1.0\r\n"));
    EXPECT_EQ(silent.read_to_end(), std::string());
    EXPECT_EQ(partial.read_to_end(), std::string());

    // A byte every 50 ms never leaves the socket idle for the timeout, yet the whole request must
    // still arrive within it.
    Client trickle(port);
    const std::string request =
        "GET " + complete + " HTTP/1.0\r\nX-Slow: " + std::string(200, 'a') + "\r\n\r\n";
    bool dropped = false;
    for (std::size_t i = 0; i < request.size() && !dropped; ++i) {
        if (!trickle.send(request.substr(i, 1))) {
            dropped = true;
            break;
        }
        const auto answer = trickle.read_to_end(50ms);
        if (answer.has_value()) {
            EXPECT_EQ(*answer, "");
            dropped = true;
        }
    }
    EXPECT_TRUE(dropped) << "a trickling client kept its connection for the whole request";
    EXPECT_FALSE(session.completed());
}

using kelvara::testing::thread_count;

// Idle connections hold no thread, and when there are too many the oldest gives way: a fresh
// request is answered however many clients sit silent.
TEST(MockCheckoutLimits, SilentCrowdsHoldNoThreadsAndNeverLockOutAFreshRequest) {
    MockCheckoutSession session("Pro", "$5.00", 5s);
    session.start();
    const unsigned port = port_of(session);
    const std::string page = get_request("/" + session.token());
    const int threads_before = thread_count();

    std::vector<std::unique_ptr<Client>> silent;
    for (std::size_t i = 0; i < MockCheckoutSession::MAX_WAITING_CONNECTIONS + 20; ++i) {
        silent.push_back(std::make_unique<Client>(port));
    }
    EXPECT_EQ(parse_answer(round_trip(port, page)).status_line, "HTTP/1.0 200 OK");
    EXPECT_LE(thread_count(), threads_before + 2);
    // The oldest silent clients were let go, unanswered, to make room.
    EXPECT_EQ(silent.front()->read_to_end(1s), std::string());
    EXPECT_FALSE(session.completed());
}

// Abuse from every side at once: malformed and oversized requests, silent connections and
// byte-at-a-time senders. Fresh requests keep being answered, threads stay bounded, nothing but the
// completion route raises the flag, and close() returns with all of it in flight.
TEST(MockCheckoutLimits, SurvivesAbuseAndClosesWithAllOfItInFlight) {
    auto session = std::make_unique<MockCheckoutSession>("Pro", "$5.00", 2s);
    session->start();
    const unsigned port = port_of(*session);
    const std::string token = session->token();
    const std::string page = get_request("/" + token);
    const int threads_before = thread_count();

    std::vector<std::unique_ptr<Client>> silent;
    for (int i = 0; i < 200; ++i) {
        silent.push_back(std::make_unique<Client>(port));
    }
    std::atomic<bool> stop{false};
    std::atomic<int> max_threads{0};
    std::thread watcher([&] {
        while (!stop) {
            max_threads = std::max(max_threads.load(), thread_count());
            std::this_thread::sleep_for(5ms);
        }
    });
    std::thread tricklers([&] {
        std::vector<std::unique_ptr<Client>> slow;
        for (int i = 0; i < 20; ++i) {
            slow.push_back(std::make_unique<Client>(port));
        }
        const std::string request =
            "GET /" + token + "/complete HTTP/1.0\r\nX-Slow: " + std::string(400, 's');
        for (std::size_t i = 0; i < request.size() && !stop; ++i) {
            for (auto& client : slow) {
                client->send(request.substr(i, 1));
            }
            std::this_thread::sleep_for(2ms);
        }
    });

    const std::string malformed[] = {
        "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n",  // a TLS hello
        "GET /" + token + "/complete HTTP/9.9\r\n\r\n",
        "GET\r\n\r\n",
        "GET /" + token + "/complete HTTP/1.0\r\nX-Big: " + std::string(20000, 'x') + "\r\n\r\n",
        "POST /" + token + "/complete HTTP/1.0\r\nContent-Length: 99999999\r\n\r\n" + std::string(20000, 'b'),
        "POST /" + token + "/complete HTTP/1.0\r\nContent-Length: 5\r\n\r\nhello",
        std::string(10000, '\0'),
    };
    int answered_fresh = 0;
    for (int i = 0; i < 500; ++i) {
        {
            Client client(port);
            client.send(malformed[static_cast<std::size_t>(i) % std::size(malformed)]);
            client.finish_sending();
            const auto raw = client.read_to_end(5s);
            ASSERT_TRUE(raw.has_value()) << "request " << i << " was left hanging";
            if (!raw->empty()) {
                EXPECT_NE(parse_answer(*raw).status_line, "HTTP/1.0 200 OK") << "request " << i;
            }
        }
        if (i % 50 == 0) {
            answered_fresh += parse_answer(round_trip(port, page)).status_line == "HTTP/1.0 200 OK" ? 1 : 0;
        }
    }
    EXPECT_EQ(answered_fresh, 10);
    EXPECT_FALSE(session->completed());

    const auto before = Clock::now();
    session.reset();
    EXPECT_LT(Clock::now() - before, 3s);
    EXPECT_EQ(try_connect(port), -ECONNREFUSED);
    stop = true;
    tricklers.join();
    watcher.join();
    // The serving loop, at most MAX_ANSWER_THREADS request threads, and this test's own helpers.
    EXPECT_LE(max_threads.load(), threads_before + 1 + MockCheckoutSession::MAX_ANSWER_THREADS + 2);
}

// ---- Construction failures --------------------------------------------------------------------------

int lowest_free_descriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
}

// Runs in a forked child (a death test), where no thread of another test can close descriptors
// behind our back. Lowers the descriptor limit so that the socket (extra 0) or the wake pipe after
// the bound socket (extra 1) cannot be made, and exits with 0 when construction threw the system's
// message and left no descriptor open.
[[noreturn]] void construct_under_descriptor_limit(int extra, const std::string& expected) {
    { MockCheckoutSession warm_up("x", "$1.00"); }
    const int lowest = lowest_free_descriptor();
    rlimit original{};
    ::getrlimit(RLIMIT_NOFILE, &original);
    rlimit tight = original;
    tight.rlim_cur = static_cast<rlim_t>(lowest + extra);
    ::setrlimit(RLIMIT_NOFILE, &tight);
    std::exception_ptr failure;
    try {
        MockCheckoutSession session("x", "$1.00");
    } catch (...) {
        failure = std::current_exception();
    }
    // The limit goes back before the exception is inspected: the sanitizers' runtime needs
    // descriptors of its own for that.
    ::setrlimit(RLIMIT_NOFILE, &original);
    std::string outcome = "no error";
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const kelvara::IoError& error) {
        outcome = error.what();
    } catch (const std::exception& error) {
        outcome = std::string("wrong exception type: ") + error.what();
    }
    const bool leaked = lowest_free_descriptor() != lowest;
    std::fprintf(stderr, "outcome: %s%s\n", outcome.c_str(), leaked ? " (descriptor left open)" : "");
    std::_Exit(outcome == expected && !leaked ? 0 : 1);
}

TEST(MockCheckoutConstructionDeathTest, SocketFailureThrowsIoErrorWithTheSystemMessageAndLeavesNothingOpen) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string too_many = std::system_category().message(EMFILE);
    EXPECT_EXIT(construct_under_descriptor_limit(0, too_many + ": 127.0.0.1"), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EXIT(construct_under_descriptor_limit(1, too_many), ::testing::ExitedWithCode(0), "");
}

double process_cpu_seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs in a forked child (a death test). A connection waits while the process has no descriptor left
// for it and no waiting connection to give way. The serving thread must wait for descriptors without
// burning the processor, and answer the connection once one is free again. Exits with 0 when it does.
[[noreturn]] void serve_without_descriptors(std::chrono::milliseconds window, double cpu_limit) {
    MockCheckoutSession session("x", "$1.00");
    session.start();
    const std::string request = get_request("/" + session.token());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_of(session)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::this_thread::sleep_for(100ms);  // the serving loop is waiting in poll
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int lowest = lowest_free_descriptor();
    rlimit original{};
    ::getrlimit(RLIMIT_NOFILE, &original);
    rlimit none_left = original;
    none_left.rlim_cur = static_cast<rlim_t>(lowest);
    ::setrlimit(RLIMIT_NOFILE, &none_left);

    // Nothing here may need a descriptor until the limit is back (the sanitizers' checks read
    // /proc). connect() needs none; the server's accept() fails for want of one.
    const bool connected =
        ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const double cpu_before = process_cpu_seconds();
    std::this_thread::sleep_for(window);
    const double cpu_used = process_cpu_seconds() - cpu_before;
    ::setrlimit(RLIMIT_NOFILE, &original);

    // With descriptors free again the waiting connection is served.
    ::send(client, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    pollfd readable{client, POLLIN, 0};
    while (::poll(&readable, 1, 5000) > 0) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    const bool answered = answer.rfind("HTTP/1.0 200 OK\r\n", 0) == 0;
    session.close();
    std::fprintf(stderr,
                 "connected: %d, CPU seconds in %lld ms: %.3f (limit %.3f), answered afterwards: %d\n",
                 connected, static_cast<long long>(window.count()), cpu_used, cpu_limit, answered);
    std::_Exit(connected && cpu_used <= cpu_limit && answered ? 0 : 1);
}

// A busy loop would use the whole window; waiting costs next to nothing. The limit is generous so
// that a slow or sanitized build is not mistaken for spinning.
TEST(MockCheckoutLimitsDeathTest, OutOfDescriptorsTheServingThreadWaitsInsteadOfSpinning) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(serve_without_descriptors(2000ms, 0.3), ::testing::ExitedWithCode(0), "");
}

}  // namespace
