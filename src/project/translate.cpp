#include "project/translate.h"

#include <atomic>
#include <cstdlib>
#include <vector>

namespace vm {

namespace {
std::atomic<TranslateFunction> g_translate{nullptr};
}

void SetTranslateFunction(TranslateFunction translate) { g_translate.store(translate); }

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
    if (TranslateFunction f = g_translate.load()) return f(context, source, disambiguation, n);
    std::string text = source;
    if (n < 0) return text;
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> a(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < a.size()) {
                out += a[k];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

const std::string& PolishPlural(int n, const std::string& one, const std::string& few, const std::string& many) {
    const int a = std::abs(n), tens = a % 100, units = a % 10;
    if (a == 1) return one;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return few;
    return many;
}

}  // namespace vm
