#pragma once

// Shared by the Challenges, Games and Projects page tests: pressing buttons by their text, making
// progress saves fail for real, and reading what reached the disk.

#include <QApplication>
#include <string>

#include "app/widgets/flat_button.hpp"
#include "app_fixture.hpp"
#include "content/curriculum.hpp"
#include "progress/files.hpp"

namespace kelvara::testing {

class LearningPageFixture : public AppFixture {
protected:
    void TearDown() override {
        QApplication::processEvents();  // pages replaced during the test are deleted here
    }

    // Presses the one button with exactly this text.
    void press(const QString& text) {
        QAbstractButton* found = button(text);
        ASSERT_NE(found, nullptr) << text.toStdString();
        ASSERT_TRUE(found->isEnabled()) << text.toStdString();
        found->click();
    }

    // Presses the header's nav button for `page`.
    void navigate(const QString& page) {
        for (auto& [name, nav_button] : app->page_buttons) {
            if (name == page) {
                nav_button->click();
                return;
            }
        }
        ADD_FAILURE() << "no nav button " << page.toStdString();
    }

    // Shows the window `width` pixels wide and checks that every label of the page has room for all
    // of its text.
    void expect_no_text_cut(int width) {
        root->resize(width, 760);
        root->show();
        QApplication::processEvents();
        for (QLabel* shown : app->body->findChildren<QLabel*>()) {
            if (!shown->isVisibleTo(root.get())) {
                continue;  // hidden until it is needed (a step bar's key hint): nothing of it shows
            }
            const std::string text = shown->text().toStdString();
            if (shown->wordWrap()) {
                EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << width << ": " << text;
            } else {
                EXPECT_GE(shown->height(), shown->sizeHint().height()) << width << ": " << text;
                EXPECT_GE(shown->width(), shown->sizeHint().width()) << width << ": " << text;
            }
        }
    }

    // A folder where progress.tmp must be written makes every save fail with an IoError.
    void block_saves() { std::filesystem::create_directories(temporary_sibling(progress_path()) / "x"); }
    void unblock_saves() { std::filesystem::remove_all(temporary_sibling(progress_path())); }

    // The progress as saved on disk.
    ProgressState saved_state() const {
        return ProgressStore(progress_path(), [this] { return today; }).state();
    }

    // A JSON array of the ids of the first `count` lessons of the path.
    static std::string first_lessons(std::size_t count) {
        std::string ids;
        for (std::size_t i = 0; i < count; ++i) {
            ids += (i == 0 ? "\"" : ", \"") + std::string(LESSONS[i].id) + '"';
        }
        return '[' + ids + ']';
    }
};

}  // namespace kelvara::testing
