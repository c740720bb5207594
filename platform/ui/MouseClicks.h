// Mouse clicks on the parts of list boxes, list views and page controls that a person aims at.
#pragma once

class QAbstractItemView;
class QTabWidget;

namespace ui {

// Clicks (or double-clicks) the middle of row `row`'s first cell, scrolling it into view first.
void clickRow(QAbstractItemView& view, int row, bool twice);

// Clicks the check box of row `row`; false when the row has no check box.
bool clickCheckBox(QAbstractItemView& view, int row);

// Clicks the tab of page `index`; false when that tab is not shown.
bool clickTab(QTabWidget& pages, int index);

} // namespace ui
