#include "app/practice/run_outcome.hpp"

#include "runner/friendly_errors.hpp"

namespace kelvara {

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void describe_result(PracticeSession& session, const RunResult& result, bool check,
                     const QString& nothing_printed) {
    const RunLimits limits;
    if (!result.failure.empty()) {
        session.status.clear();
        session.explanation = from_utf8(result.failure);
        return;
    }
    if (result.stopped == StopReason::Cancelled) {
        session.status = QStringLiteral("Stopped.");
        session.explanation =
            QStringLiteral("You stopped the program; everything it printed until then is shown.");
        return;
    }
    if (result.stopped == StopReason::InputWait) {
        session.explanation = QStringLiteral(
                                  "Your program waited %1 minutes for input and was stopped: type a "
                                  "line and press Enter when it asks, or End input when you are done.")
                                  .arg(limits.input_wait.count() / 60000);
    } else {
        session.explanation = from_utf8(friendly_explanation(result, limits, !check));
    }
    session.marked_line = result.error ? result.error->line : 0;
    if (check && !result.error) {
        // An error that a check met inside the learner's code is explained like a program's own.
        for (const CheckOutcome& outcome : result.checks) {
            if (outcome.status == CheckStatus::Error && outcome.error) {
                session.explanation = from_utf8(friendly_check_explanation(outcome, limits));
                session.marked_line = outcome.error->line;
                break;
            }
        }
    }

    if (result.stopped != StopReason::None) {
        session.status = QStringLiteral("Stopped at the limit.");
    } else if (result.error) {
        session.status = QStringLiteral("Ended with %1.").arg(from_utf8(result.error->type));
    } else if (result.exit_code && *result.exit_code != 0) {
        session.status = QStringLiteral("Ended with exit status %1.").arg(*result.exit_code);
    } else if (result.signal != 0) {
        session.status = QStringLiteral("Stopped by the system.");
    } else {
        session.status = QStringLiteral("Finished in %1 s.").arg(result.seconds, 0, 'f', 2);
        if (!check && !session.printed_anything()) {
            session.status += QLatin1Char(' ') + nothing_printed;
        }
    }
}

}  // namespace kelvara
