#pragma once
// Texts for the user that are made below the windows (refusals, notices, status lines). Their
// source is the Polish text the windows have always shown; the program on top installs how they
// are translated: the editor to the user's language, the CLI to English. Without a translator a
// text stays the Polish source, so tests and callers that install nothing see today's texts.
//
// Tr takes the arguments of QCoreApplication::translate so that Qt's lupdate collects every call
// (run it with `-tr-function-alias translate+=Tr`): a literal context, a literal source, an
// optional disambiguation and, for texts with plural forms, the count that "%n" stands for.
#include <initializer_list>
#include <string>
#include <string_view>

namespace vm {

using TranslateFunction = std::string (*)(const char* context, const char* source, const char* disambiguation,
                                          int n);

// Installs the translator (nullptr: none). Meant to be called once at start-up, before any thread
// that makes texts runs.
void SetTranslateFunction(TranslateFunction translate);

// The text in the installed language; without a translator the source, with "%n" replaced by n
// when n >= 0.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// The text with every "%1" .. "%9" replaced by the first .. ninth argument, in one pass (as
// QString::arg with several arguments), so an argument holding "%2" stays as it is. A marker with
// no argument, and every other '%', stays.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

// One of Polish's three plural forms for n: "1 klik", "2 kliki" (2–4, 22–24, … but not 12–14),
// "5 klików". Below the windows each form is a text of its own, Tr'd where it is written, so a
// Polish text needs no translator; each form's translation is the other language's form for the
// counts it stands for (English: the singular for "one", the plural for "few" and "many").
const std::string& PolishPlural(int n, const std::string& one, const std::string& few, const std::string& many);

}  // namespace vm
