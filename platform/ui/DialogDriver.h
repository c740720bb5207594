// Plays a script of dialogs and message boxes against the system, in place of a person.
#pragma once

#include "data/MessageSeam.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/UiEvent.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// For its lifetime the driver is both the modal runner and the message seam, so that dialogs and
// message boxes, nested ones included, are taken from one list in the order they are raised.
// - A dialog whose class is next in the list is shown, its actions run in order, and it must be
//   closed by the last of them; a dialog still open then is a failure and is cancelled.
// - A message box whose text (and caption, when given) is next is answered as listed.
// - Anything raised that is not next in the list is a failure: a dialog is cancelled (closed as by
//   its close box), a message box answered with its first button. The list then stays where it was.
// Nothing waits for input, so a script can never hang.
class DialogDriver final : public ModalRunner, public zarva::MessageSeam {
public:
    explicit DialogDriver(std::vector<UiEvent> script);
    ~DialogDriver() override;
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    int run(QDialog& dialog) override;
    zarva::MessageAnswer show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons) override;

    // Every failure so far, then one for each listed event that was never raised.
    std::vector<std::string> finish();

    // The failures so far, in the order they happened.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    const UiEvent* next() const;
    void runActions(QDialog& dialog, const DialogEvent& event);
    int cancel(QDialog& dialog);

    std::vector<UiEvent> script_;
    std::size_t position_ = 0;
    std::vector<std::string> failures_;
    ModalRunner* previousRunner_;
    zarva::MessageSeam* previousSeam_;
};

} // namespace ui
