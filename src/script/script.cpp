/*
 * Breaks a script's text into command names and integer parameters. LineReader::Next hands out one
 * trimmed command line at a time, ParseLine splits it and sends each parameter through ToInteger,
 * and LookupCommand turns the name into an index into Tscp_command_table, whose row gives the
 * command's code and group. Position and line counter live in the reader; the other functions keep
 * nothing between calls. A line without "(...)" comes back with an empty name, while a bad number
 * leaves as a ConversionError.
 */
#include "script/script.h"

#include <cctype>
#include <climits>

namespace vm::script {

// Codes restart in each group, so a code means nothing without its group: 1 is Start_Trigger in
// group 0, Do_with_Activate in group 1 and Item in group 2. The size 37 is repeated in the header
// and in LookupCommand's loop, and all three must change together; a size above the number of rows
// would leave null names, which cannot become a string_view.
const Tscp_tabla Tscp_command_table[37] = {
    {"Start_Trigger", 1, 0},
    {"Copy_Trigger", 2, 0},
    {"Paste_Trigger", 3, 0},
    {"Put_Item", 4, 0},
    {"Kill_Lara", 5, 0},
    {"Add_Camera", 6, 0},
    {"Put_Alternate", 7, 0},
    {"Put_Static_Mesh", 8, 0},
    {"Put_Spot_Light", 9, 0},
    {"", 0, -1},
    {"", 0, -1},
    {"Do_with_Activate", 1, 1},
    {"Do_with_Deactivate", 2, 1},
    {"If_Lara_on_ground_Do_with_Activate", 3, 1},
    {"If_Lara_on_ground_Do_with_Deactivate", 4, 1},
    {"TrapDoor", 5, 1},
    {"If_KeyLock_is_ON_Do_with_Activate", 6, 1},
    {"If_Switch_is_ON_Do_with_Activate", 7, 1},
    {"If_Item_is_picked_Up_Do_with_Activate", 8, 1},
    {"If_Item_at_Sector_Do_with_Activate", 9, 1},
    {"End_Trigger", 10, 1},
    {"IF_Lara_in_Combat_Do_With_Activate", 11, 1},
    {"", 0, -1},
    {"", 0, -1},
    {"Item", 1, 2},
    {"Switch_camera", 2, 2},
    {"Underwater_Flow", 3, 2},
    {"Alternate_On", 4, 2},
    {"Alternate_Room", 5, 2},
    {"Alternate_Off", 6, 2},
    {"Look_at_item", 7, 2},
    {"End_Level", 8, 2},
    {"Play_sound_Track", 9, 2},
    {"Effects", 10, 2},
    {"Found_Secret", 11, 2},
    {"End", 12, 2},
    {"Play_cutscene", 13, 2},
};

namespace {

// toupper is undefined for negative values, hence the casts to unsigned char before each call.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Builds the magnitude in 64 bits and applies sign and range afterwards: "-12" gives -12, "0x10"
// gives 16 and "$FFFFFFFF" gives -1.
int32_t ToInteger(std::string_view text) {
    auto fail = [&]() -> int32_t { throw ConversionError("'" + std::string(text) + "' is not a valid integer value"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // No digits are left: the text was empty, a lone sign, or a bare "$" or "0x".
    if (i == text.size()) return fail();
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return fail();
        // The limit is tested after each digit, so value stays far below the 64-bit range however
        // long the text is.
        value = value * base + d;
        // Hexadecimal may spell the full 32 bits; decimal must fit a signed 32-bit value.
        if (value > (base == 16 ? int64_t(UINT32_MAX) : int64_t(INT32_MAX) + 1)) return fail();
    }
    if (negative) value = -value;
    // The loop lets 2147483648 through because it is valid after a minus sign; without one it is
    // refused here.
    if (base == 10 && (value > INT32_MAX || value < INT32_MIN)) return fail();
    return int32_t(uint32_t(value));
}

// The result is a view into the caller's text and is empty when there is nothing but blanks.
// Comparing as unsigned char keeps bytes from 128 up, which a signed char would make negative.
std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

bool LineReader::Next(std::string& line) {
    while (pos_ < text_.size()) {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) end = text_.size();
        std::string_view raw(text_.data() + pos_, end - pos_);
        // After a last line without a newline this lies one past the end, which the loop condition
        // accepts as finished.
        pos_ = end + 1;
        // Counted before the skip below, so the number agrees with the line shown in an editor.
        ++line_counter_;
        std::string_view t = Trim(raw);
        if (t.empty() || t[0] == ';') continue;
        line.assign(t);
        return true;
    }
    return false;
}

// "Item( 5, $10 )" becomes "ITEM(5,$10)" and gives ITEM with 5 and 16. Text after the first ")" is
// ignored. Only spaces are dropped, so a tab inside a parameter makes ToInteger throw.
ParsedLine ParseLine(std::string_view line) {
    std::string s;
    s.reserve(line.size());
    for (char c : line)
        if (c != ' ') s += char(std::toupper(static_cast<unsigned char>(c)));
    ParsedLine out;
    const std::size_t open = s.find('(');
    if (open == std::string::npos) return out;
    const std::size_t close = s.find(')', open);
    if (close == std::string::npos) return out;
    out.name = s.substr(0, open);
    std::string_view list(s.data() + open + 1, close - open - 1);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        const bool last = comma == std::string_view::npos;
        std::string_view item = list.substr(start, last ? std::string_view::npos : comma - start);
        // "A()" gives no parameters and "A(1,)" just the 1, but an empty item before a comma, as
        // in "A(,1)", goes to ToInteger and throws.
        if (last && item.empty()) break;  // nothing before ")"
        // Converted before the count is tested, so a bad number beyond kMaxParameters still
        // throws.
        const int32_t v = ToInteger(item);
        if (int(out.parameters.size()) < kMaxParameters) out.parameters.push_back(v);
        else out.too_many_parameters = true;
        if (last) break;
        start = comma + 1;
    }
    return out;
}

int LookupCommand(std::string_view name) {
    for (int i = 0; i < 37; ++i)
        if (EqualNoCase(name, Tscp_command_table[i].name)) return i;
    return -1;
}

}  // namespace vm::script
