// The installed modal runner, falling back to the dialog's own event loop.
#include "platform/ui/ModalRun.h"

#include <QDialog>

namespace ui {
namespace {

ModalRunner* installed = nullptr;

} // namespace

int runModal(QDialog& dialog)
{
    if (installed)
        return installed->run(dialog);
    return dialog.exec();
}

ModalRunner* installModalRunner(ModalRunner* runner)
{
    ModalRunner* previous = installed;
    installed = runner;
    return previous;
}

} // namespace ui
