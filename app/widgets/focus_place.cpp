/*
 * Records where keyboard focus stands on a page as plain data and finds the matching control again
 * on a page that was built anew. That data is the control's role, item and occurrence, the
 * focusable control just before it in the same region, and the names of the containers around it.
 * Roles, items and the kept-off and first-control flags are dynamic properties on the widgets, set
 * by set_focus_role, keep_focus_off and set_first_control. focus_place and find_again both list
 * controls through in_tab_order, so an occurrence counted when recording points to the same Tab
 * position when searching. find_again falls back step by step: the same control, the nearest item
 * of the same role (next first), the recorded earlier control, then the first control of each
 * named region from the innermost outward.
 */
#include "app/widgets/focus_place.hpp"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace kelvara::ui {

namespace {

constexpr const char* ROLE = "kelvara_focus_role";
constexpr const char* ITEM = "kelvara_focus_item";
constexpr const char* KEPT_OFF = "kelvara_focus_kept_off";
constexpr const char* FIRST = "kelvara_first_control";

// A name given here, not one the toolkit gives its own parts.
QString own_name(const QWidget* widget) {
    const QString name = widget->objectName();
    // Object names starting with qt_ belong to the toolkit's own widgets; treating them as unnamed
    // keeps them out of roles and regions.
    return name.startsWith(QLatin1String("qt_")) ? QString() : name;
}

// The prefixes keep a text from passing for an object name.
QString role_of(const QWidget* control) {
    // A button named "submit" is known as "#submit"; an unnamed button with no accessible name
    // whose text is Next is known as "'Next".
    const QVariant role = control->property(ROLE);
    if (role.isValid()) {
        return role.toString();
    }
    if (const QString name = own_name(control); !name.isEmpty()) {
        return QStringLiteral("#") + name;
    }
    if (!control->accessibleName().isEmpty()) {
        return QStringLiteral("@") + control->accessibleName();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return QStringLiteral("'") + button->text();
    }
    return QString::fromLatin1(control->metaObject()->className());
}

int item_of(const QWidget* control) {
    // A control with no item property gives 0, the default item.
    return control->property(ITEM).toInt();
}

// Shown, or shown as soon as its window is: nothing between it and its window was hidden on purpose.
bool shown_with_window(const QWidget* widget) {
    // Hidden with WA_WState_ExplicitShowHide set means hide or setVisible(false) was called on
    // that widget; the walk stops below the window, so a window not yet shown does not count
    // against it.
    for (const QWidget* at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget()) {
        if (at->isHidden() && at->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void set_focus_role(QWidget* control, const QString& role, int item) {
    control->setProperty(ROLE, role);
    control->setProperty(ITEM, item);
}

void keep_focus_off(QWidget* control) {
    control->setProperty(KEPT_OFF, true);
}

bool focus_kept_off(const QWidget* control) {
    return control->property(KEPT_OFF).toBool();
}

void set_first_control(QWidget* control) {
    control->setProperty(FIRST, true);
}

bool may_take_focus(const QWidget* control) {
    // A widget with a focus proxy hands its focus to the proxy, so only the proxy itself counts as
    // a control here.
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->focusProxy() == nullptr &&
           control->isEnabled() && shown_with_window(control) && !focus_kept_off(control);
}

std::vector<QWidget*> in_tab_order(QWidget* container) {
    std::vector<QWidget*> found;
    // The chain runs round the whole window; what lies inside the container is picked from it.
    for (QWidget* widget = container->nextInFocusChain(); widget != nullptr && widget != container;
         widget = widget->nextInFocusChain()) {
        // isAncestorOf counts descendants at any depth but not the container itself.
        if (container->isAncestorOf(widget)) {
            found.push_back(widget);
        }
    }
    return found;
}

namespace {

// The region a control lies in: the nearest container around it with a name of ours, below `page`.
const QWidget* region_of(const QWidget* control, const QWidget* page) {
    // The search starts at the parent and stops before the page, so the page's own name is never a
    // region.
    for (const QWidget* around = control->parentWidget(); around != nullptr && around != page;
         around = around->parentWidget()) {
        if (!own_name(around).isEmpty()) {
            return around;
        }
    }
    return nullptr;
}

// The control of `controls` (in Tab order) known as `wanted`, if it may take the keyboard.
QWidget* find_control(const std::vector<QWidget*>& controls, const FocusPlace::Control& wanted) {
    // If fewer matches exist than wanted, the last match is kept: wanting occurrence 2 with only
    // two matches returns the second one.
    int seen = 0;
    QWidget* found = nullptr;
    for (QWidget* control : controls) {
        if (item_of(control) == wanted.item && role_of(control) == wanted.role) {
            found = control;
            if (seen++ == wanted.occurrence) {
                break;
            }
        }
    }
    // A match that may not take the keyboard gives null instead of another match, so find_again
    // goes on to its fallbacks.
    return found != nullptr && may_take_focus(found) ? found : nullptr;
}

}  // namespace

std::optional<FocusPlace> focus_place(const QWidget* control, const QWidget* page) {
    if (control == nullptr || page == nullptr || !page->isAncestorOf(control)) {
        return std::nullopt;
    }
    FocusPlace place;
    // known_as counts the controls with the same role and item that come before `widget` in Tab
    // order, the same count that find_control walks when searching.
    const auto known_as = [](const QWidget* widget, const std::vector<QWidget*>& controls) {
        FocusPlace::Control known{role_of(widget), item_of(widget), 0};
        for (QWidget* other : controls) {
            if (other == widget) {
                break;
            }
            if (item_of(other) == known.item && role_of(other) == known.role) {
                ++known.occurrence;
            }
        }
        return known;
    };
    // in_tab_order takes a non-const pointer, but it only reads the widgets.
    const std::vector<QWidget*> controls = in_tab_order(const_cast<QWidget*>(page));
    place.control = known_as(control, controls);
    const QWidget* region = region_of(control, page);
    // The earlier control is recorded only inside a region, and only if the nearest focusable
    // control before it lies in that region; otherwise before stays empty rather than looking
    // further back.
    if (region != nullptr) {
        const auto at = std::find(controls.begin(), controls.end(), control);
        for (auto before = std::make_reverse_iterator(at); before != controls.rend(); ++before) {
            if (may_take_focus(*before)) {
                if (region->isAncestorOf(*before)) {
                    place.before = known_as(*before, controls);
                }
                break;
            }
        }
    }
    for (const QWidget* around = region; around != nullptr && around != page;
         around = around->parentWidget()) {
        if (const QString name = own_name(around); !name.isEmpty()) {
            // Only named containers below the page are listed, innermost first, the order in which
            // find_again tries them.
            place.regions << name;
        }
    }
    return place;
}

QWidget* find_again(const FocusPlace& place, QWidget* page) {
    const std::vector<QWidget*> controls = in_tab_order(page);
    if (QWidget* same = find_control(controls, place.control)) {
        return same;
    }
    // The next one of its kind ("Reveal hint 2 of 3" after hint 1), else the nearest before it.
    QWidget* next = nullptr;
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        // Only the role must match here; occurrence is not used. If hint 1 is gone and hints 2 and
        // 3 remain, hint 2 is chosen.
        if (role_of(control) != place.control.role || !may_take_focus(control)) {
            continue;
        }
        const int item = item_of(control);
        if (item > place.control.item && (next == nullptr || item < item_of(next))) {
            next = control;
        } else if (item < place.control.item && (before == nullptr || item > item_of(before))) {
            before = control;
        }
    }
    if (next != nullptr || before != nullptr) {
        return next != nullptr ? next : before;
    }
    if (place.before) {
        if (QWidget* previous = find_control(controls, *place.before)) {
            return previous;
        }
    }
    // Regions are tried innermost first; findChild searches every descendant of the page by object
    // name.
    for (const QString& region : place.regions) {
        if (auto* container = page->findChild<QWidget*>(region)) {
            if (QWidget* control = first_control(container)) {
                return control;
            }
        }
    }
    return nullptr;
}

QWidget* first_control(QWidget* container) {
    QWidget* first = nullptr;
    for (QWidget* control : in_tab_order(container)) {
        if (!may_take_focus(control)) {
            continue;
        }
        // A marked control wins even when it comes later in Tab order than other focusable
        // controls.
        if (control->property(FIRST).toBool()) {
            return control;
        }
        if (first == nullptr) {
            first = control;
        }
    }
    return first;
}

}  // namespace kelvara::ui
