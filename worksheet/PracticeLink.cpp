/*
 * Writes a problem into the fragment of a page address and reads it back. Reading strips the
 * prefix, splits the rest at "&", undoes percent-escapes in the values, checks the objective and
 * the step count, and leaves the problem itself to ReadProblem once the separators are turned into
 * the ones it takes. The first fault found ends the reading and is kept as a code, some with a
 * short quotation, which PracticeLinkRefusalText turns into a sentence. Writer and reader share
 * the prefix, names and separators, so they must change together.
 */
#include "PracticeLink.h"

#include "ProgramSheet.h"

#include <charconv>

namespace {

constexpr std::string_view Prefix = "coz?";

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text, so "%4" at its end is refused rather than read
        // past. For "%2C" the values 2 and 12 give 2 * 16 + 12 = 44, a comma.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// "p" back to the text ReadProblem reads: a row a line, values closed by ";".
std::string ProblemTextOf(std::string_view rows)
{
    std::string text;
    text.reserve(rows.size() + 2);
    for (const char c : rows) {
        if (c == '/') text += '\n';
        else if (c == ',') text += ';';
        else text += c;
    }
    return text;
}

struct LinkTexts {
    SheetText notPractice; // {1} what the fragment starts with
    SheetText badEscape;
    SheetText noProblem;
    SheetText badObjective; // {1}
    SheetText badSteps;     // {1}, {2} the largest
    SheetText repeated;     // {1}
    SheetText problemRefused; // {1} the reader's sentence
};

// LinkTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "LinkTexts.inc"

// What a refusal quotes of the link: enough to recognise it, never a page of it.
std::string Shortened(std::string_view text)
{
    constexpr std::size_t shown = 24;
    if (text.size() <= shown) return std::string(text);
    // The limit is in bytes. If a two-byte character fills bytes 23 and 24, byte 24 is a
    // continuation byte, so cut moves back to 23 and the character is left out whole.
    std::size_t cut = shown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a character
    return std::string(text.substr(0, cut)) + "…";
}

} // namespace

std::string PracticeLink(std::string_view pageAddress, const Problem& problem, std::optional<std::size_t> studentSteps)
{
    // Without a "#" find returns npos, and substr then takes the whole address.
    std::string link(pageAddress.substr(0, pageAddress.find('#')));
    link += '#';
    link += Prefix;
    link += problem.mode == ObjectiveMode::Maximum ? "amac=max" : "amac=min";
    link += "&p=";
    for (std::size_t r = 0; r < problem.rows; ++r) {
        if (r > 0) link += '/';
        for (std::size_t c = 0; c < problem.columns; ++c) {
            if (c > 0) link += ',';
            const ProblemCell& cell = problem.At(r, c);
            // The decimal point is forced because the comma already separates values.
            link += cell ? cell->ToText('.') : "M";
        }
    }
    if (studentSteps) link += "&adim=" + std::to_string(*studentSteps);
    return link;
}

PracticeLinkReading ReadPracticeLink(std::string_view fragment)
{
    PracticeLinkReading reading;
    const auto refuse = [&reading](PracticeLinkFault fault, std::string_view found = {}) {
        // The problem is stored only after the last check, so a reading returned from here never
        // carries one.
        reading.fault = fault;
        reading.found = Shortened(found);
        return reading;
    };
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    if (!fragment.starts_with(Prefix)) return refuse(PracticeLinkFault::NotPractice, fragment);
    fragment.remove_prefix(Prefix.size());

    std::optional<std::string> rows;
    std::optional<std::string> objective;
    std::optional<std::string> steps;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view pair = fragment.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 at the last pair, nothing would be
        // removed and the loop would never end.
        fragment.remove_prefix(end == std::string_view::npos ? fragment.size() : end + 1);
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its value. A
        // name without "=" counts as given with an empty value.
        std::optional<std::string> value = Unescaped(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
        if (!value) return refuse(PracticeLinkFault::BadEscape);
        std::optional<std::string>* slot = name == "p"      ? &rows
                                           : name == "amac" ? &objective
                                           : name == "adim" ? &steps
                                                            : nullptr;
        if (slot == nullptr) continue;
        // An empty first value counts too: "p=&p=1" is refused as repeated, not read as 1.
        if (*slot) return refuse(PracticeLinkFault::Repeated, name);
        *slot = std::move(value);
    }

    if (!rows || rows->empty()) return refuse(PracticeLinkFault::NoProblem);
    ObjectiveMode mode = ObjectiveMode::Minimum;
    if (objective) {
        if (*objective == "max") mode = ObjectiveMode::Maximum;
        else if (*objective != "min") return refuse(PracticeLinkFault::BadObjective, *objective);
    }
    if (steps) {
        std::size_t count = 0;
        const char* first = steps->data();
        const char* last = first + steps->size();
        const auto [end, error] = std::from_chars(first, last, count);
        // end != last refuses trailing characters, as in "3x", and a number too large for size_t
        // comes back as an error. Of the whole numbers, 1 and 999 pass, 0 and 1000 do not.
        if (steps->empty() || error != std::errc{} || end != last || count < 1 || count > MaxPracticeLinkSteps)
            return refuse(PracticeLinkFault::BadSteps, *steps);
        reading.studentSteps = count;
    }
    ProblemReading problem = ReadProblem(ProblemTextOf(*rows), mode);
    if (!problem.problem) {
        reading.diagnosis = std::move(problem.diagnosis);
        // The steps were stored before the problem was read, so they are cleared to keep a refused
        // reading from carrying them.
        reading.studentSteps.reset();
        return refuse(PracticeLinkFault::ProblemRefused);
    }
    reading.problem = std::move(problem.problem);
    return reading;
}

std::string PracticeLinkRefusalText(const PracticeLinkReading& reading, SheetLanguage language)
{
    const LinkTexts& texts = TableIn(LinkTextsIn, language);
    switch (reading.fault) {
    case PracticeLinkFault::None: return {};
    case PracticeLinkFault::NotPractice: return Fill(texts.notPractice, {reading.found});
    case PracticeLinkFault::BadEscape: return std::string(texts.badEscape);
    case PracticeLinkFault::NoProblem: return std::string(texts.noProblem);
    case PracticeLinkFault::BadObjective: return Fill(texts.badObjective, {reading.found});
    case PracticeLinkFault::BadSteps:
        return Fill(texts.badSteps, {reading.found, std::to_string(MaxPracticeLinkSteps)});
    case PracticeLinkFault::Repeated: return Fill(texts.repeated, {reading.found});
    case PracticeLinkFault::ProblemRefused:
        return Fill(texts.problemRefused, {ProblemFaultText(reading.diagnosis, TextsFor(language))});
    }
    return {};
}
