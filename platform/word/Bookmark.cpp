// A bookmark of the main text, found again by name on every use.
#include "platform/word/Bookmark.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/Range.h"
#include "platform/word/WordError.h"

namespace word {

namespace {

// Looks the name up in the index that core.index() returns on each call, so a bookmark removed or
// renamed since this object was made is reported as Stale rather than found. The returned
// reference points into that index.
const BookmarkEntry& entryOf(DocumentCore& core, const std::string& name) {
    const BodyIndex& x = core.index();
    auto found = x.bookmarkByName.find(name);
    if (found == x.bookmarkByName.end())
        throw WordError(WordError::Kind::Stale, "the bookmark \"" + name + "\" no longer exists");
    return x.bookmarks[found->second];
}

}  // namespace

Bookmark::Bookmark(std::shared_ptr<DocumentCore> core, std::string name) : core_(std::move(core)), name_(std::move(name)) {}

// The range is built from the positions found at this moment, so it reflects the current text
// rather than where the bookmark stood when this object was made.
Range Bookmark::range() const {
    const BookmarkEntry& entry = entryOf(*core_, name_);
    return Range(core_, entry.start, entry.end);
}

void Bookmark::remove() {
    // requireEditable is called on the bookmark's span before either marker is detached.
    const BookmarkEntry& entry = entryOf(*core_, name_);
    core_->requireEditable(entry.start, entry.end);
    // The two marker nodes are copied into locals before the tree changes.
    pugi::xml_node start = entry.startNode, end = entry.endNode;
    start.parent().remove_child(start);
    end.parent().remove_child(end);
    // contentChanged is called only after both markers are gone.
    core_->contentChanged();
}

}  // namespace word
