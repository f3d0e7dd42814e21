#include "app/practice/practice_session.hpp"

#include <QMetaObject>
#include <QTimer>
#include <chrono>

#include "app/practice/test_report.hpp"

namespace kelvara {

namespace {

// The console takes what the program printed at most once a frame, so that a flood of output
// costs the window one update per frame instead of one per line.
constexpr int FRAME_MS = 16;

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PracticeSession::PracticeSession(std::string key) : key_(std::move(key)) {
    frame_timer_ = new QTimer(this);
    frame_timer_->setSingleShot(true);
    frame_timer_->setInterval(FRAME_MS);
    QObject::connect(frame_timer_, &QTimer::timeout, this, [this] { take_events(); });
}

PracticeSession::~PracticeSession() {
    // No event may arrive once the session is going: end the run and wait for its worker first.
    ++serial_;
    run_.reset();
}

void PracticeSession::start(PracticeRunner& runner, RunRequest request, Mode mode,
                            std::vector<QString> scripted_input,
                            std::function<void(const RunResult&)> finished, bool end_after_script) {
    if (running()) {
        return;
    }
    mode_ = mode;
    console_ = request.console;
    waiting_ = false;
    input_ended_ = false;
    printed_ = false;
    stop_sentence_.clear();
    scripted_.assign(scripted_input.begin(), scripted_input.end());
    end_after_script_ = end_after_script;
    finished_ = std::move(finished);
    transcript_.clear();
    ++transcript_serial_;
    report_ = request.run_tests ? std::make_unique<TestReportColours>() : nullptr;
    last_result.reset();
    trace.reset();
    trace_step = 0;
    explanation.clear();
    marked_line = 0;
    {
        std::lock_guard lock(inbox_->mutex);
        inbox_->events.clear();
    }
    const int serial = ++serial_;
    const std::shared_ptr<Inbox> inbox = inbox_;
    auto events = [this, inbox, serial](RunEvent event) {
        // On the runner's thread. The session waits for the run before it goes, so `this` is alive.
        std::lock_guard lock(inbox->mutex);
        inbox->events.push_back(std::move(event));
        if (!inbox->posted) {
            inbox->posted = true;
            QMetaObject::invokeMethod(
                this,
                [this, serial] {
                    if (serial != serial_ || frame_timer_->isActive()) {
                        return;
                    }
                    // The first output after a quiet frame shows at once; more within the same frame
                    // waits for the frame's end.
                    const qint64 since = last_take_.isValid() ? last_take_.elapsed() : FRAME_MS;
                    if (since >= FRAME_MS) {
                        take_events();
                    } else {
                        frame_timer_->start(static_cast<int>(FRAME_MS - since));
                    }
                },
                Qt::QueuedConnection);
        }
    };
    auto done = [this, serial](RunResult result) {
        QMetaObject::invokeMethod(
            this,
            [this, serial, result = std::move(result)]() mutable {
                if (serial == serial_) {
                    finish(std::move(result));
                }
            },
            Qt::QueuedConnection);
    };
    ++version_;
    run_ = runner.start(std::move(request), std::move(done), std::move(events), true);
    notify_state();
}

void PracticeSession::stop(const QString& sentence) {
    if (!running()) {
        return;
    }
    stop_sentence_ = sentence;
    run_->cancel();  // the result still arrives, with everything printed until now
}

void PracticeSession::send_line(const QString& line) {
    if (!input_open()) {
        return;
    }
    run_->send_input(utf8(line) + "\n");
    // Echoed after its prompt, as a terminal shows what is typed.
    add_pieces({{ConsolePiece::Kind::Input, line + QLatin1Char('\n')}});
}

void PracticeSession::end_input() {
    if (!input_open()) {
        return;
    }
    input_ended_ = true;
    run_->end_input();
    add_pieces({{ConsolePiece::Kind::Note, QStringLiteral("[end of input]\n")}});
    notify_state();
}

void PracticeSession::take_events() {
    last_take_.start();
    std::vector<RunEvent> events;
    {
        std::lock_guard lock(inbox_->mutex);
        events.swap(inbox_->events);
        inbox_->posted = false;
    }
    std::vector<ConsolePiece> pieces;
    // Neighbouring pieces of one kind become one.
    const auto add = [&pieces](ConsolePiece::Kind kind, const QString& text) {
        if (!pieces.empty() && pieces.back().kind == kind) {
            pieces.back().text += text;
        } else {
            pieces.push_back({kind, text});
        }
    };
    bool state = false;
    const auto kib = QString::number(static_cast<qulonglong>(RunLimits{}.output_bytes >> 10));
    for (RunEvent& event : events) {
        switch (event.kind) {
            case RunEvent::Kind::Out:
            case RunEvent::Kind::Err: {
                printed_ = printed_ || event.kind == RunEvent::Kind::Out;
                if (event.kind == RunEvent::Kind::Err && report_) {
                    for (ConsolePiece& piece : report_->take(from_utf8(event.text))) {
                        add(piece.kind, piece.text);
                    }
                } else {
                    add(event.kind == RunEvent::Kind::Out ? ConsolePiece::Kind::Out : ConsolePiece::Kind::Err,
                        from_utf8(event.text));
                }
                break;
            }
            case RunEvent::Kind::OutCut:
            case RunEvent::Kind::ErrCut:
                if (event.kind == RunEvent::Kind::ErrCut && report_) {
                    for (ConsolePiece& piece : report_->flush()) {
                        add(piece.kind, piece.text);
                    }
                }
                pieces.push_back(
                    {ConsolePiece::Kind::Note,
                     QStringLiteral("\n[the rest of the output was not shown: only the first %1 KiB of "
                                    "what a program prints are kept]\n")
                         .arg(kib)});
                break;
            case RunEvent::Kind::WaitingForInput:
                waiting_ = true;
                state = true;
                break;
            case RunEvent::Kind::InputRead:
                waiting_ = false;
                state = true;
                break;
        }
    }
    add_pieces(std::move(pieces));
    if (waiting_ && input_open()) {
        if (!scripted_.empty()) {
            const QString line = scripted_.front();
            scripted_.pop_front();
            send_line(line);
        } else if (end_after_script_) {
            end_input();
        }
    }
    if (state) {
        notify_state();
    }
}

void PracticeSession::add_pieces(std::vector<ConsolePiece> pieces) {
    if (pieces.empty()) {
        return;
    }
    transcript_.insert(transcript_.end(), pieces.begin(), pieces.end());
    if (view_ != nullptr) {
        view_->pieces_added(pieces);
    }
}

void PracticeSession::finish(RunResult result) {
    frame_timer_->stop();
    take_events();
    if (report_) {
        add_pieces(report_->flush());
        report_.reset();
    }
    run_.reset();
    waiting_ = false;
    scripted_.clear();
    if (!stop_sentence_.isEmpty()) {
        // Stopped by the learner or by leaving the page: the program's own error is not the story.
        result.stopped = StopReason::Cancelled;
    }
    last_result = std::move(result);
    ++version_;
    const auto finished = std::move(finished_);
    finished_ = {};
    if (finished) {
        finished(*last_result);
    }
    if (!stop_sentence_.isEmpty()) {
        status = stop_sentence_;
    }
    notify_state();
}

void PracticeSession::attach(SessionView* view) {
    view_ = view;
}

void PracticeSession::detach(SessionView* view) {
    if (view_ == view) {
        view_ = nullptr;
    }
}

void PracticeSession::notify_state() {
    if (view_ != nullptr) {
        view_->state_changed();
    }
}

PracticeSession& PracticeSessions::session(const std::string& key) {
    std::unique_ptr<PracticeSession>& slot = sessions_[key];
    if (!slot) {
        slot = std::make_unique<PracticeSession>(key);
    }
    return *slot;
}

void PracticeSessions::stop_unseen() {
    for (auto& [key, session] : sessions_) {
        if (session->running() && session->view() == nullptr) {
            session->stop(
                QStringLiteral("Stopped when you left this practice card; the output so far is kept."));
        }
    }
}

}  // namespace kelvara
