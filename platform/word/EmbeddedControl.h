// An embedded label or command button: a named inline text box whose text is its caption.
#pragma once

#include <memory>
#include <string>

namespace word {

class DocumentCore;

class EmbeddedControl {
public:
    EmbeddedControl(std::shared_ptr<DocumentCore> core, const void* frame);

    // Every call throws WordError(Stale) when the control is gone; every change throws
    // WordError(Protected) where the document is protected for forms.
    std::string name() const;
    // The caption is kept exactly: line ends and tabs come back as they were written.
    std::string caption() const;
    void setCaption(const std::string& caption);
    // Colours as R + 256·G + 65536·B: BackColor is the fill, ForeColor the font colour.
    long backColor() const;
    void setBackColor(long color);
    long foreColor() const;
    void setForeColor(long color);
    // Size in points.
    double width() const;
    double height() const;
    void setWidth(double points);
    void setHeight(double points);

private:
    const void* frame_;
    std::shared_ptr<DocumentCore> core_;
};

}  // namespace word
