#include "Formats.h"
#include "MatrixLayout.h"
#include "QrCode.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// A small matrix with every kind of mark: covered row 1 and column 2, a boxed
// and a struck zero, a lost and a gained value, both margins.
MatrixBlock MarkedMatrix()
{
    MatrixBlock block(4, 4);
    const char* values[4][4] = {{"10", "0", "0", "3"}, {"0", "-2147483648", "7", "1"}, {"5", "6", "0", "8"}, {"1", "2", "3", "4"}};
    for (int i = 0; i < 4; ++i) {
        block.columnLabels[i] = "İş " + std::to_string(i + 1);
        block.rowLabels[i] = "Makina " + std::to_string(i + 1);
        block.rowMargin[i] = std::to_string(i);
        block.columnMargin[i] = std::to_string(10 + i);
        for (int j = 0; j < 4; ++j) block.cells[i][j].text = values[i][j];
    }
    block.cells[0][1].boxed = true;
    block.cells[0][2].struck = true;
    block.cells[0][0].change = CellChange::Lost;
    block.cells[1][2].change = CellChange::Gained;
    block.coveredRows[1] = true;
    block.coveredColumns[2] = true;
    block.rowMarginTitle = "satırdan";
    block.columnMarginTitle = "sütundan";
    return block;
}

SheetDocument Document(SheetBlock block)
{
    SheetDocument document;
    document.title = "Başlık";
    document.languageCode = "tr";
    document.blocks.push_back(std::move(block));
    return document;
}

// The layout every format writes: labels, values and margins in their
// cells, each value with its marks and the number of lines that cover it.
TEST(MatrixLayout, PutsEachTextAndMarkInItsCell)
{
    const MatrixLayout layout = LayOutMatrix(MarkedMatrix());
    ASSERT_EQ(layout.header.size(), 6u);
    ASSERT_EQ(layout.body.size(), 4u);
    ASSERT_EQ(layout.marginRow.size(), 6u);
    EXPECT_TRUE(layout.marginColumn);
    struct Expected {
        const char* where;
        const LayoutCell& cell;
        LayoutPart part;
        std::string text;
        int coveringLines;
        bool numeric;
    };
    const Expected cases[] = {
        {"corner", layout.header[0], LayoutPart::Label, "", 0, false},
        {"covered column's label", layout.header[3], LayoutPart::Label, "İş 3", 1, true},
        {"margin column's title", layout.header[5], LayoutPart::Margin, "satırdan", 0, true},
        {"covered row's label", layout.body[1][0], LayoutPart::Label, "Makina 2", 1, false},
        {"value under one line", layout.body[1][1], LayoutPart::Value, "0", 1, true},
        {"value where lines cross", layout.body[1][3], LayoutPart::Value, "7", 2, true},
        {"value under none", layout.body[2][1], LayoutPart::Value, "5", 0, true},
        {"row's margin", layout.body[2][5], LayoutPart::Margin, "2", 0, true},
        {"margin row's title", layout.marginRow[0], LayoutPart::Margin, "sütundan", 0, false},
        {"column's margin", layout.marginRow[4], LayoutPart::Margin, "13", 0, true},
        {"where the margins meet", layout.marginRow[5], LayoutPart::Blank, "", 0, false},
    };
    for (const Expected& expected : cases) {
        EXPECT_EQ(expected.cell.part, expected.part) << expected.where;
        EXPECT_EQ(expected.cell.content.text, expected.text) << expected.where;
        EXPECT_EQ(expected.cell.coveringLines, expected.coveringLines) << expected.where;
        EXPECT_EQ(expected.cell.numeric, expected.numeric) << expected.where;
    }
    EXPECT_TRUE(layout.body[0][2].content.boxed);
    EXPECT_TRUE(layout.body[0][3].content.struck);
    EXPECT_EQ(layout.body[0][1].content.change, CellChange::Lost);
    EXPECT_EQ(layout.body[1][3].content.change, CellChange::Gained);
}

// The worked solution shows one margin at a time: no blank cell then.
TEST(MatrixLayout, HasOnlyTheMarginsTheBlockNames)
{
    MatrixBlock rowsOnly = MarkedMatrix();
    rowsOnly.columnMarginTitle.clear();
    const MatrixLayout rows = LayOutMatrix(rowsOnly);
    EXPECT_TRUE(rows.marginColumn);
    EXPECT_EQ(rows.header.size(), 6u);
    EXPECT_TRUE(rows.marginRow.empty());

    MatrixBlock columnsOnly = MarkedMatrix();
    columnsOnly.rowMarginTitle.clear();
    const MatrixLayout columns = LayOutMatrix(columnsOnly);
    EXPECT_FALSE(columns.marginColumn);
    EXPECT_EQ(columns.header.size(), 5u);
    EXPECT_EQ(columns.body[0].size(), 5u);
    ASSERT_EQ(columns.marginRow.size(), 5u);
    EXPECT_EQ(columns.marginRow[4].part, LayoutPart::Margin);
}

TEST(TextFormat, AlignsAMatrixByCharactersNotBytes)
{
    const std::string expected =
        "              İş 1         İş 2  İş 3 ▒  İş 4 | satırdan\n"
        "  Makina 1     10↓          [0]     ~0~     3 |        0\n"
        "  Makina 2 ▒     0  -2147483648      7↑     1 |        1\n"
        "  Makina 3       5            6       0     8 |        2\n"
        "  Makina 4       1            2       3     4 |        3\n"
        "  ------------------------------------------------------\n"
        "  sütundan      10           11      12    13\n";
    EXPECT_EQ(RenderText(Document(MarkedMatrix())), expected);
}

TEST(TextFormat, WrapsParagraphsAtWordsWithinTheLineWidth)
{
    std::string text;
    for (int i = 0; i < 40; ++i) text += "sözcük ";
    const std::string out = RenderText(Document(ParagraphBlock{text}));
    std::size_t start = 0;
    int lines = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        EXPECT_LE(DisplayWidth(line), 78u) << line;
        EXPECT_NE(line.back(), ' ');
        start = end + 1;
        ++lines;
    }
    EXPECT_EQ(lines, 4);
}

TEST(MarkdownFormat, EscapesWhatMarkdownWouldReadAsMarkup)
{
    EXPECT_EQ(RenderMarkdown(Document(ParagraphBlock{"-5 a|b *c* _d_ <e> [f] `g` ~h~ & 1. x"})),
              "\\-5 a\\|b \\*c\\* \\_d\\_ \\<e\\> \\[f\\] \\`g\\` \\~h\\~ \\& 1. x\n");
    EXPECT_EQ(RenderMarkdown(Document(ParagraphBlock{"12. not a list"})), "12\\. not a list\n");
    EXPECT_EQ(RenderMarkdown(Document(HeadingBlock{2, "# x"})), "## \\# x\n");
    // "$…$" would be mathematics to a viewer that sets it.
    EXPECT_EQ(RenderMarkdown(Document(HeadingBlock{1, "Öğrenci: $x^2$"})), "# Öğrenci: \\$x^2\\$\n");
}

TEST(MarkdownFormat, WritesAMatrixAsATableWithItsMarks)
{
    const std::string out = RenderMarkdown(Document(MarkedMatrix()));
    EXPECT_NE(out.find("|   | İş 1 | İş 2 | İş 3 ▒ | İş 4 | *satırdan* |\n| --- | ---: | ---: | ---: | ---: | ---: |\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("| Makina 1 | 10↓ | **\\[0\\]** | 0✗ | 3 | *0* |"), std::string::npos) << out;
    EXPECT_NE(out.find("| Makina 2 ▒ | 0 | \\-2147483648 | 7↑ | 1 | *1* |"), std::string::npos) << out;
    EXPECT_NE(out.find("| *sütundan* | *10* | *11* | *12* | *13* |   |"), std::string::npos) << out;
    // An empty margin (a row not ticked) is left empty, not emphasised.
    MatrixBlock ticks = MarkedMatrix();
    ticks.rowMargin[1].clear();
    const std::string ticked = RenderMarkdown(Document(ticks));
    EXPECT_NE(ticked.find("| Makina 2 ▒ | 0 | \\-2147483648 | 7↑ | 1 |   |"), std::string::npos) << ticked;
    EXPECT_EQ(ticked.find("**\n"), std::string::npos);
    EXPECT_EQ(ticked.find("| ** |"), std::string::npos);
}

TEST(MarkdownFormat, QuotesWhatAnAutolinkWouldTakeInACodeSpan)
{
    EXPECT_EQ(RenderMarkdown(Document(ParagraphBlock{"see http://evil.example/a, www.evil.example and foo@evil.example"})),
              "see `http://evil.example/a,` `www.evil.example` and `foo@evil.example`\n");
    // A "|" stays outside, escaped, so that a table cell keeps it; a backtick
    // inside takes a longer fence; "sonuç:)" is no link.
    EXPECT_EQ(RenderMarkdown(Document(ParagraphBlock{"a|WWW.x.y `x@y.z` sonuç:)"})),
              "a\\|`WWW.x.y` `` `x@y.z` `` sonuç:)\n");
}

TEST(MarkdownFormat, FencesVerbatimLinesLongerThanAnyBacktickRunInThem)
{
    EXPECT_EQ(RenderMarkdown(Document(VerbatimBlock{{"a ``` b", "c"}})), "````text\na ``` b\nc\n````\n");
}

TEST(LatexFormat, EscapesEverySpecialCharacter)
{
    const std::string out = RenderLatex(Document(ParagraphBlock{"100% & $5 #1 a_b ^ ~ \\ {x} <|> \"q\" -- →"}));
    EXPECT_NE(out.find("100\\% \\& \\$5 \\#1 a\\_b \\^{} \\~{} \\textbackslash{} \\{x\\} $<$$|$$>$ ``q'' -{}-{} "
                       "$\\rightarrow$\\par"),
              std::string::npos)
        << out;
}

TEST(LatexFormat, NamesCharactersTheDefaultFontsLack)
{
    const std::string out = RenderLatex(Document(ParagraphBlock{"ş İ ı ğ ü Ç ß Þ þ Ð ð \xE2\x80\x8B \xFF"}));
    EXPECT_NE(out.find("ş İ ı ğ ü Ç ß \\texttt{U+00DE} \\texttt{U+00FE} \\texttt{U+00D0} \\texttt{U+00F0} "
                       "\\texttt{U+200B} \\texttt{U+FFFD}\\par"),
              std::string::npos)
        << out;
}

// Letters of Latin Extended-A are the fonts' letters with an accent (on a
// dotless i), Ł and Œ letters of their own; a name is refused at its first
// character that could only be written by its code.
TEST(LatexFormat, WritesAccentedLettersAndFindsWhatItCannotSet)
{
    const std::string out = RenderLatex(Document(ParagraphBlock{"Łukasz Żółć Őrs Čapek ĭ Œuvre ∞ Ağaoğlu"}));
    EXPECT_NE(out.find("\\L{}ukasz \\.{Z}ó\\l{}\\'{c} \\H{O}rs \\v{C}apek \\u{\\i} \\OE{}uvre $\\infty$ Ağaoğlu\\par"),
              std::string::npos)
        << out;
    const struct {
        std::string_view text;
        std::optional<long> character;
    } cases[] = {
        {"Łukasz Żółć Ağaoğlu ∞", std::nullopt},
        {"Əli Məmmədov", 0x18F},
        {"Ewa Wąsowska", 0x105},
        {"Guðrún", 0xF0},
        {"Ali Иван", 0x418},
        {"Nguyễn", 0x1EC5},
        {"王芳", 0x738B},
        {"Ali\xFF", 0xFFFD},
    };
    for (const auto& one : cases) EXPECT_EQ(CharacterLatexCannotSet(one.text), one.character) << one.text;
}

// pdflatex stops at a source line of 200,000 bytes; a text without blanks
// would run off the page. Echoed cells of any length come out in short
// lines, with a place to break at least every line's width.
TEST(LatexFormat, WritesALongTextInShortLinesThatMayBreak)
{
    const std::string blanks(65535, ' ');
    const std::string cases[] = {std::string(13000, '\\'), blanks + "x;" + blanks + "x;" + blanks + "x;" + blanks + "x;",
                                 std::string(20000, 'W'), std::string(5000, '\x01')};
    for (const std::string& text : cases) {
        SheetDocument document = Document(ParagraphBlock{text});
        document.blocks.push_back(VerbatimBlock{{text}});
        const std::string out = RenderLatex(document);
        std::size_t start = 0;
        while (start < out.size()) {
            const std::size_t end = std::min(out.find('\n', start), out.size());
            EXPECT_LE(end - start, 5000u) << text.substr(0, 20);
            start = end + 1;
        }
        // The typewriter lines (blanks kept) may break at least every 72 characters.
        std::size_t breaks = 0;
        for (std::size_t at = out.find("\\penalty0"); at != std::string::npos; at = out.find("\\penalty0", at + 1)) ++breaks;
        EXPECT_GE(breaks, text.size() / 72 - 1)
            << text.substr(0, 20);
    }
}

TEST(LatexFormat, DrawsCoveringLinesOverShadingDarkerWhereTheyCross)
{
    const std::string out = RenderLatex(Document(MarkedMatrix()));
    // Each covered value on a patch of its shade, which hides the lines behind
    // its text; values elsewhere centred as they are.
    EXPECT_NE(out.find("\\cellcolor{coveredonce}Makina 2 & \\cellcolor{coveredonce}\\rowline\\hfill\\overlines{coveredonce}{0}\\hfill\\null{} & "
                       "\\cellcolor{coveredonce}\\rowline\\hfill\\overlines{coveredonce}{-{}2147483648}\\hfill\\null{} & "
                       "\\cellcolor{coveredtwice}\\rowline\\columnline\\hfill\\overlines{coveredtwice}{7$\\uparrow$}\\hfill\\null{}"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Makina 1 & \\hfill 10$\\downarrow$\\hfill\\null{} & \\hfill \\assigned{0}\\hfill\\null{} & "
                       "\\cellcolor{coveredonce}\\columnline\\hfill\\overlines{coveredonce}{\\struck{0}}\\hfill\\null{} & "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\\assigned{0}"), std::string::npos);
    EXPECT_NE(out.find("\\struck{0}"), std::string::npos);
}

// A heading stays with what follows it, and a paragraph with the matrix it
// introduces; elsewhere a page may break.
TEST(LatexFormat, KeepsHeadingsAndIntroductionsOnTheMatrixPage)
{
    SheetDocument document = Document(HeadingBlock{2, "Adım"});
    document.Add(ParagraphBlock{"giriş"});
    document.Add(MarkedMatrix());
    document.Add(ParagraphBlock{"sonra"});
    document.Add(ParagraphBlock{"daha sonra"});
    const std::string out = RenderLatex(document);
    EXPECT_NE(out.find("\\section*{Adım}\n\\nopagebreak\ngiriş\\par\n\\nopagebreak\n\\par\\noindent{"), std::string::npos)
        << out;
    EXPECT_NE(out.find("\\end{tabular}}\\fitwidth}\\par\\medskip\nsonra\\par\ndaha sonra\\par\n"), std::string::npos) << out;
}

TEST(HtmlFormat, KeepsEachHeadingWithItsSection)
{
    SheetDocument document = Document(HeadingBlock{2, "Bir"});
    document.Add(MarkedMatrix());
    document.Add(HeadingBlock{3, "İki"});
    document.Add(PageBreakBlock{});
    document.Add(ParagraphBlock{"sayfa"});
    const std::string out = RenderHtml(document);
    EXPECT_NE(out.find("<section class=\"keep\">\n<h2>Bir</h2>\n<table"), std::string::npos) << out;
    EXPECT_NE(out.find("</table>\n</section>\n<section class=\"keep\">\n<h3>İki</h3>\n</section>\n<div class=\"page\">\n<p>sayfa</p>\n</div>\n</body>"),
              std::string::npos)
        << out;
}

TEST(HtmlFormat, EscapesTextAndStaysSelfContained)
{
    SheetDocument document = Document(ParagraphBlock{"<script>alert(\"x\")</script> & <img src=http://x>"});
    document.blocks.push_back(PageBreakBlock{});
    document.blocks.push_back(MarkedMatrix());
    const std::string out = RenderHtml(document);
    EXPECT_EQ(out.find("<script"), std::string::npos);
    EXPECT_EQ(out.find("<img"), std::string::npos);
    EXPECT_NE(out.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &lt;img src=http://x&gt;"), std::string::npos);
    EXPECT_NE(out.find("<td class=\"cov2 n row-line column-line\"><span class=\"over\">7<span class=\"change\">↑</span></span></td>"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<div class=\"page\">"), std::string::npos);
    EXPECT_EQ(out.find("<link"), std::string::npos);
    EXPECT_EQ(out.find("url("), std::string::npos);
}

// The formats with shading shade the labels of covered lines and set the
// margins apart, the blank cell where they meet included.
TEST(Formats, ShadeCoveredLabelsAndSetTheMarginsApart)
{
    const struct {
        SheetFormat format;
        std::string fragment;
    } cases[] = {
        {SheetFormat::Latex, "\\begin{tabular}{l|*{4}{w{l}{\\cellwidth}}|r}\n & \\hfill İş 1\\hfill\\null{} & \\hfill İş 2\\hfill\\null{} & "
                             "\\cellcolor{coveredonce}\\hfill İş 3\\hfill\\null{} & \\hfill İş 4\\hfill\\null{} & "
                             "\\textit{satırdan} \\\\\n\\hline\n"},
        {SheetFormat::Latex, "\\cellcolor{coveredonce}\\rowline\\hfill\\overlines{coveredonce}{1}\\hfill\\null{} & \\textit{1} \\\\\n"},
        {SheetFormat::Latex, "\\hline\n\\textit{sütundan} & \\hfill \\textit{10}\\hfill\\null{} & \\hfill \\textit{11}\\hfill\\null{} & "
                             "\\hfill \\textit{12}\\hfill\\null{} & \\hfill \\textit{13}\\hfill\\null{} &  \\\\\n\\end{tabular}"},
        {SheetFormat::Html, "<th class=\"cov1 n\">İş 3</th><th class=\"n\">İş 4</th><th class=\"margin n\">satırdan</th>"
                            "</tr></thead>"},
        {SheetFormat::Html, "<tr><th class=\"cov1\">Makina 2</th>"},
        {SheetFormat::Html, "<tr><th class=\"margin\">sütundan</th><td class=\"margin n\">10</td><td class=\"margin n\">11</td>"
                            "<td class=\"margin n\">12</td><td class=\"margin n\">13</td><td class=\"margin\"></td></tr>"},
    };
    for (const auto& [format, fragment] : cases) {
        const std::string out = RenderSheet(Document(MarkedMatrix()), format);
        EXPECT_NE(out.find(fragment), std::string::npos) << fragment << "\nin\n" << out;
    }
}

// A covered line's legend says what the format draws: a line where it draws
// one, the mark beside the label where it marks only the label.
TEST(Formats, LegendDescribesTheFormatsOwnMarkOfACoveredLine)
{
    LegendBlock legend;
    legend.entries.push_back({SheetCell{}, true, "drawn line", "label mark"});
    legend.entries.push_back({SheetCell{"0", true, false, CellChange::None}, false, "boxed", {}});
    const struct {
        SheetFormat format;
        const char* says;
        const char* never;
    } cases[] = {
        {SheetFormat::Text, "label mark", "drawn line"},
        {SheetFormat::Markdown, "label mark", "drawn line"},
        {SheetFormat::Latex, "drawn line", "label mark"},
        {SheetFormat::Html, "drawn line", "label mark"},
    };
    for (const auto& [format, says, never] : cases) {
        const std::string out = RenderSheet(Document(legend), format);
        EXPECT_NE(out.find(says), std::string::npos) << out;
        EXPECT_EQ(out.find(never), std::string::npos) << out;
        EXPECT_NE(out.find("boxed"), std::string::npos) << out;
    }
}

TEST(Utf8Text, MalformedBytesCountAsOneCharacterEach)
{
    EXPECT_EQ(DisplayWidth("ağ\xFF\xC3"), 4u);
    EXPECT_EQ(DisplayWidth("e\xCC\x81"), 1u); // e and a combining acute accent
    long codePoint = 0;
    EXPECT_EQ(DecodeCodePoint("\xC0\x80", 0, codePoint), 1u); // an overlong NUL
    EXPECT_EQ(codePoint, -1);
    EXPECT_EQ(DecodeCodePoint("\xED\xA0\x80", 0, codePoint), 1u); // a surrogate
    EXPECT_EQ(codePoint, -1);
    EXPECT_EQ(DecodeCodePoint("\xF0\x9F\x98\x80", 0, codePoint), 4u);
    EXPECT_EQ(codePoint, 0x1F600);
}

} // namespace

// A problem's matrix with a link's QR code right after it: the code goes
// beside the matrix in the printed formats, the link under the code, where
// the matrix is narrow enough; a wide matrix, a grid to write in, a link
// without a code or a link not right after the matrix keep their own lines.
TEST(PrintedFormats, SetAQrCodeBesideANarrowMatrix)
{
    const std::string url = "https://okul.example/atama/#coz?amac=min&p=1,2,3/4,5,6/7,8,9";
    const std::optional<QrCode> code = EncodeQr(url);
    ASSERT_TRUE(code);
    const auto matrix = [](std::size_t columns, bool ruled) {
        MatrixBlock block(2, columns);
        for (std::size_t c = 0; c < columns; ++c) block.columnLabels[c] = "İş " + std::to_string(c + 1);
        block.rowLabels = {"Makina 1", "Makina 2"};
        for (auto& row : block.cells) {
            for (SheetCell& cell : row) cell.text = "7";
        }
        block.ruled = ruled;
        return block;
    };
    struct Case {
        std::string name;
        std::vector<SheetBlock> blocks;
        bool beside;
    };
    const LinkBlock link{"Bu problemi sayfada açın:", url, *code};
    const Case cases[] = {
        {"narrow", {matrix(4, false), link}, true},
        {"six columns", {matrix(6, false), link}, true},
        {"seven columns", {matrix(7, false), link}, false},
        {"grid", {matrix(4, true), link}, false},
        {"no code", {matrix(4, false), LinkBlock{"Açın:", url, QrCode{}}}, false},
        {"not next", {matrix(4, false), ParagraphBlock{"Ara."}, link}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetDocument document = Document(HeadingBlock{2, "Alıştırma 1", true});
        for (const SheetBlock& block : c.blocks) document.blocks.push_back(block);
        const std::string latex = RenderLatex(document);
        const std::string html = RenderHtml(document);
        EXPECT_EQ(latex.find("\\end{minipage}\\hfill\\begin{minipage}[c]{9cm}") != std::string::npos, c.beside) << latex;
        EXPECT_EQ(html.find("<div class=\"beside\"") != std::string::npos, c.beside) << html;
        // The label, the code and the link are there either way, once.
        for (const std::string& format : {latex, html}) {
            const std::string label = std::get<LinkBlock>(c.blocks.back()).label;
            EXPECT_NE(format.find(label), std::string::npos);
            EXPECT_EQ(format.find(label), format.rfind(label));
        }
        const bool drawn = std::get<LinkBlock>(c.blocks.back()).qr.size > 0;
        EXPECT_EQ(html.find("<svg") != std::string::npos, drawn);
        EXPECT_EQ(latex.find("\\begin{picture}") != std::string::npos, drawn);
        // Its link's characters unbroken in HTML; in LaTeX only breaks are added.
        EXPECT_NE(html.find(">https://okul.example/atama/#coz?amac=min&amp;p=1,2,3/4,5,6/7,8,9</a>"), std::string::npos);
    }
}
