// Property readers per kind of control.
#include "platform/ui/ControlProperty.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <stdexcept>

namespace ui {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

[[noreturn]] void noSuch(const QWidget& control, const std::string& property)
{
    // The message gives the object name and the most derived Qt class, e.g. "okButton
    // (QPushButton) has no items". Being [[noreturn]], it lets the readers below end without a
    // return statement.
    throw std::runtime_error(utf8(control.objectName()) + " (" + control.metaObject()->className() + ") has no " + property);
}

// An editable combo box or a hosted control keeps its text in a line edit inside it.
QLineEdit* innerEdit(QWidget& control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit;
    // A combo box that is not editable has no line edit, so this yields null and the caller
    // reports the property as missing instead of searching the combo box's children.
    if (auto* combo = qobject_cast<QComboBox*>(&control)) return combo->lineEdit();
    return control.findChild<QLineEdit*>();
}

std::string rowText(const QAbstractItemView& view, int row)
{
    // Reads the display text of column 0 under the view's root index, so a tree yields only its
    // top-level rows.
    return utf8(view.model()->index(row, 0, view.rootIndex()).data().toString());
}

// The tab caption when `control` is a page of a page control.
QTabWidget* pageOwner(QWidget& control)
{
    auto* stack = qobject_cast<QStackedWidget*>(control.parentWidget());
    // A tab page's parent is the stack inside the tab widget, so the tab widget is two levels up.
    // Any other control yields null.
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

ActionValue textOf(QDialog& form, QWidget& control)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control)) return utf8(combo->currentText());
    if (auto* label = qobject_cast<QLabel*>(&control)) return utf8(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return utf8(button->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) return utf8(plain->toPlainText());
    if (auto* rich = qobject_cast<QTextEdit*>(&control)) return utf8(rich->toPlainText());
    // This is checked after the typed controls and before the line-edit search. The form therefore
    // gives its title instead of the text of the first line edit inside it.
    if (&control == &form) return utf8(form.windowTitle());
    if (QLineEdit* edit = innerEdit(control)) return utf8(edit->text());
    noSuch(control, "text");
}

ActionValue captionOf(QDialog& form, QWidget& control)
{
    if (&control == &form) return utf8(form.windowTitle());
    if (auto* label = qobject_cast<QLabel*>(&control)) return utf8(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return utf8(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(&control)) return utf8(group->title());
    // indexOf finds the page among the tabs, so the second page gives the text of tab 1.
    if (QTabWidget* pages = pageOwner(control)) return utf8(pages->tabText(pages->indexOf(&control)));
    noSuch(control, "caption");
}

ActionValue readOnlyOf(QWidget& control)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(&control)) return rich->isReadOnly();
    // Text fields and editable combo boxes keep the flag on their line edit. A non-editable combo
    // box reaches noSuch.
    if (QLineEdit* edit = innerEdit(control)) return edit->isReadOnly();
    noSuch(control, "readonly");
}

ActionValue itemsOf(QWidget& control)
{
    std::vector<std::string> items;
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        for (int i = 0; i < combo->count(); ++i) items.push_back(utf8(combo->itemText(i)));
    } else if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
        // One string per row from column 0 under the root index. An empty model gives an empty
        // list, not an error.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) items.push_back(rowText(*view, row));
    } else {
        noSuch(control, "items");
    }
    return items;
}

ActionValue selectedOf(QWidget& control)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        return combo->currentIndex() < 0 ? std::string() : utf8(combo->itemText(combo->currentIndex()));
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
        // A view without a selection model reads as having no selection. With several rows
        // selected, the row of the first index the selection model reports is used.
        const QModelIndexList selected = view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
        return selected.isEmpty() ? std::string() : rowText(*view, selected.front().row());
    }
    noSuch(control, "selected");
}

ActionValue checkedOf(QWidget& control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->isChecked();
    auto* view = qobject_cast<QAbstractItemView*>(&control);
    if (!view) noSuch(control, "checked");
    std::vector<long long> rows;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        // Rows whose column 0 carries no check state are skipped, and partially checked rows do
        // not count. Ticks on rows 0 and 2 of four give [0, 2].
        const QVariant state = view->model()->index(row, 0, view->rootIndex()).data(Qt::CheckStateRole);
        if (state.isValid() && state.value<Qt::CheckState>() == Qt::Checked) rows.push_back(row);
    }
    return rows;
}

ActionValue pageOf(QWidget& control)
{
    // currentIndex is -1 when the control has no pages.
    if (auto* pages = qobject_cast<QTabWidget*>(&control)) return static_cast<long long>(pages->currentIndex());
    if (auto* stack = qobject_cast<QStackedWidget*>(&control)) return static_cast<long long>(stack->currentIndex());
    noSuch(control, "page");
}

// The control has the focus when the form's focus is on it, on its focus proxy or inside it.
bool focusedIn(QDialog& form, QWidget& control)
{
    QWidget* focus = form.focusWidget();
    return focus && (focus == &control || control.isAncestorOf(focus) || focus == control.focusProxy());
}

// A control's own visibility flag: unset only by hiding it on purpose.
bool ownVisibility(QWidget& control)
{
    // A control never shown or hidden by an explicit call counts as visible whatever its hidden
    // state. After such a call, it reads false only while it is hidden.
    return !control.testAttribute(Qt::WA_WState_ExplicitShowHide) || !control.isHidden();
}

} // namespace

ActionValue readProperty(QDialog& form, QWidget& control, const std::string& property)
{
    if (property == "text") return textOf(form, control);
    if (property == "caption") return captionOf(form, control);
    // isEnabled is also false while any ancestor is disabled.
    if (property == "enabled") return control.isEnabled();
    if (property == "visible") return ownVisibility(control);
    if (property == "readonly") return readOnlyOf(control);
    if (property == "items") return itemsOf(control);
    if (property == "selected") return selectedOf(control);
    if (property == "checked") return checkedOf(control);
    if (property == "focused") return focusedIn(form, control);
    if (property == "page") return pageOf(control);
    // Names are compared in order, so only a name matching none of the ten above fails here,
    // whatever the control.
    throw std::runtime_error("unknown property " + property);
}

} // namespace ui
