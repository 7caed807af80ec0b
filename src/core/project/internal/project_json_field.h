#pragma once
// A value of a project being read, with its place in the document
// ("interfaces[3].colour"), so that every refusal names the field at fault.
// An array whose numbers the parser kept outside the tree (`collected`) reads
// as any other.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/project/internal/project_number_arrays.h"

namespace brimel {

class JsonField {
public:
    JsonField(const nlohmann::ordered_json& value, std::string path, NumberArrays* collected = nullptr)
        : value_(value), path_(std::move(path)), collected_(collected) {}

    const nlohmann::ordered_json& json() const { return value_; }
    const std::string& path() const { return path_; }

    // Member `key` of this object; a missing member is refused.
    JsonField operator[](const char* key) const;
    // Element i of this array.
    JsonField at(std::size_t i) const;
    // The length of this array, refused unless it is `expected` when given.
    std::size_t size(std::optional<std::size_t> expected = std::nullopt) const;

    bool isArray() const { return value_.is_array(); }
    bool isNull() const { return value_.is_null(); }

    // A number, or one of the strings "nan", "-nan", "inf", "-inf".
    double number() const;
    std::optional<double> numberOrNull() const;
    std::vector<double> numbers(std::optional<std::size_t> expected = std::nullopt) const;
    // The same numbers, handed over without a copy when the parser kept them
    // outside the tree; this field is not to be read again.
    std::vector<double> takeNumbers(std::optional<std::size_t> expected = std::nullopt) const;
    long long integer(long long min, long long max) const;
    int integer(int min, int max) const {
        return static_cast<int>(integer(static_cast<long long>(min), static_cast<long long>(max)));
    }
    std::uint32_t colour() const; // 0xRRGGBB
    bool boolean() const;
    std::string text() const;
    std::vector<std::string> texts(std::optional<std::size_t> expected = std::nullopt) const;

    // Throws Error "PATH: what".
    [[noreturn]] void fail(const std::string& what) const;
    // Throws Error "PATH[i]: what" for element i of this array.
    [[noreturn]] void failAt(std::size_t i, const std::string& what) const;

private:
    // Element i of an array kept outside the tree, as a value of its own.
    JsonField(std::shared_ptr<const nlohmann::ordered_json> element, std::string path)
        : element_(std::move(element)), value_(*element_), path_(std::move(path)) {}

    void require(bool ok, const char* expected) const;
    const std::vector<double>* collectedNumbers() const;

    std::shared_ptr<const nlohmann::ordered_json> element_; // null unless this is such an element
    const nlohmann::ordered_json& value_;
    std::string path_;
    NumberArrays* collected_ = nullptr;
};

} // namespace brimel
