// A floating shape anchored in the main text, by identity.
#pragma once

#include <memory>
#include <string>

namespace word {

class DocumentCore;

class Shape {
public:
    static constexpr int kTextBox = 17;
    static constexpr int kAutoShape = 1;

    Shape(std::shared_ptr<DocumentCore> core, const void* frame);

    // Every call throws WordError(Stale) when the shape is gone; every change throws
    // WordError(Protected) where the document is protected for forms.
    int type() const;
    std::string name() const;
    bool visible() const;
    void setVisible(bool visible);
    // The text frame's text: paragraphs joined by "\r".
    std::string text() const;
    void setText(const std::string& text);
    long fontColor() const;
    void setFontColor(long color);
    void setFontColorIndex(int index);

private:
    std::shared_ptr<DocumentCore> core_;
    const void* frame_;
};

}  // namespace word
