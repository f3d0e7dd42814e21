#include "app/widgets/picture_text_label.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "app/style/palette.hpp"

namespace kelvara::ui {

namespace {

// A one-line label drawn from a picture of its text. Pictures are kept across page rebuilds:
// the toolkit decodes a colour emoji's bitmap again each time it measures or paints the glyph. The
// picture is drawn when the label is first painted, so labels below the fold cost only a measurement,
// or nothing of the emoji font's when their width is given.
class PictureTextLabel : public QLabel {
public:
    PictureTextLabel(const QString& text, QWidget* parent, const QColor& colour, const QFont& font, int width)
        : QLabel(text, parent),
          colour_(colour),
          size_(width >= 0 ? QSize(width, QFontMetrics(font).height()) : size_of(text, font)) {
        setTextFormat(Qt::PlainText);
        setFont(font);
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), picture_of(text(), colour_, font(), size_));
    }

private:
    static QSize size_of(const QString& text, const QFont& font) {
        static QHash<QString, QSize> sizes;
        const QString key = text + QChar(0) + font.key();
        auto found = sizes.constFind(key);
        if (found != sizes.constEnd()) {
            return *found;
        }
        const QFontMetrics metrics(font);
        return *sizes.insert(key, QSize(metrics.horizontalAdvance(text) + 1, metrics.height()));
    }

    static QPixmap picture_of(const QString& text, const QColor& colour, const QFont& font, QSize size) {
        static QHash<QString, QPixmap> pictures;
        const qreal ratio = qApp->devicePixelRatio();
        const QString key = text + QChar(0) + font.key() + QChar(0) + colour.name(QColor::HexArgb) +
                            QChar(0) + QString::number(ratio);
        auto found = pictures.constFind(key);
        if (found != pictures.constEnd()) {
            return *found;
        }
        QPixmap picture(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.end();
        return *pictures.insert(key, picture);
    }

    QColor colour_;
    QSize size_;
};

}  // namespace

QLabel* emoji_text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font,
                         int width) {
    auto* result = new PictureTextLabel(text, parent, colour, font, width);
    if (width >= 0) {
        result->setFixedWidth(width);
    }
    set_colours(result, background_of(parent), colour);
    return result;
}

}  // namespace kelvara::ui
