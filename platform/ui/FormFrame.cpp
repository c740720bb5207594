// Fixed dialog frames and the form font.
#include "platform/ui/FormFrame.h"

#include <QDialog>
#include <QFont>
#include <QLayout>

namespace ui {

void setFixedFrame(QDialog& form, BorderIcons icons)
{
    // The font is set before the size is fixed, so the size hint below is measured in the form
    // font.
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    form.setFont(font);

    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Only SystemMenu adds the menu and the close box.
    if (icons == BorderIcons::SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    form.setWindowFlags(flags);

    // With a layout, the size keeps following the layout's hint; without one, the current hint is
    // frozen once.
    if (form.layout())
        form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    else
        form.setFixedSize(form.sizeHint());
}

} // namespace ui
