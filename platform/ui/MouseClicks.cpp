// Synthetic mouse events at the places a person would click.
#include "platform/ui/MouseClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>

namespace ui {
namespace {

void send(QWidget& widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A handler may close the window between the events of one click; the rest then goes nowhere.
void clickAt(QWidget& widget, QPoint at, bool twice)
{
    QPointer<QWidget> alive(&widget);
    send(widget, QEvent::MouseButtonPress, at);
    if (alive) send(widget, QEvent::MouseButtonRelease, at);
    if (!twice) return;
    if (alive) send(widget, QEvent::MouseButtonDblClick, at);
    if (alive) send(widget, QEvent::MouseButtonRelease, at);
}

// The view's delegates lay the check box out from these options; the probe reads them the same way.
class OptionProbe final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};

QModelIndex rowIndex(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
    view.scrollTo(index);
    return index;
}

} // namespace

void clickRow(QAbstractItemView& view, int row, bool twice)
{
    const QModelIndex index = rowIndex(view, row);
    clickAt(*view.viewport(), view.visualRect(index).center(), twice);
}

bool clickCheckBox(QAbstractItemView& view, int row)
{
    const QModelIndex index = rowIndex(view, row);
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    option.widget = &view;
    OptionProbe().initStyleOption(&option, index);
    if (!(option.features & QStyleOptionViewItem::HasCheckIndicator))
        return false;
    const QRect box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    clickAt(*view.viewport(), box.center(), false);
    return true;
}

bool clickTab(QTabWidget& pages, int index)
{
    QTabBar* bar = pages.tabBar();
    const QRect tab = bar->tabRect(index);
    if (!bar->isVisible() || tab.isEmpty())
        return false;
    clickAt(*bar, tab.center(), false);
    return true;
}

} // namespace ui
