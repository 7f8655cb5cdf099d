/*
 * Turns a whole map of settings into one line-based text and back. The encoder writes a header
 * line, then one newline-ended record per entry in key order. The decoder walks the same layout
 * and gives up at the first record it cannot read, so a caller gets a full map or none. Escaping
 * keeps raw tabs and newlines out of keys and strings, which lets those two bytes serve as
 * separators.
 */
#include "platform/StoreText.h"

#include <charconv>

#include "platform/Number.h"

namespace tess {

namespace {

constexpr std::string_view kHeader = "tessaroo-store 1";

// Appends to out. The backslash is escaped too, so a backslash followed by the letter n comes back
// as those two characters and not as a newline.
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

std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text is refused.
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
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "42x"; 2147483648 sets ec because it is out of range.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string EncodeStore(const StoreMap& values) {
    std::string out(kHeader);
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
    return out;
}

std::optional<StoreMap> DecodeStore(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<StoreMap> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end) != kHeader)
        return fail("it does not start with \"" + std::string(kHeader) + "\"");
    StoreMap values;
    int number = 1;
    for (size_t start = end + 1; start < text.size(); start = end + 1) {
        ++number;
        end = text.find('\n', start);
        // A missing final newline means lost bytes: "i a<TAB>42" cut after the 4 would otherwise
        // load as 4.
        if (end == std::string_view::npos) return fail("line " + std::to_string(number) + " is cut short");
        std::string_view line = text.substr(start, end - start);
        const size_t tab = line.find('\t');
        if (line.size() < 2 || line[1] != ' ' || tab == std::string_view::npos)
            return fail("line " + std::to_string(number) + " is not KIND KEY<TAB>VALUE");
        auto key = Unescape(line.substr(2, tab - 2));
        std::string_view value = line.substr(tab + 1);
        std::optional<StoreValue> v;
        if (line[0] == 'i') {
            if (auto n = Int(value)) v = *n;
        } else if (line[0] == 'f') {
            if (auto n = ParseFloat(value)) v = *n;
        } else if (line[0] == 's') {
            if (auto s = Unescape(value)) v = std::move(*s);
        }
        if (!key || key->empty() || !v) return fail("line " + std::to_string(number) + " has a bad key or value");
        // A repeated key keeps its last value.
        values.insert_or_assign(std::move(*key), std::move(*v));
    }
    return values;
}

}  // namespace tess
