/*
 * Builds display strings for items: screen-reader names with a completed, not completed or locked
 * suffix, a check or circle prefix, and numbered lists. The one-argument numbered_list_text passes
 * the list's own size as the count.
 */
#include "app/widgets/texts.hpp"

namespace kelvara::ui {

QString marked_name(const QString& title, Mark mark) {
    switch (mark) {
        case Mark::Completed:
            return title + QStringLiteral(", completed");
        case Mark::NotCompleted:
            return title + QStringLiteral(", not completed");
        case Mark::Locked:
            return title + QStringLiteral(", locked");
    }
    return title;
}

QString done_mark(bool done, const QString& title) {
    return (done ? QStringLiteral("\u2713  ") : QStringLiteral("\u25CB  ")) + title;
}

QString numbered_list_text(const QStringList& items, int count) {
    QStringList lines;
    // Stops at the smaller of `count` and the list size, so {"a", "b"} with a count of 5 gives "1.
    // a\n2. b", and a count of 0 or less gives an empty string.
    for (int i = 0; i < count && i < items.size(); ++i) {
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(items[i]);
    }
    return lines.join('\n');
}

QString numbered_list_text(const QStringList& items) {
    return numbered_list_text(items, static_cast<int>(items.size()));
}

}  // namespace kelvara::ui
