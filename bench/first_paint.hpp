#pragma once

// Shared by the start-up benchmark's two programs: once `watched` has been painted for the first
// time (and the event loop is back, so the frame is flushed), write the CLOCK_MONOTONIC time in
// nanoseconds on standard output and end the process without tearing anything down.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kelvara::bench {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

inline void exit_after_first_paint(QObject* watched) {
    watched->installEventFilter(new FirstPaintExit(watched));
}

}  // namespace kelvara::bench
