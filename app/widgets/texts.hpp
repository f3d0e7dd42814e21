#pragma once

// The words pages build around their items: core strings as Qt text, done marks, numbered lists
// and the names screen readers say for marked items.

#include <QString>
#include <QStringList>
#include <string_view>

namespace kelvara::ui {

// Text from the UTF-8 strings of the core.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How a marked item stands: the words a screen reader says in place of "✓", "○" or "🔒".
enum class Mark { Completed, NotCompleted, Locked };
// "{title}, completed", "{title}, not completed" or "{title}, locked".
QString marked_name(const QString& title, Mark mark);
inline QString marked_name(const QString& title, bool done) {
    return marked_name(title, done ? Mark::Completed : Mark::NotCompleted);
}
// "✓  {title}" or "○  {title}".
QString done_mark(bool done, const QString& title);
// "1. first\n2. second" for the first `count` items.
QString numbered_list_text(const QStringList& items, int count);
QString numbered_list_text(const QStringList& items);

}  // namespace kelvara::ui
