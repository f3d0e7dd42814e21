#include "app/widgets/feedback_label.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "app/style/palette.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

namespace {

const char* const FEEDBACK_PROPERTY = "kelvara_feedback";

// A feedback label as screen readers see it: an alert whose name is its text. An alert that
// appears is read out at once, wherever the focus is.
class FeedbackAccessible : public QAccessibleWidget {
public:
    explicit FeedbackAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* feedback_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QLabel") && object != nullptr && object->isWidgetType() &&
        object->property(FEEDBACK_PROPERTY).toBool()) {
        return new FeedbackAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

QLabel* feedback_label(QWidget* parent, const QFont& font, int wrap) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(feedback_accessible);
        return true;
    }();
    (void)factory_installed;
    QLabel* result = text_label(parent, QString(), INK, font, wrap);
    result->setProperty(FEEDBACK_PROPERTY, true);
    // Empty, it keeps its place (and its first line), so nothing around it moves when it shows.
    QSizePolicy policy = result->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    result->setSizePolicy(policy);
    result->setMinimumHeight(result->fontMetrics().height());
    result->hide();
    return result;
}

void set_feedback(QLabel* label, const QString& text, const QColor& colour) {
    label->setText(text);
    set_text_colour(label, colour);
    label->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        // Showing it tells screen readers that an alert appeared; this says it once more for those
        // that listen for alerts only.
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

}  // namespace kelvara::ui
