// The message seam shown as Qt message boxes; the host installs it while a person works.
#pragma once

#include "data/MessageSeam.h"

namespace ui {

// Shows every message as an application-modal QMessageBox over the active window, with the
// buttons' Chinese captions ("确定", "取消", "是", "否"). Escape answers Cancel or No where the box
// has them; the first button is the default.
class QtMessageSeam final : public zarva::MessageSeam {
public:
    zarva::MessageAnswer show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons) override;
};

} // namespace ui
