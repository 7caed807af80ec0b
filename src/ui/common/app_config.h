#pragma once
// Values fixed at build time: the application title and what the About
// window shows as author and web address.

namespace brimel::ui::config {

inline constexpr const char* kApplicationTitle = "Brimel";
inline constexpr const char* kAboutAddress = "https://github.com/brimel-avo/brimel";
inline constexpr const char* kAuthorLine = "Brimel developers, 2026";

} // namespace brimel::ui::config
