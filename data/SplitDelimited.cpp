// A cursor over the text that reads one item at a time, in the order the items stand.
#include "data/SplitDelimited.h"

#include "data/Text.h"

namespace zarva {
namespace {

constexpr char kQuote = '"';

// Every byte up to 0x20 is blank, NUL included; bytes of multibyte UTF-8 characters are all above
// 0x7F and never count as blank.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

class ItemReader {
public:
    // The delimiter is held as its UTF-8 bytes, so a non-ASCII delimiter is matched as a whole
    // byte sequence.
    ItemReader(std::string_view text, char32_t delimiter) : text_(text), delimiter_(utf8Of(delimiter)) {}

    std::vector<std::string> readAll()
    {
        std::vector<std::string> items;
        skipBlanks();
        while (!atEnd()) {
            // A quote at the start of an item selects the quoted form; a quote later in an item is
            // an ordinary character.
            items.push_back(atQuote() ? readQuoted() : readPlain());
            skipBlanks();
            if (atDelimiter()) {
                pos_ += delimiter_.size();
                // Only a delimiter that is the last byte adds the empty item: "a," gives "a" and
                // "", while "a, " skips the blank and gives just "a".
                if (atEnd())
                    items.emplace_back();
                skipBlanks();
            }
        }
        return items;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    bool atQuote() const { return !atEnd() && text_[pos_] == kQuote; }
    bool atDelimiter() const { return text_.substr(pos_).starts_with(delimiter_); }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(text_[pos_]))
            ++pos_;
    }

    std::string readPlain()
    {
        const std::size_t begin = pos_;
        // Stops before the blank or delimiter without consuming it, so readAll sees the delimiter
        // and can count an empty item after it.
        while (!atEnd() && !isBlank(text_[pos_]) && !atDelimiter())
            ++pos_;
        return std::string(text_.substr(begin, pos_ - begin));
    }

    // Reads from the opening quote past the closing one; a doubled quote inside stands for one.
    std::string readQuoted()
    {
        std::string item;
        // Skips the opening quote.
        ++pos_;
        while (!atEnd()) {
            const char c = text_[pos_++];
            if (c != kQuote) {
                item += c;
            } else if (atQuote()) {
                item += kQuote;
                ++pos_;
            } else {
                // The closing quote ends the item; anything after it, up to a blank or delimiter,
                // is read as a separate item, so "a"b gives "a" and "b".
                break;
            }
        }
        return item;
    }

    // A view of the caller's text: the reader lives only inside SplitDelimited, while that text is
    // alive.
    std::string_view text_;
    std::string delimiter_;
    std::size_t pos_ = 0;
};

} // namespace

std::vector<std::string> SplitDelimited(std::string_view text, char32_t delimiter)
{
    return ItemReader(text, delimiter).readAll();
}

} // namespace zarva
