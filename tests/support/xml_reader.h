/*
 * Parses the whole string in one pass, with a single cursor that the helper lambdas share by
 * reference and move forward. A stack of open element names checks the nesting: a start tag pushes
 * its name, an end tag must match the top and pops it, and the stack's height gives an element's
 * depth. The caller gets the complete flat list of elements, or nothing and a message with the
 * cursor's byte position. Text between tags is checked but not kept.
 */
#pragma once
// A small strict reader of the XML the game writes (an XML declaration, elements with quoted
// attributes, text, no DTD, no CDATA, no comments): enough to prove a document is well formed
// and to look at its elements. Fails on an unclosed or crossed tag or a bad attribute.
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tr::test {

// Elements are listed in the order of their start tags, so the parent of one is the nearest
// earlier element whose depth is one less; the root has depth 0.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    int depth = 0;
};

// Every element in document order, or nothing when `text` is not well formed (`why` says
// where).
inline std::optional<std::vector<XmlElement>> ReadXml(const std::string& text, std::string& why) {
    std::vector<XmlElement> out;
    std::vector<std::string> open;
    size_t i = 0;
    auto fail = [&](const std::string& what) {
        why = what + " at byte " + std::to_string(i);
        return std::nullopt;
    };
    auto name_char = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
               c == '.';
    };
    auto skip_space = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    auto read_name = [&] {
        const size_t from = i;
        while (i < text.size() && name_char(text[i])) ++i;
        return text.substr(from, i - from);
    };
    // The declaration is recognised only at byte 0. After leading white space it would reach the
    // element code and fail there with an empty tag name, since a question mark is not a name
    // character.
    if (text.compare(0, 5, "<?xml") == 0) {
        i = text.find("?>");
        if (i == std::string::npos) return fail("unclosed declaration");
        i += 2;
    }
    bool root_seen = false;
    while (i < text.size()) {
        if (text[i] != '<') {
            if (open.empty() && !std::isspace(static_cast<unsigned char>(text[i])))
                return fail("text outside the root");
            if (text[i] == '&') {
                // Only the five named entities pass. With no semicolon ahead the substring has
                // length 0, so a bare ampersand fails the same comparison.
                const size_t semi = text.find(';', i);
                const std::string ref =
                    text.substr(i, semi == std::string::npos ? 0 : semi - i + 1);
                if (ref != "&amp;" && ref != "&lt;" && ref != "&gt;" && ref != "&quot;" &&
                    ref != "&apos;")
                    return fail("bad entity");
            }
            ++i;
            continue;
        }
        ++i;
        if (i < text.size() && text[i] == '/') {
            ++i;
            const std::string name = read_name();
            skip_space();
            if (i >= text.size() || text[i] != '>') return fail("bad end tag");
            ++i;
            if (open.empty() || open.back() != name) return fail("end tag " + name + " not open");
            open.pop_back();
            continue;
        }
        if (open.empty() && root_seen) return fail("a second root");
        XmlElement e;
        e.name = read_name();
        e.depth = static_cast<int>(open.size());
        if (e.name.empty()) return fail("empty tag name");
        for (;;) {
            skip_space();
            if (i >= text.size()) return fail("unclosed tag");
            if (text[i] == '>' || text.compare(i, 2, "/>") == 0) break;
            // The equals sign must follow the name directly and the quote must follow the equals
            // sign; a space at either place fails.
            const std::string key = read_name();
            if (key.empty() || i >= text.size() || text[i] != '=') return fail("bad attribute");
            ++i;
            if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return fail("unquoted");
            const char quote = text[i++];
            const size_t end = text.find(quote, i);
            if (end == std::string::npos) return fail("unclosed attribute");
            const std::string value = text.substr(i, end - i);
            if (value.find('<') != std::string::npos) return fail("< in an attribute");
            if (!e.attributes.emplace(key, value).second) return fail("attribute twice");
            i = end + 1;
        }
        root_seen = true;
        // The attribute loop stops on the closing bracket or on the slash of a self-closing tag,
        // hence one or two bytes to step over. A self-closing element is not pushed, as no end tag
        // will come to pop it.
        const bool empty = text[i] == '/';
        i += empty ? 2 : 1;
        if (!empty) open.push_back(e.name);
        // The move comes last because the stack needed its own copy of the name first.
        out.push_back(std::move(e));
    }
    if (!open.empty()) return fail("unclosed " + open.back());
    if (!root_seen) return fail("no root");
    return out;
}

}  // namespace tr::test
