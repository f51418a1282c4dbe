#pragma once
// A translator for tests of texts made below the windows: it returns each source between « and »,
// so a text built from whole translated sentences has every word inside a mark, with the
// arguments filled in where the sentence's markers were.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "project/translate.h"

namespace vm::test {

inline std::string MarkText(const char*, const char* source, const char*, int) {
    return std::string("\u00AB") + source + "\u00BB";
}

// Installs the marking translator for as long as it lives; without one again afterwards.
struct MarkingTranslator {
    MarkingTranslator() { SetTranslateFunction(&MarkText); }
    ~MarkingTranslator() { SetTranslateFunction(nullptr); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;
};

// What lies outside every mark (a mark inside a mark is part of it).
inline std::string Unmarked(std::string_view text) {
    constexpr std::string_view open = "\u00AB", close = "\u00BB";
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, open.size()) == open) {
            ++depth;
            i += open.size();
        } else if (text.substr(i, close.size()) == close) {
            if (depth > 0) --depth;
            i += close.size();
        } else {
            if (depth == 0) out += text[i];
            ++i;
        }
    }
    return out;
}

// Whether a text holds a letter: an ASCII one, or any byte of a UTF-8 character beyond ASCII.
inline bool HasLetter(std::string_view text) {
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return true;
    }
    return false;
}

// A text made below the windows: its Polish without a translator, the same with every sentence
// marked, and no letter outside a mark (no piece left untranslated). Cases hold `name`, `make`
// (returns the text), `polish` and `marked`.
template <typename Cases>
void ExpectWholeTranslatedSentences(const Cases& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(), c.polish);
        const MarkingTranslator marking;
        const std::string marked = c.make();
        EXPECT_EQ(marked, c.marked);
        EXPECT_FALSE(HasLetter(Unmarked(marked))) << Unmarked(marked);
    }
}

}  // namespace vm::test
