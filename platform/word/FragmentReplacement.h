// Replacing a stretch of the main text by a fragment: whole paragraphs and tables go as blocks,
// the section break and the bookmarks around the stretch stay.
#pragma once

namespace word {

class DocumentCore;
struct Fragment;

// Replaces [start, end) by the fragment and returns the end of what was put in. Paragraphs
// and tables lying wholly inside go as blocks (the paragraph that ends a section stays, as its
// break does); what remains of partly covered paragraphs goes as text. A bookmark starting
// inside the stretch then starts at the fragment, one ending inside it ends after the
// fragment, so a bookmark around the stretch comes to lie around what replaced it. Throws
// WordError(BadArgument) like the text editor and pasteFragment.
long replaceByFragment(DocumentCore& core, long start, long end, const Fragment& fragment);

}  // namespace word
