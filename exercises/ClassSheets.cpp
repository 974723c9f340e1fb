#include "ClassSheets.h"

#include "ClassTexts.h"
#include "Utf8Text.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

// Blanks a list copied from a spreadsheet or a word processor brings around
// a name: spaces, tabs, the "\r" of a "\r\n", no-break spaces.
std::string_view Trimmed(std::string_view text)
{
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
            text.remove_prefix(1);
        } else if (text.starts_with(NoBreakSpace)) {
            text.remove_prefix(NoBreakSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
            text.remove_suffix(1);
        } else if (text.ends_with(NoBreakSpace)) {
            text.remove_suffix(NoBreakSpace.size());
        } else {
            break;
        }
    }
    return text;
}

// A name goes onto every format's page and into XML, where a control
// character or a broken byte has no place; nor has a bidirectional control,
// which would turn round the text after the name (its version code), nor a
// byte-order mark, which shows as nothing.
bool PrintableName(std::string_view name, std::size_t& characters)
{
    bool printable = true;
    characters = 0;
    ForEachCodePoint(name, [&](long codePoint, std::string_view) {
        ++characters;
        const bool control = codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint <= 0x9F) ||
                             codePoint == 0x2028 || codePoint == 0x2029 || codePoint == 0xFFFE || codePoint == 0xFFFF ||
                             (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069) ||
                             codePoint == 0xFEFF;
        if (codePoint < 0 || control) printable = false;
    });
    return printable;
}

// A character that shows as nothing (a zero-width space, a soft hyphen, a
// word joiner, a variation selector and the like): two names apart only by
// one look the same on every sheet, and a teacher could not tell whose is
// whose. The first such character, or 0.
char32_t InvisibleCharacter(std::string_view name)
{
    static constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    char32_t found = 0;
    ForEachCodePoint(name, [&](long codePoint, std::string_view) {
        for (const auto& [first, last] : Ranges) {
            if (found == 0 && codePoint >= static_cast<long>(first) && codePoint <= static_cast<long>(last)) {
                found = static_cast<char32_t>(codePoint);
            }
        }
    });
    return found;
}

// A list a spreadsheet saved as "Unicode text" is UTF-16, little- or
// big-endian after its byte-order mark; it is read as the UTF-8 it stands
// for. A lone surrogate or an odd last byte becomes a byte that is not
// UTF-8, so that its line is refused as any broken byte is.
std::string InUtf8(std::string_view text)
{
    const bool little = text.starts_with("\xFF\xFE");
    if (!little && !text.starts_with("\xFE\xFF")) return std::string(text);
    const auto unit = [&](std::size_t at) {
        const auto low = static_cast<unsigned char>(text[little ? at : at + 1]);
        const auto high = static_cast<unsigned char>(text[little ? at + 1 : at]);
        return static_cast<char32_t>(high << 8 | low);
    };
    std::string out;
    std::size_t at = 2;
    for (; at + 1 < text.size(); at += 2) {
        const char32_t first = unit(at);
        if (first >= 0xD800 && first <= 0xDBFF && at + 3 < text.size()) {
            const char32_t second = unit(at + 2);
            if (second >= 0xDC00 && second <= 0xDFFF) {
                out += EncodeCodePoint(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                at += 2;
                continue;
            }
        }
        if (first >= 0xD800 && first <= 0xDFFF) {
            out += '\xFF';
        } else {
            out += EncodeCodePoint(first);
        }
    }
    if (at < text.size()) out += '\xFF';
    return out;
}

std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A list refused at a line: no names.
StudentList Refused(StudentListFault fault, std::size_t line)
{
    StudentList refused;
    refused.fault = fault;
    refused.line = line;
    return refused;
}

} // namespace

StudentList ReadStudentList(std::string_view whole)
{
    StudentList list;
    const std::string utf8 = InUtf8(whole);
    std::string_view text = utf8;
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::size_t line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view name = Trimmed(text.substr(0, end));
        const bool pair = end != std::string_view::npos && text.substr(end, 2) == "\r\n";
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + (pair ? 2 : 1));
        if (name.empty()) continue;
        std::size_t characters = 0;
        if (!PrintableName(name, characters)) return Refused(StudentListFault::NotText, line);
        if (const char32_t invisible = InvisibleCharacter(name); invisible != 0) {
            StudentList refused = Refused(StudentListFault::Invisible, line);
            refused.character = invisible;
            return refused;
        }
        if (characters > MaxNameCharacters) return Refused(StudentListFault::NameTooLong, line);
        if (list.names.size() == MaxStudents) return Refused(StudentListFault::TooMany, line);
        list.names.emplace_back(name);
        list.nameLines.push_back(line);
    }
    if (list.names.empty()) list.fault = StudentListFault::Empty;
    return list;
}

std::vector<std::string> VersionNames(std::size_t count, SheetLanguage language)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(Fill(ClassTextsFor(language).versionName, {NumberText(i + 1)}));
    return names;
}

std::vector<std::string> VersionCodes(std::uint64_t seed, std::size_t count)
{
    static constexpr std::string_view Letters = "ABCDEFGHJKMNPRSTUVWXYZ";
    std::vector<std::string> codes;
    std::set<std::string> taken;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::uint64_t attempt = 0;; ++attempt) {
            std::uint64_t h = Mix(Mix(seed) ^ Mix(i * 0x100000001B3ULL + attempt));
            std::string code;
            for (int letter = 0; letter < 4; ++letter) {
                code += Letters[h % Letters.size()];
                h /= Letters.size();
            }
            if (taken.insert(code).second) {
                codes.push_back(std::move(code));
                break;
            }
        }
    }
    return codes;
}

ClassExercises SearchClassExercises(const TextbookExerciseKind& kind, std::size_t perStudent,
                                    const std::vector<std::string>& names, std::uint64_t seed,
                                    const ExerciseBudget& budget)
{
    ClassExercises result;
    const std::size_t count = perStudent * names.size();
    // One search for the whole class: it never keeps a problem it has drawn
    // before, so no two students share one.
    TextbookExerciseSearch search = SearchTextbookExercises(kind, count, seed, budget);
    result.found = search.exercises.size();
    if (result.found < count || count == 0) return result;
    const std::vector<std::string> codes = VersionCodes(seed, names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ClassVersion version{names[i], codes[i], {}};
        const auto first = search.exercises.begin() + static_cast<std::ptrdiff_t>(i * perStudent);
        version.exercises.assign(std::make_move_iterator(first),
                                 std::make_move_iterator(first + static_cast<std::ptrdiff_t>(perStudent)));
        result.versions.push_back(std::move(version));
    }
    return result;
}

SheetDocument ClassExerciseSheets(const ClassExercises& exercises, const TextbookExerciseKind& kind, std::uint64_t seed,
                                  SheetLanguage language, std::string_view practicePage)
{
    const ClassTexts& texts = ClassTextsFor(language);
    SheetDocument document;
    document.languageCode = std::string(texts.languageCode);
    // Room for as many rounds on every student's sheet.
    int gridRounds = TextbookGridRounds({}, kind);
    for (const ClassVersion& version : exercises.versions) gridRounds = std::max(gridRounds, TextbookGridRounds(version.exercises, kind));
    for (std::size_t i = 0; i < exercises.versions.size(); ++i) {
        const ClassVersion& version = exercises.versions[i];
        SheetDocument sheet = TextbookExerciseSheet(version.exercises, kind, seed, language, practicePage, gridRounds);
        if (i == 0) document.title = sheet.title;
        if (i > 0) document.Add(PageBreakBlock{});
        // Every page headed with whose sheet it is; the title, then the same
        // in full.
        for (std::size_t block = 0; block < sheet.blocks.size(); ++block) {
            if (auto* head = std::get_if<PageHeadBlock>(&sheet.blocks[block])) head->text = Fill(texts.keyStudent, {version.name, version.code});
            const bool title = std::holds_alternative<HeadingBlock>(sheet.blocks[block]) && std::get<HeadingBlock>(sheet.blocks[block]).level == 1;
            document.blocks.push_back(std::move(sheet.blocks[block]));
            if (title) {
                document.Add(ParagraphBlock{Fill(exercises.anonymous ? texts.versionLine : texts.studentLine, {version.name, version.code})});
            }
        }
    }
    return document;
}

SheetDocument ClassAnswerKey(const ClassExercises& exercises, const TextbookExerciseKind& kind, std::uint64_t seed,
                             SheetLanguage language, bool withWorksheets)
{
    const ClassTexts& texts = ClassTextsFor(language);
    SheetDocument document = TextbookKeyHeader(kind, seed, language);
    const std::size_t perStudent = exercises.versions.empty() ? 0 : exercises.versions.front().exercises.size();
    document.Add(ParagraphBlock{Fill(texts.classSettings, {NumberText(exercises.versions.size()), NumberText(perStudent)}) +
                                " " + std::string(texts.keyClassIntro)});
    for (const ClassVersion& version : exercises.versions) {
        document.Add(HeadingBlock{2, Fill(texts.keyStudent, {version.name, version.code})});
        AddTextbookKeyTable(document, version.exercises, language, 3);
        AddTextbookKeySteps(document, version.exercises, language, 3);
        AddTextbookKeyPrices(document, version.exercises, language, 3);
    }
    if (withWorksheets) {
        for (const ClassVersion& version : exercises.versions) {
            AddTextbookKeySolutions(document, version.exercises, language, Fill(texts.solutionOf, {version.name, version.code}));
        }
    }
    return document;
}
