// Test seam that records every message box and answers from a script (default: the first button).
#pragma once

#include "data/MessageSeam.h"

#include <deque>
#include <string>
#include <vector>

namespace zarva::test {

// Installs itself as the message seam for its lifetime and puts back the seam it replaced when
// destroyed, so recorders can nest.
class MessageRecorder final : public MessageSeam {
public:
    struct Shown {
        std::string text;
        std::string caption;
        MessageButtons buttons;
    };

    MessageRecorder() : previous_(installMessageSeam(this)) {}
    ~MessageRecorder() override { installMessageSeam(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answerNext(MessageAnswer answer) { answers_.push_back(answer); }

    // Every call is recorded, scripted or not. Queued answers are used first in, first out; once
    // they run out, YesNo boxes get Yes and all others get Ok.
    MessageAnswer show(std::string_view text, std::string_view caption, MessageButtons buttons) override
    {
        shown.push_back({std::string(text), std::string(caption), buttons});
        if (!answers_.empty()) {
            const MessageAnswer answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }

    // Returns just the texts, in the order shown, for comparing against a list.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.text);
        return out;
    }

    std::vector<Shown> shown;

private:
    MessageSeam* previous_;
    std::deque<MessageAnswer> answers_;
};

} // namespace zarva::test
