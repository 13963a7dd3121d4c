#pragma once

// Memory the program has freed stays resident in the allocator's arenas until it is handed back to
// the system; after a large release (the intro's video pipeline, a closed page's pictures) that is
// tens of megabytes on a kiosk that runs all day.
namespace FreedMemory {

// Hands the allocator's free pages back to the system now (nothing where the allocator cannot).
void release();
// The same once the events already posted (deferred deletions among them) have run.
void releaseSoon();

} // namespace FreedMemory
