// The application loads the code editor's library (and QScintilla with it) only when it builds the
// first practice card. This program is linked without that library, as the application is.

#include <link.h>

#include <QApplication>
#include <string>
#include <utility>

#include "../app/app_fixture.hpp"
#include "app/practice/code_editor.hpp"

namespace kelvara::testing {
namespace {

// Whether a loaded object's path contains `name_part`.
bool loaded(const std::string& name_part) {
    bool found = false;
    std::pair<const std::string*, bool*> search(&name_part, &found);
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<std::pair<const std::string*, bool*>*>(data);
            if (info->dlpi_name != nullptr &&
                std::string(info->dlpi_name).find(*search->first) != std::string::npos) {
                *search->second = true;
            }
            return 0;
        },
        &search);
    return found;
}

using EditorLoading = AppFixture;

TEST_F(EditorLoading, WaitsForTheFirstPracticeCardAndThenMakesAWorkingEditor) {
    start(R"({"onboarding_complete": true})");
    root->show();
    QApplication::processEvents();
    EXPECT_FALSE(loaded("libkelvara_editor"));
    EXPECT_FALSE(loaded("libqscintilla2"));

    app->show_page(QStringLiteral("Lessons"));
    // Found as a plain widget: the editor's own type information lives in the library.
    auto* editor = static_cast<ui::CodeEditor*>(root->findChild<QWidget*>(QStringLiteral("practice_editor")));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(loaded("libkelvara_editor"));
    EXPECT_TRUE(loaded("libqscintilla2"));
    // Calls made through the loaded library reach the editor.
    editor->set_code(QStringLiteral("print('hi')\nprint(x)\n"));
    EXPECT_EQ(editor->code(), QStringLiteral("print('hi')\nprint(x)\n"));
    editor->mark_line(2);
    EXPECT_EQ(editor->marked_line(), 2);
}

}  // namespace
}  // namespace kelvara::testing
