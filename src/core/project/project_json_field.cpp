/*
 * Wraps one JSON value together with its dotted path and, optionally, a shared store of number
 * arrays that the parser kept outside the tree. Each accessor checks the value's type or range and
 * throws an Error that begins with that path, so a refusal names its place, such as
 * "interfaces[3].colour: expected a number, found string". Arrays whose path is in the store are
 * read from it instead of from the tree. takeNumbers moves such an array out of the store.
 */
#include "core/project/internal/project_json_field.h"

#include "core/base/error.h"
#include "core/project/internal/project_records.h"

namespace brimel {

JsonField JsonField::operator[](const char* key) const {
    require(value_.is_object(), "an object");
    // The root has an empty path, so its member "well" becomes "well" and not ".well". Below that,
    // "curves" becomes "well.curves".
    const std::string path = path_.empty() ? std::string(key) : path_ + "." + key;
    const auto found = value_.find(key);
    // Throws directly rather than through fail(), so that the message names the missing member and
    // not the object that lacks it.
    if (found == value_.end()) throw Error(path + ": missing");
    return JsonField(*found, path, collected_);
}

JsonField JsonField::at(std::size_t i) const {
    require(value_.is_array(), "an array");
    std::string path = path_ + "[" + std::to_string(i) + "]";
    // A collected array has no elements in the tree, so its index is checked against the vector.
    // The element is wrapped as a new number value that has no store of its own.
    if (const std::vector<double>* numbers = collectedNumbers()) {
        if (i >= numbers->size()) fail("array index " + std::to_string(i) + " is out of range");
        return JsonField(std::make_shared<const nlohmann::ordered_json>((*numbers)[i]), std::move(path));
    }
    return JsonField(value_.at(i), std::move(path), collected_);
}

std::size_t JsonField::size(std::optional<std::size_t> expected) const {
    require(value_.is_array(), "an array");
    const std::vector<double>* numbers = collectedNumbers();
    // For a collected array, the tree holds an empty array, so the count comes from the vector.
    const std::size_t count = numbers ? numbers->size() : value_.size();
    if (expected && count != *expected)
        fail(std::to_string(count) + " items where " + std::to_string(*expected) + " belong");
    return count;
}

double JsonField::number() const {
    if (value_.is_number()) return value_.get<double>();
    double special = 0;
    // A string is accepted only if NonFiniteFromName recognises it as a non-finite value.
    if (value_.is_string() && NonFiniteFromName(value_.get_ref<const std::string&>(), special)) return special;
    // fail() always throws, so the return below it is never reached.
    require(false, "a number");
    return 0;
}

std::optional<double> JsonField::numberOrNull() const {
    if (value_.is_null()) return std::nullopt;
    return number();
}

std::vector<double> JsonField::numbers(std::optional<std::size_t> expected) const {
    const std::size_t count = size(expected);
    if (const std::vector<double>* collected = collectedNumbers()) return *collected;
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::ordered_json& item = value_[i];
        // Plain numbers are read directly; only others need their place named.
        values[i] = item.is_number_float() ? item.get<double>() : at(i).number();
    }
    return values;
}

std::vector<double> JsonField::takeNumbers(std::optional<std::size_t> expected) const {
    if (!collectedNumbers()) return numbers(expected);
    // Called only for its count check. take() then removes the path from the store, so later reads
    // at this path no longer find the collected numbers.
    size(expected);
    return collected_->take(path_);
}

long long JsonField::integer(long long min, long long max) const {
    require(value_.is_number_integer(), "a whole number");
    // Checked before get<long long>, which would turn an unsigned value above its range, such as
    // 2^63, into a negative number that could pass the range test.
    if (value_.is_number_unsigned() && value_.get<unsigned long long>() > static_cast<unsigned long long>(max))
        fail(value_.dump() + " is outside " + std::to_string(min) + " .. " + std::to_string(max));
    const long long value = value_.get<long long>();
    if (value < min || value > max)
        fail(std::to_string(value) + " is outside " + std::to_string(min) + " .. " + std::to_string(max));
    return value;
}

std::uint32_t JsonField::colour() const {
    // Limited to 24 bits: 0 up to 0xffffff.
    return static_cast<std::uint32_t>(integer(0LL, 0xffffffLL));
}

bool JsonField::boolean() const {
    require(value_.is_boolean(), "true or false");
    return value_.get<bool>();
}

std::string JsonField::text() const {
    require(value_.is_string(), "a text");
    return value_.get<std::string>();
}

std::vector<std::string> JsonField::texts(std::optional<std::size_t> expected) const {
    const std::size_t count = size(expected);
    std::vector<std::string> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) values.push_back(at(i).text());
    return values;
}

void JsonField::fail(const std::string& what) const {
    throw Error((path_.empty() ? std::string("the document") : path_) + ": " + what);
}

void JsonField::failAt(std::size_t i, const std::string& what) const {
    throw Error(path_ + "[" + std::to_string(i) + "]: " + what);
}

const std::vector<double>* JsonField::collectedNumbers() const {
    // The store is keyed by exact paths including indices, for example "well.curves[2]". Values
    // that are not arrays are never looked up.
    return collected_ && value_.is_array() ? collected_->find(path_) : nullptr;
}

void JsonField::require(bool ok, const char* expected) const {
    if (!ok) fail(std::string("expected ") + expected + ", found " + value_.type_name());
}

} // namespace brimel
