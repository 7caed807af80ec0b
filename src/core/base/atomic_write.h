#pragma once
// The one way Brimel puts a file on disk: the content goes to a temporary
// file beside the target, which is then renamed over it, so a reader never
// sees half a file and a failed write leaves the old file as it was.
#include <string>

namespace brimel {

// Writes `content` to `path`, replacing what is there. An existing file that
// is read-only is refused ("NAME" is read-only); a symbolic link is followed,
// so its target is replaced and the link stays; a replaced file keeps its
// permission bits. Throws Error naming the file on failure; no temporary file
// is left behind then.
void WriteFileAtomically(const std::string& path, const std::string& content);

// The file a write to `path` lands in: `path` itself, or, for a symbolic
// link, the file it points to (through any chain of links).
std::string ResolveWriteTarget(const std::string& path);

} // namespace brimel
