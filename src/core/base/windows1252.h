#pragma once
// The files Brimel writes are single-byte text in Windows-1252, the code page
// the programs that read them expect; its own strings are UTF-8.
#include <optional>
#include <string>

namespace brimel {

// The character a Windows-1252 byte 0x80 .. 0x9F stands for (the bytes above
// are the Latin-1 characters of the same value); 0 for the five bytes the
// code page leaves undefined.
char32_t Windows1252HighCharacter(unsigned char byte);

// The first character of the UTF-8 `text` that Windows-1252 cannot hold
// (as its UTF-8 bytes), or nothing when every character fits. A byte that is
// not valid UTF-8 counts as such a character.
std::optional<std::string> FirstCharacterOutsideWindows1252(const std::string& text);

// `text` in Windows-1252, one byte per character. Throws Error naming `what`
// and the first character that does not fit.
std::string EncodeWindows1252(const std::string& text, const std::string& what);

// The name of an interface goes into both exported files: a name with a
// character outside Windows-1252 is refused, naming that character.
void RequireWindows1252Name(const std::string& name);

} // namespace brimel
