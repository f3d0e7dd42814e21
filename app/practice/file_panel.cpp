/*
 * Builds the workspace's file list, name field and New file, Rename and Delete buttons, and turns
 * the learner's actions into calls of on_open, on_new, on_rename and on_delete, each made only
 * when that callback is set. Each item shows a readable name but carries the stored name under
 * Qt::UserRole, and that stored name is what the callbacks receive and what comparisons use. The
 * filling_ flag is raised around every change the code itself makes to the list, so that
 * currentRowChanged reports only the learner's picks. After give_way_in(), the panel watches its
 * row's resizes and moves between standing beside the editor and above it.
 */
#include "app/practice/file_panel.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

namespace {

// The panel's width beside the editor; eventFilter subtracts it, and the row's spacing, from the
// row's width to find the room left for the editor.
constexpr int WIDTH = 210;
// The list's least height when the panel stands beside the editor; set_stacked(false) puts it back
// and lifts the cap on the height.
constexpr int LIST_HEIGHT = 140;
// Above the editor the list shows about five names and scrolls, so the code stays near the top.
constexpr int STACKED_LIST_HEIGHT = 104;

// The stored name, read as UTF-8 without the escaping of shown_name(), so that it matches
// open_name and the names the callbacks pass on.
QString name_of(const WorkspaceEntry& entry) {
    return QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
}

}  // namespace

FilePanel::FilePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("file_panel"));
    setFixedWidth(WIDTH);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel* caption = text_label(this, QStringLiteral("FILES"), MUTED, ui::font(Face::Semibold, 8));
    layout->addWidget(caption);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("workspace_files"));
    list_->setAccessibleName(QStringLiteral("Files of the workspace"));
    list_->setFont(ui::font(Face::Code, 9));
    list_->setMinimumHeight(LIST_HEIGHT);
    // Arrows move in the list; Tab leaves it, as it leaves every other control.
    list_->setTabKeyNavigation(false);
    // The filter handles the list's focus changes in eventFilter, where the current item follows
    // the keyboard.
    list_->installEventFilter(this);
    caption->setBuddy(list_);
    layout->addWidget(list_, 1);
    // A row change opens the picked file, except while filling_ is raised and for row -1, which
    // clear() and an unset current item give.
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && on_open && row >= 0) {
            on_open(list_->item(row)->data(Qt::UserRole).toString());
        }
    });

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("workspace_file_name"));
    name_->setPlaceholderText(QStringLiteral("name, such as helpers.py"));
    name_->setAccessibleName(QStringLiteral("File name"));
    name_->setFont(ui::font(Face::Body, 9));
    layout->addWidget(name_);
    // Enter makes a file only for a name that is not blank once trimmed; the New file button below
    // passes the trimmed text even when it is empty.
    QObject::connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (on_new && !name_->text().trimmed().isEmpty()) {
            on_new(name_->text().trimmed());
        }
    });

    QWidget* buttons = wrapping_row(this, SURFACE, 4);
    layout->addWidget(buttons);
    new_button_ = default_button(buttons, QStringLiteral("New file"), [this] {
        if (on_new) {
            on_new(name_->text().trimmed());
        }
    });
    new_button_->setAccessibleDescription(QStringLiteral("Makes a file with the name typed above"));
    place(buttons, new_button_);
    // Rename and Delete act on the selected item, not the current one, because the current item is
    // cleared when the focus leaves the list; with nothing selected they do nothing.
    rename_button_ = default_button(buttons, QStringLiteral("Rename"), [this] {
        if (on_rename && !selected().isEmpty()) {
            on_rename(selected(), name_->text().trimmed());
        }
    });
    rename_button_->setAccessibleDescription(QStringLiteral("Gives the selected file the name typed above"));
    place(buttons, rename_button_);
    delete_button_ = default_button(buttons, QStringLiteral("Delete"), [this] {
        if (on_delete && !selected().isEmpty()) {
            on_delete(selected());
        }
    });
    delete_button_->setAccessibleDescription(QStringLiteral("Deletes the selected file, after asking"));
    place(buttons, delete_button_);
}

// Rebuilds the whole list under filling_, so neither clear() nor setCurrentItem() calls on_open.
// setCurrentItem() also selects the item; unless the list has the focus, the current index is then
// dropped with NoUpdate, so the open file stays selected without a keyboard cursor. When no entry
// matches open_name, nothing is selected.
void FilePanel::show_files(const std::vector<WorkspaceEntry>& entries, const QString& open_name) {
    filling_ = true;
    list_->clear();
    for (const WorkspaceEntry& entry : entries) {
        // Control characters that a program put in a name are written out, so that it can be read.
        const QString shown = QString::fromStdString(Workspace::shown_name(entry.name));
        // A link keeps its place and stored name in the list but is shown muted, with a "(link)"
        // suffix and a tooltip.
        auto* item = new QListWidgetItem(entry.link ? shown + QStringLiteral("  (link)") : shown, list_);
        item->setData(Qt::UserRole, name_of(entry));
        if (entry.link) {
            item->setForeground(MUTED);
            item->setToolTip(QStringLiteral("A link: the app does not open it"));
        }
        if (name_of(entry) == open_name) {
            list_->setCurrentItem(item);
        }
    }
    if (!list_->hasFocus()) {
        list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    filling_ = false;
}

// Follows the pattern of show_files(): the row is made current under filling_, then the current
// index is dropped unless the list has the focus. A name not in the list leaves the selection as
// it was.
void FilePanel::select(const QString& name) {
    filling_ = true;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(Qt::UserRole).toString() == name) {
            list_->setCurrentRow(row);
        }
    }
    if (!list_->hasFocus()) {
        list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    filling_ = false;
}

// Only records the row and the editor's width; the row's resizes decide the layout from then on.
// set_stacked() takes the row's layout to be a box layout that holds this panel.
void FilePanel::give_way_in(QWidget* row, int editor_width) {
    row_ = row;
    editor_width_ = editor_width;
    row->installEventFilter(this);
}

// Returns at once when nothing changes, so that a stream of resizes does not reset the sizes.
// Stacked, the row runs top to bottom, the panel is as wide as the row and the list is fixed at
// STACKED_LIST_HEIGHT; side by side, the panel is back at WIDTH, aligned to the top, and the list
// may grow from LIST_HEIGHT.
void FilePanel::set_stacked(bool stacked) {
    if (stacked == stacked_) {
        return;
    }
    stacked_ = stacked;
    auto* layout = static_cast<QBoxLayout*>(row_->layout());
    layout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->setAlignment(this, stacked ? Qt::Alignment() : Qt::AlignTop);
    if (stacked) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        list_->setMinimumHeight(STACKED_LIST_HEIGHT);
        list_->setMaximumHeight(STACKED_LIST_HEIGHT);
    } else {
        setFixedWidth(WIDTH);
        list_->setMaximumHeight(QWIDGETSIZE_MAX);
        list_->setMinimumHeight(LIST_HEIGHT);
    }
}

// The stored name of the first selected item, or an empty string when nothing is selected.
QString FilePanel::selected() const {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    return !items.isEmpty() ? items.front()->data(Qt::UserRole).toString() : QString();
}

bool FilePanel::eventFilter(QObject* watched, QEvent* event) {
    // Example: a row 700 wide with spacing 6 leaves 700 - 210 - 6 = 484; with editor_width_ 500
    // the panel stacks, and from a width of 716 on it stands beside the editor. The event is
    // always passed on.
    if (watched == row_ && event->type() == QEvent::Resize) {
        const auto* layout = static_cast<QBoxLayout*>(row_->layout());
        const int room = static_cast<QResizeEvent*>(event)->size().width() - WIDTH - layout->spacing();
        set_stacked(room < editor_width_);
        return QFrame::eventFilter(watched, event);
    }
    if (watched == list_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The list's current item is where its keyboard focus is, for screen readers too: it is the
        // open file while the list has the focus, and none once the focus has moved on (the open
        // file stays selected).
        filling_ = true;
        // filling_ also covers these index changes, which emit currentRowChanged, so that focusing
        // the list does not open the file again.
        const QList<QListWidgetItem*> items = list_->selectedItems();
        if (event->type() == QEvent::FocusIn && !items.isEmpty()) {
            list_->selectionModel()->setCurrentIndex(list_->indexFromItem(items.front()),
                                                     QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusOut) {
            list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        filling_ = false;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kelvara::ui
