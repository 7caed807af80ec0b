#pragma once
// Brimel's version, set once in project(VERSION ...) of the top CMakeLists.txt
// (CMake writes version.cpp from it), and its licence.

namespace brimel {

// "0.2.0"
const char* Version();

inline constexpr const char* kLicense = "GPL-3.0-or-later";

} // namespace brimel
