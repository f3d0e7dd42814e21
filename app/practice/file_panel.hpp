#pragma once

// The files of a project's workspace, beside its editor: a list to pick the file to open, a name
// field with "New file" and "Rename", and "Delete" (the card asks first). The panel only shows and
// asks; the workspace card does the work and tells the panel what the workspace holds now.

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

#include "runner/workspace.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelvara::ui {

class FilePanel : public QFrame {
public:
    explicit FilePanel(QWidget* parent);

    // Lists `entries`, with `open_name` selected.
    void show_files(const std::vector<WorkspaceEntry>& entries, const QString& open_name);
    QString selected() const;
    // Selects `name` in the list as it stands.
    void select(const QString& name);
    // The panel stands first in `row` (a box layout) beside the editor, which needs `editor_width`:
    // in a row too narrow for both, the panel goes above the editor, as wide as the row and with a
    // short list, rather than squeeze the code.
    void give_way_in(QWidget* row, int editor_width);
    bool stacked() const { return stacked_; }

    QListWidget* list() const { return list_; }
    QLineEdit* name_field() const { return name_; }
    QPushButton* new_button() const { return new_button_; }
    QPushButton* rename_button() const { return rename_button_; }
    QPushButton* delete_button() const { return delete_button_; }

    std::function<void(const QString& name)> on_open;
    std::function<void(const QString& name)> on_new;
    std::function<void(const QString& from, const QString& to)> on_rename;
    std::function<void(const QString& name)> on_delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_stacked(bool stacked);

    QWidget* row_ = nullptr;
    int editor_width_ = 0;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* new_button_ = nullptr;
    QPushButton* rename_button_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    bool filling_ = false;
    bool stacked_ = false;
};

}  // namespace kelvara::ui
