// Creates a control under the name the system gives it, which scripts and tests address it by.
#pragma once

#include <QString>

#include <utility>

namespace ui {

template <typename Widget, typename... Args>
Widget* named(const char* name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

} // namespace ui
