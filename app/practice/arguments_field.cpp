// "Run with arguments" on the practice card of a command-line exercise: a line above the console
// holding the arguments that Run and Step through give the program, kept beside the learner's code
// ({id}.arguments.txt) once they differ from the exercise's own.

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include "app/practice/practice_card.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "app/practice/run_outcome.hpp"
#include "progress/errors.hpp"

namespace kelvara {

using namespace ui;

// Splits the line the way QProcess::splitCommand does: on spaces, with double quotes keeping
// spaces inside one argument. Each part is turned into UTF-8. For example, a "b c" gives the two
// arguments a and b c, and an empty line gives none.
std::vector<std::string> split_arguments(const QString& line) {
    std::vector<std::string> arguments;
    for (const QString& argument : QProcess::splitCommand(line)) {
        arguments.push_back(utf8(argument));
    }
    return arguments;
}

// Builds the text for the field from a list of arguments, so that split_arguments reads it back as
// the same list. An argument that is empty, holds a space or holds a quote is put in quotes. Each
// quote inside it becomes three, which splitCommand reads as one literal quote. For example, the
// single argument say "hi" is shown as "say """hi"""".
QString join_arguments(const std::vector<std::string>& arguments) {
    QStringList shown;
    for (const std::string& argument : arguments) {
        QString text = from_utf8(argument);
        if (text.isEmpty() || text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('"'))) {
            text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"\"")) + QLatin1Char('"');
        }
        shown << text;
    }
    return shown.join(QLatin1Char(' '));
}

void PracticeCard::add_arguments_field() {
    // Starts from the exercise's own arguments; a saved file, when there is one, replaces them.
    QString text = item_.arguments;
    try {
        if (const std::optional<std::string> saved = files_.load_arguments(item_.group, item_.id)) {
            text = from_utf8(*saved);
        }
    } catch (const IoError& error) {
        // Kept in save_note_text_ as well as shown, and the field still opens with the exercise's
        // arguments.
        save_note_text_ =
            QStringLiteral("Could not read your saved arguments: %1").arg(QString::fromUtf8(error.what()));
        set_note(save_slot_, save_note_text_);
    }
    place(content_, text_label(content_, QStringLiteral("RUN WITH ARGUMENTS"), MUTED, ui::font(Face::Semibold, 8)),
          10, 4, Anchor::Left);
    arguments_field_ = new QLineEdit(content_);
    arguments_field_->setObjectName(QStringLiteral("practice_arguments"));
    arguments_field_->setAccessibleName(QStringLiteral("Run with arguments"));
    arguments_field_->setAccessibleDescription(
        QStringLiteral("What Run gives the program after its name, in sys.argv; quotes keep spaces in one"));
    arguments_field_->setFont(ui::font(Face::Code, 9));
    arguments_field_->setText(text);
    // textEdited fires only for the learner's edits, not for the setText above, so opening the
    // card neither marks a change nor starts the save timer.
    QObject::connect(arguments_field_, &QLineEdit::textEdited, this, [this] {
        arguments_pending_ = true;
        save_timer_->start();
    });
    QObject::connect(arguments_field_, &QLineEdit::returnPressed, this, [this] { run(false); });
    place(content_, arguments_field_, 0, 0, Anchor::Fill);
}

void PracticeCard::save_arguments() {
    // Cleared before the write, so a failed save is not tried again until the next edit.
    arguments_pending_ = false;
    const QString text = arguments_field_->text();
    try {
        // The exercise's own arguments are not kept: the exercise then follows changes to them.
        if (text == item_.arguments) {
            files_.remove_arguments(item_.group, item_.id);
        } else {
            files_.save_arguments(item_.group, item_.id, utf8(text));
        }
    } catch (const IoError& error) {
        set_note(save_slot_,
                 QStringLiteral("Could not save your arguments: %1").arg(QString::fromUtf8(error.what())));
    }
}

}  // namespace kelvara
