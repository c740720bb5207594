// The live-object count of the document dispatch layer.
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

com::LiveCount& liveObjects()
{
    static com::LiveCount count;
    return count;
}

}  // namespace word::dispatch
