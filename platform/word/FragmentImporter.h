// Puts a fragment into a document: brings over what its blocks refer to (styles, lists,
// related parts) under names and ids of the target, then inserts the blocks at a position.
#pragma once

namespace word {

class DocumentCore;
struct Fragment;

// Inserts the fragment at pos and returns how many positions it added. A fragment of whole
// paragraphs pasted at a paragraph's start keeps their paragraph formatting; partial first and
// last paragraphs join the paragraph they land in. Bookmarks whose names the target has
// already are dropped, as are form field names it has already; bookmark, drawing and content
// control ids are made fresh; list definitions get fresh ids. Throws WordError(BadArgument)
// for a position that cannot take paragraphs (inside a hyperlink or at a row end).
long pasteFragment(DocumentCore& core, long pos, const Fragment& fragment);

}  // namespace word
