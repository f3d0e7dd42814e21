#pragma once

// The lesson quiz: a small dialog over the main window that asks a lesson's questions one at a
// time, then saves the score and reports it. It holds the input grab while open, without a nested
// event loop, and everything it knows goes with it when it closes.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "content/curriculum.hpp"

class QButtonGroup;
class QLabel;
class QWidget;

namespace kelvara {

class KelvaraApp;

namespace ui {
class FlatButton;
}

class QuizDialog : public QDialog {
public:
    QuizDialog(KelvaraApp& app, const Lesson& lesson);

    void display_question();
    // The action button: checks the chosen option, or moves on once the question is answered.
    void check_answer();
    // Saves the score; on success reports it, closes the dialog and rebuilds the Lessons page.
    void finish_quiz();

    // The chosen option's position, -1 while none is chosen.
    int choice() const;

private:
    KelvaraApp& app_;
    const Lesson& lesson_;
    int current_ = 0;
    int correct_ = 0;
    std::vector<std::int64_t> missed_;
    bool answered_ = false;

    QLabel* header_ = nullptr;
    QLabel* question_ = nullptr;
    QWidget* options_ = nullptr;
    QButtonGroup* choices_ = nullptr;
    QLabel* feedback_ = nullptr;
    ui::FlatButton* action_ = nullptr;
    QLabel* progress_label_ = nullptr;
};

}  // namespace kelvara
