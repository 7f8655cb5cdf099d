/*
 * Turns a key-value map into line-based text and reads it back. The encoder writes a header, one
 * line per value in key order and, in the counted form, a closing line with the count. The decoder
 * checks the header, then walks the lines and gives up on the whole text at the first one it
 * cannot accept, so a caller gets every value or none. Both directions rest on the escaping: a raw
 * newline only ends a line, and the first raw tab only parts key from value.
 */
#include "platform/StoreText.h"

#include <charconv>
#include <limits>

#include "platform/Number.h"

namespace tess {

namespace {

constexpr std::string_view kHeader = "tessaroo-store 1";
constexpr std::string_view kCountedHeader = "tessaroo-store 2";
constexpr std::string_view kEnd = "end ";

// Appends to `out`. The backslash is escaped too, so that a stored backslash followed by the
// letter n does not come back as a newline.
void Escape(std::string_view s, std::string& out) {
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

// Strict inverse of Escape: an unknown escape letter or a lone backslash at the end makes the
// whole string invalid.
std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::optional<int32_t> Int(std::string_view s) {
    int32_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked:
    // "42x" would otherwise read as 42. 2147483648 fails through `ec`.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// What FloatText writes for a value that is no number: read back as the same.
std::optional<float> NonFinite(std::string_view s) {
    if (s == "inf") return std::numeric_limits<float>::infinity();
    if (s == "-inf") return -std::numeric_limits<float>::infinity();
    if (s == "nan" || s == "-nan") return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
}

}  // namespace

std::string EncodeStore(const StoreMap& values, bool counted) {
    std::string out(counted ? kCountedHeader : kHeader);
    out += '\n';
    for (const auto& [key, value] : values) {
        const StoreValue* v = &value;
        if (auto* i = std::get_if<int32_t>(&*v)) {
            out += "i ";
            Escape(key, out);
            out += '\t';
            out += std::to_string(*i);
        } else if (auto* f = std::get_if<float>(&*v)) {
            out += "f ";
            Escape(key, out);
            out += '\t';
            out += FloatText(*f);  // shortest exact form
        } else {
            out += "s ";
            Escape(key, out);
            out += '\t';
            Escape(std::get<std::string>(*v), out);
        }
        out += '\n';
    }
    if (counted) out += std::string(kEnd) + std::to_string(values.size()) + '\n';
    return out;
}

std::optional<StoreMap> DecodeStore(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<StoreMap> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    size_t end = text.find('\n');
    const std::string_view header = text.substr(0, end == std::string_view::npos ? text.size() : end);
    const bool counted = header == kCountedHeader;
    if (end == std::string_view::npos || (header != kHeader && !counted))
        return fail("it does not start with \"" + std::string(kHeader) + "\"");
    StoreMap values;
    int number = 1;
    bool ended = false;
    for (size_t start = end + 1; start < text.size(); start = end + 1) {
        ++number;
        end = text.find('\n', start);
        if (end == std::string_view::npos) return fail("line " + std::to_string(number) + " is cut short");
        std::string_view line = text.substr(start, end - start);
        if (ended) return fail("line " + std::to_string(number) + " follows the end");
        // No value line can look like this one, since its second character is a space.
        if (counted && line.substr(0, kEnd.size()) == kEnd) {
            if (line.substr(kEnd.size()) != std::to_string(number - 2))
                return fail("it ends after " + std::to_string(number - 2) + " values, not " +
                            std::string(line.substr(kEnd.size())));
            ended = true;
            continue;
        }
        const size_t tab = line.find('\t');
        // The size test comes first because line[1] is read right after it.
        if (line.size() < 2 || line[1] != ' ' || tab == std::string_view::npos)
            return fail("line " + std::to_string(number) + " is not KIND KEY<TAB>VALUE");
        auto key = Unescape(line.substr(2, tab - 2));
        std::string_view value = line.substr(tab + 1);
        // Stays empty for an unknown kind letter as well as for a malformed value, so the one test
        // below catches both.
        std::optional<StoreValue> v;
        if (line[0] == 'i') {
            if (auto n = Int(value)) v = *n;
        } else if (line[0] == 'f') {
            if (auto n = ParseFloat(value)) v = *n;
            else if (auto special = NonFinite(value)) v = *special;
        } else if (line[0] == 's') {
            if (auto s = Unescape(value)) v = std::move(*s);
        }
        if (!key || key->empty() || !v) return fail("line " + std::to_string(number) + " has a bad key or value");
        // A key that appears twice keeps its last value.
        values.insert_or_assign(std::move(*key), std::move(*v));
    }
    // Catches a text cut exactly at a line's end, where each remaining line is valid by itself.
    if (counted && !ended) return fail("it is cut short (no end line)");
    return values;
}

}  // namespace tess
