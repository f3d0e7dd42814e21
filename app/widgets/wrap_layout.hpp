#pragma once

// A layout for a row of buttons that goes on to a further line when the row is too narrow.

#include <QLayout>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <vector>

namespace kelvara::ui {

// Lays its items out left to right and starts a new line when the next one would not fit.
class WrapLayout : public QLayout {
public:
    WrapLayout(QWidget* parent, int gap) : QLayout(parent), gap_(gap) { setContentsMargins(0, 0, 0, 0); }
    ~WrapLayout() override {
        while (QLayoutItem* item = takeAt(0)) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QLayoutItem* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    // Side by side on one line.
    QSize sizeHint() const override {
        QSize size;
        for (const QLayoutItem* item : visible_items()) {
            const QSize hint = item->sizeHint();
            size.rwidth() += (size.width() > 0 ? gap_ : 0) + hint.width();
            size.setHeight(std::max(size.height(), hint.height()));
        }
        return size;
    }
    // One item on each line: the widest decides.
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem* item : visible_items()) {
            size = size.expandedTo(item->minimumSize());
        }
        return size;
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    std::vector<QLayoutItem*> visible_items() const {
        std::vector<QLayoutItem*> visible;
        for (QLayoutItem* item : items_) {
            if (!item->isEmpty()) {
                visible.push_back(item);
            }
        }
        return visible;
    }
    // Places the items in `rect` (when `apply`), each in a slot as tall as its line; returns the
    // height they take.
    int arrange(const QRect& rect, bool apply) const {
        const std::vector<QLayoutItem*> items = visible_items();
        int y = rect.y();
        std::size_t first = 0;  // the first item of the line being laid out
        while (first < items.size()) {
            std::size_t end = first;
            int x = rect.x();
            int line_height = 0;
            std::vector<int> widths;
            while (end < items.size()) {
                const QSize hint = items[end]->sizeHint();
                const int width = std::min(hint.width(), rect.width());
                if (end > first && x + width > rect.x() + rect.width()) {
                    break;
                }
                widths.push_back(width);
                x += width + gap_;
                line_height = std::max(line_height, hint.height());
                ++end;
            }
            if (apply) {
                x = rect.x();
                for (std::size_t i = first; i < end; ++i) {
                    // The whole line's height: as in a row, an item that cannot grow is centred.
                    items[i]->setGeometry(QRect(x, y, widths[i - first], line_height));
                    x += widths[i - first] + gap_;
                }
            }
            y += line_height + (end < items.size() ? gap_ : 0);
            first = end;
        }
        return y - rect.y();
    }

    std::vector<QLayoutItem*> items_;
    int gap_;
};

}  // namespace kelvara::ui
